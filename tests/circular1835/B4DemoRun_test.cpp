// unity-build: separate (its file-local names repeat those of a file beside it)
// The B4 read step on the demo closing, as a user runs it from the window: the properties of
// 28/06/2024 valued by roll into the work table (leased, own use, mixed use, under construction),
// the refused one and the warnings in the error list; the appraisals of works in progress on
// request; the report of rolls without book values; a run that fails half way keeps nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <cmath>

#include "circular1835/MenuEntries.h"
#include "circular1835/support/B4DemoClosing.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/DM_Global_Var.h"
#include "session/shell/MenuCatalog.h"
#include "session/startup/RunId.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"
#include "circular1835/support/RegisterChecks.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Fin = generator::ReadOutcome::Fin;

QVariant column(test::TestEnv& env, const QString& rol, const QString& col) {
    return env.db().scalar(u"SELECT "_s + col + u" FROM YQ_SUP_1835_B4 WHERE Rol = :rol"_s, {{u":rol"_s, rol}});
}

QStringList errores(const TFrmgeneracionb4& window) {
    QStringList out;
    for (const auto& e : window.T_Paradox.rows()) out << e.moduloError;
    return out;
}

double uf(test::TestEnv& env) {
    return env.db()
        .scalar(u"SELECT Valor_Moneda FROM YQ_SYS_VAL_CAMBIO WHERE Cod_Moneda = 'UF' AND Tipo_De_Paridad = 'BC'"
                " AND Moneda_Paridad = 'CLP' AND Fecha_Paridad = '2024-06-28'"_s)
        .toDouble();
}

// Months of 30.44 days from the closing to the end of the useful life, halves to even.
double vidaRestante(const QDate& compra, int meses) {
    return std::rint(QDate(2024, 6, 28).daysTo(compra.addMonths(meses)) / 30.44);
}

TEST(B4DemoRun, TheDemoClosingValuesEveryPropertyByRoll) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B4DemoClosing demo;
    demo.read();
    ASSERT_EQ(demo.window->ultimaLectura.fin, Fin::Terminado) << env.ui().lastMessage().text.toStdString();

    QStringList roles;
    core::Query q = env.db().query();
    q.exec(u"SELECT Rol FROM YQ_SUP_1835_B4 WHERE Fecha_Proceso = '2024-06-28' ORDER BY Rol"_s);
    while (q.next()) roles << q.asString(0);
    EXPECT_EQ(roles.join(u" "_s).toStdString(), "00123-00045 00456-00012 00555-00021 00555-00022 00555-00023");
    // The parking lot without its commune is refused; the old appraisals and the missing useful
    // life are warnings of rows that are written (newest first).
    EXPECT_EQ(errores(*demo.window).join(u'\n').toStdString(),
              "Datos Adicionales :  : Código de Comuna No Ingresado : Rol :00555-00024 Folio : Item :0\n"
              " Archivo B4 :  : Plazo vida util en cero en mantenedor de BBRR,  Rol :00555-00023\n"
              "Plazo Tasación Bien Raiz : ADVERTENCIA : Plazo próximo a vencer, Fecha Tasacion 15/07/2022"
              " Cartera :VIDA01 Rol :00555-00021");
    EXPECT_EQ(demo.reportes, 1);

    // Appraisals in UF become pesos at the closing (rounded to the peso); the lowest, in thousands,
    // against the book value.
    const double valorUf = uf(env);
    ASSERT_GT(valorUf, 0);
    const double t1Oficina = std::round(15000 * valorUf), t2Oficina = std::round(14200 * valorUf);
    const double tLocal = std::round(9000 * valorUf);
    const double menorLocal = std::round(tLocal / 1000);
    const struct {
        const char* rol;
        const char* columna;
        QVariant valor;
    } casos[] = {
        // Leased (use "A"): the contract in force in UF is the lease amount.
        {"00123-00045", "MONTO_ARRIENDO", 3500.0},
        {"00123-00045", "Comuna", u"114"_s},
        {"00123-00045", "Ciudad", u"Santiago"_s},
        {"00123-00045", "Valor_Final", 95000.0},
        {"00123-00045", "TSA", u"NO"_s},
        {"00123-00045", "Tipo_Instrumento_txt", u"BZ"_s},
        {"00123-00045", "PLAZO_VIDA_UTIL", vidaRestante(QDate(2020, 2, 15), 960)},
        // Own use, in the TSA selection: no lease; both appraisals converted; per square metre from
        // the lower one as registered (UF 14,200 over 300 and 800 m²).
        {"00555-00021", "TSA", u"SI"_s},
        {"00555-00021", "MONTO_ARRIENDO", 0.0},
        {"00555-00021", "Tasacion_1", t1Oficina},
        {"00555-00021", "Tasacion_2", t2Oficina},
        {"00555-00021", "Nombre_Tasador_2", u"ARQ. VALORIZA LTDA"_s},
        {"00555-00021", "VALOR_TASACION_TERRENO_M2", 47.33},
        {"00555-00021", "VALOR_TASACION_CONSTRU_M2", 17.75},
        {"00555-00021", "Provision", 0.0},  // book 340,000 below the appraisal
        {"00555-00021", "Valor_Final", 340000.0},
        {"00555-00021", "Moneda_Braiz", u"UF"_s},
        {"00555-00021", "Tipo_fondo", u"GRAL"_s},  // the group node "Seguros de Vida"
        {"00555-00021", "descripcion_fondo", u"NO APLICA"_s},
        {"00555-00021", "REGULADOR", u"CMF"_s},
        {"00555-00021", "PLAZO_VIDA_UTIL", vidaRestante(QDate(2015, 3, 1), 960)},
        // Mixed use: leased part in UF; book 400,000 above the appraisal: the difference is provided.
        {"00555-00022", "MONTO_ARRIENDO", 800.0},
        {"00555-00022", "Porcen_Uso_Propio", 12.345},
        {"00555-00022", "Tasacion_1", tLocal},
        {"00555-00022", "Provision", std::trunc(400000 - menorLocal)},
        {"00555-00022", "Valor_Final", menorLocal},
        {"00555-00022", "Prohibicion_Gravamen", u"N"_s},  // empty in the register
        {"00555-00022", "Copropietaria", 50.0},
        // Under construction: its appraisal is not read unless asked; the stage in force.
        {"00555-00023", "Tasacion_1", 0.0},
        {"00555-00023", "Fecha_Tasacion_1", u"1899-12-30"_s},
        {"00555-00023", "DESARROLLO_AVANCE", u"02"_s},
        {"00555-00023", "PLAZO_VIDA_UTIL", 0.0},
        {"00555-00023", "Valor_Final", 250000.0},
    };
    for (const auto& c : casos) {
        const QVariant v = column(env, QString::fromLatin1(c.rol), QString::fromLatin1(c.columna));
        if (c.valor.typeId() == QMetaType::Double) {
            EXPECT_NEAR(v.toDouble(), c.valor.toDouble(), 1e-6) << c.rol << " " << c.columna;
        } else {
            EXPECT_EQ(v.toString().trimmed().toStdString(), c.valor.toString().toStdString()) << c.rol << " " << c.columna;
        }
    }
}

