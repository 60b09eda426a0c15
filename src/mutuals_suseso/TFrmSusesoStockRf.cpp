#include "mutuals_suseso/TFrmSusesoStockRf.h"

#include <QLineEdit>
#include <QPushButton>

#include "mutuals_suseso/StockRvRun.h"

namespace mutuals_suseso {

SusesoStockForm::SusesoStockForm(SusesoStock stock, const mutual_runs::MutualFormValues& values,
                                 QWidget* parent)
    : mutual_runs::StockRfForm(mutual_runs::StockRfKind::Suseso, values,
                               QStringLiteral("Paremetros Clasificacion Custodia"), parent),
      SusesoFileButtons(*this, stock, [this](const auto& work) { runOutput(work); }) {
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Archivo Plano"));
    BtnGenera->setEnabled(false);
    salidas << BtnGenera;
    BtnExcel = addButton("BtnExcel", QStringLiteral("&Genera Excel"));
    connectButtons();
    FormShow();
}

TFrmSusesoStockRf::TFrmSusesoStockRf(QWidget* parent)
    : SusesoStockForm(SusesoStock::RentaFija,
                      mutual_runs::stockRfFormValues(QStringLiteral("FrmSusesoStockRf"),
                                                     QStringLiteral("Stock RF( Valorización Cartera )")),
                      parent) {}

namespace {

mutual_runs::MutualFormValues stockRvValues() {
    mutual_runs::MutualFormValues v = mutual_runs::stockRfFormValues(
        QStringLiteral("FrmSusesoStockRV"), QStringLiteral("Stock RV( Valorización Cartera )"));
    v.erroresTitulo = QStringLiteral("Errores en Archivo SUSESO Stock RV");
    v.valoriza = true;
    return v;
}

}  // namespace

TFrmSusesoStockRV::TFrmSusesoStockRV(QWidget* parent)
    : SusesoStockForm(SusesoStock::RentaVariable, stockRvValues(), parent) {}

mutual_runs::StockRfOutcome TFrmSusesoStockRV::runStock(const mutual_runs::StockRfInputs& in,
                                                        core::Progress& progress) {
    return runStockRv(windowTitle(), in, errores, progress);
}

}  // namespace mutuals_suseso
