#pragma once
// The write step of file B1: the file written from the work table, its VaR variant, the as-written
// copy and its separated-text export.

#include <QString>

#include "circular1835/b1/B1Run.h"

namespace circular1835 {

struct B1WriteOutcome {
    bool ok = false;
    QString archivo;  // the file written (full path)
    int registros = 0;  // detail records written
};

// "Genera &SVS" (bGeneraVar false) and "Genera &VaR" (true). With bCierre it asks nothing and
// replaces an existing file. Messages go to 'ui'; progress and cancel through 'progress'.
B1WriteOutcome generaArchivoB1(const B1FormInputs& form, bool bGeneraVar, bool bCierre, core::Ui& ui,
                               core::Progress& progress);

// "Archivo .csv": the separated-text copy of the as-written table.
bool exportaArchivoB1Csv(const B1FormInputs& form, core::Ui& ui);

}  // namespace circular1835