// Ticked, the appraisals of works in progress are read and the tick is kept for the next window;
// unticked, it is forgotten.
TEST(B4DemoRun, TheUnderConstructionTickReadsTheirAppraisalsAndIsRemembered) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B4DemoClosing demo;
    EXPECT_FALSE(demo.window->Chk_Obras_en_Construccion->isChecked());
    demo.window->Chk_Obras_en_Construccion->setChecked(true);
    demo.read();
    EXPECT_NEAR(column(env, u"00555-00023"_s, u"Tasacion_1"_s).toDouble(), std::round(7000 * uf(env)), 1e-6);
    EXPECT_EQ(column(env, u"00555-00023"_s, u"Fecha_Tasacion_1"_s).toString().toStdString(), "2024-01-25");

    demo.open();
    EXPECT_TRUE(demo.window->Chk_Obras_en_Construccion->isChecked());
    demo.window->Chk_Obras_en_Construccion->setChecked(false);
    env.ui().answerQuestion(true);  // replace the rows of the date
    demo.read();
    demo.open();
    EXPECT_FALSE(demo.window->Chk_Obras_en_Construccion->isChecked());
}

// A roll without book values in force is left out silently, unless the company asks for its row.
TEST(B4DemoRun, ARollWithoutBookValuesIsListedOnlyWhenTheCompanyAsksForIt) {
    for (const char* parametro : {"", "si"}) {
        test::TestEnv env{test::TestEnv::WithDemoData};
        test::B4DemoClosing demo;
        env.exec(u"DELETE FROM YQ_SUP_BRAIZ_DAT WHERE Rol = '00555-00021'"_s);
        if (*parametro) {
            env.exec(u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor)"
                     " VALUES ('CIR1835-B4', 'ERRORVIGBZ', '"_s +
                     QString::fromLatin1(parametro) + u"')"_s);
        }
        demo.read();
        EXPECT_FALSE(column(env, u"00555-00021"_s, u"Rol"_s).isValid()) << parametro;
        EXPECT_EQ(errores(*demo.window).join(u'\n').contains(u"No existen Valores Contables : Rol :00555-00021"_s),
                  *parametro != '\0')
            << parametro;
    }
}

