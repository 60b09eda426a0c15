#include "circular1835/b12_b14/FileStepsWindow.h"

#include <QProgressBar>
#include <QPushButton>
#include <memory>

#include "circular1835/generator/WindowProgress.h"
#include "core/Ui.h"
#include "session/DM_Global_Var.h"
#include "session/fields/TypedField.h"

namespace circular1835 {

using generator::WindowProgress;

FileStepsWindow::FileStepsWindow(FileSteps steps, QWidget* parent)
    : GeneratorWindow(steps.window, parent), steps_(std::move(steps)) {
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

    opcionesLectura.habilitaControles = [this](bool enabled) { enableStepControls(enabled); };
    opcionesLectura.muestraErrores = [this] { BtnErroresClick(); };
    opcionesLectura.abreProgreso = [this, archivo](bool bCierre) {
        return std::make_unique<WindowProgress>(WindowProgress::Paso::Lectura, bCierre, ProgressBar1,
                                                archivo);
    };
    finish();
}

void FileStepsWindow::BtnProcesoClick() {
    if (running())
        return;
    const auto release = busy();
    if (!session::fields::checkFields(this, windowTitle()))
        return;
    ultimaLectura = steps_.lectura(inputs(), T_Paradox, opcionesLectura);
    focusOn(ultimaLectura.foco);
}

void FileStepsWindow::BtnGeneraClick() {
    if (running())
        return;
    const auto release = busy();
    if (!session::fields::checkFields(this, windowTitle()))
        return;
    const bool bCierre = DM_Global_Var().bCierre;
    WindowProgress progress(WindowProgress::Paso::Escritura, bCierre, ProgressBar1, steps_.archivo);
    ultimaEscritura = steps_.escritura(inputs(), bCierre, core::ui(), progress);
    ProgressBar1->setValue(0);
}

void FileStepsWindow::BtnTXTClick() {
    if (running())
        return;
    const auto release = busy();
    steps_.csv(inputs().fechaProceso, core::ui());
}

void FileStepsWindow::Btn_DatosClick() {
    if (running())
        return;
    const auto release = busy();
    steps_.mantencion(this);
}

}  // namespace circular1835
