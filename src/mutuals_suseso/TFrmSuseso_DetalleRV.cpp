#include "mutuals_suseso/TFrmSuseso_DetalleRV.h"

#include <QLineEdit>
#include <QPushButton>

#include "mutuals_suseso/DetalleRvRun.h"
#include "mutuals_suseso/SusesoStockRfFile.h"

namespace mutuals_suseso {

namespace {

MutualFormValues detalleRvValues() {
    MutualFormValues v;
    v.objectName = QStringLiteral("FrmSuseso_DetalleRV");
    v.caption = QStringLiteral("Operaciones  Renta Variable");
    v.proceso = QStringLiteral("SUSDETRV");
    v.fechaParametro = QStringLiteral("FECHA_FIN");
    v.fechaObjeto = QStringLiteral("EdFecha_Final");
    v.fechaEtiqueta = QStringLiteral("Fecha Final  :");
    v.fechaInicialParametro = QStringLiteral("FECHA_INI");
    v.fechaInicialEtiqueta = QStringLiteral("Fecha Inicial :");
    v.nemotecnicoWidth = 30;
    v.erroresTitulo = QStringLiteral("ERRORES EN OPERACIONES RV (SUSESO)");
    v.valoriza = true;
    return v;
}

}  // namespace

TFrmSuseso_DetalleRV::TFrmSuseso_DetalleRV(QWidget* parent)
    : MutualPeriodForm(detalleRvValues(), runDetalleRv, parent) {
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Archivo Plano"));
    BtnExcel = addButton("BtnExcel", QStringLiteral("Genera Excel"));
    for (QPushButton* b : {BtnGenera, BtnExcel}) {
        b->setEnabled(false);
        salidas << b;
    }
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmSuseso_DetalleRV::BtnGeneraClick);
    connect(BtnExcel, &QPushButton::clicked, this, &TFrmSuseso_DetalleRV::BtnExcelClick);
    FormShow();
}

void TFrmSuseso_DetalleRV::BtnGeneraClick() {
    runOutput([this](TDateTime fecha) {
        generaArchivoSuseso(SusesoStock::DetalleRentaVariable, windowTitle(),
                            DirectoryEdit1->text().trimmed(), fecha);
    });
}

void TFrmSuseso_DetalleRV::BtnExcelClick() {
    runOutput([this](TDateTime fecha) {
        generaExcelSuseso(SusesoStock::DetalleRentaVariable, windowTitle(), fecha);
    });
}

}  // namespace mutuals_suseso
