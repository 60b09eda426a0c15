#include "tsa/process/ProcessMenu.h"

#include "session/shell/MenuCatalog.h"
#include "tsa/process/TFrm_ProcesoNuevoTSA.h"

namespace tsa {

void addProcessMenuEntries() {
    // One window for both branches: the entry that opens it says in which context it runs.
    session::MenuEntry tsa;
    tsa.name = QStringLiteral("XJV_SU_100_00");
    tsa.caption = QStringLiteral("Gestion Test de Suficiencia de activos ");
    tsa.path = QStringList{QStringLiteral("Test de Suficiencia de activos")};
    tsa.formName = QStringLiteral("Frm_ProcesoNuevoTsa");
    tsa.create = [] { return new TFrm_ProcesoNuevoTSA; };
    tsa.llamadoDesde = QStringLiteral("NCG188");
    session::MenuCatalog::add(std::move(tsa));

    session::MenuEntry cbr;
    cbr.name = QStringLiteral("XJV_SU_110_00");
    cbr.caption = QStringLiteral("Gestion CBR Capital Basado en Riesgo");
    cbr.path = QStringList{QStringLiteral("CBR Capital Basado en Riesgo")};
    cbr.formName = QStringLiteral("Frm_ProcesoNuevoTsa");
    cbr.create = [] { return new TFrm_ProcesoNuevoTSA; };
    cbr.llamadoDesde = QStringLiteral("SUPERINTENDENCIA CBR");
    session::MenuCatalog::add(std::move(cbr));
}

}  // namespace tsa
