#include "tsa/process/RunErrors.h"

#include <QPushButton>

#include "reports/errors/TReport_ErroresValStock.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"

namespace tsa {

bool takeRunErrors(TReport_ErroresValStock& report, QPushButton* errores) {
    TFrmMensajesProcesos* progreso = Mensajes_Procesos::FrmMensajesProcesos;
    if (!progreso || progreso->T_Errores.recordCount() <= 0 || DM_Global_Var().bCierre ||
        DM_Variables_Menu().Abortar)
        return false;
    errores->setEnabled(true);
    report.appendErrors(progreso->T_Errores);
    return true;
}

}  // namespace tsa
