#pragma once
// The routines through which a long engine drives its progress window. Every routine acts on the
// window in FrmMensajesProcesos and does nothing when there is none, so an engine run without a
// window (an automatic run, a test) goes through the same calls.

#include <QPointer>
#include <QString>

#include "core/DateTime.h"

class TFrmMensajesProcesos;

namespace Mensajes_Procesos {

inline QPointer<TFrmMensajesProcesos> FrmMensajesProcesos;  // cleared when the window is destroyed
inline TDateTime TTranscurrido = 0;                         // elapsed time of the window's run, every second
inline TDateTime Fecha_Termino = 0;                         // last day of the run
inline int iNro_Registros = 0;                              // records of the current record bar

// Start of a run: flags cleared, day line and day bar, record line "Determinando", the window's
// run time from zero.
void Inicializar_Progreso(TDateTime dFecha_Inicio, TDateTime dFecha_Final);
// A new record bar of iMax_regs steps.
void Inicializar_Progreso_Reg(int iMax_regs);
// One more record done.
void Mostrar_Progreso_Reg();
// Shows the message and lets the user interface work: the polling point for cancelling. bAbortar
// becomes true once the user asked to cancel and is never set back to false here.
void Mostrar_Mensaje(const QString& sMensaje, bool& bAbortar);
// Records one error of the run (see ProcessErrorList).
void Insertar_Registro_Errores(const QString& sEmpresa, const QString& sProceso, TDateTime dFecha_Hora,
                               const QString& sUsuario, const QString& sRegistro,
                               const QString& sModulo_Error, const QString& sDescripcion);
// Records one error with a level, for the TSA engine.
void Insertar_Registro_Errores_Mesa(const QString& sEmpresa, const QString& sProceso, TDateTime dFecha_Hora,
                                    const QString& sUsuario, const QString& sRegistro,
                                    const QString& sModulo_Error, const QString& sDescripcion,
                                    const QString& sNivel);
// How a run ended. Done also covers a run the user cancelled: the window knows that one itself.
enum class RunEnd { Done, Failed };
// End of the run: the button becomes "&Salir" and is enabled, the clock stops, and the window says
// beside its time whether the run finished, was aborted or failed.
void Termino_proceso(RunEnd fin = RunEnd::Done);

}  // namespace Mensajes_Procesos
