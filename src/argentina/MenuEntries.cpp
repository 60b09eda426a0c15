#include "argentina/MenuEntries.h"

#include "argentina/ssn/TfrmGenera_Archivo_Posicion_SSN_Argentina.h"
#include "session/shell/MenuCatalog.h"

namespace argentina {

void addMenuEntries() {
    session::MenuEntry entry;
    entry.name = QStringLiteral("XJV_SU_61_01");
    entry.caption = QStringLiteral("Generación Archivo Stock");
    entry.path = {QStringLiteral("Circulares"), QStringLiteral("Argentina"),
                  QStringLiteral("Generación archivos SSN Res 33989.")};
    entry.formName = QStringLiteral("frmGenera_Archivo_Posicion_SSN_Argentina");
    entry.create = [] { return new TfrmGenera_Archivo_Posicion_SSN_Argentina; };
    entry.size = QSize(445, 304);
    entry.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(entry));
}

}  // namespace argentina
