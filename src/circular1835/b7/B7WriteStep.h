#pragma once
// The write step of file B7 ("&Generación"): the options, forwards, futures, swaps and repos of the
// date and the run's portfolios, written as file P<yymmdd><G>.TXT, the repos also kept as written
// in YQ_SUP_1835_B7_6_PASO. The file and that table change together or not at all.

#include "generator/GeneratorWriteStep.h"

namespace circular1835::b7 {

// With bCierre it asks nothing and replaces an existing file.
generator::WriteOutcome generaArchivoB7(const generator::Inputs& form, bool bCierre, core::Ui& ui,
                                        core::Progress& progress);

// The counterparty's tax id as the file splits it: the number before the first "-" and the
// character after it; an empty id is "0-". False when there is no "-" or no number before it.
bool splitRut(const QString& rut, double& number, QString& check);

}  // namespace circular1835::b7
