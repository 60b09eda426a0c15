#pragma once
// The equity lots of the SVCI stock at a closing date: the purchase items of equities (detail type
// "R") of the run's companies and portfolios up to the date, not cancelled and not under a pact,
// matched with the sales of the same ticker, company and portfolio first in, first out. The
// national stock keeps the issuers domiciled in the country without a foreign participation above
// 60; the foreign stock keeps the others and the domestic ones with such a participation.

#include <QHash>
#include <QString>
#include <vector>

#include "core/DateTime.h"

namespace mutual_runs {
struct ConsolidatedLists;
struct StockRfInputs;
struct StockRfOutcome;
}  // namespace mutual_runs

namespace svci {

// The portfolio, the closing date and the folder, and with 'custodia' the three custody classes:
// each one missing is said, one after another; false then, with the control to focus in 'out'.
bool equityInputsValid(const QString& caption, const mutual_runs::StockRfInputs& in, bool custodia,
                       mutual_runs::StockRfOutcome& out);

// The companies and portfolios of an equity stock run: those stored under the run id when the
// window consolidates, else the user's company and the portfolio typed. Throws core::DbError.
mutual_runs::ConsolidatedLists equityRunLists(const mutual_runs::StockRfInputs& in);

enum class EquityMarket { Nacional, Extranjero };

struct EquityPurchase {
    QString empresa, cartera, transaccion, folio, instrumento, emisor, serie, moneda, custodiaDest;
    QString nemotecnico;  // the position's ticker: its ("RV", "NEMOTEC") code, else the operation's
    double item = 0, cantidad = 0;
    double saldo = 0;  // what the sales left of it
    TDateTime fechaOperacion = 0, fechaPago = 0;
};

// The order in which the first-in first-out match takes the operations of a selection over the
// operation headers "a" and their lines "b": by portfolio, company, ticker and date, then by the
// hour of the operation where the transaction implication ("FECHAHORA", "RV") asks for it, then by
// folio and item. Reads the implications' cache.
QString equityMatchOrder();

// The purchases of the market, in the order they are matched, each with its balance. The foreign
// market reads the issuer, instrument and series of the ticker master at the date. Throws
// core::DbError.
std::vector<EquityPurchase> equityLots(EquityMarket market, const mutual_runs::ConsolidatedLists& listas,
                                       TDateTime fecha);

// "EXISTS (...)": the issuer (an SQL expression) has an address in a division of the country.
QString domesticIssuerCondition(const QString& emisor);

// Whether the ticker's latest "PART-EXT" price up to the date is above 60. Throws core::DbError.
bool foreignParticipation(const QString& nemotecnico, TDateTime fecha);

// 'foreignParticipation' at one date, read once per ticker: a history repeats its tickers.
class ForeignParticipation {
  public:
    explicit ForeignParticipation(TDateTime fecha) : fecha_(fecha) {}
    bool operator()(const QString& nemotecnico);

  private:
    TDateTime fecha_;
    QHash<QString, bool> leidas_;
};

// A balance too small to report.
inline bool saldoVigente(double saldo) {
    return saldo > 0.00009;
}

}  // namespace svci
