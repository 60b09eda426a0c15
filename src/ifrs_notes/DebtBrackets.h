#pragma once
// The debt-ageing brackets of a process per period of validity (YQ_SUP_TRAMOS_DEUDA). A period is
// (process, start, end); an open period has no end. Database errors reach the caller.

#include <QString>
#include <vector>

#include "core/DateTime.h"

namespace ifrs_notes {

struct DebtBracket {
    double tramo = 0;
    double mesesDesde = 0;
    double mesesHasta = 0;  // 0: no upper month
};

struct DebtPeriod {
    TDateTime desde = 0;
    TDateTime hasta = 0;  // 0: open
};

// The periods of the process, newest start first.
std::vector<DebtPeriod> debtPeriods(const QString& proceso);
// The brackets of the period (an open end matches every end), by lower and upper month.
std::vector<DebtBracket> debtBrackets(const QString& proceso, const DebtPeriod& period);
// Replaces the rows of the process with the period's start (and, when formerHasta is not 0, that
// end) by the brackets, in one transaction.
void saveDebtPeriod(const QString& proceso, const DebtPeriod& period, TDateTime formerHasta,
                    const std::vector<DebtBracket>& brackets);
// Deletes the rows of the start (and of the end, when given).
void deleteDebtPeriod(const QString& proceso, const DebtPeriod& period);

}  // namespace ifrs_notes
