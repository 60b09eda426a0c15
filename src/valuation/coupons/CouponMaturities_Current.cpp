// The coupon current at a date: the table routine of the investments library, which needs it too.

#include "investments/comun/CurrentCoupon.h"
#include "valuation/coupons/CouponMaturities.h"

void CouponMaturityRoutines::Cupon_Vigente(const TArray_Mem_Desarr& Array_Mem_Desarr,
                                           const TReg_descriptor& RegDes, TDateTime dFecha, bool bCon_Cupon,
                                           int& iCupon_Vigente, QString& Modulo_Err, QString& String_Err,
                                           bool& Result) {
    coupon_table::Cupon_Vigente(Array_Mem_Desarr, RegDes, dFecha, bCon_Cupon, iCupon_Vigente, Modulo_Err, String_Err,
                                Result);
}
