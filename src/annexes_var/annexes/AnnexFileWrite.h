#pragma once
// The supervisor files of the Circular 1122 annexes ("&Generación"), written from the rows their
// computation left for the date and the selection: A1, A2 and A3, and the VaR variants that write
// only the operations chosen for the value-at-risk report (annexes 1 and 2) with the market value
// in place of the final value. A file replaces an earlier one only when it is complete.

#include <QString>

#include "annexes_var/annexes/AnnexErrorList.h"
#include "annexes_var/annexes/AnnexFileLayouts.h"
#include "generator/GeneratorWriteStep.h"

namespace core {
class Progress;
class Ui;
}  // namespace core

namespace annexes_var {

// "A1" + yymm of the process date + ".TXT" and the like.
QString annexFileName(AnnexFileKind kind, TDateTime fechaProceso);

// The VaR variants list the rows they cannot write (no "SUPERVAR" type) in 'errores', which is
// emptied first; the annex files leave it alone.
generator::WriteOutcome writeAnnexFile(AnnexFileKind kind, const QString& caption,
                                                     const generator::Inputs& form,
                                                     AnnexErrorList& errores, core::Ui& ui,
                                                     core::Progress& progress);

}  // namespace annexes_var
