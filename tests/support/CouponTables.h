#pragma once
// Coupon development tables written in a test: only the coupon dates, which is what the routines
// that walk a table by its periods read.

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"

namespace test {

// Coupons 1 to count, every 'months' months from 'first' (slot 0 unused).
inline TArray_Mem_Desarr couponDates(TDateTime first, int count, int months) {
    TArray_Mem_Desarr table(static_cast<std::size_t>(count) + 1);
    for (int k = 1; k <= count; ++k) {
        TRegArrayMemDesarr& coupon = table[static_cast<std::size_t>(k)];
        coupon.Fecha_Vcto_Anterior = core::IncMonth(first, months * (k - 1));
        coupon.Fecha_Vcto = core::IncMonth(first, months * k);
    }
    table.lastCoupon = count;
    return table;
}

}  // namespace test
