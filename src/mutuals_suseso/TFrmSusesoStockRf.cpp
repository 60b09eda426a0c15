#include "mutuals_suseso/TFrmSusesoStockRf.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/Ui.h"
#include "mutuals_suseso/SusesoStockRfFile.h"
#include "session/common/GeneralRoutines.h"

namespace mutuals_suseso {

TFrmSusesoStockRf::TFrmSusesoStockRf(QWidget* parent)
    : StockRfForm(StockRfKind::Suseso,
                  stockRfFormValues(QStringLiteral("FrmSusesoStockRf"),
                                    QStringLiteral("Stock RF( Valorización Cartera )")),
                  QStringLiteral("Paremetros Clasificacion Custodia"), parent) {
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Archivo Plano"));
    BtnGenera->setEnabled(false);
    salidas << BtnGenera;
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmSusesoStockRf::BtnGeneraClick);
    BtnExcel = addButton("BtnExcel", QStringLiteral("&Genera Excel"));
    connect(BtnExcel, &QPushButton::clicked, this, &TFrmSusesoStockRf::BtnExcelClick);
    FormShow();
}

void TFrmSusesoStockRf::BtnGeneraClick() {
    runOutput([this](TDateTime fecha) {
        try {
            writeSusesoStockRfFile(DirectoryEdit1->text().trimmed(), fecha);
        } catch (const TextFileError& e) {
            core::ui().error(windowTitle(), e.message());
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
