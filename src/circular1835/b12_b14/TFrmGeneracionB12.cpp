#include "circular1835/b12_b14/TFrmGeneracionB12.h"

#include "circular1835/b12_b14/B12ReadStep.h"
#include "circular1835/b12_b14/B12WriteStep.h"
#include "circular1835/b12_b14/TFrmDatos_B12.h"
#include "session/dialogs/ModalDialog.h"

namespace {

circular1835::FileSteps steps() {
    circular1835::FileSteps s;
    s.archivo = QStringLiteral("B12");
    s.window.objectName = QStringLiteral("FrmGeneracionB12");
    s.window.caption = circular1835::kCaptionGeneracionB12;
    s.window.errorWidth = 60;
    s.window.erroresTitulo = QStringLiteral("ERRORES EN GENERACION ARCHIVO B12 (1835) AL ");
    s.window.erroresNombre = QStringLiteral("ERRORES EN GENERACION ARCHIVO B12 (1835)");
    s.window.folderProcess = QStringLiteral("SVS-1835");
    s.lectura = [](const auto& form, auto& errores, const auto& opciones) {
        return circular1835::ejecutaLecturaB12(form, errores, opciones);
    };
    s.escritura = circular1835::generaArchivoB12;
    s.csv = circular1835::exportaArchivoB12Csv;
    s.mantencion = [](QWidget* parent) {
        circular1835::TFrmDatos_B12 datos(parent);
        session::execModal(datos);
    };
    return s;
}

}  // namespace

TFrmGeneracionB12::TFrmGeneracionB12(QWidget* parent) : FileStepsWindow(steps(), parent) {}
