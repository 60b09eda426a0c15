#pragma once
// The computation of Annex 1 of Circular 1122 into YQ_SUP_1122_ANEXO1: the fixed-income holdings
// of a process date (serialized debt, and the non-serialized instruments listed for the annex),
// one row per operation item, with their row errors.

#include <QString>
#include <optional>

#include "annexes_var/annexes/AnnexErrorList.h"
#include "annexes_var/annexes/AnnexScope.h"
#include "core/DateTime.h"
#include "core/Progress.h"

namespace annexes_var {

enum class AnnexOutcome {
    Done,
    Stopped,  // cancelled by the user: the table is as it was
    Failed,   // a database error: the table is as it was
    NotRun,   // refused or declined before anything changed
    MissingCartera,
    MissingFecha,
};

struct Annex1Inputs {
    QString caption;  // the window's, for its messages
    AnnexScope scope;
    TDateTime fechaProceso = 0;
};

// "Seleccione una Cartera" or "Seleccione Fecha Proceso" said, and its outcome, when the scope has
// no portfolio or there is no date.
std::optional<AnnexOutcome> missingInput(const Annex1Inputs& in);

// Steps the annex computations share. The fund type of the portfolio (classification "CLAFON");
// empty when it has none. Throws core::DbError.
QString annexFundType(const QString& empresa, const QString& cartera);
// "DCV" for the custodian "DCV"; otherwise its "CUSTODIA" code in force at the date, or
// 'sinEquivalencia' when it has none. Throws core::DbError.
QString annexCustodyClass(const QString& custodia, TDateTime fecha, const QString& sinEquivalencia);
// The country at the top of the geographic divisions of the issuer's default address; empty when
// none is found.
QString annexIssuerCountry(const QString& emisor, TDateTime fecha);

// What an annex adds to the run of its computation.
class AnnexComputeBody {
  public:
    virtual ~AnnexComputeBody() = default;
    // Reads the holdings of the date and scope; how many. Throws core::DbError.
    virtual int select(const AnnexScope& scope, TDateTime fecha) = 0;
    // Before the first holding: its caches and insert. Throws core::DbError.
    virtual void prepare(TDateTime fecha) = 0;
    // Derives and stores the row of holding i, or lists why it is left out. Throws core::DbError.
    virtual void derive(int i, AnnexErrorList& errores) = 0;
};

// The run every annex computation shares: the input checks, the refusal of a consolidation over
// several companies, the question before earlier rows are replaced, the loop with progress and
// cancel, and the end.
//
// The earlier rows of the date and scope are replaced as a whole: the delete and the new rows are
// committed together, so a failure or a cancel leaves the table as it was.
AnnexOutcome runAnnexCompute(const QString& table, const Annex1Inputs& in, AnnexErrorList& errores,
                             core::Progress& progress, AnnexComputeBody& body);

AnnexOutcome computeAnnex1(const Annex1Inputs& in, AnnexErrorList& errores, core::Progress& progress);
// Annex 2 into YQ_SUP_1122_ANEXO2: the non-serialized debt that is neither an equity nor listed for
// Annex 1, with the same steps, run and guarantees.
AnnexOutcome computeAnnex2(const Annex1Inputs& in, AnnexErrorList& errores, core::Progress& progress);

}  // namespace annexes_var
