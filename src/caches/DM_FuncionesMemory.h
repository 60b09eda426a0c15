#pragma once
// The reference-data caches: in-memory, column-wise copies of the reference tables that a process
// loads once (each with one ordered query) and then asks for every position without going to the
// database. A look-up searches by halving over the key its cache is sorted on.
//
// A loader asked again for the date (and arguments) it holds does nothing; another date reloads.
// A look-up whose cache is empty loads it on first use, at the date it is asked for, unless its
// description says otherwise; it does not reload for another date unless it says so. clearAll() forgets every
// cache. One valuation at a time: nothing here is re-entrant.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "caches/B1ReferenceCaches.h"
#include "caches/CacheTables.h"
#include "caches/DefinitionCaches.h"
#include "caches/DescriptorCacheTables.h"
#include "caches/ExchangeVariationCache.h"
#include "caches/ImplicitIssueCaches.h"
#include "caches/PositionCaches.h"
#include "caches/RatingCaches.h"
#include "core/DateTime.h"
#include "records/CacheRecords.h"
#include "records/SeriesDescriptor.h"
#include "session/DM_Global_Var.h"

namespace core {
class Database;
}

// The coupon-range parameters of a present-value formula: two date-treatment codes.
struct TRegParamRangoCupon {
    QString Fecha_Desde;
    QString Fecha_Hasta;
};

// The effective-payment-day rule of a series.
struct EffectivePaymentDayRule {
    double Cantidad = 0;
    QString Unidad;         // "DIA", "MES", "ANO"
    QString Habiles;        // "S": business days
    QString Antes_Despues;  // "A": before
    QString Item_Afecta;    // "TIPOCAMBIO": only the exchange date moves
};

struct TRegistro_Valoriza_In;

namespace caches {

// YQ_FIN_MET_VALUAC, every rule whatever its validity, by process (the load order kept within a
// process). Texts are stored trimmed, NULL as empty; an open Fecha_Hasta is the null date.
struct ValuationMethodTable {
    LoadState state;
    std::vector<QString> Proceso;
    std::vector<QString> Transaccion;
    std::vector<QString> Cartera;
    std::vector<QString> Pais;
    std::vector<QString> Serie;
    std::vector<QString> Instrumento;
    std::vector<QString> Emisor;
    std::vector<QString> Motivo;
    std::vector<QString> Moneda_Instrum;
    std::vector<TDateTime> Fecha_Desde;
    std::vector<TDateTime> Fecha_Hasta;
    std::vector<bool> Tiene_Tipo;  // TIPO_VALUAC is not NULL: a NULL type is no rule at all
    std::vector<QString> TIPO_VALUAC;
    std::vector<QString> FORMULA_PTE;
    std::vector<double> BASE_PRECIO;  // NULL -> 0
    std::vector<QString> MON_IND;
    std::vector<QString> ORIGEN;
    std::vector<QString> TASA_BASE_TABDESARR;
    std::vector<QString> CODIGO_FORMULA_TABDESARR;
};

}  // namespace caches

