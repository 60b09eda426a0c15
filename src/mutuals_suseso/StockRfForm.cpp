#include "mutuals_suseso/StockRfForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>

#include "session/DM_Global_Var.h"

namespace mutuals_suseso {

MutualFormValues stockRfFormValues(const QString& objectName, const QString& caption) {
    MutualFormValues v;
    v.objectName = objectName;
    v.caption = caption;
    v.proceso = QStringLiteral("SUSSTKRF");
    v.fechaParametro = QStringLiteral("FECHA_CIER");
    v.erroresTitulo = QStringLiteral("ERRORES EN STOCK RF (SUSESO)");
    return v;
}

StockRfForm::StockRfForm(StockRfKind kind, const MutualFormValues& values, const QString& custodyCaption,
                         QWidget* parent)
    : MutualForm(values, parent), kind_(kind) {
    custodia = makeCustodyLookups(this, custodyCaption);
    layout()->addWidget(custodia.group);
}

QList<QWidget*> StockRfForm::inputs() const {
    return MutualForm::inputs() << custodia.group;
}

bool StockRfForm::runProcess() {
    StockRfInputs in;
    in.cartera = Combo_Cartera->currentText();
    in.consolida = CheckBoxConsolida->isChecked();
    in.fechaCierre = fechaCierre();
    in.custodiable = custodia.Ed_Custodiable->currentText();
    in.excepcion = custodia.Ed_Excepciones->currentText();
    in.noCustodiable = custodia.Ed_NoCustodiable->currentText();
    if (DirectoryEdit1)
        in.carpeta = DirectoryEdit1->text();
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
    FormProgress progress(*this);
    const StockRfOutcome out = runStock(in, progress);
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("NO");
    if (out.foco == StockRfControl::Cartera)
        Combo_Cartera->setFocus();
    if (out.foco == StockRfControl::FechaCierre)
        EdFecha_Calculo->setFocus();
    return out.fin == StockRfOutcome::Fin::Terminado || out.fin == StockRfOutcome::Fin::Abortado;
}

StockRfOutcome StockRfForm::runStock(const StockRfInputs& in, core::Progress& progress) {
    return runStockRf(kind_, windowTitle(), in, errores, progress);
}

}  // namespace mutuals_suseso
