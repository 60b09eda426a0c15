#include "circular1835/b12_b14/FileStepsWindow.h"

#include <QProgressBar>
#include <QPushButton>
#include <memory>

#include "core/Ui.h"
#include "session/DM_Global_Var.h"
#include "session/fields/TypedField.h"

namespace circular1835 {

FileStepsWindow::FileStepsWindow(FileSteps steps, QWidget* parent)
    : StepsWindow(steps.window, parent), steps_(std::move(steps)) {
    const QString archivo = steps_.archivo;
    BtnProceso = addButton("BtnProceso", QStringLiteral("&Proceso"));
    BtnProceso->setToolTip(QStringLiteral("Cálculo para Generación Archivo ") + archivo);
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Generación"));
    BtnGenera->setToolTip(QStringLiteral("Generación de Archivo de Texto"));
    BtnErrores = addButton("BtnErrores", QStringLiteral("&Errores"));
    BtnTXT = addButton("BtnTXT", QStringLiteral("Archivo .csv"));
    BtnTXT->setToolTip(QStringLiteral("Archivo .csv"));
    Btn_Datos = addButton("Btn_Datos", QStringLiteral("&Mantención Valores"));
    TransparentButton1 = addButton("TransparentButton1", QStringLiteral("Salir"), false);
    connect(BtnProceso, &QPushButton::clicked, this, &FileStepsWindow::BtnProcesoClick);
    connect(BtnGenera, &QPushButton::clicked, this, &FileStepsWindow::BtnGeneraClick);
    connect(BtnErrores, &QPushButton::clicked, this, &FileStepsWindow::BtnErroresClick);
    connect(BtnTXT, &QPushButton::clicked, this, &FileStepsWindow::BtnTXTClick);
    connect(Btn_Datos, &QPushButton::clicked, this, &FileStepsWindow::Btn_DatosClick);
    connect(TransparentButton1, &QPushButton::clicked, this, &QWidget::close);

    bindRead(opcionesLectura, archivo);
    finish();
}

void FileStepsWindow::BtnProcesoClick() {
    runStep([this] {
        ultimaLectura = steps_.lectura(inputs(), T_Paradox, opcionesLectura);
        focusOn(ultimaLectura.foco);
        return true;
    });
}

void FileStepsWindow::BtnGeneraClick() {
    WriteHold hold;
    hold.archivo = steps_.archivo;
    hold.locksInputs = false;  // the writers lock only the buttons
    runWrite(hold, [this](bool bCierre, core::Progress& progress) {
        ultimaEscritura = steps_.escritura(inputs(), bCierre, core::ui(), progress);
        return ultimaEscritura.ok;
    });
}

void FileStepsWindow::BtnTXTClick() {
    const auto release = busy();
    if (!release) return;
    steps_.csv(inputs().fechaProceso, core::ui());
}

void FileStepsWindow::Btn_DatosClick() {
    const auto release = busy();
    if (!release) return;
    steps_.mantencion(this);
}

}  // namespace circular1835
