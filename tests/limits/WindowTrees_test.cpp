// What the limits run windows build, pinned whole: widgets, captions, places in their layouts
// and the order Tab walks them.

#include "support/WindowTrees.h"
#include "limits/TFrmCalculoLimites.h"
#include "limits/credit_equivalent/TFrmCalculoEquivalenteCredito.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(WindowTrees, EachWindowBuildsTheWidgetsItShows) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    test::expectWindowTrees(u"limits"_s,
                            {
                                {"TFrmCalculoLimites", test::openWindow<TFrmCalculoLimites>},
                                {"TFrmCalculoEquivalenteCredito",
                                 test::openWindow<limits::credit::TFrmCalculoEquivalenteCredito>},
                            });
}

}  // namespace
