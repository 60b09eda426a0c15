#pragma once
// The monthly and weekly SSN deliveries in one file each: the stock, the fixed-term deposits and the
// deferred-payment cheques (monthly), the purchases, sales and constitutions (weekly) of a GAAP
// closing of the user's company, as their windows stored them.

#include "argentina/ssn/SsnJsonFile.h"
#include "argentina/ssn/SsnRunKey.h"

namespace argentina::ssn {

// The monthly object: the stock items, then the deposits', then the cheques'; an empty array when
// none of the three was computed. Throws core::DbError.
Json monthlyJson(const GaapClosing& closing);
// "Mensual_" + code + "_" + YYYY + MM + ".json", asked where and written, whatever the array
// holds. Throws core::DbError.
void writeMonthlyJson(const GaapClosing& closing, const QString& caption);

// The weekly object: the purchases' items, then the sales', then the constitutions'; an empty
// array when none was computed. Throws core::DbError.
Json weeklyJson(const GaapClosing& closing);
// "Semanal_" + code + "_" + YYYY + MM + ".json", as the monthly file. Throws core::DbError.
void writeWeeklyJson(const GaapClosing& closing, const QString& caption);

}  // namespace argentina::ssn
