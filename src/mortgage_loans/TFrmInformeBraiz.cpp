#include "mortgage_loans/TFrmInformeBraiz.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/db/DbError.h"
#include "mortgage_loans/Controls.h"
#include "mortgage_loans/LoanExports.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/fields/TypedField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"

namespace mortgage_loans {

TFrmInformeBraiz::TFrmInformeBraiz(QWidget* parent)
    : PortfolioDateWindow(QStringLiteral("Informe Datos Anexos MH"), QStringLiteral("FrmInformeBraiz"), parent) {}

void TFrmInformeBraiz::print() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    TDateTime fecha = 0;
    if (!readInputs(fecha)) return;
    reports::runShowingFailure(windowTitle(), [&] {
        core::MemTable rows;
        annexList(fecha, consolida(), cartera(), rows);
        reports::FieldDisplay display;
        display.setLabel(QStringLiteral("descripcion"), QStringLiteral("Comuna"));
        display.setLabel(QStringLiteral("Folio"), QStringLiteral("Numero"));
        display.setLabel(QStringLiteral("Folja"), QStringLiteral("Foja"));
        RPreview().Genera_Excel_Table(rows, windowTitle(), display);
    });
}

TFrm_Excel_MH::TFrm_Excel_MH(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_Excel_MH"));
    setWindowTitle(QStringLiteral("Excel Maestro M.H."));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    ed_fecha_proceso = session::fields::dateField(this, QStringLiteral("ed_fecha_proceso"), QStringLiteral("Fecha Informe"));
    form->addRow(QStringLiteral("Fecha Informe "), ed_fecha_proceso);
    layout->addLayout(form);
    auto* bar = new QHBoxLayout;
    BTN_Excel = button(this, bar, "BTN_Excel", QStringLiteral("Genera Excel"));
    auto* salir = button(this, bar, "BTN_Salir", QStringLiteral("Salir"));
    layout->addLayout(bar);
    connect(BTN_Excel, &QPushButton::clicked, this, &TFrm_Excel_MH::generate);
    // "Salir" hides the dialog without a close: not while its export runs.
    connect(salir, &QPushButton::clicked, this, [this] {
        if (!session::RunningForm::refuseWhileRunning(this))
            reject();
    });
}

void TFrm_Excel_MH::generate() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    if (session::fields::isBlank(ed_fecha_proceso)) {
        session::reg::refuse(windowTitle(), QStringLiteral("Seleccione Fecha Informe"), ed_fecha_proceso);
        return;
    }
    if (!session::fields::checkFields(this, windowTitle())) return;
    const TDateTime fecha = session::reg::fieldDate(ed_fecha_proceso);
    reports::runShowingFailure(windowTitle(), [&] {
        core::MemTable rows;
        masterList(fecha, rows);
        RPreview().Genera_Excel_Table(rows, QStringLiteral("MAESTRO DE MUTUOS HIPOTECARIOS al : ") + core::DateToStr(fecha));
    });
}

}  // namespace mortgage_loans
