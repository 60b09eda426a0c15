#pragma once
// The read step of file B4 ("&Proceso"): the properties of the run's scope in force at the process
// date, held directly ('BZ', 'BZOIND') or under financial leasing ('CLEAS', with their B1 work
// row), valued from the register's book values, appraisals, leases and development stage and
// translated into the supervisor's codes, one row of YQ_SUP_1835_B4 per roll; a property that lacks
// what the file needs is left out with its row in the error list. It stands on the generator
// frame's read step.

#include <QString>

#include "generator/GeneratorReadStep.h"

namespace circular1835 {

inline const QString kCaptionGeneracionB4 = QStringLiteral("Generación Archivo B4 (1835)");

const generator::ReadFile& b4ReadFile();

// The window's inputs of this step alone.
struct B4Inputs {
    TDateTime fechaTsa = 0;            // "Fecha TSA :", 0 when empty: every roll "NO"
    bool obrasEnConstruccion = false;  // appraisals of properties under construction are read too
};

generator::ReadOutcome ejecutaLecturaB4(const generator::Inputs& form, const B4Inputs& b4,
                                        generator::ErrorList& errores, const generator::ReadOptions& opciones = {});

// Whether the process parameter of the under-construction tick is stored (the window's box).
bool b4MarcaObrasEnConstruccion();

}  // namespace circular1835
