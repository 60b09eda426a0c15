#include "tsa/reports/TFrm_Duration_VDT.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/HoldingFilters.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/startup/RunId.h"
#include "tsa/reports/DurationVdt.h"

namespace tsa {

TFrm_Duration_VDT::TFrm_Duration_VDT(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frm_Duration_VDT"));
    setWindowTitle(QStringLiteral("Duration para VTD"));
    Combo_Cartera = new QComboBox(this);
    Combo_Cartera->setObjectName(QStringLiteral("Combo_Cartera"));
    Combo_Cartera->setEditable(true);
    Combo_Cartera->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(Combo_Cartera->lineEdit());
    Combo_Cartera->addItem(QString());
    try {
        Combo_Cartera->addItems(session::reg::readCodes(
            QStringLiteral("SELECT Cod_Cartera FROM YQ_FIN_CARTERAS WHERE Cod_Empresa = :e ORDER BY Cod_Cartera"),
            {{QStringLiteral(":e"), DM_Variables_Menu().sEmpresa_Usuario.trimmed()}}));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    connect(Combo_Cartera->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (!CheckBoxConsolida->isChecked()) session::checkListedCode(Combo_Cartera, QStringLiteral("Carteras"));
    });
    CheckBoxConsolida = new QCheckBox(QStringLiteral("Consolida"), this);
    Fecha_Proceso = session::fields::dateField(this, QStringLiteral("Fecha_Proceso"), QStringLiteral("Fecha Proceso"));
    BTN_Impresion = new QPushButton(QStringLiteral("&Informe"), this);
    BTN_Impresion->setToolTip(QStringLiteral("Resumen"));
    btnCC = new QPushButton(QStringLiteral("Cerrar"), this);
    ProgressBar1 = new QProgressBar(this);
    connect(CheckBoxConsolida, &QCheckBox::clicked, this, &TFrm_Duration_VDT::CheckBoxConsolidaClick);
    connect(BTN_Impresion, &QPushButton::clicked, this, [this] { BTN_ImpresionClick(); });
    connect(btnCC, &QPushButton::clicked, this, &QWidget::close);

    auto* campos = new QGridLayout;
    campos->addWidget(new QLabel(QStringLiteral("Cartera :"), this), 0, 0);
    campos->addWidget(Combo_Cartera, 0, 1);
    campos->addWidget(CheckBoxConsolida, 0, 2);
    campos->addWidget(new QLabel(QStringLiteral("Fecha Proceso :"), this), 1, 0);
    campos->addWidget(Fecha_Proceso, 1, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BTN_Impresion);
    botones->addWidget(btnCC);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addLayout(botones);
    layout->addWidget(ProgressBar1);
}

void TFrm_Duration_VDT::CheckBoxConsolidaClick() {
    FrmConsolidaEmp::ConsolidaClick(CheckBoxConsolida, Combo_Cartera);
}

bool TFrm_Duration_VDT::BTN_ImpresionClick() {
    if (!session::fields::checkField(Fecha_Proceso, windowTitle())) return false;
    VdtSelection s;
    s.empresa = DM_Variables_Menu().sEmpresa_Usuario;
    s.cartera = Combo_Cartera->currentText().trimmed();
    s.consolida = CheckBoxConsolida->isChecked();
    s.pid = session::RunId();
    s.fechaProceso = session::fields::dateOf(Fecha_Proceso).value_or(0);
    if (s.cartera.isEmpty()) {
        core::ui().information(windowTitle(), QStringLiteral("Se debe ingresar cartera"));
        return false;
    }
    if (s.fechaProceso == 0) {
        core::ui().information(windowTitle(), QStringLiteral("Fecha no valida"));
        return false;
    }
    bool faltaNemoB1 = false;
    try {
        if (!buildVdtList(s, Tbl_VDT, faltaNemoB1, [this](int done, int total) {
                ProgressBar1->setMaximum(total);
                ProgressBar1->setValue(done);
                QApplication::processEvents();
            }))
            return false;
        if (faltaNemoB1)
            DM_Comun().MensajeBox(QStringLiteral("Generación de Archivo"),
                                  QStringLiteral("No se encontro Equivalencia para algunos Nemotecnico (en B1), se asigna "
                                                 "Nemotecnico Original para tal caso."));
        RPreview().Genera_Excel_Table(Tbl_VDT, QStringLiteral("RUT_VTD"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return false;
    }
    return true;
}

}  // namespace tsa
