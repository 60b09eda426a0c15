#pragma once
// The coupon development table of a series: coupon n at index n, walked from 1 to
// DM_Variables_Menu().Max_Nro_Cupones. The element's fields come with the coupon-table loaders;
// until they exist the table travels empty inside the valuation output record.

#include <vector>

struct TRegArrayMemDesarr {};

using TArray_Mem_Desarr = std::vector<TRegArrayMemDesarr>;
