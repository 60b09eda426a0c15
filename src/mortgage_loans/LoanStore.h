#pragma once
// The stored side of a mortgage loan held as a purchase item: its general annex row
// (YQ_TRA_OMD_DAT_BRAIZ), the classification of its ticker that a save keeps, and the checks that a
// folio and item are a loan. Every annex table is keyed by the purchase item: company, transaction,
// folio and item.

#include <QString>
#include <optional>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

namespace core {
class Database;
}
namespace session {
struct SearchQuery;
}

namespace mortgage_loans {

struct LoanKey {
    QString empresa;
    QString transaccion;
    QString folio;
    double item = 0;
};

// T_Bien_Raiz: one loan, the table's 19 columns (the deed's serial as Corr_Anual).
void defineLoanRecord(core::MemTable& record);
// The stored loan into record (emptied first); false when there is none.
bool readLoan(const LoanKey& key, core::MemTable& record);

// The first purchase item (a purchase that is no repurchase agreement) of that folio and item, in
// any company: its instrument and transaction.
struct PurchaseItem {
    QString instrumento;
    QString transaccion;
};
std::optional<PurchaseItem> purchaseItem(const QString& folio, double item);
// The instrument's supervisor code ("SUPER"/"INSTRUM") at the server date.
QString supervisorInstrument(const QString& instrumento);

// The classification switches of a save, read from the process parameters; unset when missing.
struct ClassificationSwitches {
    std::optional<QString> tipoDeudor;  // LIMITES/TIPODEUDOR
    std::optional<QString> tipoCredito; // LIMITES/TIPOCREDMH
    std::optional<QString> instConta;   // MAESTROMH/INST-CONTA
};
ClassificationSwitches classificationSwitches();

// The ticker of the loan's purchase item classified by debtor type and by credit type (through its
// supervisor equivalence), each only under its switch.
void classifyLoan(core::Database& db, const LoanKey& key, const ClassificationSwitches& switches,
                  const QString& tipoDeudor, const QString& tipoCredito);
// Replaces the loan of the record's current row under the user's company (deleted, classified,
// inserted); commercial says how the commercial box stood (ignored without its switch). Statement
// failures name their table through step, as the window reports them.
void writeLoan(core::Database& db, const core::MemTable& record, const ClassificationSwitches& switches,
               bool commercial);
// Removes the loan's general row and its appraisals (its own company's), leaving its additional
// data, custody and classifications.
void deleteLoan(core::Database& db, const LoanKey& key);

// Whether the user's company's purchase item of that key has its ticker under the node of
// "INST-CONTA" whose description starts as value.
bool Es_Nemotecnico_Comercial(const QString& empresa, const QString& transaccion, const QString& valor,
                              double item, const QString& folio);
// The node of classification codigo whose description's first 30 characters are value's; 0 when none.
double Busca_Nodo_MaestroMH(const QString& codigo, const QString& valor);

// The saved loans of every company with their ticker, for the search dialog.
session::SearchQuery loanSearch();

}  // namespace mortgage_loans
