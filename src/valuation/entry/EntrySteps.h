#pragma once
// The steps of one valuation through the entry, shared by the files that hold them: the formula
// path (kinds "PAR", "PTE", "AMBOS", "TIR"), the special instruments and recognition bonds it
// sends on, and the market path ("VAL", "TIR_VALUACION"). Private to the entry.

#include <QString>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"
#include "records/ValuationRecords.h"

namespace valuation_entry {

// The position's valuation method as the method lookup gives it.
struct ValuationMethod {
    QString sTipo_Valuac;
    QString sFormula_Pte;
    double fBase_Precio = 0;
    QString sMon_Ind;
    QString sOrigen;
    QString sTasa_Base;       // base rate and formula of a rebuilt coupon table
    QString sCodigo_Formula;
};

// The caller's records and failure texts, as every call through the entry holds them.
struct CallRecords {
    CallRecords(TRegistro_Valoriza_In& in_, TRegistro_Valoriza_Out& out_, QString& title, QString& message,
                bool& result)
        : in(in_), out(out_), Modulo_Err(title), String_Err(message), Result(result) {}

    TRegistro_Valoriza_In& in;
    TRegistro_Valoriza_Out& out;
    QString& Modulo_Err;
    QString& String_Err;
    bool& Result;
};

// One call of the entry: the caller's records and failure texts, and what the steps share.
struct EntryCall : CallRecords {
    using CallRecords::CallRecords;

    ValuationMethod method;
    TRegistro_Fechas fechas;
    TRegFormulaPAR formulaPAR;
    TRegFormulaTIR formulaTIR;
    double givenPrice = 0;  // PorcentajePar as the caller gave it
    bool unitIsIndex = false;

    void fail(const QString& title, const QString& message) {
        Modulo_Err = title;
        String_Err = message;
        Result = false;
    }
};

// A batch valuation with the reference-data caches loaded.
bool batchMode();
// The value rounded by the currency's rule at the date: from the caches in a batch valuation, from
// the database otherwise.
double roundByCurrency(const QString& unit, double value, TDateTime date);
// The position's valuation method from the caches in batch mode, from the forward forms' globals
// in mode "FW" when fromForwardForms, else from the database; no method gives an empty type.
ValuationMethod valuationMethod(const TRegistro_Valoriza_In& in, bool fromForwardForms);
// The user's company keeps dated versions of descriptors and coupon tables.
bool datedVersions();
// The instrument code without surrounding blanks is one of the codes valued without descriptor.
bool isRepoOrForward(const QString& sInstrumento);
// Coupon round(NRO_CUPONES)'s maturity; false when the table holds no such coupon.
bool lastCouponMaturity(const TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                        TDateTime& dFechaVencimiento);

// The formula path and the market path; each sets Result.
void formulaPath(EntryCall& call);
void marketPath(EntryCall& call);
// The steps of the formula path for positions without formula parameters and for recognition
// bonds; Result true on success.
void specialInstrument(EntryCall& call);
void recognitionBond(EntryCall& call);
// The "CORA" closed form into the output's par and invested values (in UM, the invested amount
// still in ValorInvertidoMC); false on failure.
bool coraValue(EntryCall& call);

// Shared by both paths.
// The date set's calculation, issue, purchase, maturity and payment dates from the input record.
void fillDates(EntryCall& call);
// Floating-rate and exchange-variation series are rebuilt for another date or per operation.
void reloadCheck(EntryCall& call);
// Moves the dates to the formulas' accrual date unless the caller says not to; false on failure.
bool shiftToAccrualDate(EntryCall& call);
// The coupon table from the current or the dated definitions; false on failure.
bool loadCouponTable(EntryCall& call, bool dated);
// More cut coupons than coupons still to come at the purchase date fail; then the coupon current
// at the date must exist. False on failure.
bool cutCouponCheck(EntryCall& call);

// Par and invested values from UM into MC (step by the price-projection rule of UM); false on
// failure.
bool convertToConversionCurrency(EntryCall& call);
// One amount from UM into MC at the valuation date; false on failure.
bool convertAmount(EntryCall& call, double amount, double& converted);

}  // namespace valuation_entry
