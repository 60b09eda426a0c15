#pragma once
// Months between two dates as the regulator counts a remaining term: whole years, months and days
// with borrowing, the leftover days in quarters of a month.

#include <QDate>
#include <utility>

#include "core/DateTime.h"

namespace circular1835 {

inline double b1MesesEntre(TDateTime d1, TDateTime d2) {
    const QDate base(1899, 12, 30);
    QDate a = base.addDays(static_cast<qint64>(d1));
    QDate b = base.addDays(static_cast<qint64>(d2));
    if (b < a) std::swap(a, b);
    int anos = b.year() - a.year();
    int meses = b.month() - a.month();
    int dias = b.day() - a.day();
    if (dias < 0) {
        --meses;
        dias += a.daysInMonth();  // a borrowed month has the days of the earlier date's month
    }
    if (meses < 0) {
        --anos;
        meses += 12;
    }
    double fraccion = 0;
    if (dias >= 21) fraccion = 1;
    else if (dias >= 15) fraccion = 0.75;
    else if (dias >= 7) fraccion = 0.5;
    else if (dias >= 2) fraccion = 0.25;
    return 12.0 * anos + meses + fraccion;
}

}  // namespace circular1835
