#include "real_estate/MenuEntries.h"

#include "real_estate/TFrmBienesRaices.h"
#include "real_estate/book_value/TFrmDetalleROL.h"
#include "real_estate/book_value/TFrm_InformeCalculoBRaiz.h"
#include "real_estate/book_value/TFrm_ProcesoCalculoBRaiz.h"
#include "session/shell/MenuCatalog.h"

namespace real_estate {

void addMenuEntries() {
    using session::newForm;
    const QStringList tablas{QStringLiteral("Mantención de Tablas")};
    const QStringList valorContable = tablas + QStringList{QStringLiteral("Valor Contable Bienes Raices")};
    // clang-format off
    session::MenuCatalog::addAll({
        {"XJV_SU_10_07", "Bienes Raices", tablas, "FrmBienesRaices", newForm<TFrmBienesRaices>, {},
         session::MenuRow::PlaceWhenOpen},
        {"XJV_SU_10_25_01", "Detalle Rol", valorContable, "FrmDetalleROL", newForm<TFrmDetalleROL>,
         {541, 318}},
        {"XJV_SU_10_25_02", "Proceso Cálculo", valorContable, "Frm_ProcesoCalculoBRaiz",
         newForm<TFrm_ProcesoCalculoBRaiz>, {436, 231}},
        {"XJV_SU_10_25_03", "Informe", valorContable, "Frm_InformeCalculoBRaiz",
         newForm<TFrm_InformeCalculoBRaiz>, {436, 207}},
    });
    // clang-format on
}

}  // namespace real_estate
