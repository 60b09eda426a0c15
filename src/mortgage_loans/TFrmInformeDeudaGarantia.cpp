#include "mortgage_loans/TFrmInformeDeudaGarantia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/db/DbError.h"
#include "mortgage_loans/Controls.h"
#include "mortgage_loans/DebtGuaranteeReport.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace mortgage_loans {

TFrmInformeDeudaGarantia::TFrmInformeDeudaGarantia(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmInformeDeudaGarantia"));
    setWindowTitle(QStringLiteral("Informe Relacion Deuda Garantia"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Combo_Cartera = session::reg::lookupField(this, QStringLiteral("Combo_Cartera"), QStringLiteral("Cartera"),
                                              QStringLiteral("Carteras"));
    Combo_Cartera->lineEdit()->setMaxLength(10);
    CheckBoxConsolida = new QCheckBox(QStringLiteral("Consolida"), this);
    CheckBoxConsolida->setObjectName(QStringLiteral("CheckBoxConsolida"));
    auto* cartera = new QHBoxLayout;
    cartera->addWidget(Combo_Cartera);
    cartera->addWidget(CheckBoxConsolida);
    form->addRow(QStringLiteral("Cartera :"), cartera);
    Fecha_Proceso = session::fields::dateField(this, QStringLiteral("Fecha_Proceso"), QStringLiteral("Fecha Proceso"));
    form->addRow(QStringLiteral("Fecha Proceso :"), Fecha_Proceso);
    layout->addLayout(form);
    auto* bar = new QHBoxLayout;
    bar->addStretch();
    BtnGenera = button(this, bar, "BtnGenera", QStringLiteral("Imprime"), QStringLiteral("Generación de Archivo de Texto"));
    auto* cerrar = button(this, bar, "Btn_Cerrar", QStringLiteral("Cerrar"));
    layout->addLayout(bar);
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmInformeDeudaGarantia::print);
    connect(cerrar, &QPushButton::clicked, this, &QWidget::close);
    connect(CheckBoxConsolida, &QCheckBox::toggled, this,
            [this] { FrmConsolidaEmp::ConsolidaClick(CheckBoxConsolida, Combo_Cartera); });
    try {
        QList<session::CompanyPortfolio> pairs;
        QStringList carteras;
        if (session::consolidationPairs(DM_Variables_Menu().sperfil_usuario, DM_Variables_Menu().sEmpresa_Usuario, pairs)) {
            for (const session::CompanyPortfolio& pair : pairs) carteras << pair.cartera.trimmed();
            carteras.sort();
            carteras.removeDuplicates();
        }
        session::reg::fillLookup(Combo_Cartera, carteras);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

bool TFrmInformeDeudaGarantia::prepareReport(reports::Report& report) {
    const QString caption = windowTitle();
    if (Combo_Cartera->currentText().trimmed().isEmpty())
        return session::reg::refuse(caption, QStringLiteral("Seleccione una Cartera"), Combo_Cartera);
    if (session::fields::isBlank(Fecha_Proceso))
        return session::reg::refuse(caption, QStringLiteral("Seleccione Fecha Proceso"), Fecha_Proceso);
    if (!session::fields::checkFields(this, caption)) return false;
    const TDateTime fecha = session::reg::fieldDate(Fecha_Proceso);
    try {
        report = debtGuaranteeReport(
            readDebtGuarantee(fecha, CheckBoxConsolida->isChecked(), Combo_Cartera->currentText().trimmed()), fecha,
            Fecha_Proceso->text());
        return true;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
}

void TFrmInformeDeudaGarantia::print() {
    reports::Report report;
    if (!prepareReport(report)) return;
    TFrmRPreview preview(this);
    preview.ShowReport(report);
}

}  // namespace mortgage_loans
