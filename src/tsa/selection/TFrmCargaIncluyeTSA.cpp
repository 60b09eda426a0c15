#include "tsa/selection/TFrmCargaIncluyeTSA.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/PacedProgress.h"
#include "core/db/DbError.h"
#include "reports/errors/TFrmReportErrores.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/shell/RunningForm.h"

TFrmCargaIncluyeTSA::TFrmCargaIncluyeTSA(const QString& kind, QWidget* parent)
    : QDialog(parent), carga_(kind) {
    setObjectName(QStringLiteral("Frm_CargaIncluyeTSA"));
    setWindowTitle(QStringLiteral("Carga de Folios para TSA (") + kind + QLatin1Char(')'));
    FilenameEdit1 = new QLineEdit(QStringLiteral("*.*"), this);
    FilenameEdit1->setObjectName(QStringLiteral("FilenameEdit1"));
    BitBtn1 = new QPushButton(QStringLiteral("&Cargar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BTN_Abortar = new QPushButton(QStringLiteral("&Abortar"), this);
    BTN_Abortar->setObjectName(QStringLiteral("BTN_Abortar"));
    BTN_Abortar->setEnabled(false);
    BtnErrores = new QPushButton(QStringLiteral("&Errores"), this);
    BtnErrores->setObjectName(QStringLiteral("BtnErrores"));
    BtnErrores->setToolTip(QStringLiteral("Impresión de Errores Generados en Lectura"));
    btnCC = new QPushButton(QStringLiteral("Salir"), this);
    btnCC->setObjectName(QStringLiteral("btnCC"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Archivo :"), this), 0, 0);
    grid->addWidget(FilenameEdit1, 0, 1, 1, 3);
    grid->addWidget(ProgressBar1, 1, 0, 1, 4);
    grid->addWidget(BitBtn1, 2, 0);
    grid->addWidget(BTN_Abortar, 2, 1);
    grid->addWidget(BtnErrores, 2, 2);
    grid->addWidget(btnCC, 2, 3);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmCargaIncluyeTSA::BitBtn1Click);
    connect(BTN_Abortar, &QPushButton::clicked, this, [this] { bAbortar = true; });
    connect(BtnErrores, &QPushButton::clicked, this, &TFrmCargaIncluyeTSA::BtnErroresClick);
    connect(btnCC, &QPushButton::clicked, this, &QDialog::reject);
    carga_.cancelled = core::pacedCancel([this] {
        QApplication::processEvents();
        return bAbortar;
    });
    carga_.progress = [this](int done, int total) {
        ProgressBar1->setMaximum(total);
        ProgressBar1->setValue(done);
    };
}

void TFrmCargaIncluyeTSA::Carga_Incluye_TSA(const QString& sParametro) {
    TFrmCargaIncluyeTSA ventana(sParametro, QApplication::activeWindow());
    if (beforeShow)
        beforeShow(ventana);
    ventana.exec();
}

void TFrmCargaIncluyeTSA::BitBtn1Click() {
    const session::RunningForm running(*this);
    if (!running)
        return;
    bAbortar = false;
    carga_.empresa = DM_Variables_Menu().sEmpresa_Usuario;
    carga_.fechaCierre = DM_Global_Var().dFechaCierreTSA;
    try {
        carga_.proceso = tsa::InclusionFileLoad::processCode(DM_Global_Var().sTipo_Proceso_TSA);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return;
    }
    BitBtn1->setEnabled(false);
    btnCC->setEnabled(false);
    BTN_Abortar->setEnabled(true);
    carga_.run(FilenameEdit1->text(), windowTitle());
    BitBtn1->setEnabled(true);
    btnCC->setEnabled(true);
    if (carga_.T_Paradox.recordCount() > 0)
        BtnErroresClick();
}

void TFrmCargaIncluyeTSA::BtnErroresClick() {
    try {
        reports::previewLoadErrors(carga_.T_Paradox,
                                   QStringLiteral("ERRORES EN LECTURA DE FOLIOS INCLUIDOS EN TSA"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}
