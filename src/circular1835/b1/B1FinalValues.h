#pragma once
// The last phase of a B1 holding, split in two: the values (present and final values, class and
// criterion, impairment, rates) and the reporting flags (model, hedge, market yield, credit risk,
// underlying, equity effect, state guarantee).

#include <QString>

#include "circular1835/b1/B1HoldingPhases.h"
#include "core/DateTime.h"

namespace circular1835 {

// The market results of the day hold forwards or derivatives of the company: only then is the
// hedge of each holding looked up among them.
bool Existen_Registros_para_coberturaB1(const QString& sEmpresa, TDateTime dFecha);

namespace valoresfinales {

// The regulator valuation method of the holding ("SVS").
QString metodoValorizacion(const B1Holding& h);
// Empty, "COMPRA" and "COMPRA-DET" value the holding at amortised cost.
bool metodoAlCosto(const QString& metodo);

// Valuation model, hedge, market yield and the flags; never leaves the holding out.
void marcasDeReporte(B1Holding& h, const QString& metodo);

}  // namespace valoresfinales

}  // namespace circular1835
