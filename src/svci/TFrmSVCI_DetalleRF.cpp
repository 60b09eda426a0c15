#include "svci/TFrmSVCI_DetalleRF.h"

#include <QLineEdit>
#include <QPushButton>

#include "mutual_runs/MutualPeriodForm.h"
#include "svci/SvciDetalleRf.h"
#include "svci/SvciDetalleRfDocuments.h"
#include "svci/SvciOutputs.h"

namespace svci {

namespace {

mutual_runs::MutualFormValues detalleRfSvciValues() {
    mutual_runs::MutualFormValues v = mutual_runs::susesoDetalleValues(
        QStringLiteral("FrmSVCI_DetalleRF"), QStringLiteral("Detalle RF (Vctos y Ventas) SVCI"),
        QStringLiteral("SUSDETRF"), QStringLiteral("Errores en Detalle RF (SUSESO)"));
    v.fechaEtiqueta = QStringLiteral("Fecha Final :");
    v.fechaInicialEtiqueta = QStringLiteral("Fecha Inicial :");
    return v;
}

}  // namespace

TFrmSVCI_DetalleRF::TFrmSVCI_DetalleRF(QWidget* parent)
    : MutualPeriodForm(detalleRfSvciValues(), runDetalleRfSvci, parent) {
    BtnExcel = addButton("BtnExcel", QStringLiteral("Genera Excel"));
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Archivo XML"));
    for (QPushButton* b : {BtnExcel, BtnGenera}) {
        b->setEnabled(false);
        salidas << b;
    }
    connect(BtnExcel, &QPushButton::clicked, this, &TFrmSVCI_DetalleRF::BtnExcelClick);
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmSVCI_DetalleRF::BtnGeneraClick);
    FormShow();
}

void TFrmSVCI_DetalleRF::BtnExcelClick() {
    runOutput([this](TDateTime fecha) { exportFromWindow(*this, fecha, exportDetalleRfSvci); });
}

void TFrmSVCI_DetalleRF::BtnGeneraClick() {
    runOutput([this](TDateTime fecha) { sendFromWindow(*this, detalleRfSvciDataSet(), fecha); });
}

}  // namespace svci
