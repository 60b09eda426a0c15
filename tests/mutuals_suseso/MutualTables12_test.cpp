// Tables 1 and 2 of the mutual: the purchases, and the sales, maturities and coupons of a period,
// valued into their tables, and their printed reports.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>

#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutual_runs/MutualPositionsFixture.h"
#include "mutuals_suseso/MutualPeriodRun.h"
#include "mutuals_suseso/MutualTableReports.h"
#include "mutuals_suseso/MutualTableRows.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/LocaleGuard.h"
#include "support/PdfText.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using mutual_runs::MutualRunOutcome;

namespace {

// The stored rows in key order, but for the demo's August of the files' portfolio,
// which no test here runs.
template <class Row>
std::vector<Row> stored(test::TestEnv& env, const QString& orden) {
    const auto& table = Row::table();
    core::WorkTableReader reader(env.db(), u"SELECT "_s + core::selectColumns(table) + u" FROM "_s +
                                               QString::fromLatin1(table.name) +
                                               u" WHERE Cartera <> 'VIDA' ORDER BY "_s + orden);
    std::vector<Row> rows;
    while (reader.next()) {
        Row row;
        reader.read(row);
        rows.push_back(row);
    }
    return rows;
}

std::vector<mutuals_suseso::Cuadro1Row> cuadro1(test::TestEnv& env) {
    return stored<mutuals_suseso::Cuadro1Row>(env, u"FOLIO_INTERNO, ITEM_OMD"_s);
}
std::vector<mutuals_suseso::Cuadro2Row> cuadro2(test::TestEnv& env) {
    return stored<mutuals_suseso::Cuadro2Row>(env, u"Folio_interno, Item_OMD, Fecha_Movimiento"_s);
}

const TDateTime kJunio1 = core::EncodeDate(2024, 6, 1);
const TDateTime kJunio28 = core::EncodeDate(2024, 6, 28);

class MutualTables12 : public ::testing::Test {
  protected:
    MutualTables12() { test::startDemoUserSession(); }
    MutualRunOutcome run(bool cuadro2, TDateTime desde, TDateTime hasta,
                         const QString& cartera = u"VIDA01"_s) {
        mutual_runs::MutualPeriodInputs in;
        in.cartera = cartera;
        in.fechaInicial = desde;
        in.fechaFinal = hasta;
        return cuadro2 ? mutuals_suseso::runCuadro2(u"Informe Cuadro 2( Ventas y Vencimientos )"_s, in,
                                                    errores, progress)
                       : mutuals_suseso::runCuadro1(u"Informe Cuadro 1( Compras )"_s, in, errores, progress);
    }
    test::TestEnv env{test::TestEnv::WithDemoData};
    mutual_runs::MutualErrorList errores;
    core::NullProgress progress;
};

}  // namespace

TEST_F(MutualTables12, Table1ListsThePurchasesOfThePeriodAtTheirPaidAmounts) {
    // On the first and the last day of the period, the day after, annulled, with a blank folio.
    test::buyBond(env, u"92101"_s, 1000, kJunio1);
    test::buyBond(env, u"92102"_s, 2000, kJunio28);
    test::buyBond(env, u"92103"_s, 3000, core::EncodeDate(2024, 6, 29));
    test::buyBond(env, u"92104"_s, 4000, kJunio28);
    test::buyBond(env, u"92105"_s, 5000, kJunio28);
    core::Query q(env.db());
    q.exec(
        u"INSERT INTO YQ_CTR_ANULACION (Empresa, Transaccion, Folio) VALUES ('CORDILLERA', 'CRF', '92104')"_s);
    q.exec(u"UPDATE YQ_TRA_OMD SET Folio_Preimpreso = ' ' WHERE Folio_Interno = '92105'"_s);
    for (int vez = 0; vez < 2; ++vez) {  // the second run replaces the first one's rows
        const MutualRunOutcome out = run(false, kJunio1, kJunio28, test::kMutualPortfolio);
        ASSERT_EQ(out.fin, MutualRunOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    }
    EXPECT_TRUE(errores.empty());
    const auto rows = cuadro1(env);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].FOLIO_INTERNO.str(), u"92101"_s);
    EXPECT_EQ(rows[1].FOLIO_INTERNO.str(), u"92102"_s);
    const auto& r = rows[1];
    EXPECT_EQ(r.PLAZO.str(), u"L"_s);
    EXPECT_DOUBLE_EQ(r.NUMERO_UNIDADES, 2000);
    // The amounts paid, as the purchase holds them (37,000 per UF in the fixture).
    EXPECT_DOUBLE_EQ(r.VALOR_INVERTIDO_MC, 74000000);
    EXPECT_DOUBLE_EQ(r.VALOR_MERCADO_MC, 74000000);
    EXPECT_DOUBLE_EQ(r.VALOR_CONTABLE_MC, 74000000);
    EXPECT_DOUBLE_EQ(r.VALOR_CONTABLE_UM, 2000);
    EXPECT_EQ(r.VALOR_MERCADO_UM.str(), u"2000.00"_s);
    EXPECT_GT(r.VALOR_PAR_MC, 0);
    EXPECT_EQ(r.Nemotecnico.str(), u"BCU0300130"_s);
}

