// Months and periods added to a date, and the day-count conventions.

#include <cmath>

#include "investments/comun/DayCountRoutines.h"
#include "session/DM_Comun.h"

TDateTime DayCountRoutines::AgregaMeses(TDateTime date, int months) {
    return core::IncMonth(core::DateOf(date), months);
}

TDateTime DayCountRoutines::suma_lapso(TDateTime startDate, std::uint16_t periodMonths,
                                       std::uint16_t paymentDay) {
    int year = 0;
    int month = 0;
    int startDay = 0;
    core::DecodeDate(startDate, year, month, startDay);
    year += periodMonths / 12;
    month += periodMonths % 12;
    if (month > 12) {
        ++year;
        month -= 12;
    }
    const int lastDay = DM_Comun().ultimo_dia_mes(month, year);
    const int day = paymentDay == 0 || paymentDay > lastDay ? lastDay : paymentDay;
    return core::EncodeDate(year, month, day);
}

int DayCountRoutines::Calcula_dias(int firstMonth, int lastMonth, [[maybe_unused]] int year, bool useTable) {
    int days = 0;
    for (int month = firstMonth + 1; month <= lastMonth; ++month) {
        days += useTable ? dias_mes[month] : 30;
    }
    return days;
}

double DayCountRoutines::actualDays(TDateTime from, TDateTime to) {
    return to - from;
}

TDateTime DayCountRoutines::hp360End(TDateTime from, TDateTime to) {
    int y1 = 0, m1 = 0, d1 = 0;
    int y2 = 0, m2 = 0, d2 = 0;
    core::DecodeDate(from, y1, m1, d1);
    core::DecodeDate(to, y2, m2, d2);
    if (d1 > 30) {
        d1 = 30;
    }
    if (d2 > 30 && d1 < 30) {
        if (++m2 > 12) {
            m2 = 1;
            ++y2;
        }
        return core::EncodeDate(y2, m2, 1);
    }
    return to;
}

int DayCountRoutines::hp360Days(TDateTime from, TDateTime end) {
    int y1 = 0, m1 = 0, d1 = 0;
    int y2 = 0, m2 = 0, d2 = 0;
    core::DecodeDate(from, y1, m1, d1);
    core::DecodeDate(end, y2, m2, d2);
    if (d1 > 30) {
        d1 = 30;
    }
    // The end of February is never taken for a month end, in a leap year or not.
    const int endDay = d2 == dias_mes[m2] && m2 != 2 ? 30 : d2;
    return 360 * (y2 - y1) + 30 * (m2 - m1) + (endDay - d1);
}

int DayCountRoutines::noLeap365Days(TDateTime from, TDateTime to) {
    int y1 = 0, m1 = 0, d1 = 0;
    int y2 = 0, m2 = 0, d2 = 0;
    core::DecodeDate(from, y1, m1, d1);
    core::DecodeDate(to, y2, m2, d2);
    const int dayNumber1 = Calcula_dias(0, m1 - 1, y1, true) + d1;
    const int dayNumber2 = Calcula_dias(0, m2 - 1, y2, true) + d2;
    return 365 * (y2 - y1) + dayNumber2 - dayNumber1;
}

void DayCountRoutines::calculo_de_dias(TDateTime fecha_menor, TDateTime fecha_mayor,
                                       const QString& sTipo_Calculo_Dias, const QString& sPais_Tasa,
                                       double& dias_totales, double& anos_enteros, double& anos_fraccion,
                                       double& meses_enteros) {
    TDateTime yearsAndMonthsEnd = fecha_mayor;
    double days = 0;
    if (sTipo_Calculo_Dias == QLatin1String("EXACTOS")) {
        days = actualDays(fecha_menor, fecha_mayor);
    } else if (sTipo_Calculo_Dias == QLatin1String("360 HP")) {
        yearsAndMonthsEnd = hp360End(fecha_menor, fecha_mayor);
        days = hp360Days(fecha_menor, yearsAndMonthsEnd);
    } else if (sTipo_Calculo_Dias == QLatin1String("DIAS 365")) {
        days = noLeap365Days(fecha_menor, fecha_mayor);
    } else if (sTipo_Calculo_Dias == QLatin1String("360 E")) {
        days = DM_Comun().dias360(true, fecha_menor, fecha_mayor);
    } else if (sTipo_Calculo_Dias == QLatin1String("360 US")) {
        days = DM_Comun().dias360(false, fecha_menor, fecha_mayor);
    } else if (sTipo_Calculo_Dias == QLatin1String("HABILES")) {
        days = DM_Comun().diasHabiles(sPais_Tasa, fecha_menor, fecha_mayor);
    }
    dias_totales = fecha_mayor > fecha_menor ? days : 0;

    int years = 0;
    int months = 0;
    core::YearsAndMonthsBetween(fecha_menor, yearsAndMonthsEnd, years, months);
    anos_enteros = years;
    meses_enteros = months;

    const double fraction = (fecha_mayor - fecha_menor) / 365.25;
    if (!std::isfinite(fraction)) {
        anos_fraccion = 0;
    } else {
        anos_fraccion = fraction != 0 ? DM_Comun().RoundD(2, fraction) : 0;
    }
}
