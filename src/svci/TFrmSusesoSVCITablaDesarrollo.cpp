// unity-build: separate (its file-local names repeat those of a file beside it)
#include "svci/TFrmSusesoSVCITablaDesarrollo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/shell/RunningForm.h"
#include "svci/SvciOutputs.h"
#include "svci/SvciTablaDesarrollo.h"

namespace svci {

namespace {

mutual_runs::MutualFormValues values() {
    mutual_runs::MutualFormValues v;
    v.objectName = QStringLiteral("FrmSusesoSVCITablaDesarrollo");
    v.caption = QStringLiteral("Tabla de Desarrollo SVCI ");
    v.proceso = QStringLiteral("SUSTABDESA");
    v.fechaParametro = QStringLiteral("FECHA_CIER");
    v.erroresTitulo = QStringLiteral("ERRORES EN TABLA DE DESARROLLO");
    return v;
}

}  // namespace

TFrmSusesoSVCITablaDesarrollo::TFrmSusesoSVCITablaDesarrollo(QWidget* parent) : MutualForm(values(), parent) {
    BtnExcel = addButton("BtnExcel", QStringLiteral("&Genera Excel"));
    connect(BtnExcel, &QPushButton::clicked, this, &TFrmSusesoSVCITablaDesarrollo::BtnExcelClick);
    // Sends only what a calculation of this window stored.
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Archivo XML"));
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmSusesoSVCITablaDesarrollo::BtnGeneraClick);
    for (QPushButton* b : {BtnExcel, BtnGenera}) {
        b->setEnabled(false);
        salidas << b;
    }
    FormShow();
}

bool TFrmSusesoSVCITablaDesarrollo::runProcess() {
    TablaDesarrolloInputs in;
    in.cartera = Combo_Cartera->currentText();
    in.consolida = CheckBoxConsolida->isChecked();
    in.fechaCierre = fechaCierre();
    // The run cannot be stopped half way.
    BTN_Calculo->setEnabled(false);
    FormProgress progress(*this);
    const mutual_runs::StockRfOutcome out = runTablaDesarrollo(windowTitle(), in, errores, progress);
    BTN_Calculo->setEnabled(true);
    if (out.foco == mutual_runs::StockRfControl::Cartera)
        Combo_Cartera->setFocus();
    if (out.foco == mutual_runs::StockRfControl::FechaCierre)
        EdFecha_Calculo->setFocus();
    using Fin = mutual_runs::StockRfOutcome::Fin;
    return out.fin == Fin::Terminado || (out.fin == Fin::Detenido && out.insertados > 0);
}

void TFrmSusesoSVCITablaDesarrollo::BtnExcelClick() {
    // The export leaves the window's controls as they are; it lets the window's events through, so
    // the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    const TDateTime fecha = fechaCierre();
    if (fecha == core::kNullDate) {
        core::ui().warning(windowTitle(), QStringLiteral("Debe Seleccionar Fecha de Cierre Válida"));
        EdFecha_Calculo->setFocus();
        return;
    }
    exportFromWindow(*this, fecha, exportTablaDesarrollo, false);
}

void TFrmSusesoSVCITablaDesarrollo::BtnGeneraClick() {
    runOutput([this](TDateTime fecha) { sendFromWindow(*this, tablaDesarrolloDataSet(), fecha); });
}

}  // namespace svci
