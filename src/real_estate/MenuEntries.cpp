#include "real_estate/MenuEntries.h"

#include "real_estate/TFrmBienesRaices.h"
#include "session/shell/MenuCatalog.h"

namespace real_estate {

void addMenuEntries() {
    session::MenuEntry entry;
    entry.name = QStringLiteral("XJV_SU_10_07");
    entry.caption = QStringLiteral("Bienes Raices");
    entry.path = QStringList{QStringLiteral("Mantención de Tablas")};
    entry.formName = QStringLiteral("FrmBienesRaices");
    entry.create = [] { return new TFrmBienesRaices; };
    entry.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(entry));
}

}  // namespace real_estate
