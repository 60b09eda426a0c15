#include "circular1743/MenuEntries.h"

#include "circular1743/files/TFrmGeneracionB16.h"
#include "circular1743/files/TFrmPICircular1743.h"
#include "circular1743/files/TFrmPosMensual1743.h"
#include "circular1743/files/TFrmVACircular1743.h"
#include "session/shell/MenuCatalog.h"

namespace circular1743 {

void addMenuEntries() {
    using session::newForm;
    const QStringList circular{QStringLiteral("Circulares"), QStringLiteral("Circular 1743")};
    const unsigned generator = session::MenuRow::ClearsCierre;
    // clang-format off
    session::MenuCatalog::addAll({
        {"XJV_SU_16_01", "Generación de Archivo",
         {QStringLiteral("Circulares"), QStringLiteral("Circular 1835"), QStringLiteral("Archivo B16")},
         "FrmGeneracionB16", newForm<TFrmGeneracionB16>, {}, generator},
        {"XJV_SU_15_03", "Archivo de Posición Mensual en Derivados", circular, "FrmPosMensual1743",
         newForm<TFrmPosMensual1743>, {}, generator},
        {"XJV_SU_15_01", "Posición Inicial Anexo Nro. 3", circular, "FrmPiCircular1743",
         newForm<TFrmPICircular1743>, {}, generator},
        {"XJV_SU_15_02", "Identificación de Operaciones Anexo Nro. 4", circular, "FrmVACircular1743",
         newForm<TFrmVACircular1743>, {}, generator},
    });
    // clang-format on
}

}  // namespace circular1743
