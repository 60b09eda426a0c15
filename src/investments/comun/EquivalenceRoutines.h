#pragma once
// A system code translated into the code of a regulator or process (YQ_SYS_EQUIVALEN, by process
// and object kind, valid at a date), and back. The in-memory twin for batch runs is
// DM_FuncionesMemory().Busca_Equivalencia_Mem, which skips blank codes; the caller chooses.
//
// Database errors are not caught. Implemented in EquivalenceRoutines.cpp.

#include <QString>

#include "core/DateTime.h"

class EquivalenceRoutines {
  public:
    // Among the rows of the key valid at the date, the first of those with the latest Fecha_Desde;
    // sEquivalencia is cleared first and stays empty when there is none.
    void Busca_Equivalencia(const QString& sCodigo_Proceso, const QString& sCodigo_Objeto,
                            const QString& sCodigo_Sistema, TDateTime dFecha, QString& sEquivalencia);
    // The system code of the first row valid at the date whose equivalent is sEquivalencia;
    // sCodigo_Sistema is cleared first and stays empty when there is none.
    void Busca_Cod_Sistema_Equiv(const QString& sCodigo_Proceso, const QString& sCodigo_Objeto,
                                 const QString& sEquivalencia, TDateTime dFecha, QString& sCodigo_Sistema);
};
