#pragma once
// The read step of file B13 ("&Proceso"): the work rows of the date and the run's portfolios
// rebuilt from the lease units of the property rolls, the leasing contracts and the mortgage loans,
// through the run's temporary tables: selected, checked, converted to thousands of the national
// currency and placed in the supervisor's region and commune. It stands on the generator frame's
// read step, so a run that fails or is cancelled leaves the earlier rows as they were.

#include <QString>

#include "generator/GeneratorReadStep.h"

namespace circular1835 {

inline const QString kCaptionGeneracionB13 = QStringLiteral("Generacion Circular 1835 (B13)");

const generator::ReadFile& b13ReadFile();

generator::ReadOutcome ejecutaLecturaB13(const generator::Inputs& form, generator::ErrorList& errores,
                                         const generator::ReadOptions& opciones = {});

// Climbs the geographic tree from a division code to the division right under its country. The
// caller sets 'encontro' to true. Found: 'codigo' holds the region's code. A code held twice turns
// 'codigo' into the text that says so; a missing code or a loop in the tree is not found.
void Busca_region_Recursivo(QString& codigo, bool& encontro);

// The identification code of a lease unit: region (2), commune (3), roll without hyphens (11) and
// unit (9), each filled with zeros on the left and never cut, the whole cut to 30.
QString b13IdentificationCode(const QString& region, const QString& comuna, const QString& rol,
                              const QString& unidad);

}  // namespace circular1835
