#pragma once
// The appraisals of a loan's property (YQ_TRA_OMD_TAS_BRAIZ): dated rows of up to two appraisals and
// their appraisers, in one currency, each in force from its start to its end (open while it has
// none).

#include <QString>
#include <optional>

#include "core/DateTime.h"
#include "mortgage_loans/LoanStore.h"

namespace mortgage_loans {

struct Appraisal {
    TDateTime desde = core::kNullDate;
    TDateTime hasta = core::kNullDate;  // null: open
    double tasacion1 = 0;
    QString observacion1;
    double tasacion2 = 0;
    QString observacion2;
    QString moneda;
};

// The loan's appraisals for the search dialog: start, end, both appraisals.
session::SearchQuery appraisalSearch(const LoanKey& key);
std::optional<Appraisal> readAppraisal(const LoanKey& key, TDateTime desde);
bool appraisalExists(const LoanKey& key, TDateTime desde);
// Replaces the appraisal of that start; the end is written only when there is one.
void writeAppraisal(core::Database& db, const LoanKey& key, const Appraisal& appraisal);
void deleteAppraisal(core::Database& db, const LoanKey& key, TDateTime desde);

}  // namespace mortgage_loans
