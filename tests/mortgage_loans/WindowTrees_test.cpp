// What the loan and credit register windows build, pinned whole: widgets, captions, places in their layouts
// and the order Tab walks them.

#include "support/WindowTrees.h"
#include "mortgage_loans/TFrmBienRaiz.h"
#include "mortgage_loans/TFrmCreditosSindicados.h"
#include "mortgage_loans/TFrmIDCredito.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(WindowTrees, EachWindowBuildsTheWidgetsItShows) {
    test::expectDemoWindowTrees(
        u"mortgage_loans"_s,
        {
            {"TFrmIDCredito", test::openWindow<mortgage_loans::TFrmIDCredito>},
            {"TFrmCreditosSindicados", test::openWindow<mortgage_loans::TFrmCreditosSindicados>},
            {"TFrmBienRaiz", test::openWindow<mortgage_loans::TFrmBienRaiz>},
        });
}

}  // namespace
