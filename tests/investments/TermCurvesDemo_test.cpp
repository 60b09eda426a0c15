// The demo's camera swap curve and ICP history: a coupon of the ICPNOM rate over a June period,
// finished and projected, from the values stored in demo/650_term_curves.sql and
// demo/655_overnight_indices.sql.

#include <gtest/gtest.h>

#include <cmath>

#include "investments/DM_Leer_Valor_Cambio.h"
#include "records/SeriesDescriptor.h"
#include "records/ValuationRecords.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"

namespace {

using test::dmy;

double icpRate(const char* method, TDateTime start, TDateTime end, TDateTime calculation, test::Outcome& o) {
    QString formula;
    double rate = 0;
    TReg_descriptor descriptor;
    DM_Leer_Valor_Cambio().leer_valor_formula(
        QStringLiteral("ICPNOM"), start, end, QString::fromLatin1(method), false, descriptor, false,
        calculation, calculation, formula, rate, o.title, o.message, o.ok);
    return rate;
}

TEST(TermCurvesDemo, CurveAndIcpCouponOfJune) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();

    // The curve of 28/06: band starts 31 (5.50) and 91 (5.30).
    TRegParamMargen margin;
    margin.Tasa_Base_1 = QStringLiteral("CURVACLP");
    margin.Interpolacion_1 = QStringLiteral("I");
    double rate1 = 0;
    double rate2 = 0;
    test::Outcome o;
    DM_Leer_Valor_Cambio().Lee_Tasa_Tramos(margin, false, dmy(28, 6, 2024), 60, rate1, rate2, o.title,
                                           o.message, o.ok);
    EXPECT_TRUE(o.ok);
    EXPECT_NEAR(rate1, 5.50 + (60 - 31) * (5.30 - 5.50) / (91 - 31), 1e-12);

    // 03/06 to 03/07, finished: ICP 20307.74 to 20412.09 over 30 days, to 4 decimals.
    const double finished = icpRate("", dmy(3, 6, 2024), dmy(3, 7, 2024), dmy(5, 7, 2024), o);
    EXPECT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(finished, std::round((20412.09 / 20307.74 - 1) * 360 / 30 * 100 * 1e4) / 1e4, 1e-9);

    // 17/06 to 17/07 on 28/06: the ICP of 28/06 (20395.79) carried 19 days on the curve, between the
    // band starts 0 (5.70) and 31 (5.50), and to 2 decimals as the index is published.
    const double curveRate = 5.70 + 19 * (5.50 - 5.70) / 31;
    const double projected = std::round(20395.79 * (1 + curveRate / 100 * 19 / 360) * 100) / 100;
    const double running = icpRate("CURVAS", dmy(17, 6, 2024), dmy(17, 7, 2024), dmy(28, 6, 2024), o);
    EXPECT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(running, std::round((projected / 20359.13 - 1) * 360 / 30 * 100 * 1e4) / 1e4, 1e-9);
}

}  // namespace
