#pragma once
// The write step of file B12 ("&Generación"): the work rows of the date and the run's portfolios,
// of both origins, written as file R<yymmdd><G>.TXT and kept in YQ_SUPER_B12; and the
// separated-text copy of that table for the user's company and the date.

#include "generator/GeneratorWriteStep.h"

namespace circular1835 {

// With bCierre it asks nothing and replaces an existing file.
generator::WriteOutcome generaArchivoB12(const generator::Inputs& form, bool bCierre, core::Ui& ui,
                                         core::Progress& progress);

// "Archivo .csv": the rows of YQ_SUPER_B12 of the user's company and the date ("B12.csv"); nothing
// without a date or without rows.
bool exportaArchivoB12Csv(TDateTime fechaProceso, core::Ui& ui);

}  // namespace circular1835
