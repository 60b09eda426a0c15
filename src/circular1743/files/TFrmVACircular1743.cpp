#include "circular1743/files/TFrmVACircular1743.h"

#include "circular1743/files/OperationsFile.h"

TFrmVACircular1743* FrmVACircular1743 = nullptr;

namespace {

generator::WindowFile vaWindowFile() {
    generator::WindowFile f;
    f.objectName = QStringLiteral("FrmVACircular1743");
    f.caption = circular1743::kOperationsCaption;
    f.errorWidth = 60;
    f.erroresTitulo =
        QStringLiteral("ERRORES EN GENERACION ANEXO 4 IDENTIFICACION DE OPERACION (Circular 1743) ");
    f.erroresFecha = true;
    f.erroresNombre = f.erroresTitulo;
    return f;
}

}  // namespace

TFrmVACircular1743::TFrmVACircular1743(QWidget* parent)
    : AnnexFileWindow(
          vaWindowFile(),
          {"BtnGenera", QStringLiteral("&Generar"),
           QStringLiteral("Cálculo para Generación Archivo Anexo Nro. 4 Identificacion Operaciones"),
           QStringLiteral("VA")},
          circular1743::writeOperationsFile, parent) {
    BtnGenera = writeButton();
    FrmVACircular1743 = this;
}

TFrmVACircular1743::~TFrmVACircular1743() {
    if (FrmVACircular1743 == this)
        FrmVACircular1743 = nullptr;
}
