#pragma once
// The read step of file B8 ("&Proceso"): the work rows of YQ_SUP_1835_B8 of the date and the run's
// scope rebuilt from the work tables of files B1 to B7, one per company, portfolio and
// investment-type code, with the representative split and the split by accounting class. Rows
// entered by hand and the rows of codes "J00" and "O00" stay. It stands on the generator frame's
// read step.

#include <QString>

#include "generator/GeneratorReadStep.h"

namespace circular1835 {

inline const QString kCaptionGeneracionB8 = QStringLiteral("Generación Archivo B8 (1835)");

const generator::ReadFile& b8ReadFile();

generator::ReadOutcome ejecutaLecturaB8(const generator::Inputs& form, generator::ErrorList& errores,
                                        const generator::ReadOptions& opciones = {});

}  // namespace circular1835
