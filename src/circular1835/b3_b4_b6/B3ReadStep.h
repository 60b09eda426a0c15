#pragma once
// The read step of file B3 ("&Proceso"): the fund units of the run's scope held as fixed-income
// positions (market valuation, traced to their operations) and then those held as equity positions
// (equity valuation), translated into the supervisor's codes and amounts, one row of
// YQ_SUP_1835_B3 each; a holding that lacks a required code is left out with its row in the error
// list. It stands on the generator frame's read step.

#include <QString>

#include "generator/GeneratorReadStep.h"

namespace circular1835 {

inline const QString kCaptionGeneracionB3 = QStringLiteral("Generación Archivo B3  (1835)");

// The B3 values of the frame's read step.
const generator::ReadFile& b3ReadFile();

// The window's TSA group, and what the step found of it.
struct B3Tsa {
    TDateTime fechaTsa = 0;    // "Fecha  ult. TSA :", 0 when empty
    bool incluyeCfm = false;   // "Incluye CFM desde R.V."
    bool bProceso_TSA = false;  // out: a TSA date was given and its process code found
    QString sProceso_TSA;       // out
};

generator::ReadOutcome ejecutaLecturaB3(const generator::Inputs& form, B3Tsa& tsa, generator::ErrorList& errores,
                                        const generator::ReadOptions& opciones = {});

}  // namespace circular1835
