#include "mutuals_suseso/TFrmSusesoStockRf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "core/Ui.h"
#include "mutuals_suseso/StockRfRun.h"
#include "mutuals_suseso/SusesoStockRfFile.h"
#include "session/DM_Global_Var.h"

namespace mutuals_suseso {

namespace {
MutualFormValues values() {
    MutualFormValues v;
    v.objectName = QStringLiteral("FrmSusesoStockRf");
    v.caption = QStringLiteral("Stock RF( Valorización Cartera )");
    v.proceso = QStringLiteral("SUSSTKRF");
    v.fechaParametro = QStringLiteral("FECHA_CIER");
    v.erroresTitulo = QStringLiteral("ERRORES EN STOCK RF (SUSESO)");
    return v;
}
}  // namespace

TFrmSusesoStockRf::TFrmSusesoStockRf(QWidget* parent) : MutualForm(values(), parent) {
    custodia = makeCustodyLookups(this, QStringLiteral("Paremetros Clasificacion Custodia"));
    layout()->addWidget(custodia.group);
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Archivo Plano"));
    BtnGenera->setEnabled(false);
    salidas << BtnGenera;
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmSusesoStockRf::BtnGeneraClick);
    BtnExcel = addButton("BtnExcel", QStringLiteral("&Genera Excel"));
    connect(BtnExcel, &QPushButton::clicked, this, &TFrmSusesoStockRf::BtnExcelClick);
    FormShow();
}

QList<QWidget*> TFrmSusesoStockRf::inputs() const {
    return MutualForm::inputs() << custodia.group;
}

bool TFrmSusesoStockRf::runProcess() {
    StockRfInputs in;
    in.cartera = Combo_Cartera->currentText();
    in.consolida = CheckBoxConsolida->isChecked();
    in.fechaCierre = fechaCierre();
    in.custodiable = custodia.Ed_Custodiable->currentText();
    in.excepcion = custodia.Ed_Excepciones->currentText();
    in.noCustodiable = custodia.Ed_NoCustodiable->currentText();
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
    FormProgress progress(*this);
    const StockRfOutcome out = runStockRf(StockRfKind::Suseso, windowTitle(), in, errores, progress);
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("NO");
    if (out.foco == StockRfControl::Cartera)
        Combo_Cartera->setFocus();
    if (out.foco == StockRfControl::FechaCierre)
        EdFecha_Calculo->setFocus();
    return out.fin == StockRfOutcome::Fin::Terminado || out.fin == StockRfOutcome::Fin::Abortado;
}

void TFrmSusesoStockRf::BtnGeneraClick() {
    runOutput([this](TDateTime fecha) {
        try {
            writeSusesoStockRfFile(DirectoryEdit1->text().trimmed(), fecha);
        } catch (const std::exception& e) {
            core::ui().error(windowTitle(), QString::fromLocal8Bit(e.what()));
            return;
        }
        core::ui().information(windowTitle(), QStringLiteral("Archivo Generado"));
    });
}

void TFrmSusesoStockRf::BtnExcelClick() {
    runOutput([this](TDateTime fecha) {
        exportSusesoStockRf(fecha);
        core::ui().information(windowTitle(), QStringLiteral("Archivo Generado"));
    });
}

}  // namespace mutuals_suseso
