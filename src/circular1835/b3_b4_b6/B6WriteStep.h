#pragma once
// The write step of file B6 ("Generacion"): the work rows of the run's scope written as file
// O<yymmdd><G>.TXT and kept in YQ_SUPER_B6; and the separated-text copy of that table.

#include "generator/GeneratorWriteStep.h"

namespace circular1835 {

// With bCierre it asks nothing and replaces an existing file.
generator::WriteOutcome generaArchivoB6(const generator::Inputs& form, bool bCierre, core::Ui& ui,
                                        core::Progress& progress);

// "Archivo .csv": the separated-text copy of YQ_SUPER_B6.
bool exportaArchivoB6Csv(const QString& carpeta, core::Ui& ui);

}  // namespace circular1835
