#pragma once
// The read step of file B14 ("&Proceso"): the work rows of origin "PROCESO" of YQ_SUP_1835_B14 for
// the date and the run's portfolios rebuilt from the positions committed as margin, one row per
// open margin operation that pledges them, with the counterparty, its country and the supervisor's
// codes. Rows of origin "CARGA" stay. It stands on the generator frame's read step.

#include <QString>

#include "generator/GeneratorReadStep.h"

namespace circular1835 {

inline const QString kCaptionGeneracionB14 = QStringLiteral("Generación Archivo B14 (1835)");

const generator::ReadFile& b14ReadFile();

generator::ReadOutcome ejecutaLecturaB14(const generator::Inputs& form, generator::ErrorList& errores,
                                         const generator::ReadOptions& opciones = {});

}  // namespace circular1835
