// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b12_b14/TFrmGeneracionB14.h"

#include "circular1835/b12_b14/B14ReadStep.h"
#include "circular1835/b12_b14/B14WriteStep.h"
#include "circular1835/b12_b14/TFrmDatos_B14.h"
#include "session/dialogs/ModalDialog.h"

namespace {

circular1835::FileSteps steps() {
    circular1835::FileSteps s;
    s.archivo = QStringLiteral("B14");
    s.window.objectName = QStringLiteral("FrmGeneracionB14");
    s.window.caption = circular1835::kCaptionGeneracionB14;
    s.window.erroresTitulo = QStringLiteral("Errores en Generacion B14");
    s.window.erroresNombre = QStringLiteral("Errores en Generacion B14");
    s.lectura = [](const auto& form, auto& errores, const auto& opciones) {
        return circular1835::ejecutaLecturaB14(form, errores, opciones);
    };
    s.escritura = circular1835::generaArchivoB14;
    s.csv = circular1835::exportaArchivoB14Csv;
    s.mantencion = [](QWidget* parent) {
        circular1835::TFrmDatos_B14 datos(parent);
        session::execModal(datos);
    };
    return s;
}

}  // namespace

TFrmGeneracionB14::TFrmGeneracionB14(QWidget* parent) : FileStepsWindow(steps(), parent) {}
