#pragma once
// The operations file VA of circular 1743: the operations registered for a closing date with their
// market valuation, and the equity valuations of that date, each with its portfolio, fund, ticker,
// market rate and price and its present value in UF. An operation without a market value, or whose
// value cannot be converted to UF, goes to the error list instead of the file.

#include <QString>

#include "circular1743/files/AnnexFileBody.h"
#include "generator/GeneratorErrorList.h"
#include "generator/GeneratorReadStep.h"
#include "generator/GeneratorWriteStep.h"

namespace core {
class Progress;
class Ui;
}  // namespace core

namespace circular1743 {

inline const QString kOperationsCaption =
    QStringLiteral("Identificacion de Operaciones Anexo Nro. 4( Circular 1743 )");

const AnnexLayouts& operationsLayouts();

generator::WriteOutcome writeOperationsFile(const generator::Inputs& form,
                                                          generator::ErrorList& errores,
                                                          core::Ui& ui, core::Progress& progress);

}  // namespace circular1743
