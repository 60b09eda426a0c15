#include "svci/TFrmSVCIStockRf_Int.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "session/DM_Global_Var.h"
#include "svci/SvciOutputs.h"
#include "svci/SvciStockRfInt.h"

namespace svci {

TFrmSVCIStockRf_Int::TFrmSVCIStockRf_Int(QWidget* parent)
    : StockRfForm(
          mutuals_suseso::StockRfKind::Svci,
          [] {
              mutuals_suseso::MutualFormValues v = mutuals_suseso::stockRfFormValues(
                  QStringLiteral("FrmSVCIStockRf_Int"),
                  QStringLiteral("Stock RF (Valorización Cartera) SVCI (Int)"));
              v.valoriza = true;
              return v;
          }(),
          QStringLiteral("Parametros Clasificacion Custodia"), parent) {
    BtnExcel = addButton("BtnExcel", QStringLiteral("&Genera Excel"));
    BtnExcel->setEnabled(false);
    salidas << BtnExcel;
    connect(BtnExcel, &QPushButton::clicked, this, &TFrmSVCIStockRf_Int::BtnExcelClick);
    // Usable from the start: it sends the rows of an earlier calculation.
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Archivo XML"));
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmSVCIStockRf_Int::BtnGeneraClick);
    FormShow();
}

bool TFrmSVCIStockRf_Int::runProcess() {
    mutuals_suseso::StockRfInputs in;
    in.cartera = Combo_Cartera->currentText();
    in.consolida = CheckBoxConsolida->isChecked();
    in.fechaCierre = fechaCierre();
    in.custodiable = custodia.Ed_Custodiable->currentText();
    in.excepcion = custodia.Ed_Excepciones->currentText();
    in.noCustodiable = custodia.Ed_NoCustodiable->currentText();
    FormProgress progress(*this);
    const mutuals_suseso::StockRfOutcome out = runStockRfInt(windowTitle(), in, errores, progress);
    if (out.foco == mutuals_suseso::StockRfControl::Cartera)
        Combo_Cartera->setFocus();
    if (out.foco == mutuals_suseso::StockRfControl::FechaCierre)
        EdFecha_Calculo->setFocus();
    using Fin = mutuals_suseso::StockRfOutcome::Fin;
    return out.fin == Fin::Terminado || out.fin == Fin::Abortado;
}

void TFrmSVCIStockRf_Int::BtnExcelClick() {
    runOutput([this](TDateTime fecha) { exportFromWindow(*this, fecha, exportStockRfInt); });
}

void TFrmSVCIStockRf_Int::BtnGeneraClick() {
    runOutput([this](TDateTime fecha) { sendFromWindow(*this, stockRfIntDataSet(), fecha); });
}

}  // namespace svci
