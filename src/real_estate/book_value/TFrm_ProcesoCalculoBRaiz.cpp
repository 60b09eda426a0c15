#include "real_estate/book_value/TFrm_ProcesoCalculoBRaiz.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/PacedProgress.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "real_estate/book_value/BookValueCalculation.h"
#include "reports/errors/ErrorListPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/fields/TypedField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"

namespace real_estate {

TFrm_ProcesoCalculoBRaiz::TFrm_ProcesoCalculoBRaiz(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frm_ProcesoCalculoBRaiz"));
    setWindowTitle(QStringLiteral("Proceso de Cálculo"));
    resize(436, 231);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    f = new QPushButton(QStringLiteral("Salir"), this);
    f->setObjectName(QStringLiteral("f"));
    top->addStretch();
    top->addWidget(f);
    layout->addLayout(top);
    auto* form = new QFormLayout;
    Fecha_Proceso = session::fields::dateField(this, QStringLiteral("Fecha_Proceso"), QStringLiteral("Fecha Proceso"));
    form->addRow(QStringLiteral("Fecha Proceso :"), Fecha_Proceso);
    layout->addLayout(form);
    Chk_ActualizaBR = new QCheckBox(QStringLiteral("Actualiza resultados en Bienes Raíces Agrupados por Rol"), this);
    Chk_ActualizaBR->setObjectName(QStringLiteral("Chk_ActualizaBR"));
    Chk_ActualizaBR->setChecked(true);
    layout->addWidget(Chk_ActualizaBR);
    auto* buttons = new QHBoxLayout;
    Btn_Proceso = new QPushButton(QStringLiteral("Proceso"), this);
    Btn_Proceso->setObjectName(QStringLiteral("Btn_Proceso"));
    Btn_Proceso->setToolTip(QStringLiteral("Proceso Cálculo Bienes Raices"));
    BTN_Abortar = new QPushButton(QStringLiteral("&Abortar"), this);
    BTN_Abortar->setObjectName(QStringLiteral("BTN_Abortar"));
    BTN_Abortar->setEnabled(false);
    BTN_Error = new QPushButton(QStringLiteral("&Errores"), this);
    BTN_Error->setObjectName(QStringLiteral("BTN_Error"));
    BTN_Error->setToolTip(QStringLiteral("Informe de Errores"));
    BTN_Error->setEnabled(false);
    for (QPushButton* b : {Btn_Proceso, BTN_Abortar, BTN_Error}) buttons->addWidget(b);
    layout->addLayout(buttons);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    layout->addWidget(ProgressBar1);
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    layout->addWidget(StatusBar1);

    connect(Btn_Proceso, &QPushButton::clicked, this, &TFrm_ProcesoCalculoBRaiz::runCalculation);
    connect(BTN_Error, &QPushButton::clicked, this, &TFrm_ProcesoCalculoBRaiz::showErrors);
    connect(BTN_Abortar, &QPushButton::clicked, this, [this] { bAbortar = true; });
    connect(f, &QPushButton::clicked, this, &QWidget::close);
}

void TFrm_ProcesoCalculoBRaiz::runCalculation() {
    const session::RunningForm running(*this);
    if (!running) return;
    const QString caption = windowTitle();
    if (!session::fields::checkField(Fecha_Proceso, caption)) return;
    const TDateTime fecha = session::reg::fieldDate(Fecha_Proceso);
    if (fecha == core::kNullDate) {
        session::reg::refuse(caption, QStringLiteral("Seleccione Fecha Proceso"), Fecha_Proceso);
        return;
    }
    // The first opening balances are those of the end of 2022.
    if (fecha <= core::EncodeDate(2022, 12, 31)) {
        session::reg::refuse(caption, QStringLiteral("Fecha Proceso debe ser mayor al 31-12-2022"), Fecha_Proceso);
        return;
    }
    BookValueCalculation calculation;
    calculation.fechaProceso = fecha;
    calculation.actualizaBR = Chk_ActualizaBR->isChecked();
    calculation.module = caption;
    // Each identifier's status waits with its position for the bar's next paint.
    auto status = std::make_shared<QString>();
    calculation.progress = [status, bar = core::pacedRecords([this, status](int position, int maximum) {
                                ProgressBar1->setMaximum(qMax(maximum, 1));
                                ProgressBar1->setValue(position);
                                StatusBar1->setText(*status);
                            })](int position, int maximum, const QString& text) {
        *status = text;
        bar(position, maximum);
    };
    calculation.cancelled = core::pacedCancel([this] {
        QCoreApplication::processEvents();
        return bAbortar;
    });
    bAbortar = false;
    ProgressBar1->setValue(0);
    Btn_Proceso->setEnabled(false);
    BTN_Abortar->setEnabled(true);
    const BookValueCalculation::Outcome outcome = calculation.run();
    Btn_Proceso->setEnabled(true);
    BTN_Abortar->setEnabled(false);
    switch (outcome) {
        case BookValueCalculation::Outcome::Cancelled:
            if (bAbortar) {
                StatusBar1->setText(QStringLiteral("Proceso Abortado por Usuario"));
                core::ui().error(caption, QStringLiteral("Proceso Abortado por Usuario"));
            }
            return;
        case BookValueCalculation::Outcome::Failed:
            StatusBar1->setText(QStringLiteral("Proceso Terminado por Error de Base de Datos"));
            core::ui().error(caption, QStringLiteral("Proceso Terminado por Error de Base de Datos"));
            return;
        case BookValueCalculation::Outcome::Done:
            T_Errores.copyFrom(calculation.errors);
            StatusBar1->setText(QStringLiteral("Proceso Finalizado."));
            core::ui().information(caption, QStringLiteral("Proceso Finalizado. "));
            return;
        case BookValueCalculation::Outcome::DoneWithErrors:
            T_Errores.copyFrom(calculation.errors);
            StatusBar1->setText(QStringLiteral("Proceso Finalizado con Errores."));
            core::ui().information(caption, QStringLiteral("Proceso Finalizado con Errores. "));
            BTN_Error->setEnabled(true);
            showErrors();
            return;
    }
}

void TFrm_ProcesoCalculoBRaiz::showErrors() {
    reports::previewErrorList(T_Errores, QStringLiteral("ERRORES EN PROCESO CALCULO BIEN RAIZ AL ") + Fecha_Proceso->text().trimmed(),
                     true);
}

}  // namespace real_estate
