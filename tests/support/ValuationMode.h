#pragma once
// The two ways a valuation reads its reference data: a batch run, from the caches loaded for its
// date, or an interactive valuation, from the database with every cache forgotten.

#include <QString>

#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "session/DM_Global_Var.h"

namespace test {

inline void enterValuation(bool batch, TDateTime date) {
    DM_FuncionesMemory().clearAll();
    DM_Global_Var().sValorizacion_Proceso = batch ? QStringLiteral("SI") : QString();
    if (batch) {
        DM_FuncionesMemory().Carga_Valores_Memoria_Libros_Contables(date, date, date, true, false, false, QString(),
                                                                    QString());
    }
}

}  // namespace test
