#include "reports/progress/Genera_Informe_Super.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>

#include "core/Rounding.h"
#include "reports/progress/ProgressBarSteps.h"
#include "reports/progress/TfrmAvance_Proceso.h"
#include "session/DM_Global_Var.h"

namespace Genera_Informe_Super {

void Despliega_Avance(const QString& sTitulo) {
    Despliega_Avance(sTitulo, nullptr);
}

TfrmAvance_Proceso* Despliega_Avance(const QString& sTitulo, QWidget* owner,
                                     const std::function<void(TfrmAvance_Proceso&)>& beforeShow) {
    // Only one window reads the globals: an orphan would keep writing the web progress file.
    if (frmAvance_Proceso != nullptr) {
        frmAvance_Proceso->close();
    }
    auto* window = new TfrmAvance_Proceso(owner);
    frmAvance_Proceso = window;
    window->Timer1->start();

    TDM_Global_Var& globals = DM_Global_Var();
    xTitulo = sTitulo;
    iFase = 1;
    window->Label_Procesados->clear();
    window->Label_Procesando->setText(sTitulo);
    window->ProgressBar1->setValue(0);
    globals.sString_Avance_Informe.clear();

    if (globals.bCierres_Diarios) {
        window->setFixedHeight(162);
        const int days = static_cast<int>(core::Int(globals.fFin_periodo - globals.fFecha_Inicio));
        const int done =
            static_cast<int>(core::Int(days - (globals.fFin_periodo - globals.fInicio_Periodo) - 1));
        reports::setProgressSteps(window->ProgressBar2, days);
        window->ProgressBar2->setValue(std::clamp(done, 0, window->ProgressBar2->maximum()));
        window->Label2->setText(core::DateToStr(globals.fInicio_Periodo - 1));
    } else {
        window->setFixedHeight(118);
        window->Label2->hide();
        window->ProgressBar2->hide();
    }

    if (beforeShow) {
        beforeShow(*window);
    }
    if (globals.sQuienPide != QStringLiteral("WEB")) {
        window->show();
    }
    return window;
}

}  // namespace Genera_Informe_Super
