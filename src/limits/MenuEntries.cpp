#include "limits/MenuEntries.h"

#include "limits/TFrmCalculoLimites.h"
#include "limits/TfrmGeneraExcelInformesLimites.h"
#include "limits/credit_equivalent/CreditMenuEntries.h"
#include "limits/report/TFrminformeLimites.h"
#include "session/shell/MenuCatalog.h"

namespace limits {

void addMenuEntries() {
    using session::newForm;
    const QStringList limites{QStringLiteral("Límites")};
    const unsigned placed = session::MenuRow::PlaceWhenOpen;
    // clang-format off
    session::MenuCatalog::addAll({
        {"XJV_SU_90_01", "Cálculo de Límites", limites, "FrmCalculoLimites", newForm<TFrmCalculoLimites>, {},
         placed},
        {"XJV_SU_60_05", "Cálculo de Límites", {QStringLiteral("Circulares"), QStringLiteral("Argentina")},
         "FrmCalculoLimites", newForm<TFrmCalculoLimites>, {}, placed},
    });
    // clang-format on
    credit::addMenuEntries();
    // clang-format off
    session::MenuCatalog::addAll({
        {"XJV_SU_90_03", "Informe Limites", limites, "FrminformeLimites", newForm<TFrminformeLimites>, {},
         placed},
        {"XJV_SU_90_02", "Genera Excel Informes Limites", limites, "frmGeneraExcelInformesLimites",
         newForm<TfrmGeneraExcelInformesLimites>, {460, 109}},
    });
    // clang-format on
}

}  // namespace limits