class TDM_FuncionesMemory : public ImplicitIssueCaches, public B1ReferenceCaches, public PositionCaches,
                            public RatingCaches, public DefinitionCaches {
  public:
    // The reference date of a periodic unit's value (DMLeer_valor_Cambio.leer_fecha_periodo):
    // unit type, unit, variation type, date; false when the unit has no period definition.
    using PeriodReference =
        std::function<bool(const QString& sTipo_Unidad, const QString& sUnidad,
                           const QString& sTipo_Variacion, TDateTime dFecha, TDateTime& dFecha_Periodo)>;

    TDM_FuncionesMemory() = default;
    TDM_FuncionesMemory(const TDM_FuncionesMemory&) = delete;
    TDM_FuncionesMemory& operator=(const TDM_FuncionesMemory&) = delete;

    // ---- Whole set -----------------------------------------------------------------------------
    // Loads the caches of the valuation in their fixed order, then sets bCierre_VarMem_Cargadas.
    // Every cache it loads is read again, so a run sees the tables as they are now.
    void Carga_Valores_Memoria_Libros_Contables(TDateTime dFecha_Desde, TDateTime dFecha_Calculo,
                                                TDateTime dFecha_Hasta, bool bCargaTasas_Mercado,
                                                bool bDesface_Val_Cambio, bool bOptimizacion,
                                                const QString& sTipo_Libro, const QString& sTabla_Optimiz);
    // Forgets every cache and record (the fixed rates and the value cache included).
    void clearAll();
    // Recreates the floating-rate work tables on the local connection; errors are shown.
    void Crea_Tablas_Temporales_Tasa_Flotante();
    // "FutImpli_" and the run id: the implied-futures table; its companion adds "_Aux".
    static QString futuresTableName();

    // ---- Equivalences, implications, process parameters ----------------------------------------
    void Carga_Valores_Equivalencia(TDateTime dFecha);
    // Reads the date's equivalences again even when it holds them: for a load that must see codes
    // added since the last read.
    void Recarga_Valores_Equivalencia(TDateTime dFecha);
    // Reloads when the cache was loaded for another date. The first row of the key whose code is
    // not blank; not found leaves the code as it was.
    void Busca_Equivalencia_Mem(const QString& sCodigo_Proceso, const QString& sCodigo_Objeto,
                                const QString& sCodigo_Sistema, TDateTime dFecha, QString& sCodigo_Equiv,
                                bool& bEncontro);
    // Whether Busca_Equivalencia_Mem finds any code of that process and object at the date: a run
    // need not ask, code by code, for an object that has none.
    bool hasEquivalencesFor(const QString& sCodigo_Proceso, const QString& sCodigo_Objeto, TDateTime dFecha);
    void Carga_Tran_Implic_Mem();
    // The exact (case-sensitive) pair is cached.
    bool transaccion_implica_Mem(const QString& sTransaccion, const QString& sImplicancia);
    void Valida_Param_Proceso_Mem(const QString& sProceso, const QString& sParametro, const QString& sValor,
                                  bool& bEncontro);
    void Carga_Proyeccion_Precios_Mem();
    // First row of the process type; not found leaves the outputs as they were.
    void Busca_Proy_Precio_Mem(const QString& sTipo_Proceso, double& fCantidad, QString& sUnidad,
                               QString& sAntes_Despues, bool& bEncontro);

    // ---- Calendar ------------------------------------------------------------------------------
    void Carga_Dias_Feriados_Mem();
    // A row of the division for the date's month and day, in its year or every year (0).
    bool Feriado_Mem(const QString& sCodigo_Division, TDateTime dFecha);
    void Carga_Tratamiento_Fechas_Mem();
    // The treatment of the trimmed code; an unknown code empties every output (and returns false).
    bool Busca_Tratamiento_Fechas_Mem(const QString& sCodigo_Tratam, double& fCantidad, QString& sUnidad,
                                      QString& sHabiles, QString& sAntes_Despues, QString& sReferencia,
                                      QString& sCodigo_Pais, double& fDia, QString& sCondicion_Mes_Siguiente);
    void Carga_Definicion_Dias_Pagos_Mem(TDateTime dFecha_Hasta);
    // The most specific rule first: the ticker's, the series', then the instrument's in the country.
    EffectivePaymentDayRule Determina_Dias_Efectivos_Pago_Mem(
        const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
        const QString& sNemotecnico, const QString& sPais, TDateTime dFecha_Calculo, bool& bEncontro);

    // ---- Currencies, rounding, exchange values ------------------------------------------------
    void Carga_Valores_Monedas_Periodo_Mem();
    // Outputs untouched when the trimmed code is not there.
    bool Busca_Valores_Monedas_Periodo_Mem(const QString& sCod_Moneda, QString& sUnidad_Conversion,
                                           QString& sTipo_Moneda, QString& sTipo_Unidad, QString& sUnidad,
                                           QString& sTipo_Variacion);
    void Datos_Moneda_Mem(const QString& sCod_Moneda, QString& sTipo_Moneda, QString& sDescripcion_Moneda,
                          QString& sUnidad_Conversion);
    void Carga_Valores_Redondeo_Monedas_Mem(TDateTime dFecha);
    // Loaded at the date of the first call and not reloaded for a later one.
    double Redondeo_moneda_Mem(const QString& sCod_Moneda, TDateTime dFecha, double fValor);
    struct RoundingRule {
        QString type;
        int decimals = 0;
    };
    // The rule Redondeo_moneda_Mem applies, for a run that rounds many values in one currency; none:
    // values keep.
    std::optional<RoundingRule> roundingRuleOf(const QString& sCod_Moneda, TDateTime dFecha);
    void Leer_MonRedon_Mem(const QString& sCod_Moneda, TDateTime dFecha, QString& sTipo_Ajuste,
                           int& iDecimales);
    // For DM_Comun().redondeo_moneda: the cached rule's value while the rounding cache is loaded, in
    // a valuation run whatever its load date, otherwise only when it was loaded for the date asked.
    std::optional<double> roundingWhileLoaded(const QString& sCod_Moneda, double fValor, TDateTime dFecha);
    void Carga_Monedas_Pais_Mem();
    void Pais_MonInd_Mem(const QString& sCodigo, QString& sPais, QString& sTitulo, QString& sMensaje,
                         bool& bEncontro);
    // Reads records.Reg_Tipo_Cambio_Fijo, which nothing here fills; the parity type is not used.
    void Buscar_Tipo_Cambio_Fijo_Mem(const QString& sMon_Origen, const QString& sMon_Paridad,
                                     const QString& sTipo_Paridad, TDateTime dFecha, double& fTipo_Cambio,
                                     bool& bEncontro);
    // Daily units other than "IPC" and "UF"; an empty currency loads all of them.
    void Carga_Valores_de_Cambio_Mem(const QString& sMoneda, TDateTime dFecha_Desde, TDateTime dFecha_Hasta);
    void Carga_UF_Mem(TDateTime dFecha);     // "UF", parity "BC", up to the date
    // Forgets the exchange values read so far: the daily, UF, CPI and term-band loads and the value
    // cache of the conversions (records.Reg_Monedas). A run that starts with this reads the values
    // as they are now, a parity or forward point corrected since an earlier run of the session
    // included.
    void forgetExchangeValues();
    void Carga_IpcBR_Mem(TDateTime dFecha);  // "IPC", parity "BC", up to the end of the next month
    void Busca_Ipc_Mem(double& fValor, bool& bEncontro, TDateTime dFecha);
    // One unit of the currency in the parity currency at the date, from the exchange-value, UF
    // and CPI caches (which must be loaded for that date); periodic units through the period hook.
    bool leer_valor_cambio2_Mem(const QString& sCod_Moneda, const QString& sMoneda_Paridad,
                                const QString& sTipo_Paridad, TDateTime dFecha, double& fValor);
    void Carga_Valores_de_Cambio_Tramo_Mem(TDateTime dFecha_Desde, TDateTime dFecha_Hasta,
                                           const QString& sMoneda);
    // The band value of the term from the curves of the date's reference day, loaded for that day
    // whenever the cache holds another.
    void leer_valor_cambio_tramo_Mem(const QString& sMoneda_Origen, const QString& sMoneda_Paridad,
                                     const QString& sOrigen, const QString& sTipo_Paridad, TDateTime dFecha,
                                     double fDias, double& fValor, bool& bEncontro);
    void setPeriodReference(PeriodReference reference) { periodReference_ = std::move(reference); }

    // ---- Rate definitions ----------------------------------------------------------------------
    void Carga_Valores_Tasa_base_Mem();  // records.Reg_Base_Conversion
    void Obtener_Tasa_base_Mem(const QString& CodigoTasaBase, int& BaseTasa, QString& TipoInteres,
                               int& BaseMensual, QString& TipoCalculoDias, int& VigenciaValor,
                               int& Vigencia_Meses, QString& sPais_Tasa, QString& Modulo_err,
                               QString& String_err, bool& Result);
    void Carga_Base_Conversion_Mem();  // records.Reg_Tasa_Conver
    void Obtener_Base_Conversion_Mem(const QString& sCod_Tasa_Base, QString& sTipo, double& fPeriodo_Pago,
                                     QString& sAnualidad, double& fBase_Porcen, QString& sModulo_Err,
                                     QString& sString_Err, bool& Result);
    void Leer_Tasa_base_Variable_Mem(const QString& sCod_Tasa_Base, TDateTime& FECHA_DESDE,
                                     TDateTime& FECHA_HASTA, QString& TIPO_CALCULO_DIAS,
                                     QString& COD_TRATAM_INICIO, QString& COD_TRATAM_TERMINO,
                                     QString& TASA_DEPENDE_PERIODOS, QString& BASE_SEGUN_ANO,
                                     QString& sModulo_Err, QString& sString_Err, bool& Result);
    void Existe_Tasa_base_Mem(const QString& sCod_Tasa_Base, bool& bExiste);
    void Busca_Formula_Tasas_Mem(const QString& sCodigo_Tasa, QString& sFormula, bool& bEncontro,
                                 TDateTime dFecha);
    void Carga_Metodo_Calcula_Tasa_Basica(TDateTime dFecha_Calculo);
    QString Metodo_Calculo_Tasa_Basica_Mem(const QString& sCod_Formula, TDateTime dFecha);
    void Carga_Valores_Metodo_Sin_Tasa_Referencia_Mem();
    void Metodo_Sin_Tasa_Referencia_Mem(const QString& sCod_Formula, QString& sMetodo, TDateTime dFecha);
    void Parametros_Rango_Cpones_Mem(const QString& sCod_Formula, TDateTime dFecha,
                                     TRegParamRangoCupon& RegParamRangoCupon, bool& bEncontro);
    void Carga_Valores_Desagio_Mem();
    // For the country of the issuer's default address: the series' limit, then the issuer's and
    // instrument's without series, valid at some day of the period.
    void Busca_Desagio_Mem(const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
                           TDateTime dFecDesPeriodo, TDateTime dFecHasPeriodo, QString& sCodigo_Tasa,
                           double& fValor_Tasa, QString& sOperador, TDateTime& dFecha_Desde,
                           TDateTime& dFecha_Hasta, bool& bEncontro);
    void Carga_Spread_Mem();
    void Determina_Spread_Emisor_Instrumento_Mem(const QString& sEmisor, const QString& sInstrumento,
                                                 double& fSpread);
    void Carga_Valores_Duration_Fijo_Mem();
    void Duration_Fijo_Mem(const QString& sInstrumento, TDateTime dFecha, double& fDuration, bool& bEncontro);

    // ---- Market rates and curves ---------------------------------------------------------------
    void Carga_Rango_tasas_Mem(TDateTime dFecha_Calculo);
    // Instrument and ticker, then the ticker with a blank instrument, then the instrument with a
    // blank ticker; no range leaves both bounds as they were.
    void Busca_Rango_Tasa_Mercado_Mem(const QString& Codigo_Instrumento, const QString& sNemotecnico,
                                      TDateTime dFecha_Calculo, double& fLimite_Inferior,
                                      double& fLimite_Superior);
    void Carga_Valores_Tasas_Mercado_Mem(TDateTime dFecha);
    // "MUL-ORIGEN" accepts any origin and returns the one found. With bBuscar the latest cached
    // rate on or before the date.
    bool lee_tasa_mercado_Mem(const QString& sNemotecnico, TDateTime dFecha, bool bBuscar, QString& sOrigen,
                              double& fTasa, QString& sTipo);
    void Carga_Last_Tasas_Mercado_Mem(const QString& sProceso, TDateTime dFecha);
    // Reads what Carga_Last_Tasas_Mercado_Mem loaded (nothing loaded: rate 0).
    void Lee_LastTasa_mercado_Mem(const QString& sNemotecnico, QString& sOrigen, double& fTasa,
                                  QString& sTipo);
    void Carga_Valores_Tasas_Instrumento_Mem(TDateTime dFecha);
    double Leer_Tasa_Instrumento_Mem(const QString& sInstrumento, QString& sOrigen, QString& sTipo_TasPre,
                                     TDateTime dFechaCalculo, TDateTime dFechaVencimiento);
    void Carga_Valores_Tirmra_Mem(TDateTime dFecha_Calculo);
    void Carga_Valores_Tirmra_2_Mem(TDateTime dFecha_Calculo);
    double Leer_Tir_Mra_Mem(const QString& sNemotecnico, TDateTime dFecha_Calculo, QString& sOrigen,
                            QString& sTipo_TasPre);
    double Leer_Tir_Mra_2_Mem(const QString& sNemotecnico, TDateTime dFecha_Calculo, QString& sOrigen,
                              QString& sTipo_TasPre);

    // ---- Identities and geography --------------------------------------------------------------
    void Carga_Item_Direccion_Identidad_Mem(TDateTime dFecha);
    // The first cached address item of the identity, else the database routine.
    double default_direccion_Mem(const QString& sCodigo_Identidad, TDateTime dFecha);
    // Does not load the address cache: the first cached row of the identity and item, else the
    // database routine.
    QString Codigo_Geo_IdDir_Mem(const QString& sCodigo_Identidad, double fItem_Dir);
    void Carga_Valores_Division_Geografica_Mem();
    // Climbs to the division whose parent is "TOP"; a code not cached comes back unchanged.
    void Pais_Para_CodGeo_Mem(const QString& sCodigo_Geo, QString& sPais);

    // ---- Instruments and tickers ---------------------------------------------------------------
    void Carga_Instrumentos_Unicos_Mem();
    void Leer_Instrumento_Mem(const QString& sInstrumento, QString& sSi_No_Descriptor,
                              QString& sTasa_Base_Par, QString& sTasa_Base_Tir, bool& Result,
                              QString& sFormula_Par, QString& sFormula_Tir);
    bool Leer_Tipo_Instrumento_Mem(const QString& sInstrumento, QString& sTipo_Instrumento);
    void Carga_Nemotecnicos_Mem(TDateTime dFecha);
    // Reads what Carga_Nemotecnicos_Mem loaded; 0 for a ticker not there.
    double Cupones_Cortados_Nemotecnico_Mem(const QString& sNemotecnico);
    // Reads what Carga_Nemotecnicos_Mem loaded. Not found leaves the outputs untouched.
    void Leer_Nemotecnico_Mem(const QString& sNemotecnico, TDateTime& dFecha_Emision, QString& sEmisor,
                              bool& bEncontro, QString& sEmision_Implicita, QString& sSerie, QString& sInstrumento);

    // ---- Series descriptors and formulas ------------------------------------------------------
    // Both load every version of every descriptor, so the plain and the version-aware look-ups
    // answer from either load; they differ only in the load they record.
    void Carga_Descriptores_Mem(TDateTime dFecha);
    void Carga_Descriptores_VIg_Mem(TDateTime dFecha);
    // Reg_Descriptores holds a load: the descriptor routines ask the cache first.
    bool descriptorsLoaded() const { return descriptorTables_.state.loaded(); }
    const TReg_Descriptores& Reg_Descriptores() const { return descriptorTables_.Reg_Descriptores; }
    // Never loads. The series' latest version; not found (or nothing loaded): Result false,
    // "Lectura de Descriptor", "No existe descriptor para: E - I - S".
    void Carga_Descriptor_Mem(const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
                              TReg_descriptor& Registro, QString& Modulo_Err, QString& String_Err,
                              bool& Result);
    // The version with the latest Fecha_Vig on or before the date's day that is not "TIX"; the
    // not-found message ends in " - " and the date.
    void Carga_Descriptor_Vig_Mem(const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
                                  TDateTime dFecha_Vig, TReg_descriptor& Registro, QString& Modulo_Err,
                                  QString& String_Err, bool& Result);
    void Carga_Valores_Formulas_Par_Pte_Mem();
    // Both records are filled only when both codes are defined; otherwise Result false, title
    // "Parámetros para Formula" and the missing code's message, the par code asked first.
    void carga_parametros_formulas_Mem(const QString& sFormula_Par, const QString& sFormula_Tir,
                                       TRegFormulaPAR& Reg_Formula_PAR, bool& Result, QString& String_Err,
                                       QString& Modulo_Err, TRegFormulaTIR& Reg_Formula_TIR);
    void Carga_Valores_Parametros_Margen_Mem();
    // The newest row of the formula valid at the date's day, validity dates included; not found
    // leaves the record as it was.
    void Parametros_Margen_Mem(const QString& sCod_Formula, TDateTime dFecha, TRegParamMargen& RegParamMargen,
                               bool& Result);

    // ---- Valuation methods ---------------------------------------------------------------------
    // Reads YQ_FIN_MET_VALUAC again whenever it is called, so the bulk load always refreshes it.
    void Carga_Metodos_Valuacion_Mem();

    // ---- Exchange-variation exceptions ----------------------------------------------------------
    void Carga_Excepcion_Cambiaria_Mem();
    // The series' exchange variation depends on the operation: its coupon table is rebuilt for
    // every position.
    bool VarCamb_Depende_de_Operacion_Mem(const QString& sEmisor, const QString& sInstrumento,
                                          const QString& sSerie);
    void Verifica_Excepcion_Variacion_Cambiaria_Vigente_Mem(
        const QString& sEmisor, const QString& sInstrumento, const QString& sSerie, double fCupon,
        TDateTime dFecha_Calculo, double& fPtje_Aplica_Reajuste, QString& sCodigo_MondInd,
        QString& s0Cod_Tratam_Inicio, QString& s1Cod_Tratam_Termino, TDateTime& dFecha_Inicio_Tratamiento,
        TDateTime& dFecha_Termino_Tratamiento, QString& sPaga_Reajuste_Capital,
        QString& sNo_Considera_en_Interes, QString& sSolo_Aplica_en_Vctos, QString& sNo_Considera_Negativos,
        bool& bEncontro);
    // The method that DM_ComunInversiones().Busca_Valuacion would give, from the cached rules
    // (loaded on first use), but: every output is cleared and bValuacion false on entry; no rule of
    // the position's process is "not found" at once; each sweep has a tenth pass, instrument and
    // motive named with series and issuer empty, after the pass on issuer and motive; the last pass
    // runs only when some rule of the process names the position's country, and asks that country
    // with the four keys and the currency empty; the position's values are trimmed, and a rule
    // ending on 30/12/1899 is open.
    void Busca_Valuacion_Mem(const TRegistro_Valoriza_In& Reg_Val_In, QString& sTipo_Valuac,
                             QString& sFormula_Pte, double& fBase_Precio, QString& sMon_Ind, QString& sOrigen,
                             QString& sTasa_Base, QString& sCodigo_Formula, bool& bValuacion);

  private:
    void forgetLoads();
    // The rounding rules for a question at the date, loaded for it on first use. A valuation run
    // keeps its load whatever the date asked; outside one a load of another date, left by an earlier
    // run, is replaced, so a session kept open answers as a fresh one.
    const caches::RoundingRuleTable& roundingRulesFor(TDateTime dFecha);
    double leerTirMra(caches::CurveBandTable& curves, const QString& code, const QString& sNemotecnico,
                      TDateTime dFecha_Calculo, QString& sOrigen, QString& sTipo_TasPre);
    void loadTirMra(caches::CurveBandTable& curves, const QString& code, TDateTime dFecha_Calculo);
    int currencyRow(const QString& sCod_Moneda);
    bool referenceDay(int row, TDateTime dFecha, TDateTime& dReferencia);
    bool readExchangeValue(const QString& unit, const QString& parity, const QString& parityType,
                           TDateTime date, double& value, bool reversed);
    bool valueFromCaches(const QString& sCod_Moneda, const QString& sMoneda_Paridad,
                         const QString& sTipo_Paridad, bool bPorMoneda, TDateTime dReferencia,
                         double& fValor);
    void Division_Geografica_Padre_Mem(QString& sCodigo_Geo, bool& bEncontro);
    void loadDescriptors(TDateTime dFecha, const QString& kind);
    void copyDescriptor(int row, TReg_descriptor& Registro);

    caches::ModuleTables tables_;
    caches::DescriptorTables descriptorTables_;
    caches::ValuationMethodTable metodosValuacion_;
    ExchangeVariationCache excepcionCambiaria_;
    PeriodReference periodReference_;
};

TDM_FuncionesMemory& DM_FuncionesMemory();

// The cache records held by the process globals.
inline TCacheRecords& cacheRecords() {
    return DM_Global_Var();
}
