#include "circular1512/coupons/TFrm_CalculoVctoCupones.h"

#include <QCloseEvent>
#include <QDate>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "circular1512/coupons/Tdm_Calculo_Vctos_Cupones.h"
#include "circular1512/forms/ProjectionErrorReport.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "reports/errors/TReport_ErroresValStock.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/DM_Comun.h"
#include "session/fields/TypedField.h"
#include "session/shell/RunningForm.h"

namespace {
const QString kCaption = QStringLiteral("Cálculo Cupones y Vencimientos");
const QDate kFechaNula(1899, 12, 30);
}  // namespace

TFrm_CalculoVctoCupones::TFrm_CalculoVctoCupones(QWidget* parent)
    : QWidget(parent), Report_Errores(std::make_unique<TReport_ErroresValStock>()) {
    setObjectName(QStringLiteral("Frm_CalculoVctoCupones"));
    setWindowTitle(kCaption);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    resize(316, 152);

    auto* grid = new QGridLayout(this);
    auto* lblFecha = new QLabel(QStringLiteral("Fecha de Corte :"), this);
    QFont bold = lblFecha->font();
    bold.setBold(true);
    lblFecha->setFont(bold);
    edFecha_Proceso = new QLineEdit(this);
    edFecha_Proceso->setObjectName(QStringLiteral("edFecha_Proceso"));
    session::fields::makeDate(edFecha_Proceso, QStringLiteral("Fecha de Corte"));
    edFecha_Proceso->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    edFecha_Proceso->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    BTN_Salir = new QPushButton(QStringLiteral("Salir"), this);
    BTN_Salir->setObjectName(QStringLiteral("BTN_Salir"));
    BTN_Salir->setFlat(true);
    BTN_Proceso = new QPushButton(QStringLiteral("&Vencimientos"), this);
    BTN_Proceso->setObjectName(QStringLiteral("BTN_Proceso"));
    BTN_Proceso->setToolTip(QStringLiteral("Cálculo Proyección de Vencimientos"));
    Btn_Errores = new QPushButton(QStringLiteral("&Errores"), this);
    Btn_Errores->setObjectName(QStringLiteral("Btn_Errores"));
    Btn_Errores->setToolTip(QStringLiteral("Impresión de Errores Generados en Proceso"));
    Btn_Errores->setEnabled(false);
    grid->addWidget(BTN_Salir, 0, 2, Qt::AlignRight);
    grid->addWidget(lblFecha, 1, 0);
    grid->addWidget(edFecha_Proceso, 1, 1, 1, 2);
    grid->addWidget(BTN_Proceso, 2, 1);
    grid->addWidget(Btn_Errores, 2, 2);

    connect(BTN_Proceso, &QPushButton::clicked, this, &TFrm_CalculoVctoCupones::BTN_ProcesoClick);
    connect(Btn_Errores, &QPushButton::clicked, this, &TFrm_CalculoVctoCupones::Btn_ErroresClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
}

TFrm_CalculoVctoCupones::~TFrm_CalculoVctoCupones() = default;

void TFrm_CalculoVctoCupones::BTN_ProcesoClick() {
    // The projection lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    const QDate fecha = QDate::fromString(edFecha_Proceso->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!fecha.isValid()) {
        core::ui().error(kCaption, QStringLiteral("Fecha no valida"));
        return;
    }
    BTN_Proceso->setEnabled(false);
    {
        Tdm_Calculo_Vctos_Cupones dm;
        dm.Proyeccion_Cupones(static_cast<TDateTime>(kFechaNula.daysTo(fecha)), false, false, false, QString(),
                              QStringLiteral("PROYECCION_VENCIMIENTOS"), Reg_Parametros);
    }
    TFrmMensajesProcesos* progress = Mensajes_Procesos::FrmMensajesProcesos;
    if (progress != nullptr && progress->T_Errores.recordCount() > 0) {
        Report_Errores->appendErrors(progress->T_Errores);
        Btn_ErroresClick();
    }
    BTN_Proceso->setEnabled(true);
    Btn_Errores->setEnabled(true);
}

void TFrm_CalculoVctoCupones::Btn_ErroresClick() {
    previewProjectionErrors(this, *Report_Errores, edFecha_Proceso->text());
}

// A run in progress keeps the window open: its progress window comes back to the front instead.
void TFrm_CalculoVctoCupones::closeEvent(QCloseEvent* event) {
    if (!BTN_Proceso->isEnabled()) {
        if (TFrmMensajesProcesos* progress = Mensajes_Procesos::FrmMensajesProcesos) {
            progress->showNormal();
            progress->raise();
        }
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
