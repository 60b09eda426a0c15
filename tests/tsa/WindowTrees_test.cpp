// What the adequacy test's parameter windows build, pinned whole: widgets, captions, places in their layouts
// and the order Tab walks them.

#include "support/WindowTrees.h"
#include "tsa/params/ProcessScenarios.h"
#include "tsa/params/TFrmTasaReinversion.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(WindowTrees, EachWindowBuildsTheWidgetsItShows) {
    test::expectDemoWindowTrees(
        u"tsa"_s, {
                      {"TFrmEscenariosProcesosTSA", test::openWindow<tsa::params::TFrmEscenariosProcesosTSA>},
                      {"TFrmTasaReinversion", test::openWindow<tsa::params::TFrmTasaReinversion>},
                  });
}

}  // namespace
