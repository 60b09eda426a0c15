// The fixed order in which a valuation run loads its caches. A line left as a comment names a
// cache whose record comes with a later part of the program, which adds its loader in place.

#include "caches/DM_FuncionesMemory.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"

void TDM_FuncionesMemory::Carga_Valores_Memoria_Libros_Contables(
    TDateTime dFecha_Desde, TDateTime dFecha_Calculo, TDateTime dFecha_Hasta, bool bCargaTasas_Mercado,
    bool bDesface_Val_Cambio, bool bOptimizacion, const QString& sTipo_Libro, const QString& sTabla_Optimiz) {
    // The optimised twins read the same rows restricted to the run's tickers: the plain loaders
    // give a superset.
    Q_UNUSED(bOptimizacion);
    Q_UNUSED(sTabla_Optimiz);
    forgetLoads();
    descriptorTables_ = {};  // the descriptor and formula caches are read again as well
    // Carga_Custodias_Vigentes_Mem (dFecha_Calculo) / its optimised twin: custody record.
    Carga_IpcBR_Mem(dFecha_Calculo);
    // Carga_Nominales_Vendidos_Mem (user's company, dFecha_Hasta): sold-nominals record.
    Carga_Emision_Implicita_Mem();
    Carga_Valores_Redondeo_Monedas_Mem(dFecha_Hasta);
    Carga_Valores_Monedas_Periodo_Mem();
    const TDateTime firstValue = dFecha_Desde - 60 - (bDesface_Val_Cambio ? 365 : 0);
    Carga_Valores_de_Cambio_Mem(QString(), firstValue, dFecha_Hasta);
    Carga_Excepcion_Cambiaria_Mem();
    if (DM_Comun().transaccion_implica(DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("FECHAVIG"))) {
        Carga_Descriptores_VIg_Mem(dFecha_Calculo);
    } else {
        Carga_Descriptores_Mem(dFecha_Calculo);
    }
    // Carga_Carteras_Mem: portfolio cache.
    Carga_Instrumentos_Unicos_Mem();
    Carga_Valores_Division_Geografica_Mem();
    Carga_Item_Direccion_Identidad_Mem(dFecha_Calculo);
    // Carga_Datos_Transaccion_Mem: transaction definitions.
    // Carga_Valores_Default_Cod_General_Mem: general-code defaults.
    Carga_Valores_Duration_Fijo_Mem();
    Carga_Nemotecnicos_Mem(dFecha_Calculo);
    Carga_Valores_Formulas_Par_Pte_Mem();
    Carga_Valores_Metodo_Sin_Tasa_Referencia_Mem();
    Carga_Proyeccion_Precios_Mem();
    Carga_Valores_Parametros_Margen_Mem();
    // Carga_Emisor_Pagador_Mem: paying issuers.
    // Carga_Valores_Clasif_Riesgo_Mem: risk ratings.
    Carga_Tran_Implic_Mem();
    // Carga_Nominales_Pactados_Mem (user's company): repo nominals.
    Carga_UF_Mem(dFecha_Hasta);
    Carga_Metodos_Valuacion_Mem();
    if (bCargaTasas_Mercado) {
        Carga_Valores_Tasas_Mercado_Mem(dFecha_Hasta);
    }
    // Carga_Motivo_Mem: investment motives.
    Carga_Valores_Tasa_base_Mem();
    Carga_Valores_Tirmra_Mem(dFecha_Calculo);
    Carga_Valores_Tirmra_2_Mem(dFecha_Calculo);
    Carga_Dias_Feriados_Mem();
    Carga_Valores_Desagio_Mem();
    Carga_Base_Conversion_Mem();
    Carga_Metodo_Calcula_Tasa_Basica(dFecha_Calculo);
    // Carga_Flujos_Flotante_Mem: floating-rate coupon definitions.
    Carga_Tratamiento_Fechas_Mem();
    Carga_Monedas_Pais_Mem();
    Carga_Rango_tasas_Mem(dFecha_Calculo);
    Crea_Tablas_Temporales_Tasa_Flotante();
    Carga_Valores_Tasas_Instrumento_Mem(dFecha_Hasta);
    if (bCargaTasas_Mercado) {
        Carga_Last_Tasas_Mercado_Mem(QStringLiteral("VALORIZA"), dFecha_Hasta);
    }
    Carga_Definicion_Dias_Pagos_Mem(dFecha_Hasta);
    if (sTipo_Libro == QLatin1String("CONTAB_ESP")) {
        Carga_Spread_Mem();
    }
    cacheRecords().bCierre_VarMem_Cargadas = true;
}
