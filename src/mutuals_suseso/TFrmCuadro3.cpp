#include "mutuals_suseso/TFrmCuadro3.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/Ui.h"
#include "mutuals_suseso/Cuadro3Run.h"
#include "mutuals_suseso/MutualTableReports.h"

namespace mutuals_suseso {

namespace {

mutual_runs::MutualFormValues values() {
    mutual_runs::MutualFormValues v;
    v.objectName = QStringLiteral("FrmCuadro3");
    v.caption = QStringLiteral("Informe Cuadro 3( Valorización Cartera )");
    v.proceso = QStringLiteral("CUADRO3");
    v.fechaParametro = QStringLiteral("FECHA_CIER");
    v.erroresTitulo = QStringLiteral("ERRORES EN CUADRO 3");
    v.consolida = false;
    v.carpeta = false;
    v.valoriza = true;
    return v;
}

}  // namespace

TFrmCuadro3::TFrmCuadro3(QWidget* parent) : mutual_runs::MutualForm(values(), parent) {
    RG_ValorContable = new QGroupBox(QStringLiteral("Valor Contable"), this);
    RG_ValorContable->setObjectName(QStringLiteral("RG_ValorContable"));
    auto* opciones = new QHBoxLayout(RG_ValorContable);
    RB_TasaCompra = new QRadioButton(QStringLiteral("Tasa de Compra"), RG_ValorContable);
    RB_TasaCompra->setObjectName(QStringLiteral("RB_TasaCompra"));
    RB_TasaCompra->setChecked(true);
    RB_TasaMercado = new QRadioButton(QStringLiteral("Tasa Mercado"), RG_ValorContable);
    RB_TasaMercado->setObjectName(QStringLiteral("RB_TasaMercado"));
    opciones->addWidget(RB_TasaCompra);
    opciones->addWidget(RB_TasaMercado);
    addInput(QString(), RG_ValorContable);
    Chk_ValorContable = new QCheckBox(QStringLiteral("Imprimir Sólo Columna Valor Contable"), this);
    Chk_ValorContable->setObjectName(QStringLiteral("Chk_ValorContable"));
    addInput(QString(), Chk_ValorContable);

    BTN_Calculo->setToolTip(QStringLiteral("Cálculo Cuadro 3"));
    BTN_Errores->setToolTip(QStringLiteral("Impresión de Errores"));
    BTN_Informe = addButton("BTN_Informe", QStringLiteral("&Informe"));
    BTN_Informe->setToolTip(QStringLiteral("Impresión Cuadro 3"));
    connect(BTN_Informe, &QPushButton::clicked, this, &TFrmCuadro3::BTN_InformeClick);
    FormShow();
}

bool TFrmCuadro3::runProcess() {
    Cuadro3Inputs in;
    in.cartera = Combo_Cartera->currentText();
    in.fechaCierre = fechaCierre();
    in.valorContable = RB_TasaMercado->isChecked() ? ValorContable::TasaMercado : ValorContable::TasaCompra;
    FormProgress progress(*this);
    const mutual_runs::MutualRunOutcome out = runCuadro3(windowTitle(), in, errores, progress);
    if (out.foco == mutual_runs::MutualControl::Cartera)
        Combo_Cartera->setFocus();
    if (out.foco == mutual_runs::MutualControl::Fecha)
        EdFecha_Calculo->setFocus();
    return out.fin == mutual_runs::MutualRunOutcome::Fin::Terminado ||
           out.fin == mutual_runs::MutualRunOutcome::Fin::Abortado;
}

void TFrmCuadro3::BTN_InformeClick() {
    const QString cartera = Combo_Cartera->currentText().trimmed();
    if (cartera.isEmpty()) {
        core::ui().warning(windowTitle(), QStringLiteral("Debe Seleccionar una Cartera Válida"));
        Combo_Cartera->setFocus();
        return;
    }
    const TDateTime fecha = fechaCierre();
    if (fecha == core::kNullDate) {
        core::ui().warning(windowTitle(), QStringLiteral("Debe Seleccionar Fecha de Cierre Válida"));
        EdFecha_Calculo->setFocus();
        return;
    }
    const bool soloContable = Chk_ValorContable->isChecked();
    showReport([&] { return cuadro3Report(cartera, fecha, soloContable); });
}

}  // namespace mutuals_suseso
