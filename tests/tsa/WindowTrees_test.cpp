// What the adequacy test's parameter windows build, pinned whole: widgets, captions, places in their layouts
// and the order Tab walks them.

#include "support/WindowTrees.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"
#include "tsa/params/ProcessScenarios.h"
#include "tsa/params/TFrmTasaReinversion.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(WindowTrees, EachWindowBuildsTheWidgetsItShows) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    test::expectWindowTrees(
        u"tsa"_s, {
                      {"TFrmEscenariosProcesosTSA", test::openWindow<tsa::params::TFrmEscenariosProcesosTSA>},
                      {"TFrmTasaReinversion", test::openWindow<tsa::params::TFrmTasaReinversion>},
                  });
}

}  // namespace
