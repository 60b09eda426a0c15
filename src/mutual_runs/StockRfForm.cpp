#include "mutual_runs/StockRfForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>

#include "session/DM_Global_Var.h"

namespace mutual_runs {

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

StockRfInputs StockRfForm::stockInputs() const {
    StockRfInputs in;
    in.cartera = Combo_Cartera->currentText();
    in.consolida = CheckBoxConsolida->isChecked();
    in.fechaCierre = fechaCierre();
    in.custodiable = custodia.Ed_Custodiable->currentText();
    in.excepcion = custodia.Ed_Excepciones->currentText();
    in.noCustodiable = custodia.Ed_NoCustodiable->currentText();
    if (DirectoryEdit1)
        in.carpeta = DirectoryEdit1->text();
    return in;
}

bool StockRfForm::runProcess() {
    const StockRfInputs in = stockInputs();
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
    FormProgress progress(*this);
    const StockRfOutcome out = runStock(in, progress);
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("NO");
    return stockRunWentThrough(*this, out);
}

bool stockRunWentThrough(MutualForm& form, const StockRfOutcome& out) {
    if (out.foco == StockRfControl::Cartera)
        form.Combo_Cartera->setFocus();
    if (out.foco == StockRfControl::FechaCierre)
        form.EdFecha_Calculo->setFocus();
    return out.fin == StockRfOutcome::Fin::Terminado || out.fin == StockRfOutcome::Fin::Abortado;
}

StockRfOutcome StockRfForm::runStock(const StockRfInputs& in, core::Progress& progress) {
    return runStockRf(kind_, windowTitle(), in, errores, progress);
}

}  // namespace mutual_runs
