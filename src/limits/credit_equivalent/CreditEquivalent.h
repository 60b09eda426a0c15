#pragma once
// The credit equivalent of the derivative contracts (swaps and forwards) of a closing date: each
// contract with its notional in the portfolio and the presentation currency, its remaining term and
// the factor of its term band (YQ_RES_520_DERIVADOS_DET), and per company and counterparty bank the
// current exposure A, the potential-exposure add-on B and their sum (YQ_RES_NCG_200_EQUIVALENTE_CREDITO).
// Statements run on the program's connection and throw core::DbError.

#include <QString>
#include <functional>
#include <optional>

#include "core/DateTime.h"
#include "reports/export/ExportDataSet.h"

namespace core {
class Database;
}

namespace limits::credit {

// What a calculation and its sheets are restricted to.
struct CreditRun {
    QString proceso;            // the factor tables' process
    TDateTime fecha = 0;        // closing date
    QString monedaConversion;   // presentation currency
    QString empresas;           // the run's companies and portfolios as IN lists of quoted codes
    QString carteras;
};

// A contract's remaining term in years of 360 days, and the factor (percent) of the band the
// term falls in; no factor when no band of the version in force holds it.
double yearsToMaturity(TDateTime fecha, TDateTime vencimiento);
// Contracts on interest rates or inflation (liability in CLP or UF).
std::optional<double> rateFactor(const QString& proceso, TDateTime fecha, double anos);
// Contracts on another currency: the factor of the currency's basket.
std::optional<double> currencyFactor(const QString& proceso, TDateTime fecha, const QString& moneda, double anos);

// The date's contracts of the run's companies replaced and their credit equivalent stored (the
// latter not on Oracle), in the caller's transaction. A missing exchange rate is told through
// missingRate and counts as 1.
void calculate(core::Database& db, const CreditRun& run, const std::function<void(const QString&)>& missingRate);

// The four sheets over the stored contracts of the run.
reports::ExportQuery creditEquivalentSheet(const CreditRun& run);
reports::ExportQuery detailSheet(const CreditRun& run);
reports::ExportQuery nominalSheet(const CreditRun& run);
reports::ExportQuery mtmSheet(const CreditRun& run);

}  // namespace limits::credit