// A property under financial leasing (supervisor code 'CLEAS') takes its final value, ticker and
// remaining term from its B1 work row: refused when its use is not leasing, or without that row.
TEST(B4DemoRun, ALeasedPropertyTakesItsB1WorkRow) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    env.exec(u"UPDATE YQ_SYS_EQUIVALEN SET Codigo_Equiv = 'CLEAS' WHERE Codigo_Proceso = 'SVS-1835'"
             " AND Codigo_Objeto = 'INSTRUM' AND Codigo_Sistema = 'LE'"_s);
    const QString leasing = u"00789-00033"_s;
    const struct {
        const char* uso;
        bool filaB1;
        const char* error;  // empty: written
    } casos[] = {
        {"A", true, "Uso No corresponde a Instrumento Leasing : Rol :00789-00033"},
        {"L", false, "No existen Datos en Archivo B1 : Rol :00789-00033 Folio :8506 Item :1"},
        {"L", true, ""},
    };
    test::B4DemoClosing demo;
    for (const auto& c : casos) {
        env.exec(u"UPDATE YQ_SUP_BRAIZ SET Uso = '"_s + QString::fromLatin1(c.uso) + u"' WHERE Rol = '00789-00033'"_s);
        env.exec(u"DELETE FROM YQ_SUP_1835_B1"_s);
        if (c.filaB1) {
            env.exec(u"INSERT INTO YQ_SUP_1835_B1 (Empresa, Cartera, FECHA_PROCESO, Transaccion, Folio_interno, Item_OMD,"
                     " Valor_Final_MC, Nemotecnico_txt, SALDO_PLAZO_CONTRATO) VALUES ('CORDILLERA', 'VIDA01', '2024-06-28',"
                     " 'CRF', '8506', 1, 9000, 'LEAS-TEST', -3)"_s);
        }
        if (&c != casos) env.ui().answerQuestion(true);  // the rows of the run before are replaced
        demo.read();
        const bool refused = errores(*demo.window).join(u'\n').contains(QString::fromUtf8(c.error));
        EXPECT_EQ(column(env, leasing, u"Rol"_s).isValid(), !*c.error) << c.uso;
        if (*c.error) {
            EXPECT_TRUE(refused) << c.error;
        }
    }
    // Book value 12,002.4 + VAT credit 1,500 against the B1 final value 9,000 and the appraisal of
    // UF 16,000 in thousands of pesos: the B1 value is the final value, the rest the provision.
    const struct {
        const char* columna;
        QVariant valor;
    } valores[] = {
        {"Valor_Final", 9000.0},        {"Provision", 4502.0},        {"Valor_Contable", 13502.0},
        {"Nemotecnico_txt", u"LEAS-TEST"_s}, {"SALDO_PLAZO_ARRIENDO", 0.0}, {"Tipo_Instrumento_txt", u"CLEAS"_s},
        {"Comuna", u"101"_s},           {"MONTO_ARRIENDO", 0.0},
    };
    for (const auto& v : valores) {
        const QVariant got = column(env, leasing, QString::fromLatin1(v.columna));
        if (v.valor.typeId() == QMetaType::Double) {
            EXPECT_NEAR(got.toDouble(), v.valor.toDouble(), 1e-6) << v.columna;
        } else {
            EXPECT_EQ(got.toString().toStdString(), v.valor.toString().toStdString()) << v.columna;
        }
    }
}

// A database failure on the third row ends the run as failed: the work rows of the date are those
// of the run before, every row of this one rolled back.
TEST(B4DemoRun, AFailureHalfWayKeepsTheEarlierWorkRows) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B4DemoClosing demo;
    demo.read();
    const test::TableSnapshot before(env, {u"YQ_SUP_1835_B4"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B4"_s, 3));
    env.ui().answerQuestion(true);
    demo.read();
    EXPECT_EQ(demo.window->ultimaLectura.fin, Fin::Fallido);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado"_s) && env.ui().lastMessage().text == u"Proceso Finalizado"_s);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_1835_B4"_s}), before);
    EXPECT_TRUE(demo.window->BtnLectura->isEnabled());
}

// The consolidation of two companies is refused before anything is deleted.
TEST(B4DemoRun, AConsolidationOfTwoCompaniesIsRefused) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B4DemoClosing demo;
    demo.read();
    const test::TableSnapshot before(env, {u"YQ_SUP_1835_B4"_s});
    const qint64 pid = session::RunId();
    for (const char* empresa : {"CORDILLERA", "OTRA"}) {
        env.db().execute(u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (:pid, :empresa, 'VIDA01')"_s,
                         {{u":pid"_s, pid}, {u":empresa"_s, QString::fromLatin1(empresa)}});
    }
    DM_Global_Var().bCierre = true;  // the automatic run sets the box without opening the pair selection
    demo.window->CheckBoxConsolida->setChecked(true);
    demo.window->Combo_Cartera->setEditText(u"CONSOLIDA"_s);
    demo.window->BtnLecturaClick();
    DM_Global_Var().bCierre = false;
    EXPECT_TRUE(env.ui().contains(u"Para esta generación, solo se pueden consolidar Carteras, No empresas"_s));
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_1835_B4"_s}), before);
}

TEST(B4DemoRun, TheWindowsOpenFromTheMenu) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::expectMenuEntriesOpen(env, {"XJV_SU_50_04", "XJV_SU_50_12_02", "XJV_SU_50_04_03"});
}

}  // namespace
