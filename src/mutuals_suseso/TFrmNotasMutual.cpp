#include "mutuals_suseso/TFrmNotasMutual.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/db/DbError.h"
#include "mutuals_suseso/Circular3717NoteForm.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/shell/RunningForm.h"

namespace mutuals_suseso {

namespace {

// The note shares its process code, and so its dates, with the Circular 3717 note beside it.
mutual_runs::MutualFormValues notaMutualValues(NotaMutual nota) {
    return nota == NotaMutual::Nota8
               ? nota3717FormValues(QStringLiteral("FrmNota8CostoAmorizado"),
                                    QStringLiteral("Nota 8 Activos Financieros a Costo Amortizado"),
                                    QStringLiteral("NOTA8"))
               : nota3717FormValues(QStringLiteral("FrmNota9ValorRazonable"),
                                    QStringLiteral("Nota 9 Activos Financieros a Valor Razonable"),
                                    QStringLiteral("NOTA9"));
}

}  // namespace

MutualNoteForm::MutualNoteForm(NotaMutual nota, QWidget* parent)
    : mutual_runs::MutualForm(notaMutualValues(nota), parent), nota_(nota) {
    EdFecha_Cierre = EdFecha_Calculo;
    EdFecha_Cierre_Ant = EdFecha_Inicial;
    EdFecha_Cierre_Ant->setObjectName(QStringLiteral("EdFecha_Cierre_Ant"));
    BTN_Calculo->hide();
    BTN_Errores->hide();
    BTN_Informe = addButton("BTN_Informe", QStringLiteral("&Informe"));
    connect(BTN_Informe, &QPushButton::clicked, this, &MutualNoteForm::BTN_InformeClick);
    BTN_Detalle = addButton("BTN_Detalle", QStringLiteral("&Detalle"));
    connect(BTN_Detalle, &QPushButton::clicked, this, &MutualNoteForm::BTN_DetalleClick);
    if (nota == NotaMutual::Nota8) {
        BTN_Excel = addButton("BTN_Excel", QStringLiteral("&Detalle"));
        BTN_Excel->setToolTip(QStringLiteral("Excel"));
        connect(BTN_Excel, &QPushButton::clicked, this, &MutualNoteForm::BTN_ExcelClick);
    }
    FormShow();
}

mutual_runs::ConsolidatedLists MutualNoteForm::listas() const {
    return mutual_runs::consolidatedLists(CheckBoxConsolida->isChecked(), Combo_Cartera->currentText());
}

void MutualNoteForm::BTN_InformeClick() {
    if (!noteChecks(true))
        return;
    showReport([this] {
        return notaMutualResumenReport(nota_,
                                       notaMutualResumen(nota_, listas(), fechaCierre(), fechaInicial()),
                                       EdFecha_Cierre->text(), EdFecha_Cierre_Ant->text());
    });
}

void MutualNoteForm::BTN_DetalleClick() {
    if (!noteChecks(true))
        return;
    showReport([this] {
        return notaMutualDetalleReport(nota_,
                                       notaMutualDetalle(nota_, listas(), fechaCierre(), fechaInicial()));
    });
}

void MutualNoteForm::BTN_ExcelClick() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    if (!noteChecks(false))
        return;
    reports::runShowingFailure(windowTitle(),
                               [this] { exportNotaMutual8(listas(), fechaCierre(), fechaInicial()); });
}

}  // namespace mutuals_suseso
