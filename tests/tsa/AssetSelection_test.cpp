// The asset selection of the adequacy test on the demo company's closing of 28/06/2024 (process
// "PROC-TSA", whose demo marks are folios 1001/1 and 1001/2 with detail, 1002/1 without, all of
// SQM-B and half of FALAB in VIDA01): what the pages list and mark, the marking rules and totals,
// and the save that replaces the marks of the shown scope, all or nothing.

#include <gtest/gtest.h>

#include "DemoPortfolios.h"
#include "core/db/DbError.h"
#include "session/DM_Variables_Menu.h"
#include "session/startup/RunId.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TableRows.h"
#include "support/TestEnv.h"
#include "tsa/selection/AssetSelection.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;
using tsa::AssetPage;
using tsa::AssetSelection;

const TDateTime kFecha = dmy(28, 6, 2024);

class AssetSelectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        tsa_test::sinBonosDeLaCorrida(env);
        // A property held directly, its appraisal in force at the closing, and an earlier period of it.
        env.exec(
            u"INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde, Fecha_Hasta, Tipo_Instrumento, "
            u"Ubicacion,"
            " Ciudad, Comuna, Pais, Moneda_Braiz) VALUES ('CORDILLERA', 'VIDA01', '00900-00001', "
            "'2019-01-01', NULL,"
            " 'BZ', 'Av. Libertador 1500', '131', '13101', 'CL', 'UF');"
            "INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde, Fecha_Hasta, Tipo_Instrumento, "
            "Ubicacion)"
            " VALUES ('CORDILLERA', 'VIDA01', '00900-00001', '2015-01-01', '2018-12-31', 'BZ', 'Anterior');"
            "INSERT INTO YQ_SUP_BRAIZ_TAS (Cartera, Rol, Fecha_Desde_Master, Fecha_Desde, Fecha_Hasta, "
            "Tasacion_1,"
            " Tasacion_2) VALUES ('VIDA01', '00900-00001', '2019-01-01', '2023-01-01', '2023-12-31', 40000, "
            "41000);"
            "INSERT INTO YQ_SUP_BRAIZ_TAS (Cartera, Rol, Fecha_Desde_Master, Fecha_Desde, Fecha_Hasta, "
            "Tasacion_1,"
            " Tasacion_2) VALUES ('VIDA01', '00900-00001', '2019-01-01', '2024-01-01', NULL, 45000, 43800)"_s);
    }

    tsa::AssetSelectionScope scope(const QString& cartera = u"VIDA01"_s) const {
        tsa::AssetSelectionScope s;
        s.empresa = DM_Variables_Menu().sEmpresa_Usuario;
        s.cartera = cartera;
        s.pid = session::RunId();
        s.fechaCierre = s.fechaMarcas = kFecha;
        s.proceso = u"PROC-TSA"_s;
        return s;
    }
    // The page's rows as "key|Checked|Detalle" (and the percentage and assigned value of equities).
    QStringList rows(AssetPage page) const {
        const core::MemTable& t = sel.table(page);
        QStringList out;
        for (int r : t.rows()) {
            const auto f = [&](const char* n) { return t.at(r, QLatin1String(n)).asString(); };
            switch (page) {
                case AssetPage::RentaFija:
                case AssetPage::Swap:
                    out << f("Folio_Interno") + u'/' + f("Item_Omd") + u'|' + f("Checked") + f("Detalle");
                    break;
                case AssetPage::RentaVariable:
                    out << f("Transaccion") + u' ' + f("Nemotecnico") + u'|' + f("Checked") + f("Detalle") +
                               u'|' + f("Porcen_Asignado") + u'|' + f("Valor_Asignado");
                    break;
                case AssetPage::BienesRaices:
                    out << f("Rol") + u'|' + f("Checked") + f("Detalle") + u'|' + f("Valor_Tasacion");
                    break;
                case AssetPage::OtrosFlujos:
                    out << f("Origen_Flujo") + u' ' + f("Codigo_Flujo") + u'|' + f("Checked") + u'|' +
                               f("Monto_Asignado");
                    break;
            }
        }
        return out;
    }
    int row(AssetPage page, const QString& field, const QString& value) const {
        const core::MemTable& t = sel.table(page);
        for (int r : t.rows())
            if (t.at(r, field).asString() == value)
                return r;
        ADD_FAILURE() << value.toStdString() << " not listed";
        return -1;
    }
    QString marks(const QString& where = u"1 = 1"_s) {
        return test::tableRows(
            env,
            u"SELECT Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd, Proceso,"
            " Incluye_en_Detalle, Nemotecnico, Cartera, Porcentaje FROM YQ_SUP_TSA_INCLUYE WHERE "_s +
                where + u" ORDER BY Fecha_Cierre, Transaccion, Folio_Interno, Item_Omd, Nemotecnico"_s);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    AssetSelection sel;
};

