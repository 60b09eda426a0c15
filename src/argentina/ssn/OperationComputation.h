#pragma once
// The SSN weekly operations of a GAAP closing: the purchases its part 3 recorded and the sales of
// its parts 4 and 5, in the run's portfolios, with the supervisor's codes, the quantities and the
// prices of the operations' fixed-income detail. Operations of the deposits' and cheques' species
// are theirs. Every problem of an operation is listed and the run goes on, so that one run lists
// them all.

#include "argentina/ssn/OperationRows.h"
#include "argentina/ssn/SsnDataSetRun.h"

namespace argentina::ssn {

// The data sets of a run: the movements read, coded and inserted. Throws core::DbError.
void computeCompras(const RunContext& context);
void computeVentas(const RunContext& context);

// The frame's values of the windows.
const DataSetMember& comprasMember();
const DataSetMember& ventasMember();

}  // namespace argentina::ssn
