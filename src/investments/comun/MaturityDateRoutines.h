#pragma once
// Coupon maturities by maturity type: "UD" pays on the last day of the month, "SD" on a fixed day
// of the month, "CD" every so many days, and any other type on variable dates listed per ticker
// and coupon in YQ_FIN_NEM_FECHAS. Steps from one coupon date to the next, reads single variable
// dates and loads every variable date of a ticker into a coupon table.
//
// Database-engine errors are shown through DM_Comun().ShowError and end the routine without
// touching its success flag (siguiente_periodo, whose result is the flag, answers false).
//
// Implemented in MaturityDateRoutines.cpp.

#include <QString>
#include <cstdint>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"

class MaturityDateRoutines {
  public:
    // The date found by the last successful siguiente_periodo.
    TDateTime dFecha_Siguiente_Periodo = 0;

    // "UD": the start's month moved by the period, on the start month's last day cut to the target
    // month (30/04 + 1 gives 30/05); "SD": on the payment day (0: the month's last day). Any other
    // type, "CD" included, reads coupon iNro_Cupon's variable date: false when there is none.
    bool siguiente_periodo(const QString& sNemotecnico, const QString& sTipo_vencimiento, int iNro_Cupon,
                           std::uint16_t wDia_Vencimiento, std::uint16_t wPeriodo_Pago,
                           const QString& sTasa_Flotante, TDateTime dfecha);

    // Moves dfecha to the next maturity: "UD" the month's last day and "SD" the payment day (cut to
    // the month's length) of the month wPeriodo_Pago months later, "CD" wDia_Vencimiento days
    // later, any other type coupon iNro_Cupon's variable date (none: Result false, dfecha kept).
    // An "SD" payment day of 0 forms no date and throws std::invalid_argument.
    void Proximo_vencimiento(const QString& sNemotecnico, const QString& sTipo_vencimiento, int iNro_Cupon,
                             std::uint16_t wDia_Vencimiento, std::uint16_t wPeriodo_Pago,
                             const QString& sTasa_Flotante, TDateTime& dfecha, bool& Result);
    // As Proximo_vencimiento, the variable date read from the ticker's version valid at dfecha_Vig
    // (by calendar day); none gives Result false and the message.
    void Proximo_vencimiento_Vig(const QString& sNemotecnico, const QString& sTipo_vencimiento,
                                 int iNro_Cupon, std::uint16_t wDia_Vencimiento, std::uint16_t wPeriodo_Pago,
                                 const QString& sTasa_Flotante, TDateTime& dfecha, TDateTime dfecha_Vig,
                                 QString& sModulo_Err, QString& sString_Err, bool& Result);

    // Coupon fNRO_CUPONES's variable date; none (or null) gives Result false and leaves dFecha.
    void leer_fecha_variable(const QString& sNemotecnico, double fNRO_CUPONES, TDateTime& dFecha,
                             bool& Result);

    // Fecha_Vcto of coupons 1, 2, ... from the ticker's version valid at dfecha_Vig. A gap in the
    // coupon numbers stops the load there with Result false (earlier coupons stay loaded); no rows
    // loads nothing. Result is never set true: the caller sets it first. A coupon number beyond
    // the table grows the table.
    void Carga_Fechas_Variables_Vig(const QString& sNemotecnico, TDateTime dfecha_Vig,
                                    TArray_Mem_Desarr& Array_Mem_Desarr, QString& Modulo_Err,
                                    QString& sString_Err, bool& Result);

  private:
    // The calendar step shared by both next-maturity routines; false for a type it does not know.
    bool calendarMaturity(const QString& sTipo_vencimiento, std::uint16_t wDia_Vencimiento,
                          std::uint16_t wPeriodo_Pago, TDateTime& dfecha);
};
