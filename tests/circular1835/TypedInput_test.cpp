// The B1 window's dates: masked, typed as digits or with their bars, refused when they are none.

#include <gtest/gtest.h>

#include <QLineEdit>

#include "circular1835/b1/TFrmGeneracionb1.h"
#include "core/DateTime.h"
#include "support/FormDriver.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"
#include "support/TypedInput.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class B1Dates : public ::testing::Test {
  protected:
    B1Dates() { test::startDemoUserSession(); }
    test::TestEnv env{test::TestEnv::WithDemoData};
};

TEST_F(B1Dates, TheProcessAndRateDatesRefuseWhatIsNone) {
    test::expectTypedInputRefused(env, {u"B1 file"_s, [] { return std::unique_ptr<QWidget>(std::make_unique<TFrmGeneracionb1>()); },
                                        {u"Fecha_Proceso"_s, u"Fecha_TSA"_s}, u"BtnLectura"_s, {u"YQ_SUP_1835_B1"_s}});
}

TEST_F(B1Dates, AProcessDateTypedAsDigitsIsTheDateShown) {
    TFrmGeneracionb1 window;
    session::reg::fill(window, u"Fecha_Proceso"_s, u"28062024"_s);
    EXPECT_EQ(window.Fecha_Proceso->text(), u"28/06/2024"_s);
    EXPECT_EQ(window.entradas().fechaProceso, core::EncodeDate(2024, 6, 28));
    session::reg::fill(window, u"Fecha_TSA"_s, u"abc"_s);  // letters never reach a date field
    EXPECT_EQ(window.entradas().fechaTsa, core::kNullDate);
}

}  // namespace
