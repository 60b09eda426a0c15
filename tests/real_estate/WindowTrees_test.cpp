// What the real-estate windows build, pinned whole: widgets, captions, places in their layouts
// and the order Tab walks them.

#include "support/WindowTrees.h"
#include "real_estate/book_value/TFrmDetalleROL.h"
#include "real_estate/loads/TFrmCargaRecaudacionArriendo.h"
#include "real_estate/loads/TFrmcargareprogramacionBRaiz.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(WindowTrees, EachWindowBuildsTheWidgetsItShows) {
    test::expectDemoWindowTrees(
        u"real_estate"_s,
        {
            {"TFrmDetalleROL", test::openWindow<real_estate::TFrmDetalleROL>},
            {"TFrmCargaRecaudacionArriendo", test::openWindow<real_estate::TFrmCargaRecaudacionArriendo>},
            {"TFrmcargareprogramacionBRaiz", test::openWindow<real_estate::TFrmcargareprogramacionBRaiz>},
        });
}

}  // namespace
