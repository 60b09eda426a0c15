#pragma once
// The monthly SSN delivery in one file: the stock, the fixed-term deposits and the
// deferred-payment cheques of a GAAP closing of the user's company, as their windows stored them.

#include <QJsonObject>

#include "argentina/ssn/SsnRunKey.h"

namespace argentina::ssn {

// The monthly object: the stock items, then the deposits', then the cheques'; an empty array when
// none of the three was computed. Throws core::DbError.
QJsonObject monthlyJson(const GaapClosing& closing);
// "Mensual_" + code + "_" + YYYY + MM + ".json", asked where and written, whatever the array
// holds. Throws core::DbError.
void writeMonthlyJson(const GaapClosing& closing, const QString& caption);

}  // namespace argentina::ssn
