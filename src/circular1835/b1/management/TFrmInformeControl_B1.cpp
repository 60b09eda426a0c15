#include "circular1835/b1/management/TFrmInformeControl_B1.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "circular1835/b1/management/A6Report.h"
#include "circular1835/b1/management/TFrmGestion_B1.h"
#include "core/db/DbError.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Comun.h"
#include "session/dialogs/RadioGroup.h"

TFrmInformeControl_B1::TFrmInformeControl_B1(TFrmGestion_B1* gestion, QWidget* parent)
    : QDialog(parent), gestion_(gestion) {
    setObjectName(QStringLiteral("FrmInformeControl_B1"));
    setWindowTitle(QStringLiteral("Selección de Informes (1835)"));
    auto* grupo = session::radioGroup(this, QStringLiteral("Informes"), QStringLiteral("Informes"),
                                      {QStringLiteral("Cuadro A-6 Inversión en Mutuos Hipotecarios"),
                                       QStringLiteral("Detalle B1"), QStringLiteral("Resumen por Instrumento"),
                                       QStringLiteral("Provisión créditos Letra F 251")},
                                      Informes);
    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnCerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmInformeControl_B1::BtnImprimirClick);
    connect(BtnCerrar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnImprimir);
    botones->addWidget(BtnCerrar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grupo);
    layout->addLayout(botones);
}

int TFrmInformeControl_B1::informe() const {
    for (int i = 0; i < Informes.size(); ++i)
        if (Informes[i]->isChecked()) return i;
    return CuadroA6;
}

bool TFrmInformeControl_B1::prepara(reports::Report& report, core::MemTable& excel) {
    const circular1835::B1ManagementSelection s = gestion_->seleccion();
    try {
        switch (informe()) {
            case CuadroA6: {
                circular1835::A6Result a6;
                if (!circular1835::runA6(s, a6)) return false;
                report = circular1835::a6Report(s, a6.rows);
                excel.copyFrom(a6.excel);
                return true;
            }
            case DetalleB1:
                report = circular1835::b1DetailReport(s);
                break;
            case ResumenInstrumento:
                report = circular1835::b1SummaryReport(s);
                break;
            default:
                report = circular1835::b1CreditProvisionReport(s);
                break;
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return false;
    }
    excel.copyFrom(report.rows());
    return true;
}

void TFrmInformeControl_B1::BtnImprimirClick() {
    reports::Report report;
    core::MemTable excel;
    if (!prepara(report, excel)) return;
    TFrmRPreview preview(this);
    preview.Table_Qry = 1;
    preview.Table_Excel.copyFrom(excel);
    preview.ShowReport(report);
}
