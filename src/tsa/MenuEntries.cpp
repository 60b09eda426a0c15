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

using params::TFrm_CastigoDefault;
using params::TFrm_CastigoMorosidad;
using params::TFrm_CastigoPorClasificacionNemotecnico;
using params::TFrm_DefaultInstrumento;
using params::TFrm_PrepagoGeneral;
using params::TFrm_PrepagoGeneralDeltaTasaMeses;
using params::TFrm_PrepagoInstrumento;
using params::TFrm_PrepagoSaldoInsoluto;

struct Maintainer {
    const char* tsaName;
    const char* cbrName;
    const char* caption;
    const char* group;  // "Default" or "Prepago" under "Mantenedores" > "Castigos"
    const char* formName;
    QSize size;
    std::function<QWidget*()> create;
};

// Both branches open the one window of a form name; each sets the calling context the window
// configures itself from when first shown.
void addBoth(const Maintainer& m) {
    const QStringList castigos{QStringLiteral("Mantenedores"), QStringLiteral("Castigos"),
                               QString::fromUtf8(m.group)};
    session::MenuEntry entry;
    entry.caption = QString::fromUtf8(m.caption);
    entry.formName = QString::fromLatin1(m.formName);
    entry.size = m.size;
    entry.create = m.create;
    entry.placeWhenOpen = false;

    entry.name = QString::fromLatin1(m.tsaName);
    entry.path = QStringList{QStringLiteral("Test de Suficiencia de activos")} + castigos;
    entry.llamadoDesde = QStringLiteral("NCG188");
    session::MenuCatalog::add(entry);

    entry.name = QString::fromLatin1(m.cbrName);
    entry.path =
        QStringList{QStringLiteral("CBR Capital Basado en Riesgo"), QStringLiteral("TSA CBR")} + castigos;
    entry.llamadoDesde = QStringLiteral("SUPERINTENDENCIA CBR");
    session::MenuCatalog::add(entry);
}

}  // namespace

