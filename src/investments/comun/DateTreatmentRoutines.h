#pragma once
// Date treatments: a named rule that takes one of a valuation's dates, may force its day of the
// month, moves it by days, months or years (calendar or business days) before or after, and pushes
// it off weekends and holidays of a country. The definitions come from the treatment cache or, for
// Tratamiento_Fecha_Memory, from the record the caller placed in DM_Global_Var().Reg_Tratam.
// The only failure is a missing reference date.
//
// Implemented in DateTreatmentRoutines.cpp.

#include <QString>

#include "core/DateTime.h"

struct TRegistro_Fechas;

class DateTreatmentRoutines {
  public:
    // The treatment of the trimmed code applied to its reference date of Registro_Fechas, with the
    // business-day moves of DM_Comun and the holidays of the holiday cache. An unknown code has no
    // reference date. With the next-month condition "S", a result that lands in a later month
    // becomes the business day before the reference date.
    void Tratamiento_Fecha(const QString& sCodigo_Tratam, const TRegistro_Fechas& Registro_Fechas,
                           TDateTime& Fecha_Result, QString& Modulo_Err, QString& String_Err, bool& Result);
    // The treatment of DM_Global_Var().Reg_Tratam (sCodigo_Tratam only names it in the message):
    // six reference dates, calendar moves only, and no move nor weekend and holiday stepping at all
    // when Cantidad is 0. The holidays are those of Feriado_Memory.
    void Tratamiento_Fecha_Memory(const QString& sCodigo_Tratam, const TRegistro_Fechas& Registro_Fechas,
                                  TDateTime& Fecha_Result, QString& Modulo_Err, QString& String_Err,
                                  bool& Result);
    // A row of DM_Global_Var().Reg_Feriados for the date's day and month, in its year or every year
    // (0), whatever the row's division: the cache holds the holidays loaded for the run and must be
    // loaded before the call. False for an empty division.
    bool Feriado_Memory(const QString& sCodigo_Division, TDateTime dFecha);

  private:
    // Years, then months (wrapping into the next or previous year), the day cut to the resulting
    // month's length, then the days; the time of day is kept.
    static TDateTime IncDate(TDateTime date, int days, int months, int years);
    // The day of the month replaced by iDia, or by the month's last day when iDia is beyond it.
    static TDateTime forceDay(TDateTime date, int iDia);
};
