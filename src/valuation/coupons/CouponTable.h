#pragma once
// The coupon development table of a position: sized from the definitions of its series, reset,
// filled by the loader that suits the descriptor and finished (maturity dates, purchase-date and
// original copies, the exchange-variation exception and the re-rounding of the coupons it moved).
//
// Every walk stops at the table's own last coupon, whichever table was loaded last (the session's
// DM_Variables_Menu().Max_Nro_Cupones describes only that one); the table is only ever grown, so a table reused between positions allocates nothing once it
// has reached the longest series. Failures come back as Result false with a title and a message.

#include <QString>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"
#include "records/ValuationRecords.h"

class CouponTableRoutines {
  public:
    // Kinds "FIJA", "FIJA-VIG" (rows valid at dFecha_Vig), "FLOTANTE", "PREPAGO", "PREPAGO-VIG".
    // Sets the table's bound and the session's to the last coupon of the definitions and grows the
    // table to hold it. Never sets Result true: the caller does that beforehand.
    void Asigna_Numero_de_cupones(TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sTipo_Tabla,
                                  const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
                                  TDateTime dFecha_Vig, QString& Modulo_Err, QString& String_Err,
                                  bool& Result);

    // Coupons 1 to the bound back to their empty state; the dates the loaders and the date step
    // overwrite anyway are left alone.
    void Inicializa_Mem_Desarr(TArray_Mem_Desarr& Array_Mem_Desarr);

    // The table of a position from the current definitions. The descriptor and the dates record
    // are updated (the record receives the maturity of the last coupon).
    void carga_Mem_Desarr(TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sNemotecnico,
                          TReg_descriptor& RegDes, TRegistro_Fechas& Registro_Fechas,
                          const QString& sMetodo_Tasa_Referencia, bool bConCupon, bool bAnaliza_Excepcion,
                          QString& Modulo_Err, QString& String_Err, bool& Result);
    // The same from the definitions valid at dFecha_Vig.
    void carga_Mem_Desarr_Vig(TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sNemotecnico,
                              TDateTime dFecha_Vig, TReg_descriptor& RegDes,
                              TRegistro_Fechas& Registro_Fechas, const QString& sMetodo_Tasa_Referencia,
                              bool bConCupon, bool bAnaliza_Excepcion, QString& Modulo_Err,
                              QString& String_Err, bool& Result);

    // A loaded floating-rate table completed: every coupon's rate (through the floating-rate
    // lookup, which may fill the rest of the table at once), its interest on the outstanding
    // balance, the part capitalised, the amortisations re-scaled by it and the purchase and span
    // columns. Sets RegDes.bSin_Tasa_en_Flujos. Outside a valuation run the floating-rate work
    // tables are recreated. Result is only ever set false; the table keeps what was computed.
    void Calcula_Valores_Tasa_Flotante(TReg_descriptor& RegDes, const TRegistro_Fechas& Registro_Fechas,
                                       const QString& sMetodo_Tasa_Referencia, bool bConCupon,
                                       TArray_Mem_Desarr& Array_Mem_Desarr, QString& Modulo_Err,
                                       QString& String_Err, bool& Result);

    // Grows the table to its bound plus one (never shrinks it), for callers that set the bound of
    // a table of their own.
    void ensureCouponSlots(TArray_Mem_Desarr& Array_Mem_Desarr) const;
    // Coupons to the bound whose exchange-variation factor is not exactly 1: interest, amortisation
    // and balance adjusted to the descriptor's decimals, the coupon value summed again.
    void reroundVariedCoupons(TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes) const;

  private:
    void loadPosition(TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sNemotecnico,
                      const TDateTime* dFecha_Vig, TReg_descriptor& RegDes, TRegistro_Fechas& Registro_Fechas,
                      const QString& sMetodo_Tasa_Referencia, bool bConCupon, bool bAnaliza_Excepcion,
                      QString& Modulo_Err, QString& String_Err, bool& Result);
};

namespace coupons {

// The last coupon slot a walk may touch: the table's bound, unless a caller broke the length invariant.
int lastSlot(const TArray_Mem_Desarr& table);

// The accrual period of a coupon into the dates record: from the issue date (coupon 1) or the
// previous maturity to the coupon's own maturity. A coupon past the table leaves the end alone.
void setPeriod(const TArray_Mem_Desarr& table, int coupon, TRegistro_Fechas& fechas);

}  // namespace coupons
