// What the register and load windows of the supervisor files build, pinned whole: widgets,
// captions, places in their layouts and the order Tab walks them.
#include <QDate>
#include <memory>

#include "circular1835/b1/registers/TFrmCargaValoresProvision_B1.h"
#include "circular1835/b1/registers/TFrmClasifFondoOMD.h"
#include "circular1835/b12_b14/TFrmValoresB12.h"
#include "circular1835/b2/registers/TFrmCargaValoresProvision_B2.h"
#include "circular1835/b2/registers/TFrmClasifFondoNemotecnico.h"
#include "circular1835/b2/registers/TFrmIngresoB2.h"
#include "circular1835/other_investments/TFrmOtrasInversiones1835.h"
#include "circular1835/other_investments/TfrmArchivoInversiones1835.h"
#include "circular1835/other_investments/TfrmOtrasInversionesDet1835.h"
#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "support/WindowTrees.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace circular1835;

// The detail window of an investment kind over an empty detail list, new or not.
test::OpenedWindow detalleDe(const QString& tipo, bool nuevo) {
    static const core::MemTable detalles;
    auto window = std::make_unique<other_investments::TfrmOtrasInversionesDet1835>(tipo, detalles, nuevo);
    QWidget* shown = window.get();
    return {std::move(window), shown};
}

TEST(WindowLayouts, EachWindowBuildsTheWidgetsItShows) {
    test::expectDemoWindowTrees(
        u"circular1835"_s,
        {
            {"TFrmIngresoB2",
             [] {
                 auto window = std::make_unique<TFrmIngresoB2>(core::FromQDate(QDate(2024, 6, 28)));
                 QWidget* shown = window.get();
                 return test::OpenedWindow{std::move(window), shown};
             }},
            {"TFrmValoresB12", test::openWindow<b12::TFrmValoresB12>},
            {"TfrmOtrasInversionesDet1835_OIIF", [] { return detalleDe(u"OIIF"_s, true); }},
            {"TfrmOtrasInversionesDet1835_CT", [] { return detalleDe(u"CT"_s, false); }},
            {"TFrmOtrasInversiones1835", test::openWindow<other_investments::TFrmOtrasInversiones1835>},
            {"TfrmArchivoInversiones1835", test::openWindow<other_investments::TfrmArchivoInversiones1835>},
            {"TFrmCargaValoresProvision_B1", test::openWindow<TFrmCargaValoresProvision_B1>},
            {"TFrmCargaValoresProvision_B2", test::openWindow<TFrmCargaValoresProvision_B2>},
            {"TFrmClasifFondoOMD", test::openWindow<TFrmClasifFondoOMD>},
            {"TFrmClasifFondoNemotecnico", test::openWindow<TFrmClasifFondoNemotecnico>},
        });
}

}  // namespace
