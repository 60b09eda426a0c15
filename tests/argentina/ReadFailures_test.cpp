// unity-build: separate (its using-declarations name the shared harness's Flow and Case)
// A read that fails part way through the SSN stock of the demo's branch (ARGVIDA01, 31/01/2025):
// its work set read back for the classification, or a cache it loads first, fails at its second or
// last row; the run fails with the error said and keeps none of its rows.
#include <gtest/gtest.h>

#include "SsnStockFixture.h"
#include "argentina/ssn/SsnDataSetRun.h"
#include "argentina/ssn/StockClassification.h"
#include "core/Progress.h"
#include "support/DemoSession.h"
#include "support/ReadFailureCases.h"
#include "support/TestEnv.h"

using test::reads::Case;
using test::reads::Flow;
using test::reads::Row;

namespace {

const Flow kStock{"SSN stock",
                  [](test::TestEnv&, const QString&) -> std::function<void()> {
                      test::startDemoUserSession();
                      return [] {
                          generator::RunErrorList errors;
                          core::NullProgress progress;
                          argentina::ssn::runDataSet(argentina::ssn::stockMember(), test::demoInputs(), errors,
                                                     progress, argentina::ssn::computeStock);
                      };
                  },
                  {QStringLiteral("YQ_SSN_POSICION"), QStringLiteral("YQ_SSN_TEMP_POSICION")},
                  {QStringLiteral("Finalizado")}};

}  // namespace

TEST(ReadFailures, TheSsnStockFailsAndKeepsNoneOfItsRows) {
    const Case cases[] = {
        {&kStock, "FROM YQ_SSN_TEMP_POSICION WHERE PID", Row::Second},
        {&kStock, "FROM YQ_SSN_TEMP_POSICION WHERE PID", Row::Last},
        {&kStock, "FROM YQ_SSN_TEMP_POSICION WHERE PID", Row::Second, test::reads::kBusy},
        {&kStock, "FROM YQ_SSN_TEMP_POSICION WHERE PID", Row::Last, test::reads::kCorrupt},
    };
    for (const Case& c : cases)
        test::reads::expectToldAndNothingKept(c);
}

