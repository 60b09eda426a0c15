// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b8_b11/TFrmgeneracionb11.h"

#include <QProgressBar>
#include <QPushButton>

#include "core/Ui.h"
#include "session/DM_Global_Var.h"
#include "session/fields/TypedField.h"

TFrmgeneracionb11* Frmgeneracionb11 = nullptr;

namespace {

generator::WindowFile windowFile() {
    generator::WindowFile f;
    f.objectName = QStringLiteral("Frmgeneracionb11");
    f.caption = circular1835::kCaptionGeneracionB11;
    f.folderProcess = QStringLiteral("SVS-1835");
    return f;
}

}  // namespace

TFrmgeneracionb11::TFrmgeneracionb11(QWidget* parent) : StepsWindow(windowFile(), parent) {
    Frmgeneracionb11 = this;
    BtnLectura = addButton("BtnLectura", QStringLiteral("&Proceso"));
    BtnLectura->setToolTip(QStringLiteral("Cálculo para Generación Archivo B11"));
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Generacion"));
    TransparentButton1 = addButton("TransparentButton1", QStringLiteral("Salir"), false);
    connect(BtnLectura, &QPushButton::clicked, this, &TFrmgeneracionb11::BtnLecturaClick);
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmgeneracionb11::BtnGeneraClick);
    connect(TransparentButton1, &QPushButton::clicked, this, &QWidget::close);

    // The window keeps no error list: its read step has no report to show.
    bindRead(opcionesLectura, QStringLiteral("B11"), false);
    finish();
}

TFrmgeneracionb11::~TFrmgeneracionb11() {
    if (Frmgeneracionb11 == this)
        Frmgeneracionb11 = nullptr;
}

void TFrmgeneracionb11::BtnLecturaClick() {
    runStep([this] {
        ultimaLectura = circular1835::ejecutaLecturaB11(inputs(), T_Paradox, opcionesLectura);
        focusOn(ultimaLectura.foco);
        return true;
    });
}

void TFrmgeneracionb11::BtnGeneraClick() {
    WriteHold hold;
    hold.archivo = QStringLiteral("B11");
    if (runWrite(hold, [this](bool bCierre, core::Progress& progress) {
            ultimaEscritura = circular1835::generaArchivoB11(inputs(), bCierre, core::ui(), progress);
            return ultimaEscritura.ok;
        }))
        focusOn(ultimaEscritura.foco);
}
