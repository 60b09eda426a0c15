#pragma once
// The write step of file B3 ("&Generacion"): the work rows of the run's scope, the holdings of
// voluntary-pension portfolios and funds split by their participation price, rows that agree on
// every reported column summed into one, written as file F<yymmdd><G>.TXT and kept in
// YQ_SUP_1835_B3_PASO; and the separated-text copy of that table.

#include "generator/GeneratorWriteStep.h"

namespace circular1835 {

// With bCierre it asks nothing and replaces an existing file.
generator::WriteOutcome generaArchivoB3(const generator::Inputs& form, bool bCierre, core::Ui& ui,
                                        core::Progress& progress);

// "Archivo .csv": the separated-text copy of YQ_SUP_1835_B3_PASO.
bool exportaArchivoB3Csv(const QString& carpeta, core::Ui& ui);

}  // namespace circular1835
