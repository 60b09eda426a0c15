#include "investments/comun/MonthBucketRoutines.h"

double MonthBucketRoutines::Calcula_Tramo_Por_Mes(TDateTime dFecha_Desde, TDateTime dFecha_Hasta) {
    // Year and month from the calendar date, not from a date text in the regional format.
    int baseYear = 0, baseMonth = 0, baseDay = 0;
    core::DecodeDate(core::DateOf(dFecha_Desde) + 1, baseYear, baseMonth, baseDay);
    int year = 0, month = 0, day = 0;
    core::DecodeDate(dFecha_Hasta, year, month, day);
    return (year - baseYear) * 12 + (month - baseMonth) + 1;
}
