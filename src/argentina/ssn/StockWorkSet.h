#pragma once
// The work set of an SSN stock run: the settled holdings of GAAP part 1 in the run's portfolios,
// corrected by the trades of the period not settled at the closing date, written under the run id
// into YQ_SSN_TEMP_POSICION.

#include <QString>
#include <QStringList>

#include "argentina/ssn/SsnRunKey.h"

namespace argentina::ssn {

// The company's switches ("SSNPOSMIX": fixed income at its mixed valuation; "SSNVALFIN": the
// financial value is filled).
struct StockSwitches {
    bool posMix = false;
    bool valFin = false;
    bool mixedOrFinancial() const { return posMix || valFin; }
};
StockSwitches stockSwitches();

struct WorkSetKey {
    GaapClosing closing;  // its currency: the window's GAAP currency box
    QStringList carteras;
    QString pid;
    TDateTime creacion = 0;  // the server's time at the start of the run
};

// The run's work rows and those older than a day before 'creacion'. Throws core::DbError.
void deleteWorkRows(const WorkSetKey& key);
// Settled holdings, unsettled sales, then unsettled purchases as 'N' rows and as 'L' corrections.
// Gives the rows inserted, negative when the driver does not tell. Throws core::DbError.
int insertWorkSet(const WorkSetKey& key, const StockSwitches& switches);

}  // namespace argentina::ssn
