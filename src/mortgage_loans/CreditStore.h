#pragma once
// Syndicated credits: the register of credit identifiers (YQ_FIN_CREDITOS) and the additional data
// of each purchase item that is a syndicated credit (YQ_TRA_OMD_DAT_CRESIN).

#include <QString>
#include <QStringList>
#include <optional>

#include "core/db/MemTable.h"
#include "mortgage_loans/LoanStore.h"

namespace mortgage_loans {

// ---- The identifier register -------------------------------------------------------------------
// T_TmpIDCredito: one credit, the register's six columns.
void defineCreditRecord(core::MemTable& record);
bool readCredit(const QString& idCredito, core::MemTable& record);
// Replaces the credit of the record's current row; a failed statement refuses with its message
// titled title.
void writeCredit(core::Database& db, const core::MemTable& record, const QString& title);
void deleteCredit(core::Database& db, const QString& idCredito, const QString& title);
// "Busqueda de Grupos de Análisis": the identifiers and their descriptions.
session::SearchQuery creditSearch();
int creditCount();
QStringList creditIds();

// What a syndicated credit copies from its identifier: the debtor's name and tax id, the amount,
// currency and leader; none when the identifier has no debtor in the identities.
struct CreditTerms {
    QString nombreDeudor, credencial, moneda, lider;
    double monto = 0;
};
std::optional<CreditTerms> creditTerms(const QString& idCredito);

// ---- The syndicated credits of purchase items ----------------------------------------------------
// T_Credito_Sindicado: one item's row; without the identifier column for the form that has none.
void defineSyndicatedRecord(core::MemTable& record, bool withIdentifier);
bool readSyndicated(const LoanKey& key, core::MemTable& record);
// Replaces the row of the record's item under the user's company.
void writeSyndicated(core::Database& db, const core::MemTable& record, bool withIdentifier);
void deleteSyndicated(core::Database& db, const LoanKey& key);
// "Busca Datos Créditos Sindicados": the saved rows of every company with their ticker.
session::SearchQuery syndicatedSearch();

}  // namespace mortgage_loans
