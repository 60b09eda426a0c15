// unity-build: separate (its file-local names repeat those of a file beside it)
// The whole output of the stock run: the work set under each pair of switches, and the classified
// stock of the demo closing with and without the financial value, every column of every row and of
// the error list.

#include <gtest/gtest.h>

#include "SsnStockFixture.h"
#include "argentina/ssn/SsnDataSetRun.h"
#include "argentina/ssn/StockClassification.h"
#include "argentina/ssn/StockWorkSet.h"
#include "core/Progress.h"
#include "session/DM_Variables_Menu.h"
#include "support/DemoSession.h"
#include "support/PinnedOutput.h"

using namespace Qt::StringLiterals;
using namespace argentina::ssn;

namespace {

const QString kStockOrder =
    u" ORDER BY EMPRESA, CARTERA, TRANSACCION, FOLIO_INTERNO, ITEM_OMD, NEMOTECNICO, TIPO_CONVERSION,"
    " MONEDA_CONVERSION, CANTIDAD_TOTAL, CANTIDAD_REAL, VALOR_CONTABLE"_s;

TEST(SsnStockWholeOutputs, TheWorkSetUnderEachPairOfSwitches) {
    const struct {
        const char* name;
        StockSwitches switches;
    } cases[] = {{"plain", {false, false}},
                 {"mixed", {true, false}},
                 {"financial", {false, true}},
                 {"both", {true, true}}};
    for (const auto& c : cases) {
        test::TestEnv env;
        test::ssnReferenceRows(env);
        test::gaapRow(env, u"YQ_GAAP_DPART1"_s, u"COMPRA"_s, u"100"_s, 1, u"BONO"_s, u"BONO24"_s, u"RF"_s,
                      1000, 1000000);
        test::gaapRow(env, u"YQ_GAAP_DPART1"_s, u"COMPRA"_s, u"200"_s, 1, u"BONO"_s, u"BONO24"_s, u"RF"_s,
                      400, 400000);
        test::gaapRow(env, u"YQ_GAAP_DAPART1"_s, u"COMPRA"_s, u"300"_s, 1, u"ACC"_s, u"ACC1"_s, u"RV"_s, 2.5,
                      7500);
        test::gaapRow(env, u"YQ_GAAP_DAPART1"_s, u"COMPRA"_s, u"301"_s, 1, u"ACC"_s, u"ACC1"_s, u"RV"_s, 1.5,
                      4500);
        test::operation(env, u"COMPRA"_s, u"100"_s, u"2023-06-15"_s, u"2023-06-16"_s, u"BONO"_s, u"BONO24"_s,
                        1000);
        test::operation(env, u"COMPRA"_s, u"200"_s, u"2024-03-20"_s, u"2024-04-02"_s, u"BONO"_s, u"BONO24"_s,
                        400);
        test::operation(env, u"COMPRA"_s, u"301"_s, u"2024-03-20"_s, u"2024-04-02"_s, u"ACC"_s, u"ACC1"_s,
                        1.5, u"R"_s);
        test::operation(env, u"VENTA"_s, u"500"_s, u"2024-03-25"_s, u"2024-04-03"_s, u"BONO"_s, u"BONO24"_s,
                        100, u"F"_s, u"100"_s);
        test::operation(env, u"VENTA"_s, u"501"_s, u"2024-03-25"_s, u"2024-04-03"_s, u"ACC"_s, u"ACC1"_s, 1,
                        u"R"_s);
        const SsnInputs in = test::ssnInputs();
        insertWorkSet({in.closing, {u"CART1"_s}, u"77"_s, test::dmy(1, 4, 2024)}, c.switches);
        test::pinned::expect(
            test::pinned::rows(env,
                               u"SELECT * FROM YQ_SSN_TEMP_POSICION ORDER BY TIPO_LIQ, EMPRESA, "
                               "FOLIO_INTERNO, ITEM_OMD, NEMOTECNICO, VALOR_NOMINAL, MARKET_VALUE"_s),
            u"argentina/data/workset_%1.txt"_s.arg(QString::fromLatin1(c.name)));
    }
}

TEST(SsnStockWholeOutputs, TheDemoStockWithAndWithoutTheFinancialValue) {
    for (const char* implicancia : {"", "SSNVALFIN", "SSNPOSMIX"}) {
        test::TestEnv env(test::TestEnv::WithDemoData);
        test::startDemoUserSession();
        if (*implicancia) {
            env.exec(u"INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('%1', '%2')"_s.arg(
                DM_Variables_Menu().sEmpresa_Usuario, QString::fromLatin1(implicancia)));
        }
        generator::RunErrorList errors;
        core::NullProgress progress;
        ASSERT_EQ(runDataSet(stockMember(), test::demoInputs(), errors, progress, computeStock).outcome,
                  RunOutcome::Done);
        test::pinned::expect(test::pinned::rows(env, u"SELECT * FROM YQ_SSN_POSICION"_s + kStockOrder) +
                                 u"\nERRORES\n"_s + test::pinned::rows(errors.T_Errores),
                             u"argentina/data/stock_demo%1.txt"_s.arg(QString::fromLatin1(implicancia)));
    }
}

}  // namespace
