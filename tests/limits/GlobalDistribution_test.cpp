// unity-build: separate (its file-local names repeat those of a file beside it)
// The global distribution of investments ("Informe Limites"): the page's figures for a small
// company worked out by hand, its scaling, the currency conversion, the filters, the placement
// rules, the detail export's limit codes, and how a run ends when the database fails under it.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <functional>
#include <memory>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "core/AnsiTextFile.h"
#include "core/db/Query.h"
#include "limits/MenuEntries.h"
#include "limits/report/DistributionPage.h"
#include "limits/report/GlobalDistribution.h"
#include "limits/report/TFrminformeLimites.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/shell/MenuCatalog.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"
#include "support/TypedInput.h"

using namespace Qt::Literals::StringLiterals;
using limits::RunOutcome;
using limits::report::DistributionInput;
using limits::report::Escala;
using limits::report::GlobalDistribution;

namespace {

const TDateTime kCierre = core::FromQDate(QDate(2024, 6, 28));
const QString kCaption = u"Informe Limites"_s;

// A company on 28/06/2024, classification TCLAS: nodes 1 "RENTA FIJA", 2 "RENTA VARIABLE" and
// 6 "CUI"; the ticker BCU-A sits on node 1 and the instruments BCU, ACC and CFI on node 2;
// portfolio CUI01 is one of CLAFON-132. Values are in thousands in B1, B6 and B4.
//   B1  F1 VIDA01 BCU-A 1.000   motive, RT+PR251   ticker and instrument classified: node 1 only
//       F2 VIDA01 BCU-B 2.000   motive, RT1092     node 2 by instrument
//       F3 VIDA01 BCU-B   500   motive ended on the closing date: left out
//       F4 CUI01  BCU-A   300   motive, RP1092     CLAFON-132: node 6
//       F5 VIDA01 BCU-A   700   motive, strategy OTRA: node 1, counted in no column
//       F6 VIDA01 BCU-B   900   no strategy: left out
//   RV  VIDA01 SQM-B  250.000 units RT+PR251 node 2; CUI01 SQM-B 999 left out (CLAFON-132)
//   B6  VIDA01 CFI 40 node 2, RP1092
//   B4  VIDA01 uso S 100 and uso P 50, RP1092, node 7 "INVERSIONES INMOBILIARIAS"; uso X 77 left out
// Values to back at 31/03/2024: RT+PR 1.000.000, RTI 2.500.000, RP none (a later RT+PR ignored).
void company(test::TestEnv& env) {
    test::startDemoUserSession();
    env.exec(
        u"INSERT INTO YQ_SYS_COMANDOS (Driver, Comando, Texto_Comando) VALUES ('SQLITE', 'FECHAHORA',"
        " 'SELECT datetime(''now'', ''localtime'') AS Fecha_Servidor');"
        "INSERT INTO YQ_SYS_PERIODO (TIPO_UNIDAD, UNIDAD, TIPO_VARIACION) VALUES ('TIEMPO', 'DIA', 'D');"
        "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, Nacion_Moneda, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)"
        " VALUES ('CLP', 'M', 'CL', 'TIEMPO', 'DIA');"
        "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, Nacion_Moneda, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)"
        " VALUES ('USD', 'M', 'US', 'TIEMPO', 'DIA');"
        "INSERT INTO YQ_SYS_CLASIFICA (Codigo_Objeto, Descripcion_Objeto) VALUES ('TCLAS', 'Prueba');"
        "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden) VALUES ('TCLAS', 1, 1, 'RENTA FIJA', 1);"
        "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden) VALUES ('TCLAS', 2, 2, 'RENTA VARIABLE', 2);"
        "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden) VALUES ('TCLAS', 6, 6, 'CUI', 3);"
        "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('NEMOTECNIC', 'BCU-A', 'TCLAS', 1);"
        "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', 'BCU', 'TCLAS', 2);"
        "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', 'ACC', 'TCLAS', 2);"
        "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', 'CFI', 'TCLAS', 2);"
        "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CARTERA', 'CUI01', 'CLAFON-132', 1);"
        "INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento) VALUES ('BCU', 'Bonos del Banco Central');"
        "INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento) VALUES ('ACC', 'Acciones');"
        "INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento) VALUES ('CFI', 'Cuotas de Fondos de Inversión');"
        "INSERT INTO YQ_FIN_DATADIC_EMPRESA (EMPRESA, CODIGO, FECHA, VALOR) VALUES ('CORDILLERA', 'RT+PR', '2024-03-31', 1000000);"
        "INSERT INTO YQ_FIN_DATADIC_EMPRESA (EMPRESA, CODIGO, FECHA, VALOR) VALUES ('CORDILLERA', 'RT+PR', '2024-07-31', 9999);"
        "INSERT INTO YQ_FIN_DATADIC_EMPRESA (EMPRESA, CODIGO, FECHA, VALOR) VALUES ('CORDILLERA', 'RTI', '2024-03-31', 2500000);"
        "INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Total_Final, CLASIF_RIESGO)"
        " VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'ARV', 'SQM-B', 'ACC', 250000, 'N-1');"
        "INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Total_Final)"
        " VALUES ('CORDILLERA', 'CUI01', '2024-06-28', 'ARV', 'SQM-B', 'ACC', 999);"
        "INSERT INTO YQ_FIN_NEM_DATADI_UNI (Nemotecnico, Cartera, Tipo_Dato, Fecha_Desde, Valor)"
        " VALUES ('SQM-B', 'VIDA01', 'ESTRATEGIA', '2024-01-01', 'RT+PR251');"
        "INSERT INTO YQ_SUP_1835_B6 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INVERSION, VALOR_FINAL, CLASIFICACION_RIESGO)"
        " VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'CFI', 40, 'AA');"
        "INSERT INTO YQ_SUP_1835_B4 (Empresa, Cartera, Fecha_Proceso, Rol, Uso, Tipo_Instrumento, Valor_Final)"
        " VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', '1-1', 'S', 'BRAIZ', 100);"
        "INSERT INTO YQ_SUP_1835_B4 (Empresa, Cartera, Fecha_Proceso, Rol, Uso, Tipo_Instrumento, Valor_Final)"
        " VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', '1-2', 'P', 'BRAIZ', 50);"
        "INSERT INTO YQ_SUP_1835_B4 (Empresa, Cartera, Fecha_Proceso, Rol, Uso, Tipo_Instrumento, Valor_Final)"
        " VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', '1-3', 'X', 'BRAIZ', 77)"_s);
    struct Holding {
        const char* folio;
        const char* cartera;
        const char* nemo;
        double valor;
        const char* motivoHasta;  // NULL: open
        const char* estrategia;   // nullptr: none
        const char* emisor;
    };
    const Holding holdings[] = {
        {"1", "VIDA01", "BCU-A", 1000, "NULL", "RT+PR251", "BCENTRAL"},
        {"2", "VIDA01", "BCU-B", 2000, "NULL", "RT1092", "TESORERIA"},
        {"3", "VIDA01", "BCU-B", 500, "'2024-06-28'", "RT1092", "BCENTRAL"},
        {"4", "CUI01", "BCU-A", 300, "NULL", "RP1092", "BCENTRAL"},
        {"5", "VIDA01", "BCU-A", 700, "NULL", "OTRA", "BCENTRAL"},
        {"6", "VIDA01", "BCU-B", 900, "NULL", nullptr, "BCENTRAL"},
    };
    for (const Holding& h : holdings) {
        env.exec(u"INSERT INTO YQ_SUP_1835_B1 (Empresa, Cartera, FECHA_PROCESO, Transaccion, Folio_interno, Item_OMD,"
                 " INSTRUMENTO, EMISOR, SERIE, Nemotecnico, Valor_Final_MC, Clasif_Riesgo_Cierre)"
                 " VALUES ('CORDILLERA', '%2', '2024-06-28', 'CPA', '%1', 1, 'BCU', '%5', '%3', '%3', %4, 'AAA');"
                 "INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo)"
                 " VALUES ('CORDILLERA', 'CPA', '%1', 1, '2024-01-01', %6, 'INV');"
                 "INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo)"
                 " VALUES ('CORDILLERA', 'CPA', '%1', 1, '2024-07-01', NULL, 'LATER')"_s.arg(
                     QString::fromLatin1(h.folio), QString::fromLatin1(h.cartera), QString::fromLatin1(h.nemo))
                     .arg(h.valor)
                     .arg(QString::fromLatin1(h.emisor), QString::fromLatin1(h.motivoHasta)));
        if (h.estrategia != nullptr) {
            env.exec(u"INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato, Fecha_Desde, Valor)"
                     " VALUES ('CORDILLERA', 'CPA', '%1', 1, 'ESTRATEGIA', '2024-01-01', '%2')"_s.arg(
                         QString::fromLatin1(h.folio), QString::fromLatin1(h.estrategia)));
        }
    }
}

DistributionInput input(const QString& moneda = u"CLP"_s) {
    DistributionInput in;
    in.dFecha_Cierre = kCierre;
    in.sCodigo_Objeto = u"TCLAS"_s;
    in.sMoneda = moneda;
    return in;
}

// The files the runs hand to the desktop, recorded and removed when the test ends.
class OpenedFiles {
  public:
    ~OpenedFiles() {
        for (const QString& path : opener_.opened()) QFile::remove(path);
    }
    const QStringList& opened() const { return opener_.opened(); }

