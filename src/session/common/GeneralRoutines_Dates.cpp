#include <cstdint>
#include <utility>

#include "session/common/GeneralRoutines.h"

using core::DaysInMonth;

TDateTime CommonGeneralRoutines::solo_fecha(TDateTime dateTime) {
    return core::DateOf(dateTime);
}

int CommonGeneralRoutines::mes(TDateTime date) {
    return core::MonthOf(date);
}

int CommonGeneralRoutines::ano(TDateTime date) {
    return core::YearOf(date);
}

int CommonGeneralRoutines::ultimo_dia_mes(int month, int year) {
    return DaysInMonth(year, month);
}

bool CommonGeneralRoutines::fecha_valida(const QString& dateText) {
    TDateTime date = core::kNullDate;
    return core::TryStrToDate(dateText, date) && date != core::kNullDate;
}

int CommonGeneralRoutines::dias360(bool european, TDateTime startDate, TDateTime endDate) {
    if (core::DateOf(endDate) <= core::DateOf(startDate)) {
        return 0;
    }
    int y1, m1, d1, y2, m2, d2;
    core::DecodeDate(startDate, y1, m1, d1);
    core::DecodeDate(endDate, y2, m2, d2);
    if (european) {
        d1 = d1 == 31 ? 30 : d1;
        d2 = d2 == 31 ? 30 : d2;
    } else {
        if (d1 == DaysInMonth(y1, m1)) {
            d1 = 30;
        }
        if (d2 == 31) {
            if (d1 >= 30) {
                d2 = 30;
            } else {
                d2 = 1;
                if (++m2 > 12) {
                    m2 = 1;
                    ++y2;
                }
            }
        }
    }
    const int days = (y2 - y1) * 360 + (m2 - m1) * 30 + d2 - d1;
    return static_cast<std::int16_t>(days);
}

void CommonGeneralRoutines::DateDiff(TDateTime date1, TDateTime date2, int& days, int& months, int& years) {
    TDateTime earlier = core::DateOf(date1);
    TDateTime later = core::DateOf(date2);
    if (earlier > later) {
        std::swap(earlier, later);
    }
    int y1, m1, d1, y2, m2, d2;
    core::DecodeDate(earlier, y1, m1, d1);
    core::DecodeDate(later, y2, m2, d2);
    years = y2 - y1;
    months = m2 - m1;
    if (months < 0) {
        months += 12;
        --years;
    }
    if (d2 < d1) {
        const int previousMonth = m2 == 1 ? 12 : m2 - 1;
        const int previousYear = m2 == 1 ? y2 - 1 : y2;
        d2 += DaysInMonth(previousYear, previousMonth);
        if (months == 0) {
            months = 11;
            --years;
        } else {
            --months;
        }
    }
    // Can be negative (31/01 to 01/03 of a common year: 1 + 28 - 31); callers read it as "no days".
    days = d2 - d1;
}

double CommonGeneralRoutines::MonthsBetween(TDateTime date1, TDateTime date2) {
    int days = 0, months = 0, years = 0;
    DateDiff(date1, date2, days, months, years);
    double result = years * 12.0 + months;
    if (days > 20) {
        result += 1.0;
    } else if (days >= 15) {
        result += 0.75;
    } else if (days >= 7) {
        result += 0.5;
    } else if (days >= 2) {
        result += 0.25;
    }
    return result;
}

void CommonGeneralRoutines::Fechas_Tramos(TDateTime startDate, const QString& unit, int n,
                                          TDateTime& endDate) {
    const QString kind = unit.trimmed();
    if (kind == QLatin1String("DIA")) {
        endDate = startDate + n;
    } else if (kind == QLatin1String("ANO")) {
        // A February 29 lands on the target February's last day, as IncMonth clamps it.
        endDate = core::IncMonth(core::DateOf(startDate), 12 * n);
    } else if (kind == QLatin1String("MES")) {
        const TDateTime end = core::IncMonth(core::DateOf(startDate), n);
        // Day 28 or later means "month end": the bracket keeps ending on the last day.
        endDate = core::DayOf(startDate) >= 28 ? core::EndOfMonth(end) : end;
    }
}
