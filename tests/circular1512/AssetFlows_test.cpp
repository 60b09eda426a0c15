// The asset flows by tranche over a few projected flows of the demo company at 28/06/2024: the
// tranche each flow falls in, the sums per tranche in the result currency (the demo's UF of the
// day, 37,564.36 pesos), the period file's columns, and a run that fails keeping the earlier sums.

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "circular1512/flows/AssetFlows.h"
#include "circular1512/flows/TFrmFlujosActivos1285.h"
#include "core/DateTime.h"
#include "core/db/Query.h"
#include "reports/preview/Report.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;

const TDateTime kCierre = dmy(28, 6, 2024);
const double kUf = 37564.36;  // the demo's UF in pesos on the closing date

class AssetFlows : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        DM_Variables_Menu().sDriver = u"SQLITE"_s;
        // Months 1, 1 and 10; years 1 and 2; for the file, months 12, 12, 1168 and 12, the last
        // tranche starting at period 1193.
        const struct {
            const char* codigo;
            const char* unidad;
            int veces;
        } tramos[] = {{"M1110", "MES", 1}, {"M1110", "MES", 1},   {"M1110", "MES", 10},
                      {"A12", "ANO", 1},   {"A12", "ANO", 2},     {"ARCH", "MES", 12},
                      {"ARCH", "MES", 12}, {"ARCH", "MES", 1168}, {"ARCH", "MES", 12}};
        for (const char* codigo : {"M1110", "A12", "ARCH"}) {
            env.exec(
                u"INSERT INTO YQ_FIN_COD_TRAMOS (CODIGO_TRAMIFICA, DESCRIPCION) VALUES ('%1', 'Prueba')"_s
                    .arg(QString::fromLatin1(codigo)));
        }
        int orden = 0;
        for (const auto& t : tramos) {
            env.exec(
                u"INSERT INTO YQ_FIN_DET_TRAMOS (Codigo_Tramifica, Item_Orden, Codigo_Tramo, Unidad_Medida,"
                " Nro_De_Veces) VALUES ('%1', %2, 'T%2', '%3', %4)"_s.arg(QString::fromLatin1(t.codigo))
                    .arg(++orden)
                    .arg(QString::fromLatin1(t.unidad))
                    .arg(t.veces));
        }
    }

    void flujo(const char* folio, int cupon, const char* vencimiento, double valor, double calce,
               const char* elegible, const char* moneda = "CLP", const char* instrumento = "BCU") {
        env.exec(
            u"INSERT INTO YQ_RES_PROY_VCTOS (EMPRESA, CARTERA, TRANSACCION, EMISOR, INSTRUMENTO, "
            u"INSTRUMENTO_EQUIV,"
            " FECHA_PROCESO, FOLIO_INTERNO, ITEM_OMD, NOMINALES, MONEDA_INSTRUM, NRO_CUPON, "
            "FECHA_VENCIMIENTO,"
            " INTERESES, AMORTIZACION, VALOR_VENCIMIENTO, VALOR_CALCE, ELEGIBLE, TASA_COMPRA, TASA_MERCADO)"
            " VALUES ('CORDILLERA', 'VIDA01', 'CRF', 'BCENTRAL', '%1', 'BCU', '2024-06-28', '%2', 1, 1000, "
            "'%3', %4,"
            " '%5', %6, %7, %6 + %7, %8, '%9', 2.5, 2.75)"_s
                .arg(QString::fromLatin1(instrumento), QString::fromLatin1(folio),
                     QString::fromLatin1(moneda))
                .arg(cupon)
                .arg(QString::fromLatin1(vencimiento))
                .arg(valor * 0.25)
                .arg(valor * 0.75)
                .arg(calce)
                .arg(QString::fromLatin1(elegible)));
    }

    asset_flows::Parametros parametros(const char* tramo) {
        asset_flows::Parametros p;
        p.dFecha_Cierre = kCierre;
        p.sFecha_Cierre = u"28/06/2024"_s;
        p.sCartera = u"VIDA01"_s;
        p.sTramo = QString::fromLatin1(tramo);
        p.sMoneda = u"CLP"_s;
        return p;
    }

    struct Suma {
        int ano;
        TDateTime desde, hasta;
        double total;
    };
    std::vector<Suma> sumas(const char* tramo) {
        core::Query q(env.db());
        q.prepare(
            u"SELECT ANO_LIMITE, fecha_desde, fecha_hasta, SUM(FLUJO_TOTAL) FROM YQ_RES_FLU_ANUAL"
            " WHERE CODIGO_TRAMO = :t GROUP BY ANO_LIMITE, fecha_desde, fecha_hasta ORDER BY ANO_LIMITE"_s);
        q.bind(u":t"_s, QString::fromLatin1(tramo));
        q.exec();
        std::vector<Suma> r;
        while (q.next()) {
            r.push_back({q.asInt(0), q.asDate(1), q.asDate(2), q.asDouble(3)});
        }
        return r;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
};

