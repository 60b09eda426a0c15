#pragma once
// The write step of file B8 ("&Generación"): the work rows of the date and the run's scope summed
// per investment-type code (with the external rows of the period for a company with the
// implication "CARGAEXT") written as file C<yymmdd><G>.TXT and kept in YQ_SUPER_B8; and the
// separated-text copy of that table.

#include "generator/GeneratorWriteStep.h"

namespace circular1835 {

// With bCierre it asks nothing and replaces an existing file.
generator::WriteOutcome generaArchivoB8(const generator::Inputs& form, bool bCierre, core::Ui& ui,
                                        core::Progress& progress);

// "Archivo .csv": the separated-text copy of YQ_SUPER_B8.
bool exportaArchivoB8Csv(const QString& carpeta, core::Ui& ui);

}  // namespace circular1835
