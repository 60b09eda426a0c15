#include "circular1835/b8_b11/TFrmGeneracionB8.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "circular1835/b8_b11/B8ReadStep.h"
#include "circular1835/b8_b11/TFrmDatos_B8.h"
#include "core/Ui.h"
#include "session/DM_Global_Var.h"
#include "session/dialogs/ModalDialog.h"
#include "session/fields/TypedField.h"

TFrmGeneracionB8* FrmGeneracionB8 = nullptr;

namespace {

generator::WindowFile windowFile() {
    generator::WindowFile f;
    f.objectName = QStringLiteral("FrmGeneracionB8");
    f.caption = circular1835::kCaptionGeneracionB8;
    f.errorWidth = 60;
    f.erroresTitulo = QStringLiteral("ERRORES EN GENERACION ARCHIVO B8 (1835) AL ");
    f.erroresNombre = QStringLiteral("ERRORES EN GENERACION ARCHIVO B8 (1835)");
    f.folderProcess = QStringLiteral("SVS-1835");
    return f;
}

}  // namespace

TFrmGeneracionB8::TFrmGeneracionB8(QWidget* parent) : StepsWindow(windowFile(), parent) {
    FrmGeneracionB8 = this;

    BtnLectura = addButton("BtnLectura", QStringLiteral("&Proceso"));
    BtnLectura->setToolTip(QStringLiteral("Cálculo para Generación Archivo B8"));
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Generación"));
    BtnErrores = addButton("BtnErrores", QStringLiteral("&Errores"));
    Btn_Datos = addButton("Btn_Datos", QStringLiteral("&Mantención Valores"));
    BtnTXT = addButton("BtnTXT", QStringLiteral("Archivo .csv"));
    TransparentButton1 = addButton("TransparentButton1", QStringLiteral("Salir"), false);
    connect(BtnLectura, &QPushButton::clicked, this, &TFrmGeneracionB8::BtnLecturaClick);
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmGeneracionB8::BtnGeneraClick);
    connect(BtnErrores, &QPushButton::clicked, this, &TFrmGeneracionB8::BtnErroresClick);
    connect(Btn_Datos, &QPushButton::clicked, this, &TFrmGeneracionB8::Btn_DatosClick);
    connect(BtnTXT, &QPushButton::clicked, this, &TFrmGeneracionB8::BtnTXTClick);
    connect(TransparentButton1, &QPushButton::clicked, this, &QWidget::close);

    // The read step leaves the error list empty: it has no report to show.
    bindRead(opcionesLectura, QStringLiteral("B8"), false);
    finish();
    // The separated-text copy waits for a file written in this window.
    BtnTXT->setEnabled(false);
}

TFrmGeneracionB8::~TFrmGeneracionB8() {
    if (FrmGeneracionB8 == this)
        FrmGeneracionB8 = nullptr;
}

void TFrmGeneracionB8::BtnLecturaClick() {
    runStep([this] {
        ultimaLectura = circular1835::ejecutaLecturaB8(inputs(), T_Paradox, opcionesLectura);
        focusOn(ultimaLectura.foco);
        return true;
    });
}

void TFrmGeneracionB8::BtnGeneraClick() {
    WriteHold hold;
    hold.archivo = QStringLiteral("B8");
    hold.next = BtnTXT;
    runWrite(hold, [this](bool bCierre, core::Progress& progress) {
        T_Paradox.clear();
        ultimaEscritura = circular1835::generaArchivoB8(inputs(), bCierre, core::ui(), progress);
        return ultimaEscritura.ok;
    });
}

void TFrmGeneracionB8::BtnTXTClick() {
    const auto release = busy();
    if (!release) return;
    circular1835::exportaArchivoB8Csv(DirectoryEdit1->text(), core::ui());
}

void TFrmGeneracionB8::Btn_DatosClick() {
    const auto release = busy();
    if (!release) return;
    circular1835::TFrmDatos_B8 datos(this);
    session::execModal(datos);
}