TEST_F(MutualTables12, Table1LeavesOutARepoPurchaseAndKeepsNothingWhenTheDatabaseFails) {
    // The demo's purchase under a repo (CPC 8504, 14 June) is no purchase of table 1.
    ASSERT_EQ(run(false, kJunio1, kJunio28).fin, MutualRunOutcome::Fin::Detenido);
    EXPECT_EQ(env.ui().lastMessage().text, u"No Existe Información para datos Ingresados"_s);
    for (int i = 0; i < 3; ++i)
        test::buyBond(env, QString::number(92101 + i), 1000, kJunio28);
    ASSERT_EQ(run(false, kJunio1, kJunio28, test::kMutualPortfolio).fin, MutualRunOutcome::Fin::Terminado);
    const test::TableSnapshot before(env, {u"YQ_SUP_CUADRO_1"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUP_CUADRO_1"_s, 2));
    env.ui().clear();
    EXPECT_EQ(run(false, kJunio1, kJunio28, test::kMutualPortfolio).fin, MutualRunOutcome::Fin::Fallido);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_CUADRO_1"_s}), before);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado..."_s));
}

TEST_F(MutualTables12, MissingInputsAreRefusedInOrder) {
    struct Case {
        QString cartera;
        TDateTime desde, hasta;
        QString mensaje;
        mutual_runs::MutualControl foco;
    };
    const Case cases[] = {
        {u" "_s, kJunio1, kJunio28, u"Debe Seleccionar una Cartera Válida"_s,
         mutual_runs::MutualControl::Cartera},
        {u"VIDA01"_s, 0, kJunio28, u"Debe Seleccionar Fecha Inicial Válida"_s,
         mutual_runs::MutualControl::FechaInicial},
        {u"VIDA01"_s, kJunio1, 0, u"Debe Seleccionar Fecha Final Válida"_s,
         mutual_runs::MutualControl::Fecha},
    };
    for (const Case& c : cases) {
        for (bool cuadro2 : {false, true}) {
            const MutualRunOutcome out = run(cuadro2, c.desde, c.hasta, c.cartera);
            EXPECT_EQ(out.fin, MutualRunOutcome::Fin::Detenido);
            EXPECT_EQ(out.foco, c.foco);
            EXPECT_EQ(env.ui().lastMessage().text, c.mensaje);
        }
    }
}

TEST_F(MutualTables12, Table2ListsMaturitiesAndTheCouponsOfTheNominalHeld) {
    const TDateTime cupon = core::EncodeDate(2024, 5, 15);
    // The deposit that matured on 15 January, valued at par at maturity; nothing when the period
    // ends the day before.
    const auto delFolio = [&](const QString& folio) {
        std::vector<mutuals_suseso::Cuadro2Row> filas;
        for (const auto& r : cuadro2(env))
            if (r.Folio_interno.str() == folio)
                filas.push_back(r);
        return filas;
    };
    const auto deposito = [&] { return delFolio(u"1003"_s); };
    ASSERT_EQ(run(true, core::EncodeDate(2024, 1, 1), core::EncodeDate(2024, 1, 14)).fin,
              MutualRunOutcome::Fin::Terminado);
    EXPECT_TRUE(deposito().empty());
    ASSERT_EQ(run(true, core::EncodeDate(2024, 1, 15), core::EncodeDate(2024, 1, 31)).fin,
              MutualRunOutcome::Fin::Terminado);
    auto rows = deposito();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Rescate.str(), u"R"_s);
    EXPECT_EQ(rows[0].Fecha_Movimiento, core::EncodeDate(2024, 1, 15));
    // In final nominals the 80,000,000 is what it pays: its par at maturity, 80,000,000 /
    // 1.081^(185/365) accrued over the 185 days back to 80,000,000.
    EXPECT_DOUBLE_EQ(rows[0].Valor_Invertido_MC, 80000000);
    EXPECT_DOUBLE_EQ(rows[0].Numero_Unidades, rows[0].Valor_Invertido_UM);
    EXPECT_DOUBLE_EQ(rows[0].Utilidad_Perdida, 0);

    // The last coupon of the recognition bond 8508 (800 nominal), on a period of that one day: its
    // amount in UF converted at the UF of the coupon date.
    const TDateTime desde = cupon, hasta = cupon;
    ASSERT_EQ(run(true, desde, hasta).fin, MutualRunOutcome::Fin::Terminado);
    rows = delFolio(u"8508"_s);
    ASSERT_EQ(rows.size(), 1u);
    const auto entero = rows[0];
    EXPECT_EQ(entero.Folio_interno.str(), u"8508"_s);
    EXPECT_EQ(entero.Fecha_Movimiento, cupon);
    EXPECT_EQ(entero.Rescate.str(), u"R"_s);
    EXPECT_EQ(entero.Sorteo.str(), u"N"_s);
    EXPECT_NEAR(entero.Valor_Invertido_MC, entero.Valor_Invertido_UM * 37340.38, 0.01);  // the UF of 15 May

    // A quarter of the bond sold before the coupon: the coupon is paid on the 600 still held.
    core::Query venta(env.db());
    venta.exec(
        u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, "
        u"Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago) VALUES ('CORDILLERA', 'VRF', '92190', "
        u"'2024-05-02', 'VIDA01', 'CLP', 'P-92190', '2024-05-02')"_s);
    venta.exec(
        u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico,"
        u" Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Empresa_Rel,"
        u" Transaccion_Rel, Folio_Interno_Rel, Item_Omd_Rel) VALUES ('CORDILLERA', 'VRF', '92190', 1,"
        u" 'PATRIM01', 'AL60150524', 'B', 'IPS', 'BR', 'AL60150524', 'UF', 200, 'CORDILLERA', 'CRF',"
        u" '8508', 1)"_s);
    ASSERT_EQ(run(true, desde, hasta).fin, MutualRunOutcome::Fin::Terminado);
    rows = delFolio(u"8508"_s);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NEAR(rows[0].Valor_Invertido_UM, entero.Valor_Invertido_UM * 600 / 800, 1e-6);
}

