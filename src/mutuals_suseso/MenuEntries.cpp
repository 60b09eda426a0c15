#include "mutuals_suseso/MenuEntries.h"

#include "mutuals_suseso/TFrmSusesoStockRf.h"
#include "session/shell/MenuCatalog.h"

namespace mutuals_suseso {

void addMenuEntries() {
    session::MenuEntry entry;
    entry.name = QStringLiteral("XJV_SUS_02_01");
    entry.caption = QStringLiteral("Stock Renta Fija");
    entry.path = {QStringLiteral("SUSESO")};
    entry.formName = QStringLiteral("FrmSusesoStockRf");
    entry.create = [] { return new TFrmSusesoStockRf; };
    entry.size = QSize(484, 250);
    session::MenuCatalog::add(std::move(entry));
}

}  // namespace mutuals_suseso
