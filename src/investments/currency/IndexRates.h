#pragma once
// The pieces of the formula rates that leer_valor_formula puts together: the period, what a formula
// step reports, the ICP accrual with its finishing step and the daily ICP rate, and the calendar and
// index reads they share.

#include <QString>
#include <optional>

#include "core/DateTime.h"

namespace investments::index_rates {

// The rate no one can give yet: the period has not started or has no days, or its fixing lies
// beyond the server date. A success, not an error.
constexpr double kNotYetPublished = -999;

const QString kFormulaIcp = QStringLiteral("ICP");
const QString kFormulaIcpUf = QStringLiteral("ICP-UF");
const QString kFormulaIcpDaily = QStringLiteral("ICP2");

// A coupon period's start and end and the calculation date, each a whole day.
struct Period {
    TDateTime start = 0;
    TDateTime end = 0;
    TDateTime calculation = 0;
};

struct RateOutcome {
    double rate = 0;
    QString title;
    QString message;
    bool ok = false;
};

// What the ICP accrual hands to the finishing step.
struct IcpAccrual {
    TDateTime roundingDate = 0;  // the calculation date, moved to a business day while the period runs
    TDateTime end = 0;           // the day the accrual reaches
    double days = 0;             // calendar days from the start to that day
    int baseDays = 0;            // of the rate code
    double annual = 0;           // the accrued annual rate as a fraction, to 4 decimals
};

// The annual rate in percent accrued by the ICP index over the period ("ICP" and "ICP-UF"), the
// unfinished part projected by curves when the method is "CURVAS".
IcpAccrual accrueIcp(const QString& sCodigo_Tasa, const Period& period,
                     const QString& sMetodo_Tasa_Referencia, RateOutcome& outcome);
// "ICP": the rate rounded by the rate code's rule. "ICP-UF": the real rate net of the UF's change.
void finishIcp(const QString& sFormula, const QString& sCodigo_Tasa, const Period& period,
               const IcpAccrual& accrual, RateOutcome& outcome);
// "ICP2": the rate of the last business day's ICP accrual within the period.
void dailyIcpRate(const QString& sCodigo_Tasa, const Period& period, RateOutcome& outcome);

// The index's own value (parity type "BC") at the day; none when it is not published.
std::optional<double> indexValue(const QString& sCod_Indice, TDateTime dFecha);
// The first business day of the division on or after / on or before the day.
TDateTime businessDayOnOrAfter(const QString& sDivision, TDateTime dFecha);
TDateTime businessDayOnOrBefore(const QString& sDivision, TDateTime dFecha);

}  // namespace investments::index_rates
