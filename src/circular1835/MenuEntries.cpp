#include "circular1835/MenuEntries.h"

#include "circular1835/b1/TFrmGeneracionb1.h"
#include "session/shell/MenuCatalog.h"

namespace circular1835 {

void addMenuEntries() {
    session::MenuEntry generacion;
    generacion.name = QStringLiteral("XJV_SU_50_01");
    generacion.caption = QStringLiteral("Generación de Archivo");
    generacion.path = QStringList{QStringLiteral("Circulares"), QStringLiteral("Circular 1835"), QStringLiteral("Archivo B1")};
    generacion.formName = QStringLiteral("FrmGeneracionb1");
    generacion.create = [] { return new TFrmGeneracionb1; };
    generacion.clearsCierre = true;
    session::MenuCatalog::add(std::move(generacion));
}

}  // namespace circular1835
