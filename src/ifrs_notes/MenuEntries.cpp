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

namespace {

void add(const char* name, const QString& caption, const char* formName, std::function<QWidget*()> create,
         QSize size) {
    session::MenuEntry entry;
    entry.name = QString::fromLatin1(name);
    entry.caption = caption;
    entry.path = {QStringLiteral("Revelaciones IFRS")};
    entry.formName = QString::fromLatin1(formName);
    entry.create = std::move(create);
    entry.size = size;
    session::MenuCatalog::add(std::move(entry));
}

// The risk-management tools of note 6 have a submenu of their own.
QStringList riskToolsPath() {
    return {QStringLiteral("Revelaciones IFRS"),
            QStringLiteral("Nota 6 Herramientas de Administración de Riesgo")};
}

void addRiskTool(const char* name, const QString& caption, const char* formName,
                 std::function<QWidget*()> create, QSize size) {
    session::MenuEntry entry;
    entry.name = QString::fromLatin1(name);
    entry.caption = caption;
    entry.path = riskToolsPath();
    entry.formName = QString::fromLatin1(formName);
    entry.create = std::move(create);
    entry.size = size;
    session::MenuCatalog::add(std::move(entry));
}

}  // namespace

void addMenuEntries() {
    add(
        "XJV_SU_70_08", QStringLiteral("Nota 8.1 Activo Financiero a Valor Razonable"), "FrmCosto_Razonable",
        [] { return new TFrmCosto_Razonable; }, QSize(462, 473));
    add(
        "XJV_SU_70_09", QStringLiteral("Nota 9 Activos Financieros a Costo Amortizado"),
        "FrmCosto_Amortizado", [] { return new TFrmCosto_Amortizado; }, QSize(462, 400));
    add(
        "XJV_SU_70_14", QStringLiteral("Nota 13.5 Información Cartera de Inversiones"),
        "FrmCartera_Inversiones", [] { return new TFrmCartera_Inversiones; }, QSize(462, 175));
    add(
        "XJV_SU_70_13", QStringLiteral("Nota 13.1 Movimiento de la Cartera de Inversiones"),
        "FrmMovCartera_Inversiones", [] { return new TFrmMovCartera_Inversiones; }, QSize(477, 398));
    add(
        "XJV_SU_70_35", QStringLiteral("Nota 35 Resultado Inversiones"), "FrmResultado_Inversiones",
        [] { return new TFrmResultado_Inversiones; }, QSize(462, 220));
    add(
        "XJV_SU_70_93", QStringLiteral("Evolución de Deterioro"), "FrmEvolucion_Deterioro",
        [] { return new TFrmEvolucion_Deterioro; }, QSize(432, 184));
    add(
        "XJV_SU_70_38", QStringLiteral("Nota 8.2.6 Contratos de Forward"), "FrmContratosdeForward",
        [] { return new TFrmContratosdeForward; }, QSize(432, 270));
    add(
        "XJV_SU_70_39", QStringLiteral("Nota 8.2.8 Contratos Swaps"), "FrmContratosSwaps",
        [] { return new TFrmContratosSwaps; }, QSize(432, 270));
    add(
        "XJV_SU_70_92",
        QStringLiteral("Nota 9.2 Operaciones de Compromisos Efectuados Sobre Instrumentos Financieros"),
        "FrmOp_Compromiso_Instrum_Financiero", [] { return new TFrmOp_Compromiso_Instrum_Financiero; },
        QSize(432, 270));
    add(
        "XJV_SU_70_36", QStringLiteral("Nota 44.1 Posicion de Activos y Pasivos en Moneda Extranjera"),
        "FrmActivosPasivosMonedaExtranjera", [] { return new TFrmActivosPasivosMonedaExtranjera; },
        QSize(462, 300));
    add(
        "XJV_SU_70_37", QStringLiteral("Nota 7  Efectivo y Efectivo Equivalente"), "FrmEfectivoEquivalente",
        [] { return new TFrmEfectivoEquivalente; }, QSize(462, 380));
    add(
        "XJV_SU_70_16", QStringLiteral("Nota 13.6 Inversiones  Ctas. Fondos Asegurador"), "FrmInv_Asegurados",
        [] { return new TFrmInv_Asegurados; }, QSize(462, 220));
    addRiskTool(
        "XJV_SU_70_12_4", QStringLiteral("Clasificación de Riesgo por Instrumento"),
        "frmInforme_Clasificacion_de_Riesgo_por_Instrumento",
        [] { return new TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento; }, QSize(674, 499));
    addRiskTool(
        "XJV_SU_70_12_3", QStringLiteral("Informe Meses en Mora"), "FrmMeses_en_Mora",
        [] { return new TFrmMeses_en_Mora; }, QSize(462, 300));
    addRiskTool(
        "XJV_SU_70_12_2", QStringLiteral("Mantencion de tramos antiguedad de deuda"),
        "Frm_TramosAntiguedadDeuda", [] { return new TFrm_TramosAntiguedadDeuda; }, QSize(420, 420));
    // Named, so the profile's rights decide whether they show. The ageing analysis has no
    // window of its own yet: while empty it stays hidden.
    session::MenuCatalog::addMenu({QStringLiteral("XJV_SU_70_12"), riskToolsPath()});
    session::MenuCatalog::addMenu(
        {QStringLiteral("XJV_SU_70_12_1"),
         riskToolsPath() << QStringLiteral("Análisis de Antigüedad en mora por tramos")});
    add(
        "XJV_SU_70_48", QStringLiteral("Nota 48.4 Inventario de Inversiones"), "FrmInventarioInversiones",
        [] { return new TFrmInventarioInversiones; }, QSize(480, 268));
    add(
        "XJV_SU_70_11", QStringLiteral("Nota 11 Inversiones Seguros con Cuenta Única de Inversión"),
        "FrmCta_Unica_Inversion", [] { return new TFrmCta_Unica_Inversion; }, QSize(451, 526));
}

}  // namespace ifrs_notes
