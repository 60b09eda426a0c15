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
          mutual_runs::StockRfKind::Svci,
          [] {
              mutual_runs::MutualFormValues v = mutual_runs::stockRfFormValues(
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
    FormProgress progress(*this);
    return mutual_runs::stockRunWentThrough(*this,
                                            runStockRfInt(windowTitle(), stockInputs(), errores, progress));
}

void TFrmSVCIStockRf_Int::BtnExcelClick() {
    runOutput([this](TDateTime fecha) { exportFromWindow(*this, fecha, exportStockRfInt); });
}

void TFrmSVCIStockRf_Int::BtnGeneraClick() {
    runOutput([this](TDateTime fecha) { sendFromWindow(*this, stockRfIntDataSet(), fecha); });
}

}  // namespace svci
