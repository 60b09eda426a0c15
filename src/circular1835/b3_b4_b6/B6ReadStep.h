#pragma once
// The read step of file B6 ("&Proceso"): first the other-investments register takes the
// depositable investments of the date from the B1 and B2 work tables (in its own transaction),
// then every register detail of the run's scope at the date becomes one row of YQ_SUP_1835_B6,
// translated to the supervisor's country and currency codes with the portfolio's fund, portfolio
// name and custody columns. A portfolio without a fund classification leaves its rows out, each
// with its row in the error list. It stands on the generator frame's read step.

#include <QString>

#include "generator/GeneratorReadStep.h"

namespace circular1835 {

inline const QString kCaptionGeneracionB6 = QStringLiteral("Generacion Archivo B6 (1835)");

const generator::ReadFile& b6ReadFile();

generator::ReadOutcome ejecutaLecturaB6(const generator::Inputs& form, generator::ErrorList& errores,
                                        const generator::ReadOptions& opciones = {});

}  // namespace circular1835
