#include "circular1835/MenuEntries.h"

#include "circular1835/b1/TfrmSeleccionVAR.h"
#include "session/shell/MenuCatalog.h"

namespace circular1835 {

void addMenuEntries() {
    session::MenuEntry var;
    var.name = QStringLiteral("XJV_SU_50_12_01");
    var.caption = QStringLiteral("Seleccion de Activos VAR");
    var.path = QStringList{QStringLiteral("&Circulares"), QStringLiteral("Circular 1835"), QStringLiteral("Archivo B1")};
    var.formName = QStringLiteral("frmSeleccionVAR");
    var.create = [] { return new TfrmSeleccionVAR; };
    var.size = QSize(716, 481);
    var.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(var));
}

}  // namespace circular1835
