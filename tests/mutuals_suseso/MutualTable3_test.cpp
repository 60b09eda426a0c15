// unity-build: separate (its file-local names repeat those of a file beside it)
// Table 3 of the mutual: the portfolio held at a closing date, valued at the purchase rate and at
// market; which positions it keeps, how the book-value choice and the units are set, how a stop and
// a database failure leave the table, and the printed report.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>

#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutual_runs/MutualPositions.h"
#include "mutual_runs/MutualPositionsFixture.h"
#include "mutuals_suseso/Cuadro3Run.h"
#include "mutuals_suseso/MutualTableReports.h"
#include "mutuals_suseso/MutualTableRows.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/LocaleGuard.h"
#include "support/PdfText.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using mutual_runs::MutualRunOutcome;

namespace {

const QString kCaption = u"Informe Cuadro 3( Valorización Cartera )"_s;
const TDateTime kCierre = core::EncodeDate(2024, 6, 28);

std::map<QString, mutuals_suseso::Cuadro3Row> storedRows(test::TestEnv& env) {
    const auto& table = mutuals_suseso::Cuadro3Row::table();
    // The demo's August of the files' portfolio, which no test here runs, is left out.
    core::WorkTableReader reader(env.db(), u"SELECT "_s + core::selectColumns(table) +
                                               u" FROM YQ_SUP_CUADRO_3 WHERE Cartera <> 'VIDA'"_s);
    std::map<QString, mutuals_suseso::Cuadro3Row> rows;
    while (reader.next()) {
        mutuals_suseso::Cuadro3Row row;
        reader.read(row);
        rows[row.Folio_interno.str() + u"/"_s + QString::number(row.Item_OMD)] = row;
    }
    return rows;
}

// The newest row of the error list.
QString firstError(const mutual_runs::MutualErrorList& errores) {
    for (int r : errores.T_Paradox.rows())
        return errores.T_Paradox.at(r, u"Modulo_Error"_s).asString();
    return {};
}

class MutualTable3 : public ::testing::Test {
  protected:
    MutualTable3() { test::startDemoUserSession(); }
    MutualRunOutcome run(mutuals_suseso::ValorContable valor = mutuals_suseso::ValorContable::TasaCompra,
                         const QString& cartera = u"VIDA01"_s) {
        mutuals_suseso::Cuadro3Inputs in;
        in.cartera = cartera;
        in.fechaCierre = kCierre;
        in.valorContable = valor;
        return mutuals_suseso::runCuadro3(kCaption, in, errores, progress);
    }
    test::TestEnv env{test::TestEnv::WithDemoData};
    mutual_runs::MutualErrorList errores;
    core::NullProgress progress;
};

}  // namespace

TEST_F(MutualTable3, TheDemoPortfolioIsValuedAtThePurchaseRateOrAtMarket) {
    MutualRunOutcome out = run();
    ASSERT_EQ(out.fin, MutualRunOutcome::Fin::Terminado);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
    auto rows = storedRows(env);
    EXPECT_EQ(static_cast<int>(rows.size()), out.insertados);
    // The bond bought in March and still held, with its re-allocated item: long term, its nominal
    // as units; the matured deposit (1003) and the annulled folio (1004) are not there.
    ASSERT_TRUE(rows.count(u"1001/1"_s));
    EXPECT_EQ(rows.at(u"1001/1"_s).Plazo.str(), u"L"_s);
    EXPECT_DOUBLE_EQ(rows.at(u"1001/1"_s).Numero_Unidades, 10000);
    EXPECT_DOUBLE_EQ(rows.at(u"1001/2"_s).Numero_Unidades, 4000);
    EXPECT_FALSE(rows.count(u"1003/1"_s));
    EXPECT_FALSE(rows.count(u"1004/1"_s));
    // "Tasa de Compra": market and book value are the purchase-rate value.
    for (const auto& [clave, r] : rows) {
        EXPECT_DOUBLE_EQ(r.Valor_Mercado_MC, r.Valor_Invertido_MC) << clave.toStdString();
        EXPECT_DOUBLE_EQ(r.Valor_Contable_MC, r.Valor_Invertido_MC) << clave.toStdString();
    }
    // "Tasa Mercado": the book value is the market value; a series with a market method (BCMPC-H)
    // is valued at the rate that method gives.
    out = run(mutuals_suseso::ValorContable::TasaMercado);
    ASSERT_EQ(out.fin, MutualRunOutcome::Fin::Terminado);
    rows = storedRows(env);
    for (const auto& [clave, r] : rows) {
        EXPECT_DOUBLE_EQ(r.Valor_Contable_MC, r.Valor_Mercado_MC) << clave.toStdString();
        EXPECT_DOUBLE_EQ(r.Valor_Contable_UM, r.Valor_Mercado_UM) << clave.toStdString();
    }
    ASSERT_TRUE(rows.count(u"8502/1"_s));
    EXPECT_NE(rows.at(u"8502/1"_s).Tasa_Mercado_Mdo, 0);
    EXPECT_NE(rows.at(u"8502/1"_s).Valor_Mercado_MC, rows.at(u"8502/1"_s).Valor_Invertido_MC);
}

