#include "svci/MenuEntries.h"

#include "session/shell/MenuCatalog.h"
#include "svci/TFrmSVCIStockRf.h"

namespace svci {

void addMenuEntries() {
    session::MenuEntry entry;
    entry.name = QStringLiteral("XJV_SUS_02_09");
    entry.caption = QStringLiteral("Archivo de Stock");
    entry.path = {QStringLiteral("SUSESO"), QStringLiteral("Renta Fija"), QStringLiteral("Mercado Nacional")};
    entry.formName = QStringLiteral("FrmSVCIStockRf");
    entry.create = [] { return new TFrmSVCIStockRf; };
    session::MenuCatalog::add(std::move(entry));
}

}  // namespace svci
