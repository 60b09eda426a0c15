#pragma once
// The write step of file B4 ("&SVS", and "&VAR" for the VaR variant): the work rows of the run's
// scope (the VaR variant: only the rolls picked for VaR at the process date in YQ_SUP_148_ROLES),
// followed, for a company that loads them, by the external rows of the month (YQ_EXTERNA_B4),
// written as file B<yymmdd><G>.TXT (or B<yymmdd><G>_Var.TXT) and kept in YQ_SUPER_B4; and the
// separated-text copy of that table.

#include "generator/GeneratorWriteStep.h"

namespace circular1835 {

struct B4WriteOptions {
    bool bSel_Var = false;        // the VaR variant
    bool bCarga_Externa = false;  // the company's implication "CARGAEXT"
};

// With bCierre it asks nothing and replaces an existing file.
generator::WriteOutcome generaArchivoB4(const generator::Inputs& form, const B4WriteOptions& options, bool bCierre,
                                        core::Ui& ui, core::Progress& progress);

// "Archivo .csv": the separated-text copy of YQ_SUPER_B4.
bool exportaArchivoB4Csv(const QString& carpeta, core::Ui& ui);

}  // namespace circular1835
