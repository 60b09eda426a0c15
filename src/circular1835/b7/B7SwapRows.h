#pragma once
// The swap rows of the B7 read step (record type 5): one row of YQ_SUP_1835_B7_5 per derivative
// operation whose first leg is valued at the process date, its legs taken at market or purchase
// value as the supervisor's method of each says.

#include "circular1835/b7/B7ForwardRows.h"

namespace circular1835::b7 {

// The rows written; an operation that cannot be reported is an error row. Throws core::DbError.
int writeSwapRows(const B7RowsRun& run, generator::ErrorList& errores);

}  // namespace circular1835::b7
