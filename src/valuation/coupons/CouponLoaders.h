#pragma once
// The loaders of the coupon development table, one kind of definition each: the fixed-rate rows
// of a series (current, or the version valid at a date), the same rows from the configured local
// flows table, the floating-rate definition by coupon ranges and the prepayment rows. Each sizes
// the table (except the local flows loader, which keeps the bound of the last sizing), resets it,
// stores the i-th row read in coupon i and checks the count against the descriptor's.
//
// Failures come back as Result false with a title and a message; database errors reach the caller
// as DbError, except in the two existence tests.

#include <QString>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"

class CouponLoaderRoutines {
  public:
    // Amortisation type "S": success with the table left reset, whatever the rows say.
    void carga_Mem_Desarr_TFija(TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sEmisor,
                                const QString& sInstrumento, const QString& sSerie,
                                const QString& sTipo_Amortizac, int iNro_Cupones, double fTasa_Emision,
                                QString& Modulo_Err, QString& String_Err, bool& Result);
    void carga_Mem_Desarr_TFija_Vig(TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sEmisor,
                                    const QString& sInstrumento, const QString& sSerie, TDateTime dFecha_Vig,
                                    const QString& sTipo_Amortizac, int iNro_Cupones, double fTasa_Emision,
                                    QString& Modulo_Err, QString& String_Err, bool& Result);
    // Reads the table named by DM_Global_Var().sNombre_Tabla_Flujos_Pdrx; the amortisation type is
    // not used. A name that is not a plain (optionally qualified) identifier raises DbError.
    void carga_Mem_Desarr_TFija_Prdx(TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sEmisor,
                                     const QString& sInstrumento, const QString& sSerie,
                                     const QString& sTipo_Amortizac, int iNro_Cupones, double fTasa_Emision,
                                     QString& Modulo_Err, QString& String_Err, bool& Result);
    // The issue rate and the amortisation type are not used: each coupon takes its prepayment rate.
    void carga_Mem_Desarr_Prepago(TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sEmisor,
                                  const QString& sInstrumento, const QString& sSerie,
                                  const QString& sTipo_Amortizac, int iNro_Cupones, double fTasa_Emision,
                                  QString& Modulo_Err, QString& String_Err, bool& Result);
    // The rows dated like the descriptor version valid at dFecha_Vig.
    void carga_Mem_Desarr_Prepago_Vig(TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sEmisor,
                                      const QString& sInstrumento, const QString& sSerie,
                                      TDateTime dFecha_Vig, const QString& sTipo_Amortizac, int iNro_Cupones,
                                      double fTasa_Emision, QString& Modulo_Err, QString& String_Err,
                                      bool& Result);

    // Coupon ranges of the floating-rate definition: rate code, treatment, operation, factor,
    // amortisation and capitalisation factor per coupon, balances from the descriptor's
    // BASE_ORIGINAL. The interest is computed later by the floating-rate values.
    void carga_Mem_Desarr_TFlot(TArray_Mem_Desarr& Array_Mem_Desarr, TReg_descriptor RegDes,
                                QString& Modulo_Err, QString& String_Err, bool& Result);

    // Any database error counts as no table.
    bool Existe_Tabla_Desarr_Prepago(const QString& sEmisor, const QString& sInstrumento,
                                     const QString& sSerie);
    bool Existe_Tabla_Desarr_Prepago_Vig(const QString& sEmisor, const QString& sInstrumento,
                                         const QString& sSerie, TDateTime dFecha_Vig);
};

// While one is open, the sized loaders keep each series' rows as first read, so a batch that
// values many holdings of one series reads its table once. Open it only where the tables cannot
// change meanwhile (a report's read step). Nested batches share the outer one.
class CouponTableBatch {
  public:
    CouponTableBatch();
    ~CouponTableBatch();
    CouponTableBatch(const CouponTableBatch&) = delete;
    CouponTableBatch& operator=(const CouponTableBatch&) = delete;

  private:
    bool owner_ = false;
};