TEST_F(AssetSelectionTest, PagesListThePortfolioPositionsWithTheMarksOfTheDate) {
    // A flow of the process month and one of a later month; the first is marked in the detail.
    env.exec(
        u"INSERT INTO YQ_SUP_TSA_FLUJOS_BRAIZ (PROCESO, FECHA_PROCESO, ORIGEN_FLUJO, CODIGO_FLUJO, TRAMO, "
        u"VALOR_FLUJO)"
        " VALUES ('PROC-TSA', '2024-06-28', 'OTROS', 'CXC', 0, 700);"
        "INSERT INTO YQ_SUP_TSA_FLUJOS_BRAIZ (PROCESO, FECHA_PROCESO, ORIGEN_FLUJO, CODIGO_FLUJO, TRAMO, "
        "VALOR_FLUJO)"
        " VALUES ('PROC-TSA', '2024-06-28', 'OTROS', 'ARR', 0, 300);"
        "INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd, "
        "Proceso,"
        " Incluye_en_Detalle, Nemotecnico) VALUES ('2024-06-28', 'CORDILLERA', 'OTROS', '0', 0, 'PROC-TSA', 'S', 'CXC')"_s);
    sel.loadAll(scope(), env.ui());

    // Repurchase agreements (CPC) are left out; 8507 is excluded for the process.
    EXPECT_EQ(rows(AssetPage::RentaFija), (QStringList{u"1001/1|SS"_s, u"8501/1|NN"_s, u"8502/1|NN"_s,
                                                       u"8503/1|NN"_s, u"8505/1|NN"_s, u"8506/1|NN"_s}));
    // The repo of FALAB (VPR) is left out; an unmarked holding enters whole.
    EXPECT_EQ(rows(AssetPage::RentaVariable),
              (QStringList{u"ARV AAPL|NN|100|87960000"_s, u"ARV BSANTANDER|NN|100|4600000"_s,
                           u"ARV CFIRENTA|NN|100|522500000"_s, u"ARV FALAB|SS|50|28500000"_s,
                           u"ARV ISHEMERG|NN|100|121500000"_s, u"ARV SQM-B|SS|100|18935000"_s}));
    // The lower of the two appraisals in force.
    EXPECT_EQ(rows(AssetPage::BienesRaices), QStringList{u"00900-00001|NN|43800"_s});
    EXPECT_EQ(rows(AssetPage::OtrosFlujos), (QStringList{u"OTROS ARR|N|300"_s, u"OTROS CXC|S|700"_s}));

    EXPECT_DOUBLE_EQ(sel.total(AssetPage::RentaFija), 233161983);
    EXPECT_DOUBLE_EQ(sel.total(AssetPage::RentaVariable), 18935000 + 28500000);
    EXPECT_DOUBLE_EQ(sel.total(AssetPage::OtrosFlujos), 700);
    EXPECT_DOUBLE_EQ(sel.grandTotal(), 233161983 + 18935000 + 28500000 + 700);
    EXPECT_TRUE(sel.shown());
}

TEST_F(AssetSelectionTest, APageExportsEveryRowWithItsMark) {
    sel.loadAll(scope(), env.ui());
    const core::MemTable t = sel.exportTable(AssetPage::RentaVariable);
    EXPECT_EQ(AssetSelection::exportTitle(AssetPage::RentaVariable), u"Seleccion Renta Variable"_s);
    EXPECT_EQ(t.fieldNames(), (QStringList{u"Transaccion"_s, u"Nemotecnico"_s, u"Cartera"_s, u"Emisor"_s,
                                           u"Instrumento"_s, u"Moneda_Instrum"_s, u"Valor_Mercado_UM"_s,
                                           u"Valor_Mercado_MC"_s, u"Porcen_Asignado"_s, u"Seleccion"_s}));
    QStringList marcas;
    for (int r : t.rows())
        marcas << t.at(r, u"Nemotecnico"_s).asString() + u'=' + t.at(r, u"Seleccion"_s).asString();
    EXPECT_EQ(marcas, (QStringList{u"AAPL=N"_s, u"BSANTANDER=N"_s, u"CFIRENTA=N"_s, u"FALAB=S"_s,
                                   u"ISHEMERG=N"_s, u"SQM-B=S"_s}));
}

