#pragma once
// Maturity projections count months in buckets: bucket 1 is the month of the day after the start
// date, bucket 2 the month after it, and so on. Implemented in MonthBucketRoutines.cpp.

#include "core/DateTime.h"

class MonthBucketRoutines {
  public:
    // Months from the day after dFecha_Desde to dFecha_Hasta, plus 1; earlier dates give 0 or less.
    double Calcula_Tramo_Por_Mes(TDateTime dFecha_Desde, TDateTime dFecha_Hasta);
};
