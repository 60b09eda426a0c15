#pragma once
// The coupon development table module: the table itself, its loaders and the maturity dates of
// its coupons, grouped by area in the classes it is assembled from.

#include "valuation/coupons/CouponLoaders.h"
#include "valuation/coupons/CouponMaturities.h"
#include "valuation/coupons/CouponTable.h"

class TDM_Tabla_Mem_Desarr_TFija : public CouponTableRoutines,
                                   public CouponLoaderRoutines,
                                   public CouponMaturityRoutines {
  public:
    TDM_Tabla_Mem_Desarr_TFija() = default;
};

TDM_Tabla_Mem_Desarr_TFija& DM_Tabla_Mem_Desarr_TFija();
