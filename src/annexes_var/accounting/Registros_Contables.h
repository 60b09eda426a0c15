#pragma once
// The accounting-entry generator: one operation row turned into the journal lines of the economic
// events its accounting links give (YQ_CON_ASIENTO), balanced per event. Problems become lines of
// the session's accounting-error list.

#include <QString>
#include <QStringList>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

namespace Registros_Contables {

// Posts the current row of T_Datos (the table is not moved). The lines of each event are written
// together or not at all; a database error rolls the event back and throws core::DbError, so the
// caller's run fails.
void Registra_Hecho_Econ(const core::MemTable& T_Datos, const QString& sCod_Contab, const QString& sTipo_Oper,
                         const QString& sOperacion, const QString& sProceso, TDateTime dFecha_Cierre,
                         const QString& sEmpresa, const QString& sFileError);

// Deletes the lines of the process and date for the accounting type of the run
// (DM_Global_Var().sTipo_Contab), of the companies given (none: the user's company) and, when any
// are given, of those portfolios only. Throws core::DbError.
void Borra_Asientos(const QString& sProceso, TDateTime dFecha_Cierre);
void Borra_Asientos(const QString& sProceso, TDateTime dFecha_Cierre, const QStringList& empresas,
                    const QStringList& carteras);

// The row column that carries the amount code's value: the text between the first "[" and the
// first "]" of its description under "COD-MONTO"; empty when the code is unknown or has none.
QString Columna_Monto(const QString& sCod_General, const QString& sCod_Detail);
void Carga_monto_CodMonto();

// The recovery or discount of an operation (Monto of its first row; 0 when none). The table is a
// name the program chooses, never outside text.
double Obtiene_Rec_Des_Impto(const QString& sTabla, const QString& sEmpresa, const QString& sFolio_Interno,
                             const QString& sTransaccion, const QString& sCodigo);
// The invested value of every item of the current row's operation.
double Obtiene_Total_Invertido(const core::MemTable& Tbl, const QString& sEmpresa);

}  // namespace Registros_Contables
