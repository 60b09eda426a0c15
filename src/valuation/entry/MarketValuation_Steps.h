#pragma once
// The steps the market methods share: the nested calls of the entry, the market data reads, the
// balances and accrued interest at a date, the conversion into MC and the messages. Private to
// the market valuation.

#include <QString>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/ValuationRecords.h"
#include "valuation/entry/EntrySteps.h"

namespace market_valuation {

inline const QString kTitleInstrumentos = QStringLiteral("Valuación de Instrumentos");

// What Intereses_Acumulados gives.
struct Accrued {
    double um = 0;
    double mc = 0;
    double umReadjusted = 0;
    double previousClose = 0;
    double currentClose = 0;
    double period = 0;
};

// One market valuation: the caller's records and failure texts, the method and the local dates.
class MarketCall : public valuation_entry::CallRecords {
  public:
    using CallRecords::CallRecords;

    valuation_entry::ValuationMethod method;
    TRegistro_Fechas fechas;

    const QString& type() const { return method.sTipo_Valuac; }
    TDateTime d() const { return in.dFechaCalculo; }

    // False with the texts given.
    bool fail(const QString& title, const QString& message);
    // False with the callee's title kept and its message behind the method type and separator.
    bool failPrefixed(const QString& separator = QStringLiteral(": "));
    // The entry on the same records, with the kind already set in Valoriza_Par_Pte.
    bool entry();

    // The date set from the input record; the payment date too when asked.
    void fillDates(bool withPayment);
    // The last maturity on or before the date (coupon 0: the issue date).
    bool lastMaturity(TDateTime date, bool withCoupon, TDateTime& last);
    // Interest accrued from one date to another; the dated reading for "FECHAVIG" companies when
    // the method allows it.
    bool accrued(TDateTime from, TDateTime to, bool datedAllowed, Accrued& a);
    // Accrued interest from the last maturity before the date to the date.
    bool accruedAt(TDateTime date, bool withCoupon, bool datedAllowed, Accrued& a);
    // Outstanding balance of a nominal at a date, with and without readjustment.
    bool balances(TDateTime date, double nominal, bool withCoupon, double& S, double& S_SR);
    // The outstanding balance without capitalisation and without readjustment.
    bool balanceWithoutCapitalisation(TDateTime date, bool withCoupon, double& balance);

    // An amount of UM in MC at the valuation date.
    bool convertToMC(double amount, double& converted);
    // ValorInvertidoMC from ValorInvertidoUM, both rounded per currency.
    bool convertAndRound();
    // The price base must be greater than 0; the message's separators differ by method.
    bool checkBase(const QString& lead);
    // The market price at d (or the one the price derivation gave), else its projection.
    bool readPrice(double& P, QString& kind, const QString& message);
    // The descriptor and coupon table rebuilt when the reload test or the flag asks for it.
    bool refreshTable();
    // Limpia_Valor_Interes with the market valuation's own message when it fails.
    bool cleanStep();
    // The copy of the rate's or price's kind into the output when there is one.
    void setRateKind(const QString& kind);
    // The short date of the messages.
    static QString date(TDateTime d);
};

// Methods of the purchase (the "TIRK", "AC", "VALCPA" families and "REC-TIRCPA").
void rateAtPurchase(MarketCall& call);
void amortisedCost(MarketCall& call);
void purchaseValue(MarketCall& call);
void recalculatedPurchaseRate(MarketCall& call);

}  // namespace market_valuation
