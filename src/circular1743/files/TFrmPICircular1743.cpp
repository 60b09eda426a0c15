#include "circular1743/files/TFrmPICircular1743.h"

#include "circular1743/files/InitialPositionFile.h"

TFrmPICircular1743* FrmPICircular1743 = nullptr;

namespace {

generator::WindowFile piWindowFile() {
    generator::WindowFile f;
    f.objectName = QStringLiteral("FrmPiCircular1743");
    f.caption = circular1743::kInitialPositionCaption;
    f.errorWidth = 60;
    f.erroresTitulo = QStringLiteral("ERRORES EN GENERACION ANEXO 3 POSICION INICIAL (Circular 1743) ");
    f.erroresFecha = true;
    f.erroresNombre = f.erroresTitulo;
    return f;
}

}  // namespace

TFrmPICircular1743::TFrmPICircular1743(QWidget* parent)
    : AnnexFileWindow(piWindowFile(),
                      {"BtnLectura", QStringLiteral("&Proceso"),
                       QStringLiteral("Cálculo para Generación Archivo Anexo Nro. 3 Posición Inicial"),
                       QStringLiteral("PI")},
                      circular1743::writeInitialPositionFile, parent) {
    BtnLectura = writeButton();
    FrmPICircular1743 = this;
}

TFrmPICircular1743::~TFrmPICircular1743() {
    if (FrmPICircular1743 == this)
        FrmPICircular1743 = nullptr;
}
