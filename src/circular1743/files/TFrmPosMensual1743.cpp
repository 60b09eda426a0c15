// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1743/files/TFrmPosMensual1743.h"

TFrmPosMensual1743* FrmPosMensual1743 = nullptr;

namespace {

generator::WindowFile windowFile() {
    generator::WindowFile f;
    f.objectName = QStringLiteral("FrmPosMensual1743");
    f.caption = circular1743::kPositionFileCaption;
    f.errorWidth = 60;
    f.erroresTitulo = QStringLiteral("ERRORES EN GENERACION ARCHIVO POSICION MENSUAL (Circular 1743) ");
    f.erroresFecha = true;
    f.erroresNombre = f.erroresTitulo;
    return f;
}

}  // namespace

TFrmPosMensual1743::TFrmPosMensual1743(QWidget* parent)
    : PositionFileWindow(circular1743::PositionFile::DP, windowFile(), QStringLiteral("Genera Excel"),
                         QStringLiteral("Informe Resumido por Instrumento"), parent) {
    FrmPosMensual1743 = this;
}

TFrmPosMensual1743::~TFrmPosMensual1743() {
    if (FrmPosMensual1743 == this)
        FrmPosMensual1743 = nullptr;
}
