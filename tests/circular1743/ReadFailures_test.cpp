// unity-build: separate (its using-declarations name the shared harness's Flow and Case)
// A read that fails part way through the initial position file PI of the demo closing (VIDA01,
// 28/06/2024): its main selection or a holding's look-up fails at its second or last row; the run
// says the error, says no file created and leaves the folder as it was.
#include <gtest/gtest.h>

#include <memory>

#include "circular1743/files/InitialPositionFile.h"
#include "core/DateTime.h"
#include "core/Progress.h"
#include "support/DemoSession.h"
#include "support/ReadFailureCases.h"
#include "support/TestEnv.h"

using test::reads::Case;
using test::reads::Flow;
using test::reads::Row;

namespace {

const Flow kPi{"PI file",
               [](test::TestEnv& env, const QString& folder) -> std::function<void()> {
                   test::startDemoUserSession();
                   generator::Inputs form;
                   form.cartera = QStringLiteral("VIDA01");
                   form.fechaProceso = core::EncodeDate(2024, 6, 28);
                   form.directorioDestino = folder;
                   return [form, &env] {
                       generator::ErrorList errores{60};
                       core::NullProgress progress;
                       circular1743::writeInitialPositionFile(form, errores, env.ui(), progress);
                   };
               },
               {},
               {QStringLiteral("exitósamente")}};

}  // namespace

TEST(ReadFailures, ThePositionFileIsNotWrittenFromAShortRead) {
    const Case cases[] = {
        {&kPi, "FROM YQ_RES_MERCADO a", Row::Second},
        {&kPi, "FROM YQ_RES_MERCADO a", Row::Last},
        {&kPi, "FROM YQ_RES_MERCADO a", Row::Second, test::reads::kBusy},
        {&kPi, "FROM YQ_RES_MERCADO a", Row::Last, test::reads::kCorrupt},
    };
    for (const Case& c : cases)
        test::reads::expectToldAndNothingKept(c);
}