// Each flow falls in the tranche that covers its date, both ends included, the closing date in
// the first; the tranche is numbered by its first period. Months from a 28th or later end on the
// month's last day.
TEST_F(AssetFlows, FlowsAreSummedByTranche) {
    flujo("1", 1, "2024-06-28", 100, 90, "E");     // on the closing date: first tranche
    flujo("1", 2, "2024-07-31", 200, 180, "E");    // the first tranche's last day
    flujo("1", 3, "2024-08-01", 400, 360, "E");    // second tranche
    flujo("1", 4, "2025-01-15", 800, 720, "E");    // third
    flujo("1", 5, "2025-07-15", 1600, 1440, "E");  // after the last monthly tranche
    flujo("2", 1, "2024-07-10", 3200, 3200, "N");  // not eligible for matching
    struct Caso {
        const char* tramo;
        std::vector<Suma> esperadas;
    } casos[] = {{"M1110",
                  {{1, kCierre, dmy(31, 7, 2024), 90 + 180},
                   {2, dmy(1, 8, 2024), dmy(31, 8, 2024), 360},
                   {3, dmy(1, 9, 2024), dmy(30, 6, 2025), 720}}},
                 {"A12",
                  {{1, kCierre, dmy(28, 6, 2025), 90 + 180 + 360 + 720},
                   {2, dmy(29, 6, 2025), dmy(28, 6, 2027), 1440}}}};
    for (const Caso& c : casos) {
        ASSERT_TRUE(asset_flows::Graba_Tramos(parametros(c.tramo))) << c.tramo;
        const auto r = sumas(c.tramo);
        ASSERT_EQ(r.size(), c.esperadas.size()) << c.tramo;
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].ano, c.esperadas[i].ano) << c.tramo;
            EXPECT_EQ(r[i].desde, c.esperadas[i].desde) << c.tramo << " " << r[i].ano;
            EXPECT_EQ(r[i].hasta, c.esperadas[i].hasta) << c.tramo << " " << r[i].ano;
            EXPECT_DOUBLE_EQ(r[i].total, c.esperadas[i].total) << c.tramo << " " << r[i].ano;
        }
    }
    // Not eligible: the flows outside matching and, by union, the part of the eligible ones that
    // matching does not count.
    asset_flows::Parametros p = parametros("A12");
    p.calce = asset_flows::TipoCalce::NoElegibles;
    ASSERT_TRUE(asset_flows::Graba_Tramos(p));
    const auto r = sumas("A12");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_DOUBLE_EQ(r[0].total, 3200 + (10 + 20 + 40 + 80));
}

// Flows in another currency are converted at the closing date; one that converts to nothing is left
// out, while a flow of nothing in the result currency is written. A conversion that fails ends the
// run with its reason and keeps nothing of it.
TEST_F(AssetFlows, FlowsInAnotherCurrencyAreConverted) {
    flujo("1", 1, "2024-07-01", 10, 10, "E", "UF");
    flujo("2", 1, "2024-07-01", 0, 0, "E", "UF", "BB");
    flujo("3", 1, "2024-07-01", 0, 0, "E", "CLP", "BE");
    ASSERT_TRUE(asset_flows::Graba_Tramos(parametros("A12")));
    core::Query q(env.db());
    q.exec(u"SELECT INSTRUMENTO, FLUJO_TOTAL, MONEDA FROM YQ_RES_FLU_ANUAL ORDER BY INSTRUMENTO"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asString(0), u"BCU"_s);
    EXPECT_NEAR(q.asDouble(1), 10 * kUf, 1e-6);
    EXPECT_EQ(q.asString(2), u"CLP"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asString(0), u"BE"_s);
    EXPECT_EQ(q.asDouble(1), 0);
    EXPECT_FALSE(q.next());
    q.finish();

    flujo("4", 1, "2024-07-01", 5, 5, "E", "XYZ");
    env.ui().clear();
    const test::TableSnapshot antes(env, {u"YQ_RES_FLU_ANUAL"_s});
    EXPECT_FALSE(asset_flows::Graba_Tramos(parametros("A12")));
    EXPECT_FALSE(env.ui().messages().empty());
    EXPECT_TRUE(test::TableSnapshot(env, {u"YQ_RES_FLU_ANUAL"_s}) == antes);
}

