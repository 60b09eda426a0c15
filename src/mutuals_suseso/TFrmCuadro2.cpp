#include "mutuals_suseso/TFrmCuadro2.h"

#include <QPushButton>

#include "mutuals_suseso/MutualPeriodRun.h"
#include "mutuals_suseso/MutualTableReports.h"

namespace mutuals_suseso {

TFrmCuadro2::TFrmCuadro2(QWidget* parent)
    : mutual_runs::MutualPeriodForm(QStringLiteral("2"),
                                    QStringLiteral("Informe Cuadro 2( Ventas y Vencimientos )"), &runCuadro2,
                                    parent) {
    BTN_Informe = addButton("BTN_Informe", QStringLiteral("&Informe"));
    BTN_Informe->setToolTip(QStringLiteral("Impresión Cuadro 2"));
    connect(BTN_Informe, &QPushButton::clicked, this, &TFrmCuadro2::BTN_InformeClick);
    FormShow();
}

void TFrmCuadro2::BTN_InformeClick() {
    if (!checkPeriod())
        return;
    const mutual_runs::MutualPeriodInputs in = periodInputs();
    showReport([&] { return cuadro2Report(in.cartera, in.fechaInicial, in.fechaFinal); });
}

}  // namespace mutuals_suseso
