#include "svci/TFrmSVCIStockRf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include "core/Ui.h"
#include "mutuals_suseso/StockRfRun.h"
#include "session/DM_Global_Var.h"
#include "svci/SvciService.h"
#include "svci/SvciStockRf.h"

namespace svci {

namespace {
mutuals_suseso::MutualFormValues values() {
    mutuals_suseso::MutualFormValues v;
    v.objectName = QStringLiteral("FrmSVCIStockRf");
    v.caption = QStringLiteral("Stock RF (Valorización Cartera) SVCI (Nac)");
    v.proceso = QStringLiteral("SUSSTKRF");
    v.fechaParametro = QStringLiteral("FECHA_CIER");
    v.erroresTitulo = QStringLiteral("ERRORES EN STOCK RF (SUSESO)");
    return v;
}
}  // namespace

TFrmSVCIStockRf::TFrmSVCIStockRf(QWidget* parent) : MutualForm(values(), parent) {
    custodia = mutuals_suseso::makeCustodyLookups(this, QStringLiteral("Parametros Clasificacion Custodia"));
    layout()->addWidget(custodia.group);
    BtnExcel = addButton("BtnExcel", QStringLiteral("&Genera Excel"));
    BtnExcel->setEnabled(false);
    salidas << BtnExcel;
    connect(BtnExcel, &QPushButton::clicked, this, &TFrmSVCIStockRf::BtnExcelClick);
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Archivo XML"));
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmSVCIStockRf::BtnGeneraClick);
    FormShow();
}

QList<QWidget*> TFrmSVCIStockRf::inputs() const {
    return MutualForm::inputs() << custodia.group;
}

bool TFrmSVCIStockRf::runProcess() {
    mutuals_suseso::StockRfInputs in;
    in.cartera = Combo_Cartera->currentText();
    in.consolida = CheckBoxConsolida->isChecked();
    in.fechaCierre = fechaCierre();
    in.custodiable = custodia.Ed_Custodiable->currentText();
    in.excepcion = custodia.Ed_Excepciones->currentText();
    in.noCustodiable = custodia.Ed_NoCustodiable->currentText();
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
    FormProgress progress(*this);
    const auto out =
        mutuals_suseso::runStockRf(mutuals_suseso::StockRfKind::Svci, windowTitle(), in, errores, progress);
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("NO");
    if (out.foco == mutuals_suseso::StockRfControl::Cartera)
        Combo_Cartera->setFocus();
    if (out.foco == mutuals_suseso::StockRfControl::FechaCierre)
        EdFecha_Calculo->setFocus();
    using Fin = mutuals_suseso::StockRfOutcome::Fin;
    return out.fin == Fin::Terminado || out.fin == Fin::Abortado;
}

void TFrmSVCIStockRf::BtnExcelClick() {
    runOutput([this](TDateTime fecha) {
        const bool formatoSvci =
            core::ui().question(windowTitle(), QStringLiteral("¿Obtener Formato SVCI?"), false);
        exportStockRf(fecha, formatoSvci);
        core::ui().information(windowTitle(), QStringLiteral("Archivo Generado"));
    });
}

void TFrmSVCIStockRf::BtnGeneraClick() {
    runOutput([this](TDateTime fecha) {
        SendInputs in;
        in.caption = windowTitle();
        in.fecha = fecha;
        in.carpeta = DirectoryEdit1->text().trimmed();
        in.servidor = serverAddress();
        sendDocuments(stockRfDataSet(), in);
    });
}

}  // namespace svci