// The period file: one line per holding, its values in the columns of their periods with "0;" in
// between, none from period 1193 on, and nothing after the last value.
TEST_F(AssetFlows, ThePeriodFileHasOneColumnPerPeriod) {
    env.exec(
        u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Serie, "
        u"Fecha_Emision)"
        " VALUES ('CORDILLERA', 'CRF', '77', 1, 'VIDA01', 'SERIE77', '2020-01-01')"_s);
    flujo("77", 1, "2024-12-01", 100, 100, "E");  // period 1
    flujo("77", 2, "2025-12-01", 250, 250, "E");  // period 13
    flujo("77", 3, "2124-01-01", 999, 999, "E");  // period 1193
    QTemporaryDir carpeta;
    asset_flows::Parametros p = parametros("ARCH");
    p.informe = asset_flows::TipoInforme::Detallado;
    p.calce = asset_flows::TipoCalce::FlujosFuturos;
    p.sDirectorio = carpeta.path();
    ASSERT_TRUE(asset_flows::Graba_Tramos(p));
    const QString nombre = asset_flows::Nombre_Archivo(p.sDirectorio, p.sFecha_Cierre);
    EXPECT_TRUE(nombre.endsWith(u"FL12406.TXT"_s));
    ASSERT_TRUE(asset_flows::Genera_Archivo(p, nombre));
    QFile f(nombre);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lineas = f.readAll().split('\n');
    ASSERT_EQ(lineas.size(), 3);  // header, one holding, the empty rest after the last CR LF
    EXPECT_TRUE(lineas[0].startsWith("Folio Interno  ;Item OMD ;Emisor    ;"));
    EXPECT_TRUE(lineas[0].endsWith("1200      ; \r"));
    const QByteArray coma = QLocale().decimalPoint().toLatin1();
    QByteArray esperada = "77             ;000000001;BCENTRAL  ;BCU       ;SERIE77        ;01/01/2020;";
    esperada += QByteArray("1000").leftJustified(25, ' ') + ';' + ("2" + coma + "5").leftJustified(15, ' ') +
                ';' + ("2" + coma + "75").leftJustified(15, ' ') + ';';
    esperada += QByteArray("100").leftJustified(25, ' ') + ';';
    esperada += QByteArray("0;").repeated(11);
    esperada += QByteArray("250").leftJustified(25, ' ') + ";\r";
    EXPECT_EQ(lineas[1], esperada);
}

// The database fails under a run: it fails with one error box and the earlier sums of its key stay.
class AssetFlowsFaults : public AssetFlows, public ::testing::WithParamInterface<test::Fault> {};