  private:
    reports::ScopedFileOpener opener_;
};

double pid() { return static_cast<double>(session::RunId()); }

int count(const QString& sql) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.exec(sql);
    return q.next() ? q.asInt(0) : -1;
}

// The page's amount rows: heading -> its four cells as written, blanks dropped.
QMap<QString, QStringList> pageRows(const QString& path) {
    QStringList lines;
    EXPECT_TRUE(core::readAnsiLines(path, lines));
    QMap<QString, QStringList> rows;
    QString heading;
    for (const QString& line : lines) {
        if (line.startsWith(u"<TH width=\"100%\" style=\"text-align:justify\""_s)) {
            heading = line.mid(line.indexOf(u'>') + 1);
        } else if (line.startsWith(u"<TD class=xl24"_s) && !heading.isEmpty()) {
            rows[heading] << line.mid(line.indexOf(u"x:num>"_s) + 6).trimmed();
        }
    }
    return rows;
}

QStringList cells(const char* a, const char* b, const char* c, const char* total) {
    return {QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c), QString::fromUtf8(total)};
}

}  // namespace

TEST(GlobalDistribution, PagePlacesEachHoldingByNodeAndStrategy) {
    test::TestEnv env;
    company(env);
    OpenedFiles opener;
    GlobalDistribution run(pid(), u"CORDILLERA"_s);
    ASSERT_EQ(run.Resumen(input(), kCaption), RunOutcome::Done);
    EXPECT_EQ(env.ui().lastMessage().text, u"Informe Finalizado"_s);
    ASSERT_EQ(opener.opened(), QStringList{run.pagePath()});
    EXPECT_TRUE(QFileInfo(run.pagePath()).fileName().startsWith(u"DISTR_GLOBAL%1"_s.arg(session::RunId())));
    EXPECT_TRUE(run.pagePath().endsWith(u".Html"_s));

    // Hand sums (Normal): RT+PR251 F1 1.000.000 + SQM-B 250.000; RT1092 F2 2.000.000; RP1092 F4
    // 300.000 + B6 40.000 + B4 100.000 + 50.000. F5's strategy counts nowhere.
    const QMap<QString, QStringList> rows = pageRows(run.pagePath());
    const QMap<QString, QStringList> expected{
        {u"VALOR A RESPALDAR"_s, cells("1.000.000,0000", "2.500.000,0000", "0,0000", "3.500.000,0000")},
        {u"INVERSION DISTRIBUIDA"_s, cells("1.250.000,0000", "2.000.000,0000", "490.000,0000", "3.740.000,0000")},
        {u"SUPERAVIT (DEFICIT)"_s, cells("250.000,0000", "-500.000,0000", "490.000,0000", "240.000,0000")},
        {u"RENTA FIJA"_s, cells("1.000.000,0000", "0,0000", "0,0000", "1.000.000,0000")},
        {u"RENTA VARIABLE"_s, cells("250.000,0000", "2.000.000,0000", "40.000,0000", "2.290.000,0000")},
        {u"Acciones"_s, cells("250.000,0000", "0,0000", "0,0000", "250.000,0000")},
        {u"Cuotas de Fondos de Inversión"_s, cells("0,0000", "0,0000", "40.000,0000", "40.000,0000")},
        {u"CUI"_s, cells("0,0000", "0,0000", "300.000,0000", "300.000,0000")},
        {u"INVERSIONES INMOBILIARIAS"_s, cells("0,0000", "0,0000", "150.000,0000", "150.000,0000")},
        {u"BIENES RAÍCES DE INVERSIÓN"_s, cells("0,0000", "0,0000", "100.000,0000", "100.000,0000")},
        {u"BIENES RAÍCES USO PROPIO"_s, cells("0,0000", "0,0000", "50.000,0000", "50.000,0000")},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        EXPECT_EQ(rows.value(it.key()), it.value()) << it.key().toStdString();
    }
    // "Bonos del Banco Central" is a line under three nodes, each with its own amounts, in order.
    QStringList lines;
    ASSERT_TRUE(core::readAnsiLines(run.pagePath(), lines));
    QStringList headings;
    for (const QString& line : lines) {
        if (line.startsWith(u"<TH width=\"100%\" style"_s)) headings << line.mid(line.indexOf(u'>') + 1);
    }
    EXPECT_EQ(headings, (QStringList{u"VALOR A RESPALDAR"_s, u"INVERSION DISTRIBUIDA"_s, u"SUPERAVIT (DEFICIT)"_s,
                                     u"RENTA FIJA"_s, u"Bonos del Banco Central"_s, u"RENTA VARIABLE"_s,
                                     u"Acciones"_s, u"Bonos del Banco Central"_s, u"Cuotas de Fondos de Inversión"_s,
                                     u"CUI"_s, u"Bonos del Banco Central"_s, u"INVERSIONES INMOBILIARIAS"_s,
                                     u"BIENES RAÍCES DE INVERSIÓN"_s, u"BIENES RAÍCES USO PROPIO"_s}));
    EXPECT_TRUE(lines.contains(u"<TH width=\"100%\" colspan=\"5\" bgcolor=\"#D3D3D3\">Balance al 28/06/2024"_s));
    EXPECT_EQ(lines.first(), u"<HTML xmlns:o=\"urn:schemas-microsoft-com:office:office\""_s);
    EXPECT_EQ(lines.last(), u"</HTML>"_s);
    // Amounts are right-aligned in 20 characters.
    EXPECT_TRUE(lines.contains(u"<TD class=xl24 x:num>"_s + u"1.000.000,0000"_s.rightJustified(20)));
    EXPECT_TRUE(lines.contains(u"<TD class=xl24 bgcolor=\"#D3D3D3\" x:num> "_s + u"240.000,0000"_s.rightJustified(20)));

    // Both work tables keep the run's rows: 4 fixed income, 1 equity, 1 other investment, 2 properties.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_TMP_DISTGLOBAL_PASO2"_s), 8);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_TMP_DISTGLOBAL_PASO1"_s), 8);
    // Fixed income is taken once, by ticker; the real estate without a rating is "S/C".
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_TMP_DISTGLOBAL_PASO2 WHERE Folio_interno = '1' AND NODO = 1"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_TMP_DISTGLOBAL_PASO2 WHERE NODO = 7 AND ORDEN = 6 AND CLASIF_RIESGO = 'S/C'"
                    " AND estrategia = 'RP1092'"_s),
              2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_TMP_DISTGLOBAL_PASO2 WHERE Nemotecnico = 'SQM-B' AND CLASIF_RIESGO = 'N-1'"
                    " AND Motivo_Inversion = ''"_s),
              1);
}

