#pragma once
// The write step of file B2 ("&Generacion"): the work rows of the run's scope, the holdings of
// voluntary-pension portfolios and tickers split in two shares by their participation price, less
// the holdings of a foreign-share price above 60, written as file A<yymmdd><G>.TXT and kept in
// YQ_SUPER_B2; and the separated-text copy of that table.

#include <QString>

#include "generator/GeneratorWriteStep.h"

namespace circular1835 {

// 'incluyeTsa': "Incluye TSA" ticked. With bCierre it asks nothing and replaces an existing file.
generator::WriteOutcome generaArchivoB2(const generator::Inputs& form, bool incluyeTsa, bool bCierre, core::Ui& ui,
                                        core::Progress& progress);

// "Archivo .csv": the separated-text copy of YQ_SUPER_B2.
bool exportaArchivoB2Csv(const QString& carpeta, bool incluyeTsa, core::Ui& ui);

}  // namespace circular1835