TEST_F(AssetSelectionTest, ScopeFiltersAndOnlyMarkedNarrowTheLists) {
    struct Case {
        const char* name;
        std::function<void(tsa::AssetSelectionScope&)> set;
        QStringList rentaFija;
    };
    env.exec(
        u"INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd, "
        u"Proceso,"
        " Incluye_en_Detalle) VALUES ('2024-06-28', 'CORDILLERA', 'CRF', '8507', 1, 'PROC-TSA', 'N')"_s);
    const Case cases[] = {
        {"a filter without wildcards matches equal values",
         [](auto& s) {
             s.emisor = {true, u"CMPC"_s};
         },
         {u"8502/1|NN"_s, u"8506/1|NN"_s}},
        {"a wildcard matches any text",
         [](auto& s) {
             s.nemotecnico = {true, u"BEST-%"_s};
         },
         {u"8501/1|NN"_s, u"8503/1|NN"_s}},
        // An excluded operation still shows once it is marked.
        {"only the marked", [](auto& s) { s.soloMarcados = true; }, {u"1001/1|SS"_s, u"8507/1|SN"_s}},
        {"another portfolio", [](auto& s) { s.cartera = u"PATRIM01"_s; }, {u"1001/2|SS"_s, u"8751/1|NN"_s}},
    };
    for (const Case& c : cases) {
        tsa::AssetSelectionScope s = scope();
        c.set(s);
        sel.loadAll(s, env.ui());
        EXPECT_EQ(rows(AssetPage::RentaFija), c.rentaFija) << c.name;
    }
}

TEST_F(AssetSelectionTest, ConsolidationTakesCompaniesAndPortfoliosOfTheRunAndNeedsThem) {
    tsa::AssetSelectionScope s = scope(u"CONSOLIDA"_s);
    s.consolida = true;
    EXPECT_FALSE(sel.load(AssetPage::RentaFija, s, env.ui()));
    EXPECT_EQ(env.ui().lastMessage().text, u"Faltan datos de Empresa, Cartera Para Informe Consolidado"_s);
    EXPECT_EQ(sel.table(AssetPage::RentaFija).rowCount(), 0);

    tsa_test::eligeCarterasDemo(env);
    ASSERT_TRUE(sel.load(AssetPage::RentaFija, s, env.ui()));
    EXPECT_EQ(rows(AssetPage::RentaFija).mid(0, 3),
              (QStringList{u"1001/1|SS"_s, u"1001/2|SS"_s, u"1002/1|SN"_s}));
}

TEST_F(AssetSelectionTest, MarkingRulesKeepDetailAndTotalsConsistent) {
    sel.loadAll(scope(), env.ui());
    const int folio = row(AssetPage::RentaFija, u"Folio_Interno"_s, u"1001"_s);
    const double inicial = sel.grandTotal();

    sel.setChecked(AssetPage::RentaFija, folio, false);
    EXPECT_DOUBLE_EQ(sel.total(AssetPage::RentaFija), 0);
    EXPECT_DOUBLE_EQ(sel.grandTotal(), inicial - 233161983);
    EXPECT_EQ(sel.table(AssetPage::RentaFija).at(folio, u"Detalle"_s).asString(), u"N"_s);
    // A detail flag needs a checked row; checking again leaves it off.
    sel.setDetail(AssetPage::RentaFija, folio, true);
    sel.setChecked(AssetPage::RentaFija, folio, true);
    EXPECT_EQ(sel.table(AssetPage::RentaFija).at(folio, u"Detalle"_s).asString(), u"N"_s);
    EXPECT_DOUBLE_EQ(sel.grandTotal(), inicial);

    // A checked equity from 100 % to 40 %: the totals lose 60 % of its value.
    const int sqm = row(AssetPage::RentaVariable, u"Nemotecnico"_s, u"SQM-B"_s);
    sel.setPercentage(sqm, 40, env.ui(), u"Incluye OMD."_s);
    EXPECT_DOUBLE_EQ(sel.grandTotal(), inicial - 0.6 * 18935000);
    // Out of range: the message, then 100 % and the whole value.
    for (double wrong : {0.0, 150.0}) {
        env.ui().clear();
        sel.setPercentage(sqm, wrong, env.ui(), u"Incluye OMD."_s);
        EXPECT_EQ(env.ui().lastMessage().text, u"Porcentaje Asignado debe estar en el rango de 1 A 100."_s);
        EXPECT_EQ(sel.table(AssetPage::RentaVariable).at(sqm, u"Porcen_Asignado"_s).asFloat(), 100);
        EXPECT_DOUBLE_EQ(sel.grandTotal(), inicial);
    }

    // Unchecking a page clears its details; the totals equal a fresh count.
    sel.markAll(AssetPage::RentaVariable, false);
    EXPECT_EQ(rows(AssetPage::RentaVariable).filter(u"|SS|"_s).size(), 0);
    EXPECT_EQ(rows(AssetPage::RentaVariable).filter(u"|NS|"_s).size(), 0);
    EXPECT_DOUBLE_EQ(sel.grandTotal(), 233161983);
    sel.markAll(AssetPage::RentaFija, true);
    sel.detailAll(AssetPage::RentaFija, true);
    sel.setChecked(AssetPage::RentaFija, folio, false);
    sel.detailAll(AssetPage::RentaVariable, true);  // unchecked rows take no detail
    EXPECT_EQ(rows(AssetPage::RentaVariable).filter(u"|NS|"_s).size(), 0);
    const double sumados = sel.grandTotal();
    sel.recomputeTotals();
    EXPECT_DOUBLE_EQ(sel.grandTotal(), sumados);

    // Cancel keeps only the other flows.
    sel.cancel();
    EXPECT_FALSE(sel.shown());
    EXPECT_DOUBLE_EQ(sel.grandTotal(), 0);
}

