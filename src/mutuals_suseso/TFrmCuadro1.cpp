#include "mutuals_suseso/TFrmCuadro1.h"

#include <QCheckBox>
#include <QPushButton>

#include "mutuals_suseso/MutualPeriodRun.h"
#include "mutuals_suseso/MutualTableReports.h"

namespace mutuals_suseso {

TFrmCuadro1::TFrmCuadro1(QWidget* parent)
    : mutual_runs::MutualPeriodForm(QStringLiteral("1"), QStringLiteral("Informe Cuadro 1( Compras )"),
                                    &runCuadro1, parent) {
    CheckBox1 = new QCheckBox(QStringLiteral("No Imprime Notas"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    addInput(QString(), CheckBox1);
    BTN_Informe3434 = addButton("BTN_Informe3434", QStringLiteral("&Informe"));
    BTN_Informe3434->setToolTip(QStringLiteral("Impresión Cuadro 1"));
    connect(BTN_Informe3434, &QPushButton::clicked, this, &TFrmCuadro1::BTN_Informe3434Click);
    FormShow();
}

void TFrmCuadro1::BTN_Informe3434Click() {
    // The report checks no input: missing ones select no rows.
    const mutual_runs::MutualPeriodInputs in = periodInputs();
    showReport([&] { return cuadro1Report(in.cartera, in.fechaInicial, in.fechaFinal); });
}

}  // namespace mutuals_suseso
