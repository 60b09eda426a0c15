#pragma once
// The process log: one run of a long process recorded in YQ_SYS_LOG (a header row: who, from which
// machine, which process) and YQ_SYS_LOG_DET (one row per parameter or fact of the run, then how
// and when it ended). Nothing in the program reads them back; they are the administrators' audit.
//
// Calling order for a run: fill DM_Global_Var().fPid, dfecha_hora, sPrograma, sEvento and the
// entries of Array_Reg_Log from index 1 without gaps (agrega_datosarray_cartera adds the chosen
// portfolios), call Inserta_Log, run the process, call carga_estado with the outcome.
//
// A database error is shown (DM_Comun().ShowError), the transaction rolled back and the routine
// ends without its remaining rows; the process goes on.

#include <QString>

#include "core/DateTime.h"

namespace Registro_Log {

// The header row and the detail rows of the filled entries (an entry is filled when its Campo,
// trimmed, is not empty), then "Modulo y Fecha Archivo" (the executable and its date) when entry 1
// is filled and the executable has a date, then "Empresa". With bTransaccion the rows are written
// in a transaction that is committed at the end; a transaction the caller had open is committed
// with them and a new one opened in its place. False when a database error left the entry unwritten
// (the error shown): a run that promises its entry stops there.
bool Inserta_Log(bool bTransaccion);

// The end of the run: items 997 "FECHA HORA DE TERMINO", 998 "TIEMPO PROCESO" and 999 (1000 for
// state 3) "ESTADO DE TERMINO", in a transaction that is committed (also one the caller had open,
// which is then opened again). estado: 0 or 2 aborted, 1 normal end, 3 errors, 4 no information.
void carga_estado(int estado);

// The portfolios chosen for this run (YQ_SYS_PARAM_EMPRESA under the run id) appended as "CARTERA"
// entries after entry x; x is left on the last entry filled.
void agrega_datosarray_cartera(int& x);

}  // namespace Registro_Log

namespace reports {

// The text of an end state; empty for a state outside 0 .. 4.
QString processEndStateText(int estado);
// The detail item of an end state: 1000 for "with errors", 999 otherwise.
int processEndStateItem(int estado);
// "Modulo y Fecha Archivo": the path, and " dd/mm/yyyy HH:MM" of the packed DOS date and time
// (date in the high word) unless it is 999 (no date to show) or holds no valid date.
QString executableFileText(const QString& fileName, int packedFileDate);

}  // namespace reports
