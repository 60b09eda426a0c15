#include "limits/MenuEntries.h"

#include "limits/TFrmCalculoLimites.h"
#include "limits/TfrmGeneraExcelInformesLimites.h"
#include "limits/credit_equivalent/CreditMenuEntries.h"
#include "limits/report/TFrminformeLimites.h"
#include "session/shell/MenuCatalog.h"

namespace limits {

void addMenuEntries() {
    const std::pair<const char*, QStringList> entries[] = {
        {"XJV_SU_90_01", {QStringLiteral("Límites")}},
        {"XJV_SU_60_05", {QStringLiteral("Circulares"), QStringLiteral("Argentina")}}};
    for (const auto& [name, path] : entries) {
        session::MenuEntry entry;
        entry.name = QString::fromLatin1(name);
        entry.caption = QStringLiteral("Cálculo de Límites");
        entry.path = path;
        entry.formName = QStringLiteral("FrmCalculoLimites");
        entry.create = [] { return new TFrmCalculoLimites; };
        entry.placeWhenOpen = true;
        session::MenuCatalog::add(std::move(entry));
    }
    credit::addMenuEntries();
    {
        session::MenuEntry entry;
        entry.name = QStringLiteral("XJV_SU_90_03");
        entry.caption = QStringLiteral("Informe Limites");
        entry.path = {QStringLiteral("Límites")};
        entry.formName = QStringLiteral("FrminformeLimites");
        entry.create = [] { return new TFrminformeLimites; };
        entry.placeWhenOpen = true;
        session::MenuCatalog::add(std::move(entry));
    }
    {
        session::MenuEntry entry;
        entry.name = QStringLiteral("XJV_SU_90_02");
        entry.caption = QStringLiteral("Genera Excel Informes Limites");
        entry.path = {QStringLiteral("Límites")};
        entry.formName = QStringLiteral("frmGeneraExcelInformesLimites");
        entry.create = [] { return new TfrmGeneraExcelInformesLimites; };
        entry.size = QSize(460, 109);
        session::MenuCatalog::add(std::move(entry));
    }
}

}  // namespace limits
