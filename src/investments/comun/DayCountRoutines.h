#pragma once
// Calendar and rate primitives of the investment routines: months and payment periods added to a
// date, the days between two dates under a named day-count convention, simple and compound interest
// factors, and rate conversions between interest types and between day bases. Rates are
// percentages. No state of their own; only the business-day count reads the holidays.
//
// Implemented in DayCountRoutines.cpp (dates and day counts) and DayCountRoutines_Interest.cpp.

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "core/DateTime.h"

// The arithmetic of conversion_tasas has no answer (a zero period or base, an even root of a
// negative number, an overflow). Callers that convert rates catch it where they report errors.
class RateConversionError : public std::domain_error {
  public:
    using std::domain_error::domain_error;
};

// Month lengths of a 365-day year, indexed by month 1 .. 12. February has 28 days in every year:
// the "360 HP" and "DIAS 365" conventions never count a leap day.
struct MonthLengths {
    std::array<int, 12> days;
    constexpr int operator[](int month) const { return days[static_cast<std::size_t>(month - 1)]; }
};

class DayCountRoutines {
  public:
    static constexpr MonthLengths dias_mes{{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

    // ---- Months and periods ------------------------------------------------------------------

    // The date moved by that many calendar months (negative goes back), time of day dropped; the
    // day is cut to the last day of the resulting month (31/01 + 1 month is the end of February).
    TDateTime AgregaMeses(TDateTime date, int months);
    // The date of the next payment: the start's month moved by the period, on the payment day, or
    // on the month's last day when the payment day is 0 or beyond it. The start's day is not used.
    TDateTime suma_lapso(TDateTime startDate, std::uint16_t periodMonths, std::uint16_t paymentDay);

    // ---- Day counts --------------------------------------------------------------------------

    // Days from fecha_menor to fecha_mayor under the convention ("EXACTOS", "360 HP", "DIAS 365",
    // "360 E", "360 US", "HABILES" with the holidays of sPais_Tasa; any other text counts 0), and 0
    // unless fecha_mayor is strictly later. Whole years and months compare only years and months
    // (a negative month count borrows a year; a negative year count becomes 0, the months stay).
    // The year fraction is the actual days / 365.25 to 2 decimals, whatever the convention.
    void calculo_de_dias(TDateTime fecha_menor, TDateTime fecha_mayor, const QString& sTipo_Calculo_Dias,
                         const QString& sPais_Tasa, double& dias_totales, double& anos_enteros,
                         double& anos_fraccion, double& meses_enteros);

    // ---- Interest factors --------------------------------------------------------------------

    // 1 + rate / base * days / reference days. Reference days 0 gives 0; a percent base of 0 is 100.
    double Interes_Simple(double dTasa, double dBase_Porcentual, double dDias, double dDias_Ref_Tasa);
    // (1 + rate / base) ^ (days / reference days), with the same two guards. When the power has no
    // answer the user is shown why (title "Calculo de Interes Compuesto") and the factor is 0.
    double Interes_Compuesto(double dTasa, double dBase_Porcentual, double dDias, double dDias_Ref_Tasa);

    // ---- Rate conversions --------------------------------------------------------------------

    // Converts fValor_Tasa from its form (type "N" a nominal discount rate, period in months,
    // payment form "V" or "A", percent base) to the wanted one. A rate whose present form is "V"
    // is left as it is. Result is always true and the two texts are never touched: a rate with no
    // answer throws RateConversionError, leaving fValor_Tasa at the last step that had one.
    void conversion_tasas(const QString& sTipo, double fPeriodo, const QString& sAnualidad,
                          double fBase_Porcen, const QString& sTipo_New, double fPeriodo_New,
                          const QString& sAnualidad_new, double fBase_Porcen_new, double& fValor_Tasa,
                          QString& sModulo_Err, QString& sString_Err, bool& Result);
    // Converts a rate between day bases and interest types ("S" simple, anything else compound)
    // through its daily rate. A source base of 0 gives Result false and its message; any arithmetic
    // without an answer gives a new rate of 0. The title is always "Conversión Base Tasa".
    void Convierte_Base(int iDiasBase, const QString& sTipoInteres, double fValorTasa, int iDiasBaseNew,
                        const QString& sTipoInteresNew, double& Valor_Tasa_New, QString& Modulo_Err,
                        QString& String_Err, bool& Result);

  private:
    // The month lengths from month firstMonth + 1 to lastMonth (both within 0 .. 12): from dias_mes
    // when useTable, else 30 each. The year is not read: February is always 28.
    int Calcula_dias(int firstMonth, int lastMonth, int year, bool useTable);

    // One function per convention; each counts for any order of the dates.
    static double actualDays(TDateTime from, TDateTime to);
    // "360 HP": the end it counts to. A 31st at the end after a start before the 30th moves to the
    // 1st of the next month; the whole years and months of the convention are taken from it too.
    static TDateTime hp360End(TDateTime from, TDateTime to);
    // Days from the start to the end hp360End gave.
    static int hp360Days(TDateTime from, TDateTime end);
    // "DIAS 365": day numbers within a 365-day year, so a leap day never counts.
    int noLeap365Days(TDateTime from, TDateTime to);
};
