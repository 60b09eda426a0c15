#pragma once
// The write step of file B5 ("&Genera SVS", "Genera &VaR"): the work rows of record types 2 to 5 of
// the date and the run's portfolios written as file X<yymmdd><G>.TXT, each type also kept as written
// in YQ_SUPER_B5_2 to _5. The VaR variant (X<yymmdd><G>_Var.TXT) writes only the type-2 holdings
// marked in YQ_SUP_148_B5_FOLIOS; its other types are those of the ordinary file.

#include "generator/GeneratorErrorList.h"
#include "generator/GeneratorWriteStep.h"

namespace circular1835::b5 {

// With bCierre it asks nothing and replaces an existing file. The conversions that fail on a
// type-3 row go to 'errores' and the record is still written.
generator::WriteOutcome generaArchivoB5(const generator::Inputs& form, bool bSelVar, bool bCierre,
                                        generator::ErrorList& errores, core::Ui& ui,
                                        core::Progress& progress);

}  // namespace circular1835::b5
