// What the register and load windows of the supervisor files build, pinned whole: widgets,
// captions, places in their layouts and the order Tab walks them.
#include <gtest/gtest.h>

#include <QDate>
#include <functional>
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
#include "circular1835/support/Pinned.h"
#include "circular1835/support/WidgetTree.h"
#include "core/DateTime.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

namespace {

using namespace circular1835;

TEST(WindowLayouts, EachWindowBuildsTheWidgetsItShows) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    const core::MemTable detalles;
    const struct {
        const char* pin;
        std::function<std::unique_ptr<QWidget>()> open;
    } windows[] = {
        {"TFrmIngresoB2",
         [] { return std::make_unique<TFrmIngresoB2>(core::FromQDate(QDate(2024, 6, 28))); }},
        {"TFrmValoresB12", [] { return std::make_unique<b12::TFrmValoresB12>(); }},
        {"TfrmOtrasInversionesDet1835_OIIF",
         [&] {
             return std::make_unique<other_investments::TfrmOtrasInversionesDet1835>(QStringLiteral("OIIF"),
                                                                                     detalles, true);
         }},
        {"TfrmOtrasInversionesDet1835_CT",
         [&] {
             return std::make_unique<other_investments::TfrmOtrasInversionesDet1835>(QStringLiteral("CT"),
                                                                                     detalles, false);
         }},
        {"TFrmOtrasInversiones1835",
         [] { return std::make_unique<other_investments::TFrmOtrasInversiones1835>(); }},
        {"TfrmArchivoInversiones1835",
         [] { return std::make_unique<other_investments::TfrmArchivoInversiones1835>(); }},
        {"TFrmCargaValoresProvision_B1", [] { return std::make_unique<TFrmCargaValoresProvision_B1>(); }},
        {"TFrmCargaValoresProvision_B2", [] { return std::make_unique<TFrmCargaValoresProvision_B2>(); }},
        {"TFrmClasifFondoOMD", [] { return std::make_unique<TFrmClasifFondoOMD>(); }},
        {"TFrmClasifFondoNemotecnico", [] { return std::make_unique<TFrmClasifFondoNemotecnico>(); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.pin);
        const std::unique_ptr<QWidget> window = w.open();
        test::expectPinned(test::widgetTree(*window), QString::fromLatin1(w.pin));
    }
}

}  // namespace
