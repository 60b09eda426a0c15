#include "circular1835/b1/B1WriteStep.h"

#include "core/Ui.h"

namespace circular1835 {

// Until the write step is built a click says so; it never reports a file it did not write.
B1WriteOutcome generaArchivoB1(const B1FormInputs&, bool, bool, core::Ui& ui, core::Progress&) {
    ui.error(QStringLiteral("Generación Archivo B1"),
             QStringLiteral("Generación de archivo no disponible en esta versión"));
    return {};
}

bool exportaArchivoB1Csv(const B1FormInputs&, core::Ui& ui) {
    ui.error(QStringLiteral("Generación Archivo B1"),
             QStringLiteral("Generación de archivo no disponible en esta versión"));
    return false;
}

}  // namespace circular1835
