#pragma once
// The two formula rules of the valuation exceptions, read from the database: the method a formula
// uses when it has no reference rate, and the margin-method parameters of a formula. Their cache
// twins (Metodo_Sin_Tasa_Referencia_Mem, Parametros_Margen_Mem) answer the same from memory.
//
// Database errors are not caught here: DbError reaches the caller.

#include <QString>

#include "core/DateTime.h"
#include "records/ValuationRecords.h"

namespace DM_Excepcion_Calculos {

// The method of the formula's rule valid at the date; empty when there is none or it is NULL.
QString Metodo_Sin_Tasa_Referencia(const QString& sFormula, TDateTime dFecha);

// The first rule of the formula valid at the date fills the record (its validity and load dates
// excepted) and sets Result; not found leaves the record as it was.
void Parametros_Margen(const QString& sCod_Formula, TDateTime dFecha, TRegParamMargen& RegParamMargen,
                       bool& Result);

}  // namespace DM_Excepcion_Calculos
