#include "ifrs_notes/MenuEntries.h"

#include "ifrs_notes/Frm_Costo_Razonable.h"
#include "session/shell/MenuCatalog.h"

namespace ifrs_notes {

void addMenuEntries() {
    session::MenuEntry entry;
    entry.name = QStringLiteral("XJV_SU_70_08");
    entry.caption = QStringLiteral("Nota 8.1 Activo Financiero a Valor Razonable");
    entry.path = {QStringLiteral("Revelaciones IFRS")};
    entry.formName = QStringLiteral("FrmCosto_Razonable");
    entry.create = [] { return new TFrmCosto_Razonable; };
    entry.size = QSize(462, 473);
    session::MenuCatalog::add(std::move(entry));
}

}  // namespace ifrs_notes
