// unity-build: separate (its file-local names repeat those of a file beside it)
#include "svci/TFrmSusesoSVCIStockRvInt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "mutual_runs/StockRfForm.h"
#include "svci/SvciOutputs.h"
#include "svci/SvciStockRvInt.h"

namespace svci {

namespace {

mutual_runs::MutualFormValues values() {
    mutual_runs::MutualFormValues v;
    v.objectName = QStringLiteral("FrmSusesoSVCIStockRvInt");
    v.caption = QStringLiteral("Stock RV Internacional");
    v.proceso = QStringLiteral("SUSVCISI");
    v.fechaParametro = QStringLiteral("FECHA_CIER");
    v.recuerdaCartera = false;
    v.erroresTitulo = QStringLiteral("ERRORES EN STOCK RV INTERNACIONAL (SUSESO)");
    v.valoriza = true;
    return v;
}

}  // namespace

TFrmSusesoSVCIStockRvInt::TFrmSusesoSVCIStockRvInt(QWidget* parent) : MutualForm(values(), parent) {
    BtnExcel = addButton("BtnExcel", QStringLiteral("Genera Excel"));
    Btn_GeneraXML = addButton("Btn_GeneraXML", QStringLiteral("&Archivo XML"));
    for (QPushButton* b : {BtnExcel, Btn_GeneraXML}) {
        b->setEnabled(false);
        salidas << b;
    }
    connect(BtnExcel, &QPushButton::clicked, this, &TFrmSusesoSVCIStockRvInt::BtnExcelClick);
    connect(Btn_GeneraXML, &QPushButton::clicked, this, &TFrmSusesoSVCIStockRvInt::Btn_GeneraXMLClick);
    FormShow();
}

bool TFrmSusesoSVCIStockRvInt::runProcess() {
    mutual_runs::StockRfInputs in;
    in.cartera = Combo_Cartera->currentText();
    in.consolida = CheckBoxConsolida->isChecked();
    in.fechaCierre = fechaCierre();
    in.carpeta = DirectoryEdit1->text();
    FormProgress progress(*this);
    return mutual_runs::stockRunWentThrough(*this, runStockRvInt(windowTitle(), in, errores, progress));
}

void TFrmSusesoSVCIStockRvInt::BtnExcelClick() {
    runOutput([this](TDateTime fecha) { exportFromWindow(*this, fecha, exportStockRvInt); });
}

void TFrmSusesoSVCIStockRvInt::Btn_GeneraXMLClick() {
    runOutput([this](TDateTime fecha) { sendFromWindow(*this, stockRvIntDataSet(), fecha); });
}

}  // namespace svci