TEST_F(MutualTable3, ADepositInFinalNominalsIsWorthWhatItPaysAtMaturityDiscounted) {
    // The demo's deposit 1002: 150,000,000 CLP paid on 16 January 2025, bought on its issue day
    // (10 May 2024) at 5.64 %, rate base TIR (compound, 365-day base, exact days). At the closing
    // 202 days remain: 150,000,000 / 1.0564^(202/365) = 145,513,752.05. Its units are the nominal
    // itself, which already is the amount paid at maturity. Bought at issue at its own rate, its par
    // is the same figure: the 150,000,000 discounted over the 251 days to maturity and accrued over
    // the 49 since issue. A deposit has no market value, and its book value stays the purchase-rate
    // value whichever rate is chosen.
    for (const auto valor :
         {mutuals_suseso::ValorContable::TasaCompra, mutuals_suseso::ValorContable::TasaMercado}) {
        ASSERT_EQ(run(valor, u"CUI01"_s).fin, MutualRunOutcome::Fin::Terminado);
        const auto rows = storedRows(env);
        ASSERT_TRUE(rows.count(u"1002/1"_s));
        const mutuals_suseso::Cuadro3Row& r = rows.at(u"1002/1"_s);
        EXPECT_EQ(r.Plazo.str(), u"C"_s);
        EXPECT_DOUBLE_EQ(r.Numero_Unidades, 150000000);
        EXPECT_DOUBLE_EQ(r.Valor_Invertido_UM, 145513752);
        EXPECT_DOUBLE_EQ(r.Valor_Invertido_MC, 145513752);
        EXPECT_DOUBLE_EQ(r.Valor_Par_UM, 145513752);
        EXPECT_DOUBLE_EQ(r.Valor_Par_MC, 145513752);
        EXPECT_DOUBLE_EQ(r.Valor_Contable_MC, 145513752);
        EXPECT_DOUBLE_EQ(r.Valor_Mercado_UM, 0);
        EXPECT_DOUBLE_EQ(r.Valor_Mercado_MC, 0);
    }
}

TEST_F(MutualTable3, OnlyTheNominalStillHeldIsValued) {
    // purchase, sales before the closing -> units of the row (none: no row, no error row)
    struct Case {
        const char* nombre;
        double compra;
        double vendido;
        double unidades;  // -1: no row
    };
    const Case cases[] = {
        {"part sold", 1000, 400, 600},
        {"all sold", 1000, 1000, -1},
        {"a remainder of 0.00001, its units rounded by the UF's rule", 1000, 999.99999, 0},
        {"a remainder that rounds to 0 in five decimals", 1000, 999.999996, -1},
        {"more sold than bought: the difference", 1000, 1200, 200},
    };
    int folio = 92101;
    for (const Case& c : cases) {
        const QString compra = QString::number(folio++);
        test::buyBond(env, compra, c.compra, core::EncodeDate(2024, 3, 15));
        test::sellBond(env, QString::number(folio++), compra, c.vendido, core::EncodeDate(2024, 5, 2));
    }
    const MutualRunOutcome out = run(mutuals_suseso::ValorContable::TasaCompra, test::kMutualPortfolio);
    ASSERT_EQ(out.fin, MutualRunOutcome::Fin::Terminado);
    EXPECT_TRUE(errores.empty());
    const auto rows = storedRows(env);
    folio = 92101;
    for (const Case& c : cases) {
        const QString clave = QString::number(folio) + u"/1"_s;
        folio += 2;
        if (c.unidades < 0) {
            EXPECT_FALSE(rows.count(clave)) << c.nombre;
            continue;
        }
        ASSERT_TRUE(rows.count(clave)) << c.nombre;
        EXPECT_NEAR(rows.at(clave).Numero_Unidades, c.unidades, 1e-9) << c.nombre;
    }
}

