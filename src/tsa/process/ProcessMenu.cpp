#include "tsa/process/ProcessMenu.h"

#include "session/shell/MenuCatalog.h"
#include "tsa/process/TFrm_ProcesoNuevoTSA.h"

namespace tsa {

void addProcessMenuEntries() {
    // One window for both branches: the entry that opens it says in which context it runs.
    // clang-format off
    session::MenuCatalog::addAll({
        {"XJV_SU_100_00", "Gestion Test de Suficiencia de activos ",
         {QStringLiteral("Test de Suficiencia de activos")}, "Frm_ProcesoNuevoTsa",
         session::newForm<TFrm_ProcesoNuevoTSA>, {}, 0, "NCG188"},
        {"XJV_SU_110_00", "Gestion CBR Capital Basado en Riesgo",
         {QStringLiteral("CBR Capital Basado en Riesgo")}, "Frm_ProcesoNuevoTsa",
         session::newForm<TFrm_ProcesoNuevoTSA>, {}, 0, "SUPERINTENDENCIA CBR"},
    });
    // clang-format on
}

}  // namespace tsa
