#include "svci/TFrmSVCIStockRf.h"

#include <QLineEdit>
#include <QPushButton>

#include "svci/SvciOutputs.h"
#include "svci/SvciStockRf.h"

namespace svci {

TFrmSVCIStockRf::TFrmSVCIStockRf(QWidget* parent)
    : StockRfForm(
          mutual_runs::StockRfKind::Svci,
          mutual_runs::stockRfFormValues(QStringLiteral("FrmSVCIStockRf"),
                                         QStringLiteral("Stock RF (Valorización Cartera) SVCI (Nac)")),
          QStringLiteral("Parametros Clasificacion Custodia"), parent) {
    BtnExcel = addButton("BtnExcel", QStringLiteral("&Genera Excel"));
    BtnExcel->setEnabled(false);
    salidas << BtnExcel;
    connect(BtnExcel, &QPushButton::clicked, this, &TFrmSVCIStockRf::BtnExcelClick);
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Archivo XML"));
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmSVCIStockRf::BtnGeneraClick);
    FormShow();
}

void TFrmSVCIStockRf::BtnExcelClick() {
    runOutput([this](TDateTime fecha) { exportFromWindow(*this, fecha, exportStockRf); });
}

void TFrmSVCIStockRf::BtnGeneraClick() {
    runOutput([this](TDateTime fecha) { sendFromWindow(*this, stockRfDataSet(), fecha); });
}

}  // namespace svci
