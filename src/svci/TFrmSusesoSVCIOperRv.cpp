#include "svci/TFrmSusesoSVCIOperRv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "session/fields/TypedField.h"
#include "svci/SvciOperRv.h"
#include "svci/SvciOperRvDocuments.h"
#include "svci/SvciOutputs.h"

namespace svci {

namespace {

mutual_runs::MutualFormValues operRvValues() {
    mutual_runs::MutualFormValues v;
    v.objectName = QStringLiteral("FrmSusesoSVCIOperRv");
    v.caption = QStringLiteral("Detalle  RV");
    v.proceso = QStringLiteral("SSVCIOPRV");
    v.fechaObjeto = QStringLiteral("EdFecha_Termino");
    v.fechaEtiqueta = QStringLiteral("Fecha Termino :");
    v.fechaParametro = QStringLiteral("FECHATERM");
    v.fechaInicialParametro = QStringLiteral("FECHAINIC");
    v.fechaInicialEtiqueta = QStringLiteral("Fecha Inicio :");
    v.nemotecnicoWidth = 30;
    v.erroresTitulo = QStringLiteral("ERRORES EN OPERACIONES RV (SUSESO)");
    v.valoriza = true;
    return v;
}

}  // namespace

TFrmSusesoSVCIOperRv::TFrmSusesoSVCIOperRv(QWidget* parent) : MutualForm(operRvValues(), parent) {
    EdFecha_Inicio = EdFecha_Inicial;
    EdFecha_Inicio->setObjectName(QStringLiteral("EdFecha_Inicio"));
    EdFecha_Inicio->setEnabled(false);
    EdFecha_Termino = EdFecha_Calculo;
    connect(EdFecha_Termino, &QLineEdit::editingFinished, this, &TFrmSusesoSVCIOperRv::EdFecha_TerminoExit);
    BtnExcel = addButton("BtnExcel", QStringLiteral("Genera Excel"));
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Archivo XML"));
    for (QPushButton* b : {BtnExcel, BtnGenera}) {
        b->setEnabled(false);
        salidas << b;
    }
    connect(BtnExcel, &QPushButton::clicked, this, &TFrmSusesoSVCIOperRv::BtnExcelClick);
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmSusesoSVCIOperRv::BtnGeneraClick);
    FormShow();
}

void TFrmSusesoSVCIOperRv::EdFecha_TerminoExit() {
    const TDateTime termino = fechaCierre();
    if (termino != core::kNullDate)
        EdFecha_Inicio->setText(core::DateToStr(periodStart(termino)));
}

QList<QWidget*> TFrmSusesoSVCIOperRv::inputs() const {
    QList<QWidget*> controles = MutualForm::inputs();
    controles.removeAll(EdFecha_Inicio);  // never typed into
    return controles;
}

bool TFrmSusesoSVCIOperRv::runProcess() {
    OperRvInputs in;
    in.cartera = Combo_Cartera->currentText();
    in.consolida = CheckBoxConsolida->isChecked();
    in.fechaInicio = fechaInicial();
    in.fechaTermino = fechaCierre();
    in.carpeta = DirectoryEdit1->text();
    if (in.fechaInicio == core::kNullDate && in.fechaTermino != core::kNullDate)
        EdFecha_Inicio->setText(core::DateToStr(periodStart(in.fechaTermino)));
    FormProgress progress(*this);
    const OperRvOutcome out = runOperRv(windowTitle(), in, errores, progress);
    if (out.foco == OperRvControl::Cartera)
        Combo_Cartera->setFocus();
    if (out.foco == OperRvControl::FechaTermino)
        EdFecha_Termino->setFocus();
    ProgressBar->setValue(0);
    Lbl_Total->clear();
    // However the step ended, the outputs work on the rows stored for the date.
    return out.fin != OperRvOutcome::Fin::Rechazado;
}

void TFrmSusesoSVCIOperRv::BtnExcelClick() {
    runOutput([this](TDateTime fecha) { exportFromWindow(*this, fecha, exportOperRv); });
}

void TFrmSusesoSVCIOperRv::BtnGeneraClick() {
    runOutput([this](TDateTime fecha) { sendFromWindow(*this, operRvDataSet(), fecha); });
}

}  // namespace svci