TEST_F(MutualTables12, Table2ValuesASaleAndMarksADrawing) {
    test::LocaleGuard locale{QLocale(QLocale::Spanish, QLocale::Chile)};
    test::buyBond(env, u"92101"_s, 1000, kJunio1);
    test::sellBond(env, u"92102"_s, u"92101"_s, 500, core::EncodeDate(2024, 6, 20));
    test::sellBond(env, u"92103"_s, u"92101"_s, 100, core::EncodeDate(2024, 6, 21), u"SORTEOS"_s);
    ASSERT_EQ(run(true, kJunio1, kJunio28, test::kMutualPortfolio).fin, MutualRunOutcome::Fin::Terminado);
    EXPECT_TRUE(errores.empty());
    const auto rows = cuadro2(env);
    ASSERT_EQ(rows.size(), 2u);  // the purchase pays no coupon in June
    const auto& venta = rows[0];
    EXPECT_EQ(venta.Folio_interno.str(), u"92102"_s);
    EXPECT_EQ(venta.Fecha_Movimiento, core::EncodeDate(2024, 6, 20));
    EXPECT_DOUBLE_EQ(venta.Valor_Invertido_MC, 19000000);  // 500 at 38,000
    EXPECT_DOUBLE_EQ(venta.Valor_Contable_MC, 19000000);
    EXPECT_DOUBLE_EQ(venta.Numero_Unidades, 500);
    EXPECT_GT(venta.Valor_Mercado_MC, 0);
    // The gain is what was received over the present value at the related rate.
    EXPECT_DOUBLE_EQ(venta.Utilidad_Perdida, 19000000 - venta.Valor_Mercado_MC);
    EXPECT_EQ(venta.Sorteo.str(), u"N"_s);
    EXPECT_EQ(venta.Rescate.str(), QString());
    const auto& sorteo = rows[1];
    EXPECT_EQ(sorteo.Sorteo.str(), u"S"_s);
    EXPECT_EQ(sorteo.Rescate.str(), u"3,00"_s);  // the series' issue rate, regional decimals
}

TEST_F(MutualTables12, ThePrintedTablesShowThousandsOfThePaidAndCollectedAmounts) {
    if (!test::hasPdfReader())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    test::LocaleGuard locale{QLocale(QLocale::Spanish, QLocale::Chile)};
    test::buyBond(env, u"92101"_s, 1000, kJunio1);
    test::sellBond(env, u"92102"_s, u"92101"_s, 500, core::EncodeDate(2024, 6, 20));
    ASSERT_EQ(run(false, kJunio1, kJunio28, test::kMutualPortfolio).fin, MutualRunOutcome::Fin::Terminado);
    ASSERT_EQ(run(true, kJunio1, kJunio28, test::kMutualPortfolio).fin, MutualRunOutcome::Fin::Terminado);
    QTemporaryDir dir;
    reports::Report uno = mutuals_suseso::cuadro1Report(test::kMutualPortfolio, kJunio1, kJunio28);
    uno.prepare();
    const QString texto1 = test::pdfText(uno.prepared(), dir.filePath(u"cuadro1.pdf"_s));
    EXPECT_TRUE(texto1.contains(u"CUADRO No 1"_s));
    EXPECT_TRUE(texto1.contains(u"Mes 6 Año 2024"_s));
    EXPECT_TRUE(texto1.contains(u"(1) Indicar a qué tipo de instumento corresponde"_s));
    test::expectWhole(texto1, u"37.000"_s);  // 37,000,000 paid
    reports::Report dos = mutuals_suseso::cuadro2Report(test::kMutualPortfolio, kJunio1, kJunio28);
    dos.prepare();
    const QString texto2 = test::pdfText(dos.prepared(), dir.filePath(u"cuadro2.pdf"_s));
    EXPECT_TRUE(texto2.contains(u"CUADRO No 2"_s));
    test::expectWhole(texto2, u"19.000"_s);  // 19,000,000 collected
    const auto venta = cuadro2(env).front();
    test::expectWhole(texto2, QLocale().toString(venta.Utilidad_Perdida / 1000, 'f', 0));
}
