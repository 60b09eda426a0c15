// The risk classification of a small portfolio: fixed income by the rating stored with its
// valuation, equities rated at the moment, unrated amounts and flows by bracket in "No Credits",
// the unit and the percentages, the filters, a consolidated run without pairs, a run that fails
// half way and the printed report read back from its PDF.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "NoteTestSupport.h"
#include "core/Progress.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "ifrs_notes/Clasificacion_de_Riesgo_por_Instrumento.h"
#include "ifrs_notes/RiskClassification.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/LocaleGuard.h"
#include "support/PdfText.h"
#include "support/PinnedOutput.h"

#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;
using ifrs_notes::AmountUnit;
using ifrs_notes::RiskClassification;
using ifrs_notes::RiskInputs;

namespace {

// Portfolio RSK1 at 31/12/2025: BCU rated AAA 1500 and AA 500, BTU unrated 300, the share ACNRSK
// (issuer EMIRSK, rated AA) at a corrected cost of 200, a share not committed and a bond of
// another portfolio, both left out.
class RiskClassificationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        ifrs_notes::riskTitles() = {};
        const auto bond = [this](const char* folio, const char* cartera, const char* instrumento,
                                 const char* clasif, double valor) {
            env.exec(
                u"INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno,"
                " Item_Omd, Emisor, Instrumento, Nemotecnico, Moneda_Instrum, Clasif_Riesgo, Valor_Nominal,"
                " Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo) VALUES ('2025-12-31', 'CORDILLERA', '%1', 'CPA',"
                " '%2', 1, 'BCENTRAL', '%3', '%3-%2', 'UF', '%4', 1, %5, %5);"
                "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Moneda_Operacion)"
                " VALUES ('CORDILLERA', 'CPA', '%2', 'CLP')"_s
                    .arg(QLatin1String(cartera), QLatin1String(folio), QLatin1String(instrumento),
                         QLatin1String(clasif))
                    .arg(valor));
        };
        bond("RSK01", "RSK1", "BCU", "AAA", 1500);
        bond("RSK02", "RSK1", "BCU", "AA", 500);
        bond("RSK03", "RSK1", "BTU", " ", 300);
        bond("RSK04", "RSK2", "BCU", "A", 9000);
        env.exec(
            u"INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Codigo_Identidad, "
            u"Codigo_Instrumento,"
            " Serie, Moneda) VALUES ('ACNRSK', '2020-01-01', 'EMIRSK', 'ACRSK', 'UNICA', 'CLP');"
            "INSERT INTO YQ_FIN_CL_RIESGOS (COD_EMP_SERIE, COD_INST_SERIE, SERIE_CLASIF, F_CLASIF_SERIE, "
            "ORIGEN,"
            " TIPO_CLASIF, NEMOTECNICO, CLASIF_SERIE) VALUES ('EMIRSK', 'ACRSK', 'UNICA', '2020-01-01', "
            "'FELLERRATE',"
            " 'L', 'ACNRSK', 'AA');"
            "INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, "
            "Instrumento,"
            " Comprometido, Cantidad, Precio, Costo_Corregido, Precio_Mdo, Provision, Total_Final) VALUES"
            " ('CORDILLERA', 'RSK1', '2025-12-31', 'CPA', 'ACNRSK', 'ACRSK', 'T', 10, 20, 200, 21, 0, 210);"
            "INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, "
            "Instrumento,"
            " Comprometido, Cantidad, Costo_Corregido, Total_Final) VALUES"
            " ('CORDILLERA', 'RSK1', '2025-12-31', 'CPR', 'ACNRSK', 'ACRSK', 'F', 5, 7000, 7000)"_s);
    }

    RiskInputs inputs() const {
        RiskInputs in;
        in.closing = core::EncodeDate(2025, 12, 31);
        in.company = u"CORDILLERA"_s;
        in.cartera = u"RSK1"_s;
        return in;
    }

    // instrument -> (AA, AAA, no credits, total) of the grid.
    static std::map<QString, std::vector<double>> gridOf(const core::MemTable& grid) {
        std::map<QString, std::vector<double>> out;
        for (int r : grid.rows())
            out[grid.at(r, u"instrumento"_s).asString()] = {
                grid.at(r, u"valor1"_s).asFloat(), grid.at(r, u"valor2"_s).asFloat(),
                grid.at(r, u"no_credits"_s).asFloat(), grid.at(r, u"Total"_s).asFloat()};
        return out;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    test::LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedStates)};
};