TEST_P(AssetFlowsFaults, FailTheRunAndKeepTheEarlierSums) {
    flujo("1", 1, "2024-07-01", 100, 100, "E");
    flujo("1", 2, "2025-07-01", 100, 100, "E");
    flujo("2", 1, "2024-07-01", 100, 100, "E", "CLP", "BB");
    ASSERT_TRUE(asset_flows::Graba_Tramos(parametros("A12")));
    env.exec(u"UPDATE YQ_RES_FLU_ANUAL SET FLUJO_TOTAL = -1"_s);
    const test::TableSnapshot antes(env, {u"YQ_RES_FLU_ANUAL"_s});
    env.ui().clear();
    test::inject(env, GetParam());

    TFrmFlujosActivos1285 form;
    form.show();
    bool preview = false;
    session::DialogScript script;
    script.then([&](QDialog& d) {
        preview = true;
        d.close();
    });
    session::reg::fill(form, u"edFecha_Cierre"_s, u"28/06/2024"_s);
    session::reg::fill(form, u"Combo_Cartera"_s, u"VIDA01"_s);
    session::reg::fill(form, u"Ed_Tramos"_s, u"A12"_s);
    session::reg::fill(form, u"edMoneda"_s, u"CLP"_s);
    session::reg::click(form, u"BtnInforme"_s);
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_TRUE(env.ui().contains(GetParam().shownText()));
    EXPECT_FALSE(preview);
    EXPECT_TRUE(test::TableSnapshot(env, {u"YQ_RES_FLU_ANUAL"_s}) == antes);
    EXPECT_FALSE(env.db().InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Faults, AssetFlowsFaults,
                         ::testing::Values(test::Fault::raise(u"YQ_RES_FLU_ANUAL"_s, 2),
                                           test::Fault::raise(u"YQ_RES_FLU_ANUAL"_s, 1, u"DELETE"_s),
                                           test::Fault::failCommit(u"YQ_RES_FLU_ANUAL"_s)));

// The window: each missing input is refused with its message and changes nothing; a complete one
// prints the report of the run's sums.
TEST_F(AssetFlows, TheWindowChecksItsInputsAndPrintsTheReport) {
    flujo("1", 1, "2024-07-01", 100, 100, "E");
    TFrmFlujosActivos1285 form;
    form.show();
    const struct {
        const char* fecha;
        const char* cartera;
        const char* tramo;
        const char* moneda;
        const char* mensaje;
    } casos[] = {{"28/06/2024", "", "A12", "CLP", "Ingrese Cartera"},
                 {"28/06/2024", "VIDA01", "", "CLP", "Ingrese Tramo"},
                 {"28/13/2024", "VIDA01", "A12", "CLP", "!Ingrese Fecha Cierre!"},
                 {"ab/06/2024", "VIDA01", "A12", "CLP", "!Ingrese Fecha Cierre!"},
                 {"28/06/2024", "VIDA01", "A12", "", "Ingrese Moneda de Resultado"}};
    for (const auto& c : casos) {
        env.ui().clear();
        session::reg::fill(form, u"edFecha_Cierre"_s, QString::fromLatin1(c.fecha));
        session::reg::fill(form, u"Combo_Cartera"_s, QString::fromLatin1(c.cartera));
        session::reg::fill(form, u"Ed_Tramos"_s, QString::fromLatin1(c.tramo));
        session::reg::fill(form, u"edMoneda"_s, QString::fromLatin1(c.moneda));
        session::reg::click(form, u"BtnInforme"_s);
        EXPECT_TRUE(env.ui().contains(QString::fromLatin1(c.mensaje))) << c.mensaje;
        EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_RES_FLU_ANUAL"_s).toInt(), 0) << c.mensaje;
    }

    QStringList subtitulos;
    QStringList filas;
    session::DialogScript script;
    script.then([&](QDialog& d) {
        auto& preview = static_cast<TFrmRPreview&>(d);
        subtitulos = preview.report()->subtitles;
        const core::MemTable& rows = preview.report()->rows();
        for (int i = 0; i < rows.recordCount(); ++i) {
            filas << rows.at(i, "ano_limite").asString() + u"="_s + rows.at(i, "Flujo_Total").asString();
        }
        preview.close();
    });
    session::reg::fill(form, u"edMoneda"_s, u"CLP"_s);
    session::reg::click(form, u"BtnInforme"_s);
    EXPECT_EQ(filas, QStringList{u"1=100"_s});
    EXPECT_EQ(subtitulos,
              (QStringList{u"Flujos Afectos a Calce"_s, u"VIDA01"_s, u"Flujos Expresados en CLP"_s}));
}

}  // namespace

// The detailed report writes its file from the window and says so on two lines: the names, then
// the folder.
TEST_F(AssetFlows, TheWindowsFileMessageGivesTheFolderOnALineOfItsOwn) {
    flujo("1", 1, "2024-07-01", 100, 100, "E");
    QTemporaryDir carpeta;
    TFrmFlujosActivos1285 form;
    form.show();
    session::reg::fill(form, u"edFecha_Cierre"_s, u"28/06/2024"_s);
    session::reg::fill(form, u"Combo_Cartera"_s, u"VIDA01"_s);
    session::reg::fill(form, u"Ed_Tramos"_s, u"A12"_s);
    session::reg::fill(form, u"edMoneda"_s, u"CLP"_s);
    session::reg::click(form, u"RG_TipoInforme_3"_s);
    session::reg::fill(form, u"DirectoryEdit1"_s, carpeta.path());
    env.ui().clear();
    session::reg::click(form, u"BtnInforme"_s);
    EXPECT_TRUE(env.ui().contains(u" han sido creados\nen la carpeta: "_s + carpeta.path()))
        << env.ui().messages().size();
}
