#include "mutuals_suseso/SusesoDetalleForm.h"

#include <QLineEdit>
#include <QPushButton>

namespace mutuals_suseso {

SusesoDetalleForm::SusesoDetalleForm(const mutual_runs::MutualFormValues& values, Run run,
                                     SusesoStock archivo, QWidget* parent)
    : mutual_runs::MutualPeriodForm(values, run, parent),
      SusesoFileButtons(*this, archivo, [this](const auto& work) { runOutput(work); }) {
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Archivo Plano"));
    BtnExcel = addButton("BtnExcel", QStringLiteral("Genera Excel"));
    for (QPushButton* b : {BtnGenera, BtnExcel}) {
        b->setEnabled(false);
        salidas << b;
    }
    connectButtons();
    FormShow();
}

}  // namespace mutuals_suseso