TEST_F(AssetSelectionTest, SaveReplacesTheMarksOfTheShownScopeOnly) {
    env.exec(
        u"INSERT INTO YQ_SUP_TSA_FLUJOS_BRAIZ (PROCESO, FECHA_PROCESO, ORIGEN_FLUJO, CODIGO_FLUJO, TRAMO, "
        u"VALOR_FLUJO)"
        " VALUES ('PROC-TSA', '2024-06-28', 'OTROS', 'CXC', 0, 700);"
        // Another process and another date keep theirs.
        "INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd, "
        "Proceso)"
        " VALUES ('2024-06-28', 'CORDILLERA', 'CRF', '8501', 1, 'OTRO');"
        "INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd, "
        "Proceso)"
        " VALUES ('2024-05-31', 'CORDILLERA', 'CRF', '8501', 1, 'PROC-TSA')"_s);
    sel.loadAll(scope(), env.ui());
    sel.setChecked(AssetPage::RentaFija, row(AssetPage::RentaFija, u"Folio_Interno"_s, u"1001"_s), false);
    const int nuevo = row(AssetPage::RentaFija, u"Folio_Interno"_s, u"8502"_s);
    sel.setChecked(AssetPage::RentaFija, nuevo, true);
    sel.setDetail(AssetPage::RentaFija, nuevo, true);
    sel.setChecked(AssetPage::RentaVariable, row(AssetPage::RentaVariable, u"Nemotecnico"_s, u"FALAB"_s),
                   false);
    sel.setPercentage(row(AssetPage::RentaVariable, u"Nemotecnico"_s, u"AAPL"_s), 25, env.ui(),
                      u"Incluye OMD."_s);
    sel.setChecked(AssetPage::RentaVariable, row(AssetPage::RentaVariable, u"Nemotecnico"_s, u"AAPL"_s),
                   true);
    sel.setChecked(AssetPage::BienesRaices, 0, true);
    sel.setChecked(AssetPage::OtrosFlujos, 0, true);

    ASSERT_TRUE(sel.save(scope(), env.ui(), u"Incluye OMD."_s));

    // 1001/2 (PATRIM01) and 1002/1 (CUI01) are outside the portfolio shown and keep their marks.
    EXPECT_EQ(marks(u"Fecha_Cierre = '2024-06-28' AND Proceso = 'PROC-TSA'"_s),
              u"2024-06-28|CORDILLERA|ARV||0|PROC-TSA|N|AAPL|VIDA01|25,"
              "2024-06-28|CORDILLERA|ARV||0|PROC-TSA|S|SQM-B|VIDA01|100,"
              "2024-06-28|CORDILLERA|BRAIZ||0|PROC-TSA|N|00900-00001||0,"
              "2024-06-28|CORDILLERA|CRF|1001|2|PROC-TSA|S|||0,"
              "2024-06-28|CORDILLERA|CRF|1002|1|PROC-TSA|N|||0,"
              "2024-06-28|CORDILLERA|CRF|8502|1|PROC-TSA|S|||0,"
              "2024-06-28|CORDILLERA|OTROS|0|0|PROC-TSA|S|CXC||0"_s);
    EXPECT_EQ(
        marks(u"Proceso <> 'PROC-TSA' OR Fecha_Cierre <> '2024-06-28'"_s),
        u"2024-05-31|CORDILLERA|CRF|8501|1|PROC-TSA|S|||0,2024-06-28|CORDILLERA|CRF|8501|1|OTRO|S|||0"_s);

    // Loaded again, the pages show what was stored.
    sel.loadAll(scope(), env.ui());
    EXPECT_EQ(rows(AssetPage::RentaFija).filter(u"|S"_s), QStringList{u"8502/1|SS"_s});
    EXPECT_EQ(rows(AssetPage::OtrosFlujos), QStringList{u"OTROS CXC|S|700"_s});

    // Saving with nothing checked removes the scope's marks and writes none.
    for (AssetPage p : tsa::kAssetPages)
        sel.markAll(p, false);
    ASSERT_TRUE(sel.save(scope(), env.ui(), u"Incluye OMD."_s));
    EXPECT_EQ(
        marks(
            u"Fecha_Cierre = '2024-06-28' AND Proceso = 'PROC-TSA' AND (Cartera = 'VIDA01' OR Transaccion IN"
            " ('BRAIZ', 'OTROS') OR Folio_Interno IN ('1001', '8502'))"_s),
        u"2024-06-28|CORDILLERA|CRF|1001|2|PROC-TSA|S|||0"_s);
}

