// unity-build: separate (its file-local names repeat those of a file beside it)
#include "tsa/MenuEntries.h"

#include "session/shell/MenuCatalog.h"
#include "tsa/annex4/TFrmAnexo4.h"
#include "tsa/params/ExternalFlowLoads.h"
#include "tsa/params/ExternalFlowMaintainers.h"
#include "tsa/params/PrepaymentWindows.h"
#include "tsa/params/ProcessScenarios.h"
#include "tsa/params/RateWindows.h"
#include "tsa/params/RatesByTicker.h"
#include "tsa/params/SpecialClassification.h"
#include "tsa/params/TFrmTasaReinversion.h"
#include "tsa/params/ValidatorByFolio.h"
#include "tsa/params/WriteOffWindows.h"
#include "tsa/process/TFrm_ProcesoTsa.h"
#include "tsa/reports/TFrmResumidos.h"
#include "tsa/reports/TFrm_Duration_VDT.h"
#include "tsa/selection/TFrmSeleccionActivos.h"
#include "tsa/selection/TFrmSeleccionOperaciones.h"

namespace tsa {

namespace {

using namespace params;
using session::MenuRow;
using session::newForm;

// Paths under each branch: the adequacy test's own and the risk-based capital's.
QStringList tsaPath(const QStringList& below = {}) {
    return QStringList{QStringLiteral("Test de Suficiencia de activos")} + below;
}
QStringList cbrPath(const QStringList& below = {}) {
    return QStringList{QStringLiteral("CBR Capital Basado en Riesgo"), QStringLiteral("TSA CBR")} + below;
}

// The calling context each window configures itself from when first shown.
const char* const kNcg = "NCG188";
const char* const kCbr = "SUPERINTENDENCIA CBR";
const char* const kSuper = "SUPERINTENDENCIA";

const QStringList mantenedores{QStringLiteral("Mantenedores")};
const QStringList deflt = mantenedores + QStringList{QStringLiteral("Castigos"), QStringLiteral("Default")};
const QStringList prepago = mantenedores + QStringList{QStringLiteral("Castigos"), QStringLiteral("Prepago")};
const QStringList b1{QStringLiteral("Circulares"), QStringLiteral("Circular 1835"),
                     QStringLiteral("Archivo B1")};
const QStringList reportes{QStringLiteral("Reportes")};
const QStringList informes{QStringLiteral("Informes")};
const QStringList pasivos{QStringLiteral("Datos Externos"), QStringLiteral("Flujos de Pasivos")};
const QStringList activos{QStringLiteral("Datos Externos"), QStringLiteral("Flujos de Activos")};
const unsigned placed = MenuRow::PlaceWhenOpen;

// The castigos and prepayment maintainers, the debt/guarantee matrices and the asset selection.
void addCastigosYSeleccion() {
    // clang-format off
    session::MenuCatalog::addAll({
        {"XJV_SU_23_01", "Instrumentos en Default General", tsaPath(deflt), "Frm_DefaultInstrumento",
         newForm<TFrm_DefaultInstrumento>, {357, 327}, 0, kNcg},
        {"XJV_SU_71_01", "Instrumentos en Default General", cbrPath(deflt), "Frm_DefaultInstrumento",
         newForm<TFrm_DefaultInstrumento>, {357, 327}, 0, kCbr},
        {"XJV_SU_23_02", "Default General (clasificaciones de Riesgo)", tsaPath(deflt), "Frm_CastigoDefault",
         newForm<TFrm_CastigoDefault>, {369, 300}, 0, kNcg},
        {"XJV_SU_71_02", "Default General (clasificaciones de Riesgo)", cbrPath(deflt), "Frm_CastigoDefault",
         newForm<TFrm_CastigoDefault>, {369, 300}, 0, kCbr},
        {"XJV_SU_23_03", "Morosidad", tsaPath(deflt), "Frm_CastigoMorosidad", newForm<TFrm_CastigoMorosidad>,
         {423, 300}, 0, kNcg},
        {"XJV_SU_71_03", "Morosidad", cbrPath(deflt), "Frm_CastigoMorosidad", newForm<TFrm_CastigoMorosidad>,
         {423, 300}, 0, kCbr},
        {"XJV_SU_24_01", "Instrumentos en Prepago General", tsaPath(prepago), "Frm_PrepagoInstrumento",
         newForm<TFrm_PrepagoInstrumento>, {378, 326}, 0, kNcg},
        {"XJV_SU_62_01", "Instrumentos en Prepago General", cbrPath(prepago), "Frm_PrepagoInstrumento",
         newForm<TFrm_PrepagoInstrumento>, {378, 326}, 0, kCbr},
        {"XJV_SU_24_02", "Prepago General por Duración", tsaPath(prepago), "Frm_PrepagoGeneral",
         newForm<TFrm_PrepagoGeneral>, {369, 300}, 0, kNcg},
        {"XJV_SU_62_02", "Prepago General por Duración", cbrPath(prepago), "Frm_PrepagoGeneral",
         newForm<TFrm_PrepagoGeneral>, {369, 300}, 0, kCbr},
        {"XJV_SU_24_08", "Castigo Prepago General segun Delta Tasa y Meses restantes al Prepago",
         tsaPath(prepago), "Frm_PrepagoGeneralDeltaTasaMeses", newForm<TFrm_PrepagoGeneralDeltaTasaMeses>,
         {590, 300}, 0, kNcg},
        {"XJV_SU_62_03", "Castigo Prepago General segun Delta Tasa y Meses restantes al Prepago",
         cbrPath(prepago), "Frm_PrepagoGeneralDeltaTasaMeses", newForm<TFrm_PrepagoGeneralDeltaTasaMeses>,
         {590, 300}, 0, kCbr},
        {"XJV_SU_24_03", "Matriz de Prepagos por Saldo Insoluto", tsaPath(prepago),
         "Frm_PrepagoSaldoInsoluto", newForm<TFrm_PrepagoSaldoInsoluto>, {375, 369}, 0, kNcg},
        {"XJV_SU_62_05", "Matriz de Prepagos por Saldo Insoluto", cbrPath(prepago),
         "Frm_PrepagoSaldoInsoluto", newForm<TFrm_PrepagoSaldoInsoluto>, {375, 369}, 0, kCbr},
        {"XJV_SU_24_06", "Clasificación para Tasa de Prepago Especiales", tsaPath(prepago),
         "Frm_CastigoPorClasificacionNemotecnico", newForm<TFrm_CastigoPorClasificacionNemotecnico>,
         {506, 318}, 0, kNcg},
        {"XJV_SU_62_08", "Clasificación para Tasa de Prepago Especiales", cbrPath(prepago),
         "Frm_CastigoPorClasificacionNemotecnico", newForm<TFrm_CastigoPorClasificacionNemotecnico>,
         {506, 318}, 0, kCbr},
        // The debt/guarantee matrix is kept from file B1's menu and from the adequacy test's.
        {"XJV_SU_50_13_01", "Matriz Deuda Garantia", b1, "Frm_MatrizDeudaGarantia",
         newForm<TFrm_MatrizDeudaGarantia>, {481, 300}, 0, kSuper},
        // The capital factors of the risk-based capital runs.
        {"XJV_SU_71_04", "Morosidad relacion deuda / garantía", cbrPath(deflt),
         "Frm_FactorCapitalMorosidadDeudaGarantia", newForm<TFrm_FactorCapitalMorosidadDeudaGarantia>,
         {590, 300}, 0, kCbr},
        {"XJV_SU_50_13_04", "Matriz morosidad créditos", b1, "Frm_MatrizMorosidadcreditosF251",
         newForm<TFrm_MatrizMorosidadcreditosF251>, {481, 300}},
        {"XJV_SU_23_05", "Matriz Deuda Garantia MH", tsaPath(deflt), "Frm_MatrizDeudaGarantia",
         newForm<TFrm_MatrizDeudaGarantia>, {481, 300}, 0, "TSA"},
        // The asset selection of the process and closing date the process window handed over last
        // (or of the default process, the date typed in the window), and the fixed-income
        // operations included in, or kept out of, the process of that closing date.
        {"XJV_SU_100_02", "Seleccion de Activos", tsaPath(), "Frm_Seleccion_Activos",
         newForm<TFrmSeleccionActivos>, {916, 506}, 0, kNcg},
        {"XJV_SU_100_03", "Incluye OMD.", tsaPath(), "Frm_SeleccionIncluye", newForm<TFrm_SeleccionIncluye>,
         {750, 467}, 0, kNcg},
        {"XJV_SU_100_04", "Excluye OMD.", tsaPath(), "Frm_SeleccionExcluye", newForm<TFrm_SeleccionExcluye>,
         {750, 467}, 0, kNcg},
        {"XJV_SU_24_05", "Mantenedor de Tasas Promedio de Prepago", tsaPath(prepago),
         "Frm_PrecioTasaPorNemotecnico", newForm<TFrm_PrecioTasaPorNemotecnico>, {366, 742}, 0, kNcg},
        {"XJV_SU_62_09", "Mantenedor de Tasas Promedio de Prepago", cbrPath(prepago),
         "Frm_PrecioTasaPorNemotecnico", newForm<TFrm_PrecioTasaPorNemotecnico>, {366, 742}, 0, kCbr},
        {"XJV_SU_27_00", "Tasa Promedio de Otorgamiento", tsaPath(prepago), "Frm_TasaPromedioOtorgamiento",
         newForm<TFrm_TasaPromedioOtorgamiento>, {300, 481}, 0, kNcg},
        {"XJV_SU_62_04", "Tasa Promedio de Otorgamiento", cbrPath(prepago), "Frm_TasaPromedioOtorgamiento",
         newForm<TFrm_TasaPromedioOtorgamiento>, {300, 481}, 0, kCbr},
        {"XJV_SU_24_07", "Tasa Mercado Para Letras Hipotecarias", tsaPath(prepago), "Frm_TasaMercadoLetras",
         newForm<TFrm_TasaMercadoLetras>, {272, 459}, 0, kNcg},
        {"XJV_SU_62_06", "Tasa Mercado Para Letras Hipotecarias", cbrPath(prepago), "Frm_TasaMercadoLetras",
         newForm<TFrm_TasaMercadoLetras>, {272, 459}, 0, kCbr},
        {"XJV_SU_24_04", "Matriz de Prepagos por Monto Promedio de créditos", tsaPath(prepago),
         "Frm_PrepagoPromedioEmision", newForm<TFrm_PrepagoPromedioEmision>, {430, 434}, 0, kNcg},
        {"XJV_SU_62_07", "Matriz de Prepagos por Monto Promedio de créditos", cbrPath(prepago),
         "Frm_PrepagoPromedioEmision", newForm<TFrm_PrepagoPromedioEmision>, {430, 434}, 0, kCbr},
    });
    // clang-format on
}

// The reinvestment rates, the processes, their reports and the flows from outside.
void addProcesosInformesYDatos() {
    // clang-format off
    session::MenuCatalog::addAll({
        // The reinvestment rate sits directly under each branch's maintainers.
        {"XJV_SU_34_00", "Tasa Reinversion por Periodo", tsaPath(mantenedores), "frmTasa_Reinversion_Anos",
         newForm<TfrmTasa_Reinversion_Anos>, {311, 443}, 0, kSuper},
        {"XJV_SU_36_04", "Tasa Reinversion por Periodo", cbrPath(mantenedores), "frmTasa_Reinversion_Anos",
         newForm<TfrmTasa_Reinversion_Anos>, {311, 443}, 0, kCbr},
        {"XJV_SU_32_02", "Validador por Folio", tsaPath(reportes), "FrmGestionTSA", newForm<TFrmGestionTSA>,
         {713, 472}},
        {"XJV_SU_36_03", "Tasa Reinversión", cbrPath(mantenedores), "FrmTasaReinversion",
         newForm<TFrmTasaReinversion>, {353, 288}, placed},
        {"XJV_SU_23_04", "Default Gral Clasif/Duration", tsaPath(deflt), "Frm_Castigo_Duration_New",
         newForm<TFrm_Castigo_Duration_New>, {}, 0, kNcg},
        // The older process window, in each branch's context; the asset assignment keeps the last one.
        {"XJV_SU_25_00", "Procesos", tsaPath(), "Frm_ProcesoTsa", newForm<TFrm_ProcesoTsa>, {}, 0, kNcg},
        {"XJV_SU_37_00", "Procesos", cbrPath(), "Frm_ProcesoTsa", newForm<TFrm_ProcesoTsa>, {458, 325}, 0,
         kCbr},
        {"XJV_SU_36_02", "Asignación de activos", cbrPath(mantenedores), "Frm_Asigna_Activos_TSA",
         newForm<TFrm_Asigna_Activos_TSA>, {435, 224}, placed},
        {"XJV_SU_32_04", "Duration para VDT", tsaPath(informes), "Frm_Duration_VDT",
         newForm<TFrm_Duration_VDT>, {410, 167}},
        {"XJV_SU_32_03", "Informe Resumen TSA.", tsaPath(informes), "Frm_Resumidos", newForm<TFrmResumidos>,
         {460, 220}},
        // The flows from outside: the loads keep the calling context, the liability maintainer sets
        // its branch's.
        {"XJV_SU_29_01", "Proceso de Carga automática", tsaPath(pasivos), "Frm_CargaDatosPasivos",
         newForm<TFrm_CargaDatosPasivos>, {570, 117}},
        {"XJV_SU_53_01", "Proceso de Carga automática", cbrPath(pasivos), "Frm_CargaDatosPasivos",
         newForm<TFrm_CargaDatosPasivos>, {570, 117}},
        {"XJV_SU_29_02", "Mantenedor de Flujos de Pasivos", tsaPath(pasivos), "Frm_MantenedorDatosPasivos",
         newForm<TFrm_MantenedorDatosPasivos>, {428, 263}, 0, kNcg},
        {"XJV_SU_53_02", "Mantenedor de Flujos de Pasivos", cbrPath(pasivos), "Frm_MantenedorDatosPasivos",
         newForm<TFrm_MantenedorDatosPasivos>, {428, 263}, 0, kCbr},
        {"XJV_SU_30_10", "Proceso de Carga automática", tsaPath(activos), "Frm_CargaDatosBienesRaices",
         newForm<TFrm_CargaDatosBienesRaices>, {570, 117}},
        {"XJV_SU_54_01", "Proceso de Carga automática", cbrPath(activos), "Frm_CargaDatosBienesRaices",
         newForm<TFrm_CargaDatosBienesRaices>, {570, 117}},
        {"XJV_SU_30_11", "Mantenedor de Flujos de Activos", tsaPath(activos), "Frm_MantenedorBienesRaices",
         newForm<TFrm_MantenedorBienesRaices>, {424, 234}},
        {"XJV_SU_54_02", "Mantenedor de Flujos de Activos", cbrPath(activos), "Frm_MantenedorBienesRaices",
         newForm<TFrm_MantenedorBienesRaices>, {424, 234}},
        {"XJV_SU_31_00", "Escenarios utilizados en proceso TSA", tsaPath(mantenedores),
         "FrmEscenariosProcesosTSA", newForm<TFrmEscenariosProcesosTSA>, {446, 326}},
        {"XJV_SU_36_01", "Mantención Proceso / Escenario", cbrPath(mantenedores), "FrmEscenariosProcesosTSA",
         newForm<TFrmEscenariosProcesosTSA>, {446, 360}},
        {"XJV_SU_32_01", "Anexo 4", tsaPath(reportes), "FrmAnexo4", newForm<annex4::TFrmAnexo4>, {515, 333},
         0, kSuper},
        {"Anexo41", "Anexo 4", cbrPath(reportes), "FrmAnexo4", newForm<annex4::TFrmAnexo4>, {515, 333}, 0,
         kCbr},
    });
    // clang-format on
}

}  // namespace

// Most windows serve both branches: one form name, one row per branch with its context.
void addMenuEntries() {
    addCastigosYSeleccion();
    addProcesosInformesYDatos();
}

}  // namespace tsa
