#include "ifrs_notes/MenuEntries.h"

#include <functional>

#include "ifrs_notes/Clasificacion_de_Riesgo_por_Instrumento.h"
#include "ifrs_notes/Frm_ActivosPasivosMonedaExtranjera.h"
#include "ifrs_notes/Frm_Cartera_Inversiones.h"
#include "ifrs_notes/Frm_Compromiso_Instrum.h"
#include "ifrs_notes/Frm_Contratos_Forward.h"
#include "ifrs_notes/Frm_Contratos_Swaps.h"
#include "ifrs_notes/Frm_Costo_Amortizado.h"
#include "ifrs_notes/Frm_Costo_Razonable.h"
#include "ifrs_notes/Frm_Cta_Unica_Inversion.h"
#include "ifrs_notes/Frm_EfectivoEquivalente.h"
#include "ifrs_notes/Frm_Evolucion_Deterioro.h"
#include "ifrs_notes/Frm_Inv_Asegurados.h"
#include "ifrs_notes/Frm_Inventario_Inversiones.h"
#include "ifrs_notes/Frm_Meses_en_Mora.h"
#include "ifrs_notes/Frm_Movimiento_Cartera_Inversiones.h"
#include "ifrs_notes/Frm_Resultado_Inversiones.h"
#include "ifrs_notes/Frm_TramosAntiguedadDeuda.h"
#include "session/shell/MenuCatalog.h"

namespace ifrs_notes {

void addMenuEntries() {
    using session::newForm;
    const QStringList notas{QStringLiteral("Revelaciones IFRS")};
    // The risk-management tools of note 6 have a submenu of their own.
    const QStringList herramientas =
        notas + QStringList{QStringLiteral("Nota 6 Herramientas de Administración de Riesgo")};
    // clang-format off
    session::MenuCatalog::addAll({
        {"XJV_SU_70_08", "Nota 8.1 Activo Financiero a Valor Razonable", notas, "FrmCosto_Razonable",
         newForm<TFrmCosto_Razonable>, {462, 473}},
        {"XJV_SU_70_09", "Nota 9 Activos Financieros a Costo Amortizado", notas, "FrmCosto_Amortizado",
         newForm<TFrmCosto_Amortizado>, {462, 400}},
        {"XJV_SU_70_14", "Nota 13.5 Información Cartera de Inversiones", notas, "FrmCartera_Inversiones",
         newForm<TFrmCartera_Inversiones>, {462, 175}},
        {"XJV_SU_70_13", "Nota 13.1 Movimiento de la Cartera de Inversiones", notas,
         "FrmMovCartera_Inversiones", newForm<TFrmMovCartera_Inversiones>, {477, 398}},
        {"XJV_SU_70_35", "Nota 35 Resultado Inversiones", notas, "FrmResultado_Inversiones",
         newForm<TFrmResultado_Inversiones>, {462, 220}},
        {"XJV_SU_70_93", "Evolución de Deterioro", notas, "FrmEvolucion_Deterioro",
         newForm<TFrmEvolucion_Deterioro>, {432, 184}},
        {"XJV_SU_70_38", "Nota 8.2.6 Contratos de Forward", notas, "FrmContratosdeForward",
         newForm<TFrmContratosdeForward>, {432, 270}},
        {"XJV_SU_70_39", "Nota 8.2.8 Contratos Swaps", notas, "FrmContratosSwaps",
         newForm<TFrmContratosSwaps>, {432, 270}},
        {"XJV_SU_70_92", "Nota 9.2 Operaciones de Compromisos Efectuados Sobre Instrumentos Financieros",
         notas, "FrmOp_Compromiso_Instrum_Financiero", newForm<TFrmOp_Compromiso_Instrum_Financiero>,
         {432, 270}},
        {"XJV_SU_70_36", "Nota 44.1 Posicion de Activos y Pasivos en Moneda Extranjera", notas,
         "FrmActivosPasivosMonedaExtranjera", newForm<TFrmActivosPasivosMonedaExtranjera>, {462, 300}},
        {"XJV_SU_70_37", "Nota 7  Efectivo y Efectivo Equivalente", notas, "FrmEfectivoEquivalente",
         newForm<TFrmEfectivoEquivalente>, {462, 380}},
        {"XJV_SU_70_16", "Nota 13.6 Inversiones  Ctas. Fondos Asegurador", notas, "FrmInv_Asegurados",
         newForm<TFrmInv_Asegurados>, {462, 220}},
        {"XJV_SU_70_12_4", "Clasificación de Riesgo por Instrumento", herramientas,
         "frmInforme_Clasificacion_de_Riesgo_por_Instrumento",
         newForm<TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento>, {674, 499}},
        {"XJV_SU_70_12_3", "Informe Meses en Mora", herramientas, "FrmMeses_en_Mora",
         newForm<TFrmMeses_en_Mora>, {462, 300}},
        {"XJV_SU_70_12_2", "Mantencion de tramos antiguedad de deuda", herramientas,
         "Frm_TramosAntiguedadDeuda", newForm<TFrm_TramosAntiguedadDeuda>, {420, 420}},
    });
    // clang-format on
    // Named, so the profile's rights decide whether they show. The ageing analysis has no
    // window of its own yet: while empty it stays hidden.
    session::MenuCatalog::addMenu({QStringLiteral("XJV_SU_70_12"), herramientas});
    session::MenuCatalog::addMenu(
        {QStringLiteral("XJV_SU_70_12_1"),
         herramientas + QStringList{QStringLiteral("Análisis de Antigüedad en mora por tramos")}});
    // clang-format off
    session::MenuCatalog::addAll({
        {"XJV_SU_70_48", "Nota 48.4 Inventario de Inversiones", notas, "FrmInventarioInversiones",
         newForm<TFrmInventarioInversiones>, {480, 268}},
        {"XJV_SU_70_11", "Nota 11 Inversiones Seguros con Cuenta Única de Inversión", notas,
         "FrmCta_Unica_Inversion", newForm<TFrmCta_Unica_Inversion>, {451, 526}},
    });
    // clang-format on
}

}  // namespace ifrs_notes
