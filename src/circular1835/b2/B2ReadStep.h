#pragma once
// The read step of file B2 ("&Proceso"): every committed equity position valued at the process
// date in the run's scope (shares, fund shares, ADRs), translated into the supervisor's codes and
// amounts, one row of YQ_SUP_1835_B2 each; a position that lacks a required code is left out with
// its row in the error list. It stands on the generator frame's read step.

#include <QString>

#include "generator/GeneratorReadStep.h"

namespace circular1835 {

inline const QString kCaptionGeneracionB2 = QStringLiteral("Generación Archivo B2 (1835)");

// The B2 values of the frame's read step.
const generator::ReadFile& b2ReadFile();

// 'sHolding': the holding the window found for the user's company (empty when none).
generator::ReadOutcome ejecutaLecturaB2(const generator::Inputs& form, const QString& sHolding,
                                        generator::ErrorList& errores, const generator::ReadOptions& opciones = {});

// The activity code of a description such as "Comercio [4711]": the number between the last "["
// before the first "]" and that "]". False when there is no such pair or no number between them.
bool codigoActividadEconomica(const QString& descripcion, double& codigo);

}  // namespace circular1835
