#pragma once
// The small progress window of the report processes and the state of its run.

#include <QPointer>
#include <QString>
#include <functional>

class QWidget;
class TfrmAvance_Proceso;

namespace Genera_Informe_Super {

inline QPointer<TfrmAvance_Proceso> frmAvance_Proceso;  // cleared when the window is destroyed
inline QString xTitulo;                                 // title of the run
inline int iFase = 0;                                   // phase number shown when no total is given

// Creates the window for the run titled sTitulo and starts its timer; the window is shown unless
// the web front end asked for the run. A window of an earlier run still open is closed first.
void Despliega_Avance(const QString& sTitulo);
// The same window owned by 'owner' (null: the window the run started from); it is the one returned.
// 'beforeShow' places and names it before it shows: a window moved once mapped shows twice.
TfrmAvance_Proceso* Despliega_Avance(const QString& sTitulo, QWidget* owner,
                                     const std::function<void(TfrmAvance_Proceso&)>& beforeShow = {});

}  // namespace Genera_Informe_Super
