#include "svci/TFrmSVCIStockRf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include "core/Ui.h"
#include "svci/SvciService.h"
#include "svci/SvciStockRf.h"

namespace svci {

TFrmSVCIStockRf::TFrmSVCIStockRf(QWidget* parent)
    : StockRfForm(
          mutuals_suseso::StockRfKind::Svci,
          mutuals_suseso::stockRfFormValues(QStringLiteral("FrmSVCIStockRf"),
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
        in.segundos = serviceTimeout();
        sendDocuments(stockRfDataSet(), in);
    });
}

}  // namespace svci
