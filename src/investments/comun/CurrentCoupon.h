#pragma once
// The coupon of a development table current at a date. It reads nothing but the table, so it
// lives below the valuation library that loads the tables: the floating-rate routines of this
// library call it directly and the table module's Cupon_Vigente is this same routine.
//
// Implemented in CurrentCoupon.cpp.

#include <QString>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"

namespace coupon_table {

// The first uncut coupon maturing on or after dFecha (the bound plus one when none does).
// Without bCon_Cupon a coupon maturing on the date counts as paid, except the last one. A date
// after the last coupon's maturity fails with coupon 1.
void Cupon_Vigente(const TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes, TDateTime dFecha,
                   bool bCon_Cupon, int& iCupon_Vigente, QString& Modulo_Err, QString& String_Err, bool& Result);

// Days from the date to the start of the coupon's term, the previous coupon's maturity; 0 for the
// first coupon and for one already running on the date. Read from the maturities, never from a
// day count an earlier development left in the table.
double daysToTermStart(const TArray_Mem_Desarr& table, int coupon, TDateTime date);

}  // namespace coupon_table
