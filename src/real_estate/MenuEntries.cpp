#include "real_estate/MenuEntries.h"

#include "real_estate/TFrmBienesRaices.h"
#include "real_estate/book_value/TFrmDetalleROL.h"
#include "real_estate/book_value/TFrm_InformeCalculoBRaiz.h"
#include "real_estate/book_value/TFrm_ProcesoCalculoBRaiz.h"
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

    const struct {
        const char* name;
        QString caption;
        const char* formName;
        std::function<QWidget*()> create;
        QSize size;
    } bookValue[] = {
        {"XJV_SU_10_25_01", QStringLiteral("Detalle Rol"), "FrmDetalleROL", [] { return new TFrmDetalleROL; }, {541, 318}},
        {"XJV_SU_10_25_02", QStringLiteral("Proceso Cálculo"), "Frm_ProcesoCalculoBRaiz",
         [] { return new TFrm_ProcesoCalculoBRaiz; }, {436, 231}},
        {"XJV_SU_10_25_03", QStringLiteral("Informe"), "Frm_InformeCalculoBRaiz", [] { return new TFrm_InformeCalculoBRaiz; },
         {436, 207}},
    };
    for (const auto& item : bookValue) {
        session::MenuEntry book;
        book.name = QString::fromLatin1(item.name);
        book.caption = item.caption;
        book.path = QStringList{QStringLiteral("Mantención de Tablas"), QStringLiteral("Valor Contable Bienes Raices")};
        book.formName = QString::fromLatin1(item.formName);
        book.create = item.create;
        book.size = item.size;
        session::MenuCatalog::add(std::move(book));
    }
}

}  // namespace real_estate