TEST(MutualPositionRules, TermAndUnits) {
    // 365 days to maturity is short term; 366 (a year spanning 29 February) is long.
    EXPECT_EQ(mutual_runs::plazo(core::EncodeDate(2025, 3, 1), core::EncodeDate(2024, 3, 1)), u"C"_s);
    EXPECT_EQ(mutual_runs::plazo(core::EncodeDate(2025, 2, 28), core::EncodeDate(2024, 2, 28)), u"L"_s);
    // A deposit in initial-amount nominals counts what it pays at maturity: 104.5 per 100.
    TRegistro_Valoriza_Out out;
    out.Array_Mem_Desarr.resize(3);
    out.Array_Mem_Desarr[1].Valor_Cupon = 104.5;
    mutual_runs::MutualPosition p;
    p.instrumento = u"DPF"_s;
    p.tipoNominales = u"I"_s;
    EXPECT_DOUBLE_EQ(mutual_runs::unidades(p, out, 1000000), 1045000);
    p.instrumento = u"DPR"_s;
    EXPECT_DOUBLE_EQ(mutual_runs::unidades(p, out, 1000000), 1045000);
    p.tipoNominales = u"F"_s;
    EXPECT_DOUBLE_EQ(mutual_runs::unidades(p, out, 1000000), 1000000);
    p.instrumento = u"BCU"_s;
    p.tipoNominales = u"I"_s;
    EXPECT_DOUBLE_EQ(mutual_runs::unidades(p, out, 1000000), 1000000);
}

TEST_F(MutualTable3, ARunWithoutPositionsStillDeletesTheEarlierRows) {
    test::buyBond(env, u"92101"_s, 1000, core::EncodeDate(2024, 3, 15));
    ASSERT_EQ(run(mutuals_suseso::ValorContable::TasaCompra, test::kMutualPortfolio).fin,
              MutualRunOutcome::Fin::Terminado);
    ASSERT_EQ(storedRows(env).size(), 1u);
    test::sellBond(env, u"92102"_s, u"92101"_s, 1000, core::EncodeDate(2024, 5, 2));
    core::Query q(env.db());
    q.exec(u"UPDATE YQ_TRA_OMD_DET_RF SET Valor_Nominal = 0 WHERE Folio_Interno = '92101'"_s);
    q.exec(u"DELETE FROM YQ_TRA_OMD WHERE Folio_Interno = '92101'"_s);
    const MutualRunOutcome out = run(mutuals_suseso::ValorContable::TasaCompra, test::kMutualPortfolio);
    EXPECT_EQ(out.fin, MutualRunOutcome::Fin::Detenido);
    EXPECT_EQ(env.ui().lastMessage().text, u"No Existe Información para datos Ingresados"_s);
    EXPECT_TRUE(storedRows(env).empty());
}

TEST_F(MutualTable3, WithoutTheUsersCountryEveryPositionIsAnErrorRow) {
    DM_Variables_Menu().sPais_Usuario = u" "_s;
    test::buyBond(env, u"92101"_s, 1000, core::EncodeDate(2024, 3, 15));
    const MutualRunOutcome out = run(mutuals_suseso::ValorContable::TasaCompra, test::kMutualPortfolio);
    EXPECT_EQ(out.fin, MutualRunOutcome::Fin::Terminado);
    EXPECT_TRUE(storedRows(env).empty());
    ASSERT_FALSE(errores.empty());
    EXPECT_EQ(
        firstError(errores),
        u"Dirección, Pais Emisor : : Error en definición de dirección para Emisor: BCENTRAL.No se Encuentra "
        u"país para Dirección. "_s);
}

// Rows the delete left would stand beside the new ones in the table filed: the run fails instead.
TEST_F(MutualTable3, AFailedDeleteOfTheEarlierRowsFailsTheRunAndKeepsThem) {
    test::buyBond(env, u"92101"_s, 1000, core::EncodeDate(2024, 3, 15));
    ASSERT_EQ(run(mutuals_suseso::ValorContable::TasaCompra, test::kMutualPortfolio).fin,
              MutualRunOutcome::Fin::Terminado);
    // The first purchase leaves the selection and a second one enters it.
    core::Query q(env.db());
    q.exec(u"DELETE FROM YQ_TRA_OMD WHERE Folio_Interno = '92101'"_s);
    test::buyBond(env, u"92102"_s, 2000, core::EncodeDate(2024, 3, 15));
    test::inject(env, test::Fault::raise(u"YQ_SUP_CUADRO_3"_s, 1, u"DELETE"_s));
    env.ui().clear();
    const MutualRunOutcome out = run(mutuals_suseso::ValorContable::TasaCompra, test::kMutualPortfolio);
    EXPECT_EQ(out.fin, MutualRunOutcome::Fin::Fallido);
    EXPECT_EQ(out.insertados, 0);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    const auto rows = storedRows(env);
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows.count(u"92101/1"_s));
}