TEST_F(RiskClassificationTest, HoldingsByInstrumentAndRating) {
    RiskInputs in = inputs();
    in.datosAdicionales = true;
    env.exec(
        u"INSERT INTO YQ_CL_RIESGO_ADIC (Empresa, Cartera, Fecha_Cierre, Instrumento, Valor) VALUES"
        " ('CORDILLERA', 'RSK1', '2025-12-31', 'DAP', 50)"_s);
    RiskClassification work(in);
    const QStringList ratings = work.ratings();
    EXPECT_EQ(ratings, (QStringList{u"AA"_s, u"AAA"_s}));
    RiskClassification::titleColumns(ratings);
    EXPECT_EQ(ifrs_notes::riskTitles().ImaxClasif, 3);
    work.run();
    test::pinned::expect(
        test::pinned::rows(work.TableTmp) + u"\nRIESGO_RV\n"_s +
            test::pinned::rows(env, u"SELECT * FROM YQ_TMP_RIESGO_RV ORDER BY Cartera, Nemotecnico"_s),
        u"ifrs_notes/data/risk_classification.txt"_s);

    // Only the committed share is kept, with the rating the cache gives it.
    EXPECT_EQ(test::countOf(u"SELECT COUNT(*) FROM YQ_TMP_RIESGO_RV WHERE Clasif_Riesgo = 'AA'"
                            " AND Costo_Corregido = 200"_s),
              1);
    const auto grid = gridOf(RiskClassification::instruments(work.TableTmp, AmountUnit::Normal));
    using V = std::vector<double>;
    EXPECT_EQ(grid.at(u"ACRSK"_s), (V{200, 0, 0, 200}));
    EXPECT_EQ(grid.at(u"BCU"_s), (V{500, 1500, 0, 2000}));
    EXPECT_EQ(grid.at(u"BTU"_s), (V{0, 0, 300, 300}));
    EXPECT_EQ(grid.at(u"DAP"_s), (V{0, 0, 50, 50}));
    EXPECT_EQ(grid.size(), 4u);

    // Thousands without rounding.
    EXPECT_EQ(gridOf(RiskClassification::instruments(work.TableTmp, AmountUnit::Miles)).at(u"BCU"_s),
              (V{0.5, 1.5, 0, 2.0}));

    // Shares of the run's total 2550, whatever the unit: AA 700, AAA 1500, unrated 350.
    const std::vector<double> p = RiskClassification::percentages(work.TableTmp, 0);
    EXPECT_NEAR(p[0], 700 * 100.0 / 2550, 1e-9);
    EXPECT_NEAR(p[1], 1500 * 100.0 / 2550, 1e-9);
    EXPECT_EQ(p[2], 0);
    EXPECT_NEAR(p[12], 350 * 100.0 / 2550, 1e-9);
    EXPECT_NEAR(p[13], 100, 1e-9);

    const core::MemTable detail = work.detail(AmountUnit::Normal);
    EXPECT_EQ(detail.recordCount(), 4);  // three bonds and the share
}

TEST_F(RiskClassificationTest, RatingWithoutColumnAndFilters) {
    // Titles of an earlier run that lacks the share's rating: it counts nowhere, not in the total.
    RiskClassification::titleColumns({u"AAA"_s});
    RiskClassification work(inputs());
    work.run();
    const auto grid = gridOf(RiskClassification::instruments(work.TableTmp, AmountUnit::Normal));
    EXPECT_EQ(grid.at(u"ACRSK"_s)[3], 0);

    // The instrument filter, and a ticked filter left empty that matches only empty codes.
    RiskInputs in = inputs();
    in.instrumento = {true, u"BC%"_s};
    RiskClassification filtered(in);
    filtered.run();
    const auto only = gridOf(RiskClassification::instruments(filtered.TableTmp, AmountUnit::Normal));
    ASSERT_EQ(only.size(), 1u);
    EXPECT_EQ(only.begin()->first, u"BCU"_s);
    in.instrumento = {true, QString()};
    RiskClassification empty(in);
    empty.run();
    EXPECT_TRUE(empty.TableTmp.isEmpty());
}

TEST_F(RiskClassificationTest, FailedRunLeavesTheRatedHoldingsOfThePreviousRun) {
    env.exec(
        u"INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico,"
        " Instrumento, Comprometido, Costo_Corregido) VALUES ('CORDILLERA', 'RSK1', '2025-12-31', 'CP2',"
        " 'ACNRSK', 'ACRSK', 'T', 100)"_s);
    RiskClassification(inputs()).run();
    const test::TableSnapshot before(env, {u"YQ_TMP_RIESGO_RV"_s});
    test::inject(env, test::Fault::raise(u"YQ_TMP_RIESGO_RV"_s, 2));
    EXPECT_THROW(RiskClassification(inputs()).run(), core::DbError);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_TMP_RIESGO_RV"_s}), before);
}

