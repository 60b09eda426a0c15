#include "circular1743/files/TFrmGeneracionB16.h"

TFrmGeneracionB16* FrmGeneracionB16 = nullptr;

namespace {

generator::WindowFile windowFile() {
    generator::WindowFile f;
    f.objectName = QStringLiteral("FrmGeneracionB16");
    f.caption = circular1743::kPositionFileCaption;
    f.errorWidth = 60;
    f.erroresTitulo = QStringLiteral("ERRORES EN GENERACION ARCHIVO POSICION MENSUAL AL ");
    f.erroresNombre = QStringLiteral("ERRORES EN GENERACION ARCHIVO POSICION MENSUAL");
    return f;
}

}  // namespace

TFrmGeneracionB16::TFrmGeneracionB16(QWidget* parent)
    : PositionFileWindow(circular1743::PositionFile::B16, windowFile(), QStringLiteral("Archivo .csv"),
                         QStringLiteral("Archivo .csv"), parent) {
    FrmGeneracionB16 = this;
}

TFrmGeneracionB16::~TFrmGeneracionB16() {
    if (FrmGeneracionB16 == this)
        FrmGeneracionB16 = nullptr;
}
