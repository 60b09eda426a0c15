#pragma once
// The definition of a base-rate code as the monthly buckets discount with it: day base, interest
// kind, day count and percentage base. A code without a definition keeps the defaults.

#include <QString>

#include "tsa/engine/MonthlyBuckets.h"

namespace tsa {

BaseTasaTramos baseTasaDe(const QString& codigo);

}  // namespace tsa
