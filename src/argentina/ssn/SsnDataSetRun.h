#pragma once
// The process step every SSN data set shares: the inputs checked, kept as process parameters, the
// run's portfolios, the replace question over the rows of the run key, one transaction for the
// delete and the data set's computation, and the end of the run. Any row error rolls the whole run
// back, so a result table holds a run's rows whole or the previous ones.

#include <QString>
#include <QStringList>
#include <functional>

#include "generator/RunErrorList.h"
#include "argentina/ssn/SsnRunKey.h"

namespace core {
class Progress;
}

namespace argentina::ssn {

// A data set's values of the frame.
struct DataSetMember {
    QString caption;              // the window's caption: the title of the run's messages
    QString table;                // the result table
    bool portfolioScope = false;  // the run key's scope: the portfolios, else the user's company
    bool pairsOfCompany = false;  // the consolidated set counts only the user's company's pairs
    QString replaceQuestion;
    QString conErrores;
    QString finalizado;
};

enum class RunOutcome {
    Refused,     // an input is missing: told, nothing saved
    Cancelled,   // not replaced: the inputs are saved, the rows kept
    Stopped,     // the user stopped it: rolled back
    Done,        // committed
    WithErrors,  // row errors: rolled back, listed
    Failed,      // a database error: told, rolled back
};

// The control a refused run points the user to.
enum class MissingInput { None, Cartera, FechaCierre, Moneda };

struct RunContext {
    const SsnInputs& inputs;
    QStringList carteras;
    generator::RunErrorList& errors;
    core::Progress& progress;
};

// Computes and inserts the data set inside the run's transaction; row problems go to the context's
// error list. Throws core::DbError.
using ComputeDataSet = std::function<void(const RunContext&)>;

struct RunResult {
    RunOutcome outcome = RunOutcome::Refused;
    MissingInput missing = MissingInput::None;
};

// The inputs a run needs, in the run's order: the first one missing is told under 'caption' and
// returned; None when all are there. The outputs check the same before they write.
MissingInput refuseMissingInput(const SsnInputs& inputs, const QString& caption);
// No closing chosen ("Fecha Cierre no Válida"); true when refused.
bool refuseNoClosing(const GaapClosing& closing, const QString& caption);
// The consolidated choice that left no portfolio is told as a missing portfolio; true when refused.
bool refuseNoPortfolio(const QStringList& carteras, const QString& caption);

RunResult runDataSet(const DataSetMember& member, const SsnInputs& inputs, generator::RunErrorList& errors,
                     core::Progress& progress, const ComputeDataSet& compute);

}  // namespace argentina::ssn
