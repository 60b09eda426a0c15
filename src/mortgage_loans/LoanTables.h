#pragma once
// What every statement on the annex tables of a loan shares: the program's connection and the
// four-column key of the purchase item.

#include <QString>
#include <QStringList>

#include <optional>

#include "core/db/Database.h"
#include "mortgage_loans/LoanStore.h"
#include "session/register/RowColumns.h"

namespace mortgage_loans {

core::Database& programDb();
// " WHERE Empresa = :Empresa AND Transaccion = :Transaccion AND Folio_Interno = :Folio_Interno AND Item_Omd = :Item_Omd"
QString loanKeyWhere();
void bindLoanKey(core::Query& query, const LoanKey& key);
// "a.Empresa = b.Empresa AND ..." over the four key columns, to join two tables of a loan.
QString loanKeyJoin(const QString& alias, const QString& other);
// The currencies and indexed units an appraisal or a credit may be in.
QStringList currencyCodes();

// The columns of the annex tables, written as data.
constexpr session::reg::Column textColumn(const char* name, int size) { return {name, core::FieldType::String, size}; }
constexpr session::reg::Column numberColumn(const char* name) { return {name, core::FieldType::Float}; }
constexpr session::reg::Column dateColumn(const char* name) { return {name, core::FieldType::Date}; }

// The purchase search of the company's items whose instrument has the supervisor's code ("MH",
// "CS"): without a folio item 1 of each folio, with one the folio's items. Nothing when the user
// chose nothing; a database error is shown and gives nothing.
struct ChosenPurchase {
    QString folio;
    double item = 0;
    QString transaccion;
};
std::optional<ChosenPurchase> choosePurchase(const QString& instrumentoSuper, const QString& folio = {});

}  // namespace mortgage_loans
