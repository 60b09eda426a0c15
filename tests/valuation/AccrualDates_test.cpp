#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/DateTime.h"
#include "support/Dates.h"
#include "valuation/accrual/AccrualDates.h"

namespace {

using test::dmy;

const TDateTime kEmision = dmy(1, 1, 2020);

// Quarterly coupons maturing 01/04/2020, 01/07/2020, 01/10/2020, 01/01/2021; `cut` lists the
// detached ones.
TArray_Mem_Desarr table(const std::set<int>& cut) {
    const std::vector<TDateTime> vctos = {dmy(1, 4, 2020), dmy(1, 7, 2020), dmy(1, 10, 2020),
                                          dmy(1, 1, 2021)};
    TArray_Mem_Desarr t(vctos.size() + 1);
    t.lastCoupon = static_cast<int>(vctos.size());
    for (std::size_t i = 1; i < t.size(); ++i) {
        t[i].Nro_Cupon = static_cast<double>(i);
        t[i].Fecha_Vcto = vctos[i - 1];
        t[i].Cupon_Cortado = cut.count(static_cast<int>(i)) > 0;
    }
    return t;
}

struct Case {
    const char* why;
    std::set<int> cut;
    int current;
    TDateTime expected;
};

TEST(FechaInicioDevengamiento, StartsAtThePreviousMaturityOfTheFirstUncutCoupon) {
    const std::vector<Case> cases = {
        {"first coupon: the issue date", {}, 1, kEmision},
        {"coupon number below 1: the issue date", {}, 0, kEmision},
        {"first coupon cut: still the issue date", {1}, 1, kEmision},
        {"uncut coupon 3: coupon 2's maturity", {}, 3, dmy(1, 7, 2020)},
        {"coupon 2 cut does not matter from coupon 3 on", {2}, 3, dmy(1, 7, 2020)},
        {"coupons 2 and 3 cut: coupon 3's maturity", {2, 3}, 2, dmy(1, 10, 2020)},
        {"every coupon from 3 on cut: the last maturity, never past the table", {3, 4}, 3, dmy(1, 1, 2021)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TDateTime start = -1;
        // The date is not read: a date far from the coupons changes nothing.
        Rutinas_Informes::Fecha_Inicio_devengamiento(kEmision, dmy(31, 12, 2030), table(c.cut), c.current,
                                                     start);
        EXPECT_EQ(core::DateToStr(start), core::DateToStr(c.expected));
    }
}

}  // namespace
