#pragma once
// The write step of file B13 ("&Generación"): the work rows of the date and the run's portfolios
// written as file V<yymmdd><G>.TXT and kept in YQ_SUPER_B13; and the separated-text copy of that
// table for the user's company and the date.

#include "generator/GeneratorWriteStep.h"

namespace circular1835 {

// With bCierre it asks nothing and replaces an existing file.
generator::WriteOutcome generaArchivoB13(const generator::Inputs& form, bool bCierre, core::Ui& ui,
                                         core::Progress& progress);

// "Archivo .csv": the rows of YQ_SUPER_B13 of the user's company and the date ("B13.csv"), without
// the company and the date; nothing without a date or without rows.
bool exportaArchivoB13Csv(TDateTime fechaProceso, core::Ui& ui);

}  // namespace circular1835
