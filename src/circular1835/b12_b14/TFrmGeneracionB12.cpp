#include "circular1835/b12_b14/TFrmGeneracionB12.h"

#include <QProgressBar>
#include <QPushButton>
#include <memory>

#include "circular1835/b12_b14/B12ReadStep.h"
#include "circular1835/generator/WindowProgress.h"
#include "core/Ui.h"
#include "session/DM_Global_Var.h"
#include "session/fields/TypedField.h"

namespace {

circular1835::generator::WindowFile windowFile() {
    circular1835::generator::WindowFile f;
    f.objectName = QStringLiteral("FrmGeneracionB12");
    f.caption = circular1835::kCaptionGeneracionB12;
    f.errorWidth = 60;
    f.erroresTitulo = QStringLiteral("ERRORES EN GENERACION ARCHIVO B12 (1835) AL ");
    f.erroresNombre = QStringLiteral("ERRORES EN GENERACION ARCHIVO B12 (1835)");
    f.folderProcess = QStringLiteral("SVS-1835");
    return f;
}

}  // namespace

TFrmGeneracionB12::TFrmGeneracionB12(QWidget* parent) : GeneratorWindow(windowFile(), parent) {
    BtnProceso = addButton("BtnProceso", QStringLiteral("&Proceso"));
    BtnProceso->setToolTip(QStringLiteral("Cálculo para Generación Archivo B12"));
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Generación"));
    BtnGenera->setToolTip(QStringLiteral("Generación de Archivo de Texto"));
    BtnErrores = addButton("BtnErrores", QStringLiteral("&Errores"));
    BtnTXT = addButton("BtnTXT", QStringLiteral("Archivo .csv"));
    BtnTXT->setToolTip(QStringLiteral("Archivo .csv"));
    TransparentButton1 = addButton("TransparentButton1", QStringLiteral("Salir"), false);
    connect(BtnProceso, &QPushButton::clicked, this, &TFrmGeneracionB12::BtnProcesoClick);
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmGeneracionB12::BtnGeneraClick);
    connect(BtnErrores, &QPushButton::clicked, this, &TFrmGeneracionB12::BtnErroresClick);
    connect(BtnTXT, &QPushButton::clicked, this, &TFrmGeneracionB12::BtnTXTClick);
    connect(TransparentButton1, &QPushButton::clicked, this, &QWidget::close);

    opcionesLectura.habilitaControles = [this](bool enabled) { enableStepControls(enabled); };
    opcionesLectura.muestraErrores = [this] { BtnErroresClick(); };
    opcionesLectura.abreProgreso = [this](bool bCierre) {
        using circular1835::generator::WindowProgress;
        return std::make_unique<WindowProgress>(WindowProgress::Paso::Lectura, bCierre, ProgressBar1,
                                                QStringLiteral("B12"));
    };
    finish();
}

void TFrmGeneracionB12::BtnProcesoClick() {
    if (running())
        return;
    const auto release = busy();
    if (!session::fields::checkFields(this, windowTitle()))
        return;
    ultimaLectura = circular1835::ejecutaLecturaB12(inputs(), T_Paradox, opcionesLectura);
    focusOn(ultimaLectura.foco);
}

void TFrmGeneracionB12::BtnGeneraClick() {
    if (running())
        return;
    const auto release = busy();
    if (!session::fields::checkFields(this, windowTitle()))
        return;
    const bool bCierre = DM_Global_Var().bCierre;
    using circular1835::generator::WindowProgress;
    WindowProgress progress(WindowProgress::Paso::Escritura, bCierre, ProgressBar1, QStringLiteral("B12"));
    ultimaEscritura = circular1835::generaArchivoB12(inputs(), bCierre, core::ui(), progress);
    ProgressBar1->setValue(0);
}

void TFrmGeneracionB12::BtnTXTClick() {
    if (running())
        return;
    const auto release = busy();
    circular1835::exportaArchivoB12Csv(inputs().fechaProceso, core::ui());
}
