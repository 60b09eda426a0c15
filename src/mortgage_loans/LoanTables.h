#pragma once
// What every statement on the annex tables of a loan shares: the program's connection and the
// four-column key of the purchase item.

#include <QString>
#include <QStringList>

#include "core/db/Database.h"
#include "mortgage_loans/LoanStore.h"

namespace mortgage_loans {

core::Database& programDb();
// " WHERE Empresa = :Empresa AND Transaccion = :Transaccion AND Folio_Interno = :Folio_Interno AND Item_Omd = :Item_Omd"
QString loanKeyWhere();
void bindLoanKey(core::Query& query, const LoanKey& key);
// The currencies and indexed units an appraisal or a credit may be in.
QStringList currencyCodes();

}  // namespace mortgage_loans
