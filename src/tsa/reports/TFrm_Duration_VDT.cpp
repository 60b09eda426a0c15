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

#include "core/PacedProgress.h"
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
#include "session/shell/RunningForm.h"
#include "session/startup/RunId.h"
#include "tsa/process/PortfolioDateFields.h"
#include "tsa/reports/DurationVdt.h"

namespace tsa {

TFrm_Duration_VDT::~TFrm_Duration_VDT() = default;

TFrm_Duration_VDT::TFrm_Duration_VDT(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frm_Duration_VDT"));
    setWindowTitle(QStringLiteral("Duration para VTD"));
    campos_ = std::make_unique<PortfolioDateFields>(this, PortfolioDateFields::Portfolios::UserCompany,
                                                    QStringLiteral("Carteras"));
    Combo_Cartera = campos_->Combo_Cartera;
    CheckBoxConsolida = campos_->CheckBoxConsolida;
    Fecha_Proceso = campos_->Fecha_Proceso;
    BTN_Impresion = new QPushButton(QStringLiteral("&Informe"), this);
    BTN_Impresion->setToolTip(QStringLiteral("Resumen"));
    btnCC = new QPushButton(QStringLiteral("Cerrar"), this);
    ProgressBar1 = new QProgressBar(this);
    connect(BTN_Impresion, &QPushButton::clicked, this, [this] { BTN_ImpresionClick(); });
    connect(btnCC, &QPushButton::clicked, this, &QWidget::close);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BTN_Impresion);
    botones->addWidget(btnCC);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos_->grid);
    layout->addLayout(botones);
    layout->addWidget(ProgressBar1);
}

bool TFrm_Duration_VDT::BTN_ImpresionClick() {
    const session::RunningForm running(*this);
    if (!running)
        return false;
    if (!session::fields::checkField(Fecha_Proceso, windowTitle()))
        return false;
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
        if (!buildVdtList(s, Tbl_VDT, faltaNemoB1, core::pacedRecords([this](int done, int total) {
                ProgressBar1->setMaximum(total);
                ProgressBar1->setValue(done);
                QApplication::processEvents();
            })))
            return false;
        if (faltaNemoB1)
            DM_Comun().MensajeBox(
                QStringLiteral("Generación de Archivo"),
                QStringLiteral("No se encontro Equivalencia para algunos Nemotecnico (en B1), se asigna "
                               "Nemotecnico Original para tal caso."));
        RPreview().Genera_Excel_Table(Tbl_VDT, QStringLiteral("RUT_VTD"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return false;
    } catch (const std::exception& e) {
        // A book that cannot be written says which and why.
        core::ui().error(windowTitle(), QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

}  // namespace tsa
