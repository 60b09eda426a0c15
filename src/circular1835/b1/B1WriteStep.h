#pragma once
// The write step of file B1: the file written from the work table, its VaR variant, the as-written
// copy and its separated-text export.

#include <QString>
#include <QStringList>

#include "circular1835/b1/B1Run.h"
#include "core/db/Query.h"
#include "generator/GeneratorWriteStep.h"

namespace circular1835 {

using B1WriteOutcome = generator::WriteOutcome;

// "Genera &SVS" (bGeneraVar false) and "Genera &VaR" (true), on the generator's write step: with
// bCierre it asks nothing and replaces an existing file; the file and YQ_SUPER_B1 are replaced
// all or nothing.
B1WriteOutcome generaArchivoB1(const B1FormInputs& form, bool bGeneraVar, bool bCierre, core::Ui& ui,
                               core::Progress& progress);

// The write step's selection as "Genera &SVS" (or "&VaR") runs it for these inputs: its statement in
// the file's order and its values as the step binds them.
struct B1WriteSelection {
    QString sql;
    core::Params params;
};
B1WriteSelection b1WriteSelection(const B1FormInputs& form, bool bGeneraVar);

// "Archivo .csv": the separated-text copy of the as-written table.
bool exportaArchivoB1Csv(const B1FormInputs& form, core::Ui& ui);

// The file's name: "I", the process date as yymmdd, the group letter, ".TXT" (or "_VaR.TXT").
QString b1FileName(TDateTime fechaProceso, const QString& grupo, bool bGeneraVar);

// The columns of YQ_SUPER_B1 in the order its rows are inserted.
const QStringList& b1AsWrittenColumns();

// The list separator of the separated-text copy: the first character of [intl] sList in the
// WIN.INI of DM_Comun().directorio_windows(), ";" when missing or empty.
QString b1CsvSeparator();

}  // namespace circular1835