TEST(GlobalDistribution, AmountsScaleAndFollowTheLocale) {
    const QLocale chile(QLocale::Spanish, QLocale::Chile);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    struct Case {
        double amount;
        Escala escala;
        QLocale locale;
        QString text;
    };
    const Case cases[] = {
        {1234567.89, Escala::Millones, chile, u"1,2346"_s},
        {1234567.89, Escala::Miles, chile, u"1.234,5679"_s},
        {1234567.89, Escala::Normal, chile, u"1.234.567,8900"_s},
        {1234567.89, Escala::Normal, us, u"1,234,567.8900"_s},
        {-500000, Escala::Miles, chile, u"-500,0000"_s},
        {0, Escala::Millones, chile, u"0,0000"_s},
    };
    for (const Case& c : cases) {
        const QString text = limits::report::amountText(c.amount, c.escala, c.locale);
        EXPECT_EQ(text, c.text.rightJustified(20)) << c.text.toStdString();
    }
}

TEST(GlobalDistribution, PresentationCurrencyWithoutExchangeValueStopsTheRun) {
    test::TestEnv env;
    company(env);
    OpenedFiles opener;
    GlobalDistribution run(pid(), u"CORDILLERA"_s);
    // A previous run's rows stay: nothing is touched.
    env.exec(u"INSERT INTO YQ_TMP_DISTGLOBAL_PASO2 (PID, FECHA_HORA, Valor_Final) VALUES (%1, '2024-06-28', 1)"_s.arg(pid()));
    EXPECT_EQ(run.Resumen(input(u"USD"_s), kCaption), RunOutcome::Refused);
    EXPECT_EQ(env.ui().lastMessage().text, u"No se encontro Tipo Cambio, Fecha - Moneda 28/06/2024 - CLP"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_TMP_DISTGLOBAL_PASO2"_s), 1);
    EXPECT_TRUE(opener.opened().isEmpty());
}

TEST(GlobalDistribution, PresentationCurrencyConvertsEveryAmount) {
    test::TestEnv env;
    company(env);
    env.exec(u"INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda)"
             " VALUES ('USD', 'BC', 'CLP', '2024-06-28', 500)"_s);
    OpenedFiles opener;
    GlobalDistribution run(pid(), u"CORDILLERA"_s);
    ASSERT_EQ(run.Resumen(input(u"USD"_s), kCaption), RunOutcome::Done);
    // One USD is 500 CLP, so a peso is 0,002 USD: 1.250.000 x 0,002 = 2.500; 2.000.000 x 0,002 =
    // 4.000; 490.000 x 0,002 = 980. The values to back are taken as they are stored.
    EXPECT_EQ(pageRows(run.pagePath()).value(u"INVERSION DISTRIBUIDA"_s),
              cells("2.500,0000", "4.000,0000", "980,0000", "7.480,0000"));
    // Presentation in the national currency: no conversion.
    ASSERT_EQ(run.Resumen(input(u"CLP"_s), kCaption), RunOutcome::Done);
    EXPECT_EQ(pageRows(run.pagePath()).value(u"INVERSION DISTRIBUIDA"_s).value(3), u"3.740.000,0000"_s);
}

// A dollar corrected between two reports of the same session counts in the second: at 400 a peso
// is 0,0025 USD, so 1.250.000 + 2.000.000 + 490.000 = 3.740.000 pesos are 9.350,0000.
TEST(GlobalDistribution, ARerunTakesTheDollarAsCorrectedSinceTheLastReport) {
    test::TestEnv env;
    company(env);
    env.exec(u"INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda)"
             " VALUES ('USD', 'BC', 'CLP', '2024-06-28', 500)"_s);
    OpenedFiles opener;
    {
        GlobalDistribution run(pid(), u"CORDILLERA"_s);
        ASSERT_EQ(run.Resumen(input(u"USD"_s), kCaption), RunOutcome::Done);
        EXPECT_EQ(pageRows(run.pagePath()).value(u"INVERSION DISTRIBUIDA"_s).value(3), u"7.480,0000"_s);
    }
    env.exec(u"UPDATE YQ_SYS_VAL_CAMBIO SET Valor_Moneda = 400 WHERE Cod_Moneda = 'USD'"_s);
    GlobalDistribution run(pid(), u"CORDILLERA"_s);
    ASSERT_EQ(run.Resumen(input(u"USD"_s), kCaption), RunOutcome::Done);
    EXPECT_EQ(pageRows(run.pagePath()).value(u"INVERSION DISTRIBUIDA"_s).value(3), u"9.350,0000"_s);
}

TEST(GlobalDistribution, FiltersKeepOnlyTheChosenValues) {
    struct Case {
        const char* name;
        std::function<void(DistributionInput&)> filter;
        QStringList invested;
    };
    const Case cases[] = {
        // Without CUI01, F4's 300.000 goes.
        {"portfolios", [](DistributionInput& in) { in.carteras = QStringList{u"VIDA01"_s}; },
         cells("1.250.000,0000", "2.000.000,0000", "190.000,0000", "3.440.000,0000")},
        // Only BCU: the equity, the other investment (CFI) and the properties (BRAIZ) go.
        {"instruments", [](DistributionInput& in) { in.instrumentos = QStringList{u"BCU"_s}; },
         cells("1.000.000,0000", "2.000.000,0000", "300.000,0000", "3.300.000,0000")},
        // Only BCENTRAL: F2 (TESORERIA) goes; rows without an issuer stay.
        {"issuers", [](DistributionInput& in) { in.emisores = QStringList{u"BCENTRAL"_s}; },
         cells("1.250.000,0000", "0,0000", "490.000,0000", "1.740.000,0000")},
        // Ticked with nothing chosen: every row with a portfolio goes.
        {"empty choice", [](DistributionInput& in) { in.carteras = QStringList{}; },
         cells("0,0000", "0,0000", "0,0000", "0,0000")},
    };
    for (const Case& c : cases) {
        test::TestEnv env;
        company(env);
        OpenedFiles opener;
        GlobalDistribution run(pid(), u"CORDILLERA"_s);
        DistributionInput in = input();
        c.filter(in);
        ASSERT_EQ(run.Resumen(in, kCaption), RunOutcome::Done) << c.name;
        EXPECT_EQ(pageRows(run.pagePath()).value(u"INVERSION DISTRIBUIDA"_s), c.invested) << c.name;
    }
}

TEST(GlobalDistribution, EquitiesOutsideTheClassificationAreSkippedAndOrdersCarryOver) {
    test::TestEnv env;
    company(env);
    // AAA on node 2 by ticker; BBB unclassified; CCC on node 5, which has no row in the tree: it
    // keeps the order of the equity before it (AAA's 2). Read in ticker order.
    env.exec(u"INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento) VALUES ('ACE', 'Acciones Extranjeras');"
             "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('NEMRVAR', 'AAA', 'TCLAS', 2);"
             "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('NEMRVAR', 'CCC', 'TCLAS', 5);"
             "INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Total_Final)"
             " VALUES ('CORDILLERA', 'PATRIM01', '2024-06-28', 'ARV', 'AAA', 'ACE', 10);"
             "INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Total_Final)"
             " VALUES ('CORDILLERA', 'PATRIM01', '2024-06-28', 'ARV', 'BBB', 'ACE', 20);"
             "INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Total_Final)"
             " VALUES ('CORDILLERA', 'PATRIM01', '2024-06-28', 'ARV', 'CCC', 'ACE', 30)"_s);
    OpenedFiles opener;
    GlobalDistribution run(pid(), u"CORDILLERA"_s);
    ASSERT_EQ(run.Resumen(input(), kCaption), RunOutcome::Done);
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.exec(u"SELECT Nemotecnico, NODO, ORDEN, DESCRIPCION_NODO FROM YQ_TMP_DISTGLOBAL_PASO2 WHERE Cartera = 'PATRIM01'"
           " ORDER BY Nemotecnico"_s);
    QStringList rows;
    while (q.next()) rows << u"%1 %2 %3 %4"_s.arg(q.asString(0)).arg(q.asDouble(1)).arg(q.asDouble(2)).arg(q.asString(3));
    EXPECT_EQ(rows, (QStringList{u"AAA 2 2 RENTA VARIABLE"_s, u"CCC 5 2 "_s}));
}

TEST(GlobalDistribution, ClafonPortfoliosNeedNodeSixAndCleanUpKeepsOtherRuns) {
    test::TestEnv env;
    company(env);
    env.exec(u"DELETE FROM YQ_SYS_EST_CLA WHERE Nodo = 6;"
             // Another workstation's run of today stays; a run of an earlier day is cleared.
             "INSERT INTO YQ_TMP_DISTGLOBAL_PASO2 (PID, FECHA_HORA, ESTRATEGIA, VALOR_FINAL) VALUES (-7, '2999-01-01', 'RP1092', 5);"
             "INSERT INTO YQ_TMP_DISTGLOBAL_PASO1 (PID, FECHA_HORA, VALOR_FINAL) VALUES (-8, '2000-01-01', 5)"_s);
    OpenedFiles opener;
    GlobalDistribution run(pid(), u"CORDILLERA"_s);
    ASSERT_EQ(run.Resumen(input(), kCaption), RunOutcome::Done);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_TMP_DISTGLOBAL_PASO2 WHERE Cartera = 'CUI01'"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_TMP_DISTGLOBAL_PASO2 WHERE PID = -7"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_TMP_DISTGLOBAL_PASO1 WHERE PID = -8"_s), 0);
    EXPECT_EQ(pageRows(run.pagePath()).value(u"INVERSION DISTRIBUIDA"_s).value(2), u"190.000,0000"_s);
}

TEST(GlobalDistribution, DetailCarriesTheLimitCodesOfEachHolding) {
    test::TestEnv env;
    company(env);
    env.exec(u"INSERT INTO YQ_SUP_251_DET (Empresa, Cartera, Proceso, Fecha_Proceso, Codigo_Limite, Transaccion, Folio_Interno, Item_Omd, Instrumento)"
             " VALUES ('CORDILLERA', 'VIDA01', 'P1', '2024-06-28', 'L-F1', 'CPA', '1', 1, 'BCU');"
             "INSERT INTO YQ_SUP_251_DET (Empresa, Cartera, Proceso, Fecha_Proceso, Codigo_Limite, Transaccion, Instrumento)"
             " VALUES ('CORDILLERA', 'VIDA01', 'P1', '2024-06-28', 'L-ACC', NULL, 'ACC');"
             "INSERT INTO YQ_SUP_251_DET (Empresa, Cartera, Proceso, Fecha_Proceso, Codigo_Limite, Transaccion, Folio_Interno, Item_Omd, Instrumento)"
             " VALUES ('CORDILLERA', 'VIDA01', 'P2', '2024-06-28', 'L-OTRO', 'CPA', '2', 1, 'BCU')"_s);
    OpenedFiles opener;
    GlobalDistribution run(pid(), u"CORDILLERA"_s);
    ASSERT_EQ(run.Resumen(input(), kCaption), RunOutcome::Done);
    const GlobalDistribution::Statement s = run.detailStatement(kCierre, u"P1"_s);
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(s.sql);
    q.bindAll(s.params);
    q.exec();
    QStringList rows;
    while (q.next()) rows << q.asString(u"Folio_interno"_s) + u'/' + q.asString(u"INSTRUMENTO"_s) + u'/' + q.asString(u"codigo_limite"_s);
    rows.sort();
    // Operations join by folio and item; rows without an operation by instrument.
    EXPECT_EQ(rows, (QStringList{u"/ACC/L-ACC"_s, u"/BRAIZ/"_s, u"/BRAIZ/"_s, u"/CFI/"_s, u"1/BCU/L-F1"_s, u"2/BCU/"_s,
                                 u"4/BCU/"_s, u"5/BCU/"_s}));
}

TEST(GlobalDistribution, DatabaseErrorEndsTheRunWithNothingOfItKept) {
    const test::Fault faults[] = {
        test::Fault::raise(u"YQ_TMP_DISTGLOBAL_PASO2"_s, 5),  // among the equities and properties
        test::Fault::raise(u"YQ_TMP_DISTGLOBAL_PASO1"_s, 1),  // the final copy
        test::Fault::raise(u"YQ_TMP_DISTGLOBAL_PASO2"_s, 1, u"UPDATE"_s),
        test::Fault::dropTable(u"YQ_SUP_1835_B4"_s),
        test::Fault::failCommit(u"YQ_TMP_DISTGLOBAL_PASO1"_s),
    };
    for (const test::Fault& f : faults) {
        test::TestEnv env;
        company(env);
        env.exec(u"INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda)"
                 " VALUES ('USD', 'BC', 'CLP', '2024-06-28', 500)"_s);
        test::inject(env, f);
        OpenedFiles opener;
        TFrminformeLimites form;
        session::reg::fill(form, u"Ed_Fecha"_s, u"28/06/2024"_s);
        form.edCod_Clasif->setEditText(u"TCLAS"_s);
        form.edMoneda->setEditText(u"USD"_s);
        EXPECT_EQ(form.BTN_ImpresionClick(), RunOutcome::Failed) << f.name().toStdString();
        EXPECT_TRUE(env.ui().contains(f.shownText())) << f.name().toStdString();
        EXPECT_FALSE(env.ui().contains(u"Informe Finalizado"_s)) << f.name().toStdString();
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_TMP_DISTGLOBAL_PASO1"_s) + count(u"SELECT COUNT(*) FROM YQ_TMP_DISTGLOBAL_PASO2"_s), 0)
            << f.name().toStdString();
        EXPECT_TRUE(opener.opened().isEmpty()) << f.name().toStdString();
        EXPECT_FALSE(form.BTN_Impresion->isEnabled()) << f.name().toStdString();
        EXPECT_FALSE(form.BTN_Detalle->isEnabled()) << f.name().toStdString();
    }
}

TEST(GlobalDistribution, PageThatCannotBeReadLeavesTheRowsAndNoPage) {
    test::TestEnv env;
    company(env);
    test::inject(env, test::Fault::dropTable(u"YQ_FIN_DATADIC_EMPRESA"_s));
    OpenedFiles opener;
    TFrminformeLimites form;
    session::reg::fill(form, u"Ed_Fecha"_s, u"28/06/2024"_s);
    form.edCod_Clasif->setEditText(u"TCLAS"_s);
    form.edMoneda->setEditText(u"CLP"_s);
    EXPECT_EQ(form.BTN_ImpresionClick(), RunOutcome::Failed);
    EXPECT_TRUE(env.ui().contains(u"YQ_FIN_DATADIC_EMPRESA"_s));
    EXPECT_FALSE(env.ui().contains(u"Informe Finalizado"_s));
    EXPECT_TRUE(opener.opened().isEmpty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_TMP_DISTGLOBAL_PASO2"_s), 8);
    EXPECT_TRUE(form.BTN_Impresion->isEnabled());
    EXPECT_TRUE(form.BTN_Detalle->isEnabled());
}

TEST(GlobalDistribution, WindowChecksItsInputsAndEnablesTheDetailAfterARun) {
    test::TestEnv env;
    company(env);
    OpenedFiles opener;
    TFrminformeLimites form;
    EXPECT_EQ(form.windowTitle(), kCaption);
    EXPECT_FALSE(form.BTN_Detalle->isEnabled());
    EXPECT_TRUE(form.rbNormal->isChecked());
    EXPECT_GE(form.edCod_Clasif->findText(u"TCLAS"_s), 0);
    EXPECT_GE(form.edMoneda->findText(u"CLP"_s), 0);

    EXPECT_EQ(form.BTN_ImpresionClick(), RunOutcome::Refused);
    EXPECT_EQ(env.ui().lastMessage().text, u"Fecha de Cierre no Válida"_s);
    session::reg::fill(form, u"Ed_Fecha"_s, u"28/06/2024"_s);
    EXPECT_EQ(form.BTN_ImpresionClick(), RunOutcome::Refused);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Clasificación"_s);
    EXPECT_EQ(session::reg::focusedName(form), u"edCod_Clasif"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_TMP_DISTGLOBAL_PASO2"_s), 0);

    form.edCod_Clasif->setEditText(u"TCLAS"_s);
    form.edMoneda->setEditText(u"CLP"_s);
    form.rbMillones->setChecked(true);
    ASSERT_EQ(form.BTN_ImpresionClick(), RunOutcome::Done);
    EXPECT_TRUE(form.BTN_Detalle->isEnabled());
    EXPECT_EQ(form.dFecha_Cierre, kCierre);
    EXPECT_EQ(form.sCodigo_Objeto, u"TCLAS"_s);
    ASSERT_EQ(opener.opened().size(), 1);
    EXPECT_EQ(pageRows(opener.opened().first()).value(u"INVERSION DISTRIBUIDA"_s),
              cells("1,2500", "2,0000", "0,4900", "3,7400"));
}

TEST(GlobalDistribution, TypedInputIsRefusedInTheDate) {
    test::TestEnv env;
    company(env);
    test::expectTypedInputRefused(
        env, {u"Informe Limites"_s,
              [] {
                  auto form = std::make_unique<TFrminformeLimites>();
                  form->edCod_Clasif->setEditText(u"TCLAS"_s);
                  form->edMoneda->setEditText(u"CLP"_s);
                  return std::unique_ptr<QWidget>(std::move(form));
              },
              {u"Ed_Fecha"_s},
              u"BTN_Impresion"_s,
              {u"YQ_TMP_DISTGLOBAL_PASO1"_s, u"YQ_TMP_DISTGLOBAL_PASO2"_s},
              u"Fecha de Cierre no Válida"_s});
}

// The menu opens the window for the demo profile, and "&Resumen" on the demo closing of 28/06/2024
// in classification DISTGLOBAL gives a page of the demo's equities: by hand from the demo rows,
// RT+PR251 SQM-B 18.935.000 + FALAB 55.750.000 + 14.250.000; RT1092 AAPL 87.960.000 + CFIRENTA
// 522.500.000; RP1092 ISHEMERG 121.500.000 + BSANTANDER 4.600.000 + CFMRENTA 30.469.134 +
// CFMGLOBAL 6.250.000 (CUI01's SQM-B is in CLAFON-132). The demo keeps no value to back under the
// three codes, so the surplus is the investment itself.
TEST(GlobalDistribution, DemoClosingGivesAPageWithFigures) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    QStringList before;
    for (const session::MenuEntry& e : session::MenuCatalog::entries()) before << e.name;
    if (session::MenuCatalog::find(u"XJV_SU_90_03"_s) == nullptr) limits::addMenuEntries();
    const auto removeAdded = qScopeGuard([&before] {
        for (const session::MenuEntry& e : QList<session::MenuEntry>(session::MenuCatalog::entries()))
            if (!before.contains(e.name)) session::MenuCatalog::remove(e.name);
    });
    const session::MenuEntry* entry = session::MenuCatalog::find(u"XJV_SU_90_03"_s);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->caption, u"Informe Limites"_s);
    EXPECT_EQ(env.db()
                  .scalar(u"SELECT ejecuta_sn FROM YQ_SYS_PERFIL_OPC WHERE cod_perfil = 'INVERSIONES'"
                          " AND nombre_programa = 'XJV_SU_90_03'"_s)
                  .toString(),
              u"S"_s);
    std::unique_ptr<QWidget> created(entry->create());
    auto* form = qobject_cast<TFrminformeLimites*>(created.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(created->objectName(), entry->formName);

    OpenedFiles opener;
    session::reg::fill(*form, u"Ed_Fecha"_s, u"28/06/2024"_s);
    session::reg::fill(*form, u"edCod_Clasif"_s, u"DISTGLOBAL"_s);
    session::reg::fill(*form, u"edMoneda"_s, u"CLP"_s);
    ASSERT_EQ(form->BTN_ImpresionClick(), RunOutcome::Done);
    ASSERT_EQ(opener.opened().size(), 1);
    const QMap<QString, QStringList> rows = pageRows(opener.opened().first());
    EXPECT_EQ(rows.value(u"VALOR A RESPALDAR"_s), cells("0,0000", "0,0000", "0,0000", "0,0000"));
    EXPECT_EQ(rows.value(u"INVERSION DISTRIBUIDA"_s),
              cells("88.935.000,0000", "610.460.000,0000", "162.819.134,0000", "862.214.134,0000"));
    EXPECT_EQ(rows.value(u"SUPERAVIT (DEFICIT)"_s), rows.value(u"INVERSION DISTRIBUIDA"_s));
    EXPECT_EQ(rows.value(u"FONDOS"_s),
              cells("0,0000", "522.500.000,0000", "36.719.134,0000", "559.219.134,0000"));
}

TEST(GlobalDistribution, DetailExportsTheRunsRows) {
    test::TestEnv env;
    company(env);
    OpenedFiles opener;
    TFrminformeLimites form;
    session::reg::fill(form, u"Ed_Fecha"_s, u"28/06/2024"_s);
    form.edCod_Clasif->setEditText(u"TCLAS"_s);
    form.edMoneda->setEditText(u"CLP"_s);
    env.exec(u"INSERT INTO YQ_SUP_251_DET (Empresa, Cartera, Proceso, Fecha_Proceso, Codigo_Limite, Transaccion, Folio_Interno, Item_Omd)"
             " VALUES ('CORDILLERA', 'VIDA01', 'P1', '2024-06-28', 'L-F1', 'CPA', '1', 1)"_s);
    ASSERT_EQ(form.BTN_ImpresionClick(), RunOutcome::Done);
    form.Ed_Proceso->setEditText(u"P1"_s);
    session::reg::click(form, u"BTN_Detalle"_s);
    EXPECT_EQ(test::databaseErrorBoxes(env), 0);
    ASSERT_EQ(opener.opened().size(), 2);
    const QString sheet = opener.opened().last();
    EXPECT_TRUE(QFileInfo(sheet).fileName().startsWith(u"Distribucion_Global"_s)) << sheet.toStdString();
    QStringList lines;
    ASSERT_TRUE(core::readAnsiLines(sheet, lines));
    const QString text = lines.join(u'\n');
    EXPECT_EQ(text.count(u"L-F1"_s), 1);
    EXPECT_EQ(text.count(u"SQM-B"_s), 1);
}
