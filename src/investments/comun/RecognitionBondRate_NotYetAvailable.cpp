// Replaced when the routines are built: until then no curve rate is found (0, the readers' own
// "not found"), so callers go on to their next source or report the missing rate.

#include "investments/comun/RecognitionBondRateRoutines.h"

double RecognitionBondRateRoutines::Leer_Tir_Mra(const QString&, TDateTime, bool, QString&, QString&) {
    return 0;
}

double RecognitionBondRateRoutines::Leer_Tir_Mra_2(const QString&, TDateTime, bool, QString&, QString&) {
    return 0;
}
