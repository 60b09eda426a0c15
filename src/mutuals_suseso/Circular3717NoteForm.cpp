#include "mutuals_suseso/Circular3717NoteForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "mutuals_suseso/Circular3717Reports.h"
#include "reports/errors/TReport_ErroresValStock.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/fields/TypedField.h"
#include "session/shell/RunningForm.h"

namespace mutuals_suseso {

mutual_runs::MutualFormValues nota3717FormValues(const QString& objectName, const QString& caption,
                                                 const QString& proceso) {
    mutual_runs::MutualFormValues v;
    v.objectName = objectName;
    v.caption = caption;
    v.proceso = proceso;
    v.fechaParametro = QStringLiteral("FECHACIERR");
    v.fechaObjeto = QStringLiteral("EdFecha_Cierre");
    v.fechaEtiqueta = QStringLiteral("Fecha Cierre :");
    v.fechaInicialParametro = QStringLiteral("FECHCIEANT");
    v.fechaInicialEtiqueta = QStringLiteral("Fecha Cierre Anterior :");
    v.consolidaObjeto = QStringLiteral("CheckBoxCarteras");
    v.consolidaTexto = QStringLiteral("Consolidación");
    v.carpeta = false;
    v.recuerdaCartera = false;
    return v;
}

Circular3717NoteForm::Circular3717NoteForm(const QString& nota, const mutual_runs::MutualFormValues& values,
                                           const QString& tituloExcel, QWidget* parent)
    : mutual_runs::MutualForm(values, parent), nota_(nota), tituloExcel_(tituloExcel) {
    T_Errores.copyStructureFrom(DM_Circular3717.T_Errores);
    EdFecha_Cierre = EdFecha_Calculo;
    EdFecha_Cierre_Ant = EdFecha_Inicial;
    EdFecha_Cierre_Ant->setObjectName(QStringLiteral("EdFecha_Cierre_Ant"));
    EdFecha_Cierre_Ant->setEnabled(false);
    connect(EdFecha_Cierre, &QLineEdit::editingFinished, this, &Circular3717NoteForm::EdFecha_CierreExit);
    BTN_Informe = addButton("BTN_Informe", QStringLiteral("&Informe"));
    connect(BTN_Informe, &QPushButton::clicked, this, [this] { BTN_InformeClick(); });
    BTN_Detalle = addButton("BTN_Detalle", QStringLiteral("&Detalle"));
    connect(BTN_Detalle, &QPushButton::clicked, this, [this] { BTN_DetalleClick(); });
    BTN_Excel = addButton("BTN_Excel", QStringLiteral("&Detalle"));
    BTN_Excel->setToolTip(QStringLiteral("Excel"));
    connect(BTN_Excel, &QPushButton::clicked, this, &Circular3717NoteForm::BTN_ExcelClick);
    FormShow();
}

void Circular3717NoteForm::EdFecha_CierreExit() {
    const TDateTime cierre = fechaCierre();
    if (cierre != core::kNullDate)
        EdFecha_Cierre_Ant->setText(
            core::ToQDate(inicioPeriodo(cierre)).toString(QStringLiteral("dd/MM/yyyy")));
}

TDateTime Circular3717NoteForm::fechaAnterior() const {
    return fechaInicial();
}

bool Circular3717NoteForm::checks(bool guarda) {
    // The previous closing follows the closing date typed.
    EdFecha_CierreExit();
    return noteChecks(guarda);
}

mutual_runs::ConsolidatedLists Circular3717NoteForm::listas() const {
    return mutual_runs::consolidatedLists(CheckBoxConsolida->isChecked(), Combo_Cartera->currentText());
}

bool Circular3717NoteForm::runProcess() {
    if (!checks(true))
        return false;
    FormProgress progress(*this);
    TDM_Circular3717::Fin fin = TDM_Circular3717::Fin::Abortado;
    try {
        fin = DM_Circular3717.Genera_Notas(nota_, CheckBoxConsolida->isChecked(),
                                           Combo_Cartera->currentText(), fechaCierre(), progress);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        T_Errores.clear();
        return false;
    }
    T_Errores.copyFrom(DM_Circular3717.T_Errores);
    if (fin == TDM_Circular3717::Fin::Abortado) {
        core::ui().warning(windowTitle(), QStringLiteral("Proceso Abortado ..."));
        return false;
    }
    if (T_Errores.isEmpty())
        afterRun();
    return true;
}

void Circular3717NoteForm::BTN_ErroresClick() {
    TReport_ErroresValStock report;
    report.Lbl_Titulo = QStringLiteral("ERRORES EN PROCESO DE VALUACION");
    report.frxReport1.name = QStringLiteral("Errores Proceso de Valorización");
    report.appendErrors(T_Errores);
    try {
        report.preview(this);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

void Circular3717NoteForm::BTN_ExcelClick() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    if (!checks(false))
        return;
    reports::runShowingFailure(windowTitle(),
                               [this] { exportNota3717(nota_, listas(), fechaCierre(), tituloExcel_); });
}

TFrmNota73137CostoAmorizado::TFrmNota73137CostoAmorizado(QWidget* parent)
    : Circular3717NoteForm(QStringLiteral("7"),
                           nota3717FormValues(QStringLiteral("FrmNota73137CostoAmorizado"),
                                              QStringLiteral("Nota 7 Activos Financieros a Costo Amortizado"),
                                              QStringLiteral("NOTA8")),
                           QStringLiteral("Detalle Activos Financieros a Costo Amortizado"), parent) {}

void TFrmNota73137CostoAmorizado::BTN_InformeClick() {
    if (!checks(true))
        return;
    showReport([this] {
        return nota7ResumenReport(nota7Resumen(listas(), fechaCierre(), fechaAnterior()), fechaCierre(),
                                  fechaAnterior());
    });
}

void TFrmNota73137CostoAmorizado::BTN_DetalleClick() {
    if (!checks(true))
        return;
    showReport([this] { return nota7DetalleReport(nota7Detalle(listas(), fechaCierre())); });
}

TFrmNota83137ValorRazonable::TFrmNota83137ValorRazonable(QWidget* parent)
    : Circular3717NoteForm(QStringLiteral("8"),
                           nota3717FormValues(QStringLiteral("FrmNota83137ValorRazonable"),
                                              QStringLiteral("Nota 8 Activos Financieros a Valor Razonable"),
                                              QStringLiteral("NOTA9")),
                           QStringLiteral("Detalle Activos Financieros a Valor Razonable"), parent) {
    connect(EdFecha_Cierre, &QLineEdit::textChanged, this, &Circular3717NoteForm::EdFecha_CierreExit);
}

bool TFrmNota83137ValorRazonable::llenar_tabla() {
    if (!checks(true))
        return false;
    try {
        T_InformeNota9Det = nota8Detalle(listas(), fechaCierre(), fechaAnterior());
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return false;
    }
    return true;
}

void TFrmNota83137ValorRazonable::afterRun() {
    llenar_tabla();
}

void TFrmNota83137ValorRazonable::BTN_InformeClick() {
    if (T_InformeNota9Det.isEmpty() && !llenar_tabla())
        return;
    if (!checks(true))
        return;
    showReport([this] { return nota8ResumenReport(T_InformeNota9Det, fechaCierre(), fechaAnterior()); });
}

void TFrmNota83137ValorRazonable::BTN_DetalleClick() {
    if (T_InformeNota9Det.isEmpty() && !llenar_tabla())
        return;
    showReport([this] { return nota8DetalleReport(T_InformeNota9Det, fechaCierre()); });
}

}  // namespace mutuals_suseso
