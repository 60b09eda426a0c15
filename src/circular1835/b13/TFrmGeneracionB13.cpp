// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b13/TFrmGeneracionB13.h"

#include "circular1835/b13/B13ReadStep.h"
#include "circular1835/b13/B13WriteStep.h"
#include "circular1835/b13/TFrmDatos_B13.h"
#include "session/dialogs/ModalDialog.h"

namespace {

circular1835::FileSteps steps() {
    circular1835::FileSteps s;
    s.archivo = QStringLiteral("B13");
    s.window.objectName = QStringLiteral("FrmGeneracionB13");
    s.window.caption = circular1835::kCaptionGeneracionB13;
    s.window.erroresTitulo = QStringLiteral("Errores en Generacion B13");
    s.window.erroresNombre = QStringLiteral("Errores en Generacion B13");
    s.lectura = [](const auto& form, auto& errores, const auto& opciones) {
        return circular1835::ejecutaLecturaB13(form, errores, opciones);
    };
    s.escritura = circular1835::generaArchivoB13;
    s.csv = circular1835::exportaArchivoB13Csv;
    s.mantencion = [](QWidget* parent) {
        circular1835::TFrmDatos_B13 datos(parent);
        session::execModal(datos);
    };
    return s;
}

}  // namespace

TFrmGeneracionB13::TFrmGeneracionB13(QWidget* parent) : FileStepsWindow(steps(), parent) {}

void TFrmGeneracionB13::Busca_region_Recursivo(QString& codigo, bool& encontro) {
    circular1835::Busca_region_Recursivo(codigo, encontro);
}
