#pragma once
// Dates and times pass to and from the database as civil values, never through the machine's time
// zone. Qt's ODBC driver hands a DATETIME as a local QDateTime, which is invalid for a time the zone
// skips (Chile's midnight on the day its clocks move forward) though it keeps the date and time it
// was given; and a local QDateTime made for such a time is invalid too.

#include <QDateTime>

#include "core/DateTime.h"

namespace core {

// The date and time the value holds, whatever its zone says; the null date when it has no date.
TDateTime civilDateTime(const QDateTime& value);
// The same date and time in UTC, where no time is skipped, for a driver that writes its fields.
QDateTime civilQDateTime(TDateTime value);

}  // namespace core
