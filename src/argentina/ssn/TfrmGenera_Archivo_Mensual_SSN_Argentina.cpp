#include "argentina/ssn/TfrmGenera_Archivo_Mensual_SSN_Argentina.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "argentina/ssn/MonthlyFile.h"
#include "argentina/ssn/SsnDataSetRun.h"
#include "core/ChildSignals.h"
#include "core/db/DbError.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"

using namespace argentina::ssn;

TfrmGenera_Archivo_Mensual_SSN_Argentina::TfrmGenera_Archivo_Mensual_SSN_Argentina(QWidget* parent)
    : TfrmGenera_Archivo_Mensual_SSN_Argentina(QStringLiteral("frmGenera_Archivo_Mensual_SSN_Argentina"),
                                               QStringLiteral("Generación Archivo Mensual SSN"),
                                               writeMonthlyJson, parent) {}

TfrmGenera_Archivo_Mensual_SSN_Argentina::TfrmGenera_Archivo_Mensual_SSN_Argentina(const QString& objectName,
                                                                                   const QString& caption,
                                                                                   WriteFile write,
                                                                                   QWidget* parent)
    : QWidget(parent), write_(write) {
    setObjectName(objectName);
    setWindowTitle(caption);
    auto* grid = new QGridLayout(this);
    auto* group = new QLabel(QStringLiteral("Seleccion Cierre GAAP"), this);
    grid->addWidget(group, 0, 0, 1, 3);
    int row = 1;
    panel_.build(this, [&](const QString& label, QWidget* control, QWidget* companion) {
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(control, row, 1);
        if (companion)
            grid->addWidget(companion, row, 2);
        ++row;
    });
    edFecha_Cierre = panel_.edFecha_Cierre;
    BtnBuscaFechaCierre = panel_.BtnBuscaFechaCierre;
    connect(BtnBuscaFechaCierre, &QPushButton::clicked, this,
            &TfrmGenera_Archivo_Mensual_SSN_Argentina::BtnBuscaFechaCierreClick);

    auto* buttons = new QVBoxLayout;
    BTN_Salir = new QPushButton(QStringLiteral("&Salir"), this);
    BTN_Salir->setObjectName(QStringLiteral("BTN_Salir"));
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    Btn_JSON = new QPushButton(QStringLiteral("&JSON"), this);
    Btn_JSON->setObjectName(QStringLiteral("Btn_JSON"));
    connect(Btn_JSON, &QPushButton::clicked, this, &TfrmGenera_Archivo_Mensual_SSN_Argentina::Btn_JSONClick);
    buttons->addWidget(BTN_Salir);
    buttons->addWidget(Btn_JSON);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 3, row, 1);
}

TfrmGenera_Archivo_Mensual_SSN_Argentina::~TfrmGenera_Archivo_Mensual_SSN_Argentina() {
    core::disconnectChildrenFrom(this);
}

void TfrmGenera_Archivo_Mensual_SSN_Argentina::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TfrmGenera_Archivo_Mensual_SSN_Argentina::FormShow() {
    SsnInputs in;
    try {
        restoreProcessParameters(in, false);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    panel_.show(in);
}

void TfrmGenera_Archivo_Mensual_SSN_Argentina::BtnBuscaFechaCierreClick() {
    static const bool part3[5] = {false, false, true, false, false};
    panel_.choose(part3);
}

void TfrmGenera_Archivo_Mensual_SSN_Argentina::Btn_JSONClick() {
    if (refuseNoClosing(panel_.closing, windowTitle()))
        return;
    reports::runShowingFailure(windowTitle(), [this] { write_(panel_.closing, windowTitle()); });
}