class AssetSelectionFault : public AssetSelectionTest, public ::testing::WithParamInterface<test::Fault> {};

TEST_P(AssetSelectionFault, AFailedSaveLeavesTheStoredMarksAsTheyWere) {
    sel.loadAll(scope(), env.ui());
    sel.markAll(AssetPage::RentaFija, true);
    sel.setChecked(AssetPage::RentaVariable, row(AssetPage::RentaVariable, u"Nemotecnico"_s, u"AAPL"_s),
                   true);
    const QStringList tablas{u"YQ_SUP_TSA_INCLUYE"_s};
    const test::TableSnapshot antes(env, tablas);
    test::inject(env, GetParam());
    EXPECT_THROW(sel.save(scope(), env.ui(), u"Incluye OMD."_s), core::DbError);
    EXPECT_EQ(test::TableSnapshot(env, tablas), antes);
    // The pages stay for another try.
    EXPECT_EQ(sel.table(AssetPage::RentaFija).rowCount(), 6);
}

// Half way through the inserts, in the deletes before them, and at the commit.
INSTANTIATE_TEST_SUITE_P(Faults, AssetSelectionFault,
                         ::testing::Values(test::Fault::raise(u"YQ_SUP_TSA_INCLUYE"_s, 4),
                                           test::Fault::raise(u"YQ_SUP_TSA_INCLUYE"_s, 3, u"DELETE"_s),
                                           test::Fault::failCommit(u"YQ_SUP_TSA_INCLUYE"_s)));

TEST_F(AssetSelectionTest, EarlierMarksAreTheLatestEarlierDateOfTheProcess) {
    EXPECT_EQ(AssetSelection::previousMarksDate(kFecha, u"PROC-TSA"_s), 0);
    env.exec(
        u"INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd, "
        u"Proceso,"
        " Incluye_en_Detalle) VALUES ('2024-04-30', 'CORDILLERA', 'CRF', '8503', 1, 'PROC-TSA', 'S');"
        "INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd, "
        "Proceso,"
        " Incluye_en_Detalle) VALUES ('2024-05-31', 'CORDILLERA', 'CRF', '8501', 1, 'PROC-TSA', 'N');"
        "INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd, "
        "Proceso,"
        " Incluye_en_Detalle, Nemotecnico, Cartera, Porcentaje) VALUES ('2024-05-31', 'CORDILLERA', 'ARV', "
        "'', 0,"
        " 'PROC-TSA', 'S', 'AAPL', 'VIDA01', 30);"
        "INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd, "
        "Proceso)"
        " VALUES ('2024-06-10', 'CORDILLERA', 'CRF', '8502', 1, 'OTRO')"_s);
    EXPECT_TRUE(AssetSelection::hasMarks(kFecha, u"PROC-TSA"_s));
    const TDateTime anterior = AssetSelection::previousMarksDate(kFecha, u"PROC-TSA"_s);
    EXPECT_EQ(anterior, dmy(31, 5, 2024));

    tsa::AssetSelectionScope s = scope();
    s.fechaMarcas = anterior;
    s.soloMarcados = true;
    sel.loadAll(s, env.ui());
    EXPECT_EQ(rows(AssetPage::RentaFija), QStringList{u"8501/1|SN"_s});
    EXPECT_EQ(rows(AssetPage::RentaVariable), QStringList{u"ARV AAPL|SS|30|26388000"_s});
}

}  // namespace