void addMenuEntries() {
    const Maintainer maintainers[] = {
        {"XJV_SU_23_01", "XJV_SU_71_01", "Instrumentos en Default General", "Default",
         "Frm_DefaultInstrumento", QSize(357, 327), [] { return new TFrm_DefaultInstrumento; }},
        {"XJV_SU_23_02", "XJV_SU_71_02", "Default General (clasificaciones de Riesgo)", "Default",
         "Frm_CastigoDefault", QSize(369, 300), [] { return new TFrm_CastigoDefault; }},
        {"XJV_SU_23_03", "XJV_SU_71_03", "Morosidad", "Default", "Frm_CastigoMorosidad", QSize(423, 300),
         [] { return new TFrm_CastigoMorosidad; }},
        {"XJV_SU_24_01", "XJV_SU_62_01", "Instrumentos en Prepago General", "Prepago",
         "Frm_PrepagoInstrumento", QSize(378, 326), [] { return new TFrm_PrepagoInstrumento; }},
        {"XJV_SU_24_02", "XJV_SU_62_02", "Prepago General por Duración", "Prepago", "Frm_PrepagoGeneral",
         QSize(369, 300), [] { return new TFrm_PrepagoGeneral; }},
        {"XJV_SU_24_08", "XJV_SU_62_03",
         "Castigo Prepago General segun Delta Tasa y Meses restantes al Prepago", "Prepago",
         "Frm_PrepagoGeneralDeltaTasaMeses", QSize(590, 300),
         [] { return new TFrm_PrepagoGeneralDeltaTasaMeses; }},
        {"XJV_SU_24_03", "XJV_SU_62_05", "Matriz de Prepagos por Saldo Insoluto", "Prepago",
         "Frm_PrepagoSaldoInsoluto", QSize(375, 369), [] { return new TFrm_PrepagoSaldoInsoluto; }},
        {"XJV_SU_24_06", "XJV_SU_62_08", "Clasificación para Tasa de Prepago Especiales", "Prepago",
         "Frm_CastigoPorClasificacionNemotecnico", QSize(506, 318),
         [] { return new TFrm_CastigoPorClasificacionNemotecnico; }},
    };
    for (const Maintainer& m : maintainers)
        addBoth(m);

    // The debt/guarantee matrix is kept from file B1's menu and from the adequacy test's.
    const auto deudaGarantia = [](const char* name, const QString& caption, const QStringList& path,
                                  const char* context) {
        session::MenuEntry entry;
        entry.name = QString::fromLatin1(name);
        entry.caption = caption;
        entry.path = path;
        entry.formName = QStringLiteral("Frm_MatrizDeudaGarantia");
        entry.size = QSize(481, 300);
        entry.create = [] { return new params::TFrm_MatrizDeudaGarantia; };
        entry.placeWhenOpen = false;
        entry.llamadoDesde = QString::fromLatin1(context);
        session::MenuCatalog::add(std::move(entry));
    };
    deudaGarantia(
        "XJV_SU_50_13_01", QStringLiteral("Matriz Deuda Garantia"),
        {QStringLiteral("Circulares"), QStringLiteral("Circular 1835"), QStringLiteral("Archivo B1")},
        "SUPERINTENDENCIA");
    // The capital factors of the risk-based capital runs.
    session::MenuEntry factores;
    factores.name = QStringLiteral("XJV_SU_71_04");
    factores.caption = QStringLiteral("Morosidad relacion deuda / garantía");
    factores.path = {QStringLiteral("CBR Capital Basado en Riesgo"), QStringLiteral("TSA CBR"),
                     QStringLiteral("Mantenedores"), QStringLiteral("Castigos"), QStringLiteral("Default")};
    factores.formName = QStringLiteral("Frm_FactorCapitalMorosidadDeudaGarantia");
    factores.size = QSize(590, 300);
    factores.create = [] { return new params::TFrm_FactorCapitalMorosidadDeudaGarantia; };
    factores.llamadoDesde = QStringLiteral("SUPERINTENDENCIA CBR");
    session::MenuCatalog::add(std::move(factores));

    session::MenuEntry morosidad;
    morosidad.name = QStringLiteral("XJV_SU_50_13_04");
    morosidad.caption = QStringLiteral("Matriz morosidad créditos");
    morosidad.path = {QStringLiteral("Circulares"), QStringLiteral("Circular 1835"),
                      QStringLiteral("Archivo B1")};
    morosidad.formName = QStringLiteral("Frm_MatrizMorosidadcreditosF251");
    morosidad.size = QSize(481, 300);
    morosidad.create = [] { return new params::TFrm_MatrizMorosidadcreditosF251; };
    session::MenuCatalog::add(std::move(morosidad));
    deudaGarantia("XJV_SU_23_05", QStringLiteral("Matriz Deuda Garantia MH"),
                  {QStringLiteral("Test de Suficiencia de activos"), QStringLiteral("Mantenedores"),
                   QStringLiteral("Castigos"), QStringLiteral("Default")},
                  "TSA");

    // The asset selection of the process and closing date the process window handed over last
    // (or of the default process, the date typed in the window).
    session::MenuEntry seleccion;
    seleccion.name = QStringLiteral("XJV_SU_100_02");
    seleccion.caption = QStringLiteral("Seleccion de Activos");
    seleccion.path = QStringList{QStringLiteral("Test de Suficiencia de activos")};
    seleccion.formName = QStringLiteral("Frm_Seleccion_Activos");
    seleccion.size = QSize(916, 506);
    seleccion.create = [] { return new TFrmSeleccionActivos; };
    seleccion.llamadoDesde = QStringLiteral("NCG188");
    session::MenuCatalog::add(std::move(seleccion));

    // The fixed-income operations included in, or kept out of, the process of that closing date.
    const struct {
        const char* name;
        const char* caption;
        const char* formName;
        std::function<QWidget*()> create;
    } listas[] = {
        {"XJV_SU_100_03", "Incluye OMD.", "Frm_SeleccionIncluye", [] { return new TFrm_SeleccionIncluye; }},
        {"XJV_SU_100_04", "Excluye OMD.", "Frm_SeleccionExcluye", [] { return new TFrm_SeleccionExcluye; }},
    };
    for (const auto& l : listas) {
        session::MenuEntry entry;
        entry.name = QLatin1String(l.name);
        entry.caption = QLatin1String(l.caption);
        entry.path = QStringList{QStringLiteral("Test de Suficiencia de activos")};
        entry.formName = QLatin1String(l.formName);
        entry.size = QSize(750, 467);
        entry.create = l.create;
        entry.llamadoDesde = QStringLiteral("NCG188");
        session::MenuCatalog::add(std::move(entry));
    }

    const Maintainer rates[] = {
        {"XJV_SU_24_05", "XJV_SU_62_09", "Mantenedor de Tasas Promedio de Prepago", "Prepago",
         "Frm_PrecioTasaPorNemotecnico", QSize(366, 742),
         [] { return new params::TFrm_PrecioTasaPorNemotecnico; }},
        {"XJV_SU_27_00", "XJV_SU_62_04", "Tasa Promedio de Otorgamiento", "Prepago",
         "Frm_TasaPromedioOtorgamiento", QSize(300, 481),
         [] { return new params::TFrm_TasaPromedioOtorgamiento; }},
        {"XJV_SU_24_07", "XJV_SU_62_06", "Tasa Mercado Para Letras Hipotecarias", "Prepago",
         "Frm_TasaMercadoLetras", QSize(272, 459), [] { return new params::TFrm_TasaMercadoLetras; }},
        {"XJV_SU_24_04", "XJV_SU_62_07", "Matriz de Prepagos por Monto Promedio de créditos", "Prepago",
         "Frm_PrepagoPromedioEmision", QSize(430, 434),
         [] { return new params::TFrm_PrepagoPromedioEmision; }},
    };
    for (const Maintainer& m : rates)
        addBoth(m);

    // The reinvestment rate sits directly under each branch's maintainers.
    session::MenuEntry reinversion;
    reinversion.caption = QStringLiteral("Tasa Reinversion por Periodo");
    reinversion.formName = QStringLiteral("frmTasa_Reinversion_Anos");
    reinversion.size = QSize(311, 443);
    reinversion.create = [] { return new params::TfrmTasa_Reinversion_Anos; };
    reinversion.name = QStringLiteral("XJV_SU_34_00");
    reinversion.path = {QStringLiteral("Test de Suficiencia de activos"), QStringLiteral("Mantenedores")};
    reinversion.llamadoDesde = QStringLiteral("SUPERINTENDENCIA");
    session::MenuCatalog::add(reinversion);
    reinversion.name = QStringLiteral("XJV_SU_36_04");
    reinversion.path = {QStringLiteral("CBR Capital Basado en Riesgo"), QStringLiteral("TSA CBR"),
                        QStringLiteral("Mantenedores")};
    reinversion.llamadoDesde = QStringLiteral("SUPERINTENDENCIA CBR");
    session::MenuCatalog::add(reinversion);

    session::MenuEntry validador;
    validador.name = QStringLiteral("XJV_SU_32_02");
    validador.caption = QStringLiteral("Validador por Folio");
    validador.path = {QStringLiteral("Test de Suficiencia de activos"), QStringLiteral("Reportes")};
    validador.formName = QStringLiteral("FrmGestionTSA");
    validador.size = QSize(713, 472);
    validador.create = [] { return new params::TFrmGestionTSA; };
    session::MenuCatalog::add(validador);

    session::MenuEntry tasaReinversion;
    tasaReinversion.name = QStringLiteral("XJV_SU_36_03");
    tasaReinversion.caption = QStringLiteral("Tasa Reinversión");
    tasaReinversion.path = {QStringLiteral("CBR Capital Basado en Riesgo"), QStringLiteral("TSA CBR"),
                            QStringLiteral("Mantenedores")};
    tasaReinversion.formName = QStringLiteral("FrmTasaReinversion");
    tasaReinversion.size = QSize(353, 288);
    tasaReinversion.placeWhenOpen = true;
    tasaReinversion.create = [] { return new params::TFrmTasaReinversion; };
    session::MenuCatalog::add(tasaReinversion);

    session::MenuEntry defaultDuration;
    defaultDuration.name = QStringLiteral("XJV_SU_23_04");
    defaultDuration.caption = QStringLiteral("Default Gral Clasif/Duration");
    defaultDuration.path = {QStringLiteral("Test de Suficiencia de activos"), QStringLiteral("Mantenedores"),
                            QStringLiteral("Castigos"), QStringLiteral("Default")};
    defaultDuration.formName = QStringLiteral("Frm_Castigo_Duration_New");
    defaultDuration.llamadoDesde = QStringLiteral("NCG188");
    defaultDuration.create = [] { return new params::TFrm_Castigo_Duration_New; };
    session::MenuCatalog::add(defaultDuration);

    // The older process window, in each branch's context; the asset assignment keeps the last one.
    session::MenuEntry procesoTsa;
    procesoTsa.caption = QStringLiteral("Procesos");
    procesoTsa.formName = QStringLiteral("Frm_ProcesoTsa");
    procesoTsa.create = [] { return new TFrm_ProcesoTsa; };
    procesoTsa.name = QStringLiteral("XJV_SU_25_00");
    procesoTsa.path = {QStringLiteral("Test de Suficiencia de activos")};
    procesoTsa.llamadoDesde = QStringLiteral("NCG188");
    session::MenuCatalog::add(procesoTsa);
    procesoTsa.name = QStringLiteral("XJV_SU_37_00");
    procesoTsa.path = {QStringLiteral("CBR Capital Basado en Riesgo"), QStringLiteral("TSA CBR")};
    procesoTsa.llamadoDesde = QStringLiteral("SUPERINTENDENCIA CBR");
    procesoTsa.size = QSize(458, 325);
    session::MenuCatalog::add(procesoTsa);

    session::MenuEntry asigna;
    asigna.name = QStringLiteral("XJV_SU_36_02");
    asigna.caption = QStringLiteral("Asignación de activos");
    asigna.path = {QStringLiteral("CBR Capital Basado en Riesgo"), QStringLiteral("TSA CBR"),
                   QStringLiteral("Mantenedores")};
    asigna.formName = QStringLiteral("Frm_Asigna_Activos_TSA");
    asigna.size = QSize(435, 224);
    asigna.placeWhenOpen = true;
    asigna.create = [] { return new TFrm_Asigna_Activos_TSA; };
    session::MenuCatalog::add(asigna);

    session::MenuEntry duration;
    duration.name = QStringLiteral("XJV_SU_32_04");
    duration.caption = QStringLiteral("Duration para VDT");
    duration.path = {QStringLiteral("Test de Suficiencia de activos"), QStringLiteral("Informes")};
    duration.formName = QStringLiteral("Frm_Duration_VDT");
    duration.size = QSize(410, 167);
    duration.create = [] { return new TFrm_Duration_VDT; };
    session::MenuCatalog::add(duration);

    session::MenuEntry resumen;
    resumen.name = QStringLiteral("XJV_SU_32_03");
    resumen.caption = QStringLiteral("Informe Resumen TSA.");
    resumen.path = {QStringLiteral("Test de Suficiencia de activos"), QStringLiteral("Informes")};
    resumen.formName = QStringLiteral("Frm_Resumidos");
    resumen.size = QSize(460, 220);
    resumen.create = [] { return new TFrmResumidos; };
    session::MenuCatalog::add(resumen);

    // The flows from outside, on both branches: the loads keep the calling context, the liability
    // maintainer sets its branch's.
    const QStringList tsaBranch{QStringLiteral("Test de Suficiencia de activos")};
    const QStringList cbrBranch{QStringLiteral("CBR Capital Basado en Riesgo"), QStringLiteral("TSA CBR")};
    const struct {
        const char* tsaName;
        const char* cbrName;
        const char* group;
        const char* caption;
        const char* formName;
        QSize size;
        bool setsContext;
        std::function<QWidget*()> create;
    } flujos[] = {
        {"XJV_SU_29_01", "XJV_SU_53_01", "Flujos de Pasivos", "Proceso de Carga automática",
         "Frm_CargaDatosPasivos", QSize(570, 117), false, [] { return new params::TFrm_CargaDatosPasivos; }},
        {"XJV_SU_29_02", "XJV_SU_53_02", "Flujos de Pasivos", "Mantenedor de Flujos de Pasivos",
         "Frm_MantenedorDatosPasivos", QSize(428, 263), true,
         [] { return new params::TFrm_MantenedorDatosPasivos; }},
        {"XJV_SU_30_10", "XJV_SU_54_01", "Flujos de Activos", "Proceso de Carga automática",
         "Frm_CargaDatosBienesRaices", QSize(570, 117), false,
         [] { return new params::TFrm_CargaDatosBienesRaices; }},
        {"XJV_SU_30_11", "XJV_SU_54_02", "Flujos de Activos", "Mantenedor de Flujos de Activos",
         "Frm_MantenedorBienesRaices", QSize(424, 234), false,
         [] { return new params::TFrm_MantenedorBienesRaices; }},
    };
    for (const auto& f : flujos) {
        session::MenuEntry entry;
        entry.caption = QString::fromUtf8(f.caption);
        entry.formName = QString::fromLatin1(f.formName);
        entry.size = f.size;
        entry.create = f.create;
        const QStringList group{QStringLiteral("Datos Externos"), QString::fromUtf8(f.group)};
        entry.name = QString::fromLatin1(f.tsaName);
        entry.path = tsaBranch + group;
        if (f.setsContext)
            entry.llamadoDesde = QStringLiteral("NCG188");
        session::MenuCatalog::add(entry);
        entry.name = QString::fromLatin1(f.cbrName);
        entry.path = cbrBranch + group;
        if (f.setsContext)
            entry.llamadoDesde = QStringLiteral("SUPERINTENDENCIA CBR");
        session::MenuCatalog::add(entry);
    }

    session::MenuEntry escenarios;
    escenarios.caption = QStringLiteral("Escenarios utilizados en proceso TSA");
    escenarios.formName = QStringLiteral("FrmEscenariosProcesosTSA");
    escenarios.size = QSize(446, 326);
    escenarios.create = [] { return new params::TFrmEscenariosProcesosTSA; };
    escenarios.name = QStringLiteral("XJV_SU_31_00");
    escenarios.path = tsaBranch + QStringList{QStringLiteral("Mantenedores")};
    session::MenuCatalog::add(escenarios);
    escenarios.caption = QStringLiteral("Mantención Proceso / Escenario");
    escenarios.size = QSize(446, 360);
    escenarios.name = QStringLiteral("XJV_SU_36_01");
    escenarios.path = cbrBranch + QStringList{QStringLiteral("Mantenedores")};
    session::MenuCatalog::add(escenarios);

    session::MenuEntry anexo4;
    anexo4.caption = QStringLiteral("Anexo 4");
    anexo4.formName = QStringLiteral("FrmAnexo4");
    anexo4.size = QSize(515, 333);
    anexo4.create = [] { return new annex4::TFrmAnexo4; };
    anexo4.name = QStringLiteral("XJV_SU_32_01");
    anexo4.path = tsaBranch + QStringList{QStringLiteral("Reportes")};
    anexo4.llamadoDesde = QStringLiteral("SUPERINTENDENCIA");
    session::MenuCatalog::add(anexo4);
    anexo4.name = QStringLiteral("Anexo41");
    anexo4.path = cbrBranch + QStringList{QStringLiteral("Reportes")};
    anexo4.llamadoDesde = QStringLiteral("SUPERINTENDENCIA CBR");
    session::MenuCatalog::add(anexo4);
}

}  // namespace tsa
