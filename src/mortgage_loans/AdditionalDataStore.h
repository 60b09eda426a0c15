#pragma once
// A loan's additional data (YQ_TRA_OMD_ADI_BRAIZ: the debtor's finances, the property's surfaces and
// registration) and the custody periods of its deed (YQ_TRA_OMD_ADI_BRAIZ_CUSTODIA). The page reads
// them under the loan's company and writes them under the user's.

#include <QString>
#include <optional>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "mortgage_loans/LoanStore.h"

namespace mortgage_loans {

struct AdditionalData {
    std::optional<double> edad;  // none: not given
    QString profesion, actividad, estadoCivil, codeudor;
    double rentaLiquida = 0, activos = 0, pasivos = 0, patrimonio = 0;
    double mtsConstruccion = 0, mtsTerreno = 0, valorConstruccion = 0, valorTerreno = 0;
    double crb = 0, folio = 0, folja = 0;
    TDateTime fechaInscripcion = core::kNullDate;  // null: not written
    TDateTime fechaDominio = core::kNullDate;
};

// T_Custodia: the custody periods, in list order.
void defineCustodyList(core::MemTable& list);
std::optional<AdditionalData> readAdditionalData(const LoanKey& key);
// The stored periods of the loan into list (emptied first), by entry date.
void readCustody(const LoanKey& key, core::MemTable& list);
// Replaces the additional row and every custody period under written (the user's company). The
// notary, which only a load writes, is kept from the row replaced, or else from the row read.
void writeAdditionalData(core::Database& db, const LoanKey& written, const LoanKey& read, const AdditionalData& data,
                         const core::MemTable& custody);

// The entry date a new period proposes: the day after the last period's withdrawal; null when the
// list is empty or its last period is open.
TDateTime proposedEntryDate(const core::MemTable& custody);
// Appends a period of the loan; false, nothing changed, when its entry date is already listed. An
// open period is closed the day before the new entry.
struct CustodyPeriod {
    TDateTime ingreso = core::kNullDate;
    TDateTime retiro = core::kNullDate;
    QString custodia, quienRetira, observacion, notaria;
};
bool addCustodyPeriod(core::MemTable& custody, const LoanKey& key, const CustodyPeriod& period);

}  // namespace mortgage_loans
