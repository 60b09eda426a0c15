#include "mortgage_loans/MenuEntries.h"

#include "mortgage_loans/TFrmBienRaiz.h"
#include "session/shell/MenuCatalog.h"

namespace mortgage_loans {

namespace {

session::MenuEntry window(const char* name, const QString& caption, const char* formName, QSize size,
                          std::function<QWidget*()> create) {
    session::MenuEntry entry;
    entry.name = QString::fromLatin1(name);
    entry.caption = caption;
    entry.path = QStringList{QStringLiteral("Mantención de Tablas")};
    entry.formName = QString::fromLatin1(formName);
    entry.size = size;
    entry.create = std::move(create);
    entry.placeWhenOpen = true;
    return entry;
}

}  // namespace

void addMenuEntries() {
    session::MenuCatalog::add(window("XJV_SU_10_17", QStringLiteral("Mantenedor Datos Anexos MH"), "FrmBienRaiz",
                                     QSize(595, 476), [] { return new TFrmBienRaiz; }));
}

}  // namespace mortgage_loans
