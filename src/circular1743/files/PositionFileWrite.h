#pragma once
// File B16 of circular 1835 and the monthly derivative position file DP of circular 1743, written
// from the six derivative position registers of a closing date: a header with the reporting
// company, one detail record per register row (types 2 to 7, in that order) with instrument,
// currency and transaction codes translated into the supervisor's, and a trailer with the count.
// A code without an equivalence is written as stored and listed in the error list; it never stops
// the file. The file replaces an earlier one only when complete.

#include <QString>

#include "generator/GeneratorErrorList.h"
#include "generator/GeneratorReadStep.h"
#include "generator/GeneratorWriteStep.h"
#include "core/db/Query.h"

namespace core {
class Progress;
class Ui;
}  // namespace core

namespace circular1743 {

enum class PositionFile { B16, DP };

inline const QString kPositionFileCaption =
    QStringLiteral("Archivo de Posicion Mensual al Cierre en Instrumentos Derivados");

generator::WriteOutcome writePositionFile(PositionFile file,
                                                        const generator::Inputs& form,
                                                        generator::ErrorList& errores,
                                                        core::Ui& ui, core::Progress& progress);

// The register table of a record type and the condition on its rows of the window's date and
// portfolio (or consolidated selection): " WHERE ..." with its parameters. Throws DbError.
QString positionTable(int tipo);
generator::Scope positionSelection(const generator::Inputs& form);

}  // namespace circular1743
