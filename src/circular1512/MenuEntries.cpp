#include "circular1512/MenuEntries.h"

#include "circular1512/coupons/TFrm_CalculoVctoCupones.h"
#include "circular1512/flows/TFrmFlujosActivos1285.h"
#include "circular1512/forms/TFrmDefTramosFechas.h"
#include "circular1512/forms/TFrmGenProyVctos.h"
#include "circular1512/forms/TfrmDefTramos.h"
#include "circular1512/matching/forms/TFrmGrupoAnalisis.h"
#include "circular1512/matching/forms/Tfrm_Mant_Indices_de_calce.h"
#include "session/shell/MenuCatalog.h"
#include "session/shell/MenuDispatch.h"

namespace circular1512 {

void addMenuEntries() {
    using session::newForm;
    const QStringList mantencion{QStringLiteral("Mantención de Tablas")};
    const QStringList circular{QStringLiteral("Circulares"), QStringLiteral("Circular 1512")};
    const unsigned placed = session::MenuRow::PlaceWhenOpen;
    // clang-format off
    session::MenuCatalog::addAll({
        {"XJV_SU_10_15", "Definición de Tramos", mantencion, "frmDefTramos", newForm<TfrmDefTramos>, {},
         placed},
        {"XJV_SU_10_16", "Definición de Tramos Fechas", mantencion, "FrmDefTramosFechas",
         newForm<TFrmDefTramosFechas>, {}, placed},
        {"XJV_SU_30_01", "Cálculo de Flujos Futuros", circular, "FrmGenProyVctos", newForm<TFrmGenProyVctos>,
         {404, 350}, placed},
        {"XJV_SU_12_02", "Indices de Calce", circular, "frm_Mant_Indices_de_calce",
         newForm<Tfrm_Mant_Indices_de_calce>, {768, 513}, placed},
        {"XJV_SU_12_04", "Cálculo Cupones y Vencimientos", circular, "Frm_CalculoVctoCupones",
         newForm<TFrm_CalculoVctoCupones>, {316, 152}, placed},
        {"XJV_SU_12_03", "Flujos de Activos", circular, "FrmFlujosActivos1285",
         newForm<TFrmFlujosActivos1285>, {387, 261}, placed},
    });
    // clang-format on
}

QWidget* openGrupoAnalisis(QMdiArea& area) {
    const session::MenuRow grupos{"FrmGrupoAnalisis",
                                  "Grupos de Análisis para Calce",
                                  {},
                                  "FrmGrupoAnalisis",
                                  session::newForm<TFrmGrupoAnalisis>,
                                  {518, 252},
                                  session::MenuRow::PlaceWhenOpen};
    return session::openMenuEntry(area, grupos.entry());
}

}  // namespace circular1512
