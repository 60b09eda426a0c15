#include "svci/TFrmSusesoSVCIStockRv.h"

#include <QLineEdit>
#include <QPushButton>

#include "svci/SvciOutputs.h"
#include "svci/SvciStockRv.h"

namespace svci {

namespace {

mutual_runs::MutualFormValues values() {
    mutual_runs::MutualFormValues v;
    v.objectName = QStringLiteral("FrmSusesoSVCIStockRv");
    v.caption = QStringLiteral("Stock RV Nacional");
    v.proceso = QStringLiteral("SUSVCIST");
    v.fechaParametro = QStringLiteral("FECHA_CIER");
    v.erroresTitulo = QStringLiteral("ERRORES EN STOCK RV (SUSESO)");
    v.valoriza = true;
    return v;
}

}  // namespace

TFrmSusesoSVCIStockRv::TFrmSusesoSVCIStockRv(QWidget* parent)
    : StockRfForm(mutual_runs::StockRfKind::Svci, values(),
                  QStringLiteral("Parámetros Clasificación Custodia"), parent) {
    BtnExcel = addButton("BtnExcel", QStringLiteral("Genera Excel"));
    Btn_GeneraXML = addButton("Btn_GeneraXML", QStringLiteral("&Archivo XML"));
    for (QPushButton* b : {BtnExcel, Btn_GeneraXML}) {
        b->setEnabled(false);
        salidas << b;
    }
    connect(BtnExcel, &QPushButton::clicked, this, &TFrmSusesoSVCIStockRv::BtnExcelClick);
    connect(Btn_GeneraXML, &QPushButton::clicked, this, &TFrmSusesoSVCIStockRv::Btn_GeneraXMLClick);
    FormShow();
}

mutual_runs::StockRfOutcome TFrmSusesoSVCIStockRv::runStock(const mutual_runs::StockRfInputs& in,
                                                            core::Progress& progress) {
    return runStockRv(windowTitle(), in, errores, progress);
}

void TFrmSusesoSVCIStockRv::BtnExcelClick() {
    runOutput([this](TDateTime fecha) { exportFromWindow(*this, fecha, exportStockRv); });
}

void TFrmSusesoSVCIStockRv::Btn_GeneraXMLClick() {
    runOutput([this](TDateTime fecha) { sendFromWindow(*this, stockRvDataSet(), fecha); });
}

}  // namespace svci