TEST_F(RiskClassificationTest, AStoppedRunLeavesTheRatedHoldingsOfThePreviousRun) {
    env.exec(
        u"INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico,"
        " Instrumento, Comprometido, Costo_Corregido) VALUES ('CORDILLERA', 'RSK1', '2025-12-31', 'CP2',"
        " 'ACNRSK', 'ACRSK', 'T', 100)"_s);
    ASSERT_TRUE(RiskClassification(inputs()).run());
    const test::TableSnapshot before(env, {u"YQ_TMP_RIESGO_RV"_s});
    core::NullProgress stop;
    stop.cancel();
    EXPECT_FALSE(RiskClassification(inputs()).run(&stop));
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_TMP_RIESGO_RV"_s}), before);
}

class RiskWindowTest : public RiskClassificationTest {
  protected:
    void SetUp() override {
        RiskClassificationTest::SetUp();
        window = std::make_unique<TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento>();
        window->Combo_Cartera->setEditText(u"RSK1"_s);
        window->edFecha_Cierre->setText(u"31/12/2025"_s);
    }
    std::unique_ptr<TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento> window;
};

TEST_F(RiskWindowTest, RefusesMissingInputs) {
    struct Case {
        QString cartera, fecha, title, text;
    };
    const Case cases[] = {
        {u""_s, u"31/12/2025"_s, u"ERROR"_s, u"! Debe Ingresar Cartera !"_s},
        {u"RSK1"_s, u""_s, u"Clasificacion de Riesgo por Instrumento"_s,
         u"Debe ingresar fecha desde y fecha hasta"_s},
        {u"RSK1"_s, u"31/02/2025"_s, u"Clasificacion de Riesgo por Instrumento"_s,
         u"No ha ingresado fecha desde valida"_s},
    };
    for (const Case& c : cases) {
        window->Combo_Cartera->setEditText(c.cartera);
        window->edFecha_Cierre->setText(c.fecha);
        env.ui().clear();
        window->SpeedButton1Click();
        EXPECT_EQ(env.ui().lastMessage().title, c.title);
        EXPECT_EQ(env.ui().lastMessage().text, c.text);
        EXPECT_TRUE(window->QRY_Instrumentos.isEmpty());
    }
}

TEST_F(RiskWindowTest, ConsolidatedRunWithoutPairsEndsWithItsMessage) {
    session::storeRunPairs({});
    window->CheckBoxConsolida->setChecked(true);
    window->Combo_Cartera->setEditText(u"CONSOLIDA"_s);
    window->SpeedButton1Click();
    EXPECT_EQ(env.ui().lastMessage().title, u" Informe Consolidado"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Faltan datos de Empresa, Cartera Para Informe Consolidado"_s);

    // With the pairs, the portfolios chosen of the user's company.
    session::storeRunPairs({{u"CORDILLERA"_s, u"RSK1"_s}, {u"CORDILLERA"_s, u"RSK2"_s}});
    window->SpeedButton1Click();
    EXPECT_EQ(window->QRY_Detalle.recordCount(), 5);
}

TEST_F(RiskWindowTest, PrintsTheInstrumentsWithPercentages) {
    if (!test::hasPdfReader())
        GTEST_SKIP() << "pdftotext is not installed";
    window->SpeedButton1Click();
    window->TabSheet->setCurrentIndex(0);
    std::vector<reports::Report> printed = window->printedReports();
    ASSERT_EQ(printed.size(), 1u);  // two ratings: the first part only
    printed[0].prepare();
    QTemporaryDir folder;
    const QString text = test::pdfText(printed[0].prepared(), folder.filePath(u"riesgo.pdf"_s));
    EXPECT_TRUE(text.contains(u"CLASIFICACION DE RIESGO POR INSTRUMENTO"_s));
    EXPECT_TRUE(text.contains(u"Realizadas al 31 de diciembre de 2025"_s));
    EXPECT_TRUE(text.contains(u"Cartera: RSK1"_s));
    EXPECT_TRUE(text.contains(u"PORCENTAJES"_s));
    test::expectWhole(text, u"2,500.00"_s);  // the grand total of the three bonds and the share
    test::expectWhole(text, u"60.00"_s);     // AAA: 1500 of 2500
    test::expectWhole(text, u"100.00"_s);

    // Nothing to print on an empty detail.
    window->Combo_Cartera->setEditText(u"RSK9"_s);
    window->SpeedButton1Click();
    window->TabSheet->setCurrentIndex(1);
    EXPECT_TRUE(window->printedReports().empty());
    EXPECT_EQ(env.ui().lastMessage().text, u"No existen Registros para generar informe "_s);
}

}  // namespace