TEST_F(MutualTable3, OnlyARunThatSelectsPositionsSwitchesTheValuationToTheCaches) {
    DM_Global_Var().sValorizacion_Proceso = u"NO"_s;
    EXPECT_EQ(run(mutuals_suseso::ValorContable::TasaCompra, test::kMutualPortfolio).fin,
              MutualRunOutcome::Fin::Detenido);
    EXPECT_EQ(DM_Global_Var().sValorizacion_Proceso, u"NO"_s);
    test::buyBond(env, u"92101"_s, 1000, core::EncodeDate(2024, 3, 15));
    EXPECT_EQ(run(mutuals_suseso::ValorContable::TasaCompra, test::kMutualPortfolio).fin,
              MutualRunOutcome::Fin::Terminado);
    EXPECT_EQ(DM_Global_Var().sValorizacion_Proceso, u"SI"_s);
}

namespace {
// Asks to stop once two positions are read.
class StopAfterTwo : public core::NullProgress {
  public:
    bool cancelled() const override { return record() >= 2; }
};
}  // namespace

TEST_F(MutualTable3, AStopKeepsTheRowsWrittenAndADatabaseFailureKeepsNothing) {
    for (int i = 0; i < 4; ++i)
        test::buyBond(env, QString::number(92101 + i), 1000 + i, core::EncodeDate(2024, 3, 15));
    StopAfterTwo stop;
    mutuals_suseso::Cuadro3Inputs in;
    in.cartera = test::kMutualPortfolio;
    in.fechaCierre = kCierre;
    MutualRunOutcome out = mutuals_suseso::runCuadro3(kCaption, in, errores, stop);
    EXPECT_EQ(out.fin, MutualRunOutcome::Fin::Abortado);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Abortado ..."_s);
    EXPECT_EQ(storedRows(env).size(), 2u);

    ASSERT_EQ(run(mutuals_suseso::ValorContable::TasaCompra, test::kMutualPortfolio).fin,
              MutualRunOutcome::Fin::Terminado);
    const test::TableSnapshot before(env, {u"YQ_SUP_CUADRO_3"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUP_CUADRO_3"_s, 3));
    env.ui().clear();
    out = run(mutuals_suseso::ValorContable::TasaCompra, test::kMutualPortfolio);
    EXPECT_EQ(out.fin, MutualRunOutcome::Fin::Fallido);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_CUADRO_3"_s}), before);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado..."_s));
    EXPECT_EQ(firstError(errores),
              u"BASE DE DATOS :  : ERROR al Insertar Registro en Tabla YQ_SUP_CUADRO_3 92103-1"_s);
}

TEST_F(MutualTable3, ThePrintedTableShowsThousandsOfTheBookValueInBothLayouts) {
    if (!test::hasPdfReader())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    test::LocaleGuard locale{QLocale(QLocale::Spanish, QLocale::Chile)};
    ASSERT_EQ(run().fin, MutualRunOutcome::Fin::Terminado);
    const auto rows = storedRows(env);
    double contable = 0, mercado = 0;
    for (const auto& [clave, r] : rows) {
        contable += r.Valor_Contable_MC / 1000;
        mercado += r.Valor_Mercado_MC / 1000;
    }
    const QLocale chile(QLocale::Spanish, QLocale::Chile);
    const QString bono = chile.toString(rows.at(u"1001/1"_s).Valor_Contable_MC / 1000, 'f', 0);
    QTemporaryDir dir;
    reports::Report full = mutuals_suseso::cuadro3Report(u"VIDA01"_s, kCierre, false);
    full.prepare();
    const QString texto = test::pdfText(full.prepared(), dir.filePath(u"cuadro3.pdf"_s));
    EXPECT_TRUE(texto.contains(u"CUADRO 3"_s));
    EXPECT_TRUE(texto.contains(u"Mes 6 Año 2024"_s));
    EXPECT_TRUE(texto.contains(u"VALOR MERCADO"_s));
    EXPECT_TRUE(texto.contains(u"TOTALES"_s));
    test::expectWhole(texto, bono);
    test::expectWhole(texto, chile.toString(contable, 'f', 0));
    test::expectWhole(texto, chile.toString(mercado, 'f', 0));
    EXPECT_EQ(full.rows().recordCount(), static_cast<int>(rows.size()));

    reports::Report contableSolo = mutuals_suseso::cuadro3Report(u"VIDA01"_s, kCierre, true);
    contableSolo.prepare();
    const QString soloTexto = test::pdfText(contableSolo.prepared(), dir.filePath(u"cuadro3c.pdf"_s));
    EXPECT_FALSE(soloTexto.contains(u"VALOR MERCADO"_s));
    EXPECT_TRUE(soloTexto.contains(u"VALOR CONTABLE"_s));
    test::expectWhole(soloTexto, chile.toString(contable, 'f', 0));
}
