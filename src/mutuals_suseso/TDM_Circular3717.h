#pragma once
// The notes 7 (amortised cost) and 8 (fair value) of Circular 3717 for a closing date: every
// fixed-income position valued at the closing, with its residual capital, indexation adjustment,
// exchange variation, accrued interest and present value in national currency, into YQ_SUP_3717.
// Positions it cannot compute become rows of its error table and are left out.
//
// The run replaces the note's rows of the selection in one transaction: a database error or a stop
// asked by the user leaves the rows of the earlier run as they were.

#include <QString>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

namespace core {
class Progress;
}

namespace mutuals_suseso {

class TDM_Circular3717 {
  public:
    TDM_Circular3717();  // defines the error table

    enum class Fin { Terminado, Abortado };

    // sNota "7" or "8"; bCartera: the pairs chosen under the run id, else the portfolio sCaretera
    // of the user's company. Throws core::DbError (nothing of the run kept).
    Fin Genera_Notas(const QString& sNota, bool bCartera, const QString& sCaretera, TDateTime dFecha_Cierre,
                     core::Progress& progress);

    void Insertar_Registro_Errores(const QString& sEmpresa, const QString& sProceso, TDateTime dFecha_Hora,
                                   const QString& sUsuario, const QString& sRegistro,
                                   const QString& sModulo_Error, const QString& sDescripcion);

    // Empresa, PROCESO, FECHA_PROCESO, USUARIO, REGISTRO, MODULO_ERROR, DESCRIPCION.
    core::MemTable T_Errores{QStringLiteral("T_Errores")};
};

// The note's split: note 7 classes a position of a residual term of a year or more as non-current;
// note 8 has current rows only.
bool esCorriente(const QString& sNota, double plazoAnios);

// 31 December of the year before the closing's: the start of the period the notes cover.
TDateTime inicioPeriodo(TDateTime dFecha_Cierre);

}  // namespace mutuals_suseso
