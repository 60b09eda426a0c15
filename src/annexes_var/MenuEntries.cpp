#include "annexes_var/MenuEntries.h"

#include <QCoreApplication>

#include "annexes_var/annexes/TFrmGeneraAnexo1.h"
#include "session/shell/MenuCatalog.h"

namespace annexes_var {

void addMenuEntries() {
    session::MenuEntry anexo1;
    anexo1.name = QStringLiteral("AnexoNro11");
    anexo1.caption = QStringLiteral("Anexo Nro. 1");
    anexo1.path = {QStringLiteral("Circulares"), QStringLiteral("Circular 1122")};
    anexo1.formName = QStringLiteral("FrmgeneraAnexo1");
    // A deployment that runs the program under the name "CONTABILIDAD" posts the annex.
    anexo1.create = [] {
        return new TFrmGeneraAnexo1(QCoreApplication::applicationName().compare(QLatin1String("CONTABILIDAD"),
                                                                                Qt::CaseInsensitive) == 0);
    };
    anexo1.size = QSize(442, 300);
    session::MenuCatalog::add(std::move(anexo1));
}

}  // namespace annexes_var
