#pragma once
// The depositable other investments of a process date: the holdings of the B1 and B2 work tables
// whose ticker or instrument the entity declared an other investment (equivalence "OTRINVDEP",
// its code the investment kind), summed per investment and written into the other-investments
// register, head and details, in place of the rows of the same keys. Every company and portfolio
// of the date takes part. All or nothing in its own transaction: a database error rolls the whole
// refresh back and is shown, the register keeps what it held; run twice, it leaves the same rows.

#include "core/DateTime.h"

namespace generator {
class ErrorList;
}

namespace circular1835::other_investments {

// False when a database error ended it (shown, nothing of it kept). A custodian without a country
// risk classification adds a row to 'errores' and does not stop it.
bool Carga_Otras_Inversiones_Depositables(TDateTime fechaProceso, generator::ErrorList& errores);

}  // namespace circular1835::other_investments
