#include "svci/TFrmDescriptorRf.h"

#include <QLineEdit>
#include <QPushButton>

#include "svci/SvciDescriptorRf.h"
#include "svci/SvciOutputs.h"

namespace svci {

namespace {

mutual_runs::MutualFormValues descriptorRfValues() {
    mutual_runs::MutualFormValues v = mutual_runs::stockRfFormValues(QStringLiteral("FrmDescriptorRf"),
                                                                     QStringLiteral("Descriptores SVCI "));
    v.erroresTitulo = QStringLiteral("ERRORES EN DESCRIPTORES R.F.");
    v.valoriza = true;
    return v;
}

}  // namespace

TFrmDescriptorRf::TFrmDescriptorRf(QWidget* parent)
    : StockRfForm(mutual_runs::StockRfKind::Svci, descriptorRfValues(),
                  QStringLiteral("Parametros Clasificacion Custodia"), parent) {
    BtnExcel = addButton("BtnExcel", QStringLiteral("&Genera Excel"));
    connect(BtnExcel, &QPushButton::clicked, this, &TFrmDescriptorRf::BtnExcelClick);
    // Sends only what a calculation of this window selected.
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Archivo XML"));
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmDescriptorRf::BtnGeneraClick);
    for (QPushButton* b : {BtnExcel, BtnGenera}) {
        b->setEnabled(false);
        salidas << b;
    }
    FormShow();
}

mutual_runs::StockRfOutcome TFrmDescriptorRf::runStock(const mutual_runs::StockRfInputs& in,
                                                       core::Progress& progress) {
    return runDescriptorRf(windowTitle(), in, errores, progress);
}

void TFrmDescriptorRf::BtnExcelClick() {
    runOutput([this](TDateTime fecha) { exportFromWindow(*this, fecha, exportDescriptorRf, false); });
}

void TFrmDescriptorRf::BtnGeneraClick() {
    runOutput([this](TDateTime fecha) { sendFromWindow(*this, descriptorRfDataSet(), fecha); });
}

}  // namespace svci
