#include "mutuals_suseso/TFrmSuseso_DetalleRF.h"

#include <QLineEdit>
#include <QPushButton>

#include "mutuals_suseso/DetalleRfRun.h"
#include "mutuals_suseso/SusesoStockRfFile.h"

namespace mutuals_suseso {

namespace {

MutualFormValues detalleRfValues() {
    MutualFormValues v;
    v.objectName = QStringLiteral("FrmSuseso_DetalleRF");
    v.caption = QStringLiteral("Detalle RF( Vctos y Ventas )");
    v.proceso = QStringLiteral("SUSDETRF");
    v.fechaParametro = QStringLiteral("FECHA_FIN");
    v.fechaObjeto = QStringLiteral("EdFecha_Final");
    v.fechaEtiqueta = QStringLiteral("Fecha Final  :");
    v.fechaInicialParametro = QStringLiteral("FECHA_INI");
    v.fechaInicialEtiqueta = QStringLiteral("Fecha Inicial :");
    v.nemotecnicoWidth = 30;
    v.erroresTitulo = QStringLiteral("Errores en Detalle RF (SUSESO)");
    v.valoriza = true;
    return v;
}

}  // namespace

TFrmSuseso_DetalleRF::TFrmSuseso_DetalleRF(QWidget* parent)
    : MutualPeriodForm(detalleRfValues(), runDetalleRf, parent) {
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Archivo Plano"));
    BtnExcel = addButton("BtnExcel", QStringLiteral("Genera Excel"));
    for (QPushButton* b : {BtnGenera, BtnExcel}) {
        b->setEnabled(false);
        salidas << b;
    }
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmSuseso_DetalleRF::BtnGeneraClick);
    connect(BtnExcel, &QPushButton::clicked, this, &TFrmSuseso_DetalleRF::BtnExcelClick);
    FormShow();
}

void TFrmSuseso_DetalleRF::BtnGeneraClick() {
    runOutput([this](TDateTime fecha) {
        generaArchivoSuseso(SusesoStock::DetalleRentaFija, windowTitle(), DirectoryEdit1->text().trimmed(),
                            fecha);
    });
}

void TFrmSuseso_DetalleRF::BtnExcelClick() {
    runOutput(
        [this](TDateTime fecha) { generaExcelSuseso(SusesoStock::DetalleRentaFija, windowTitle(), fecha); });
}

}  // namespace mutuals_suseso
