// What the limits run windows build, pinned whole: widgets, captions, places in their layouts
// and the order Tab walks them.

#include "support/WindowTrees.h"
#include "limits/TFrmCalculoLimites.h"
#include "limits/credit_equivalent/TFrmCalculoEquivalenteCredito.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(WindowTrees, EachWindowBuildsTheWidgetsItShows) {
    test::expectDemoWindowTrees(u"limits"_s,
                                {
                                    {"TFrmCalculoLimites", test::openWindow<TFrmCalculoLimites>},
                                    {"TFrmCalculoEquivalenteCredito",
                                     test::openWindow<limits::credit::TFrmCalculoEquivalenteCredito>},
                                });
}

}  // namespace
