#pragma once
// The caches only the reference-data module reads, column-wise like the records of the process
// globals: element i of every column is row i. Each keeps its rows sorted by the key its look-ups
// search, the load order kept among equal keys. Texts compared after trimming are stored trimmed.

#include <QHash>
#include <QSet>
#include <QString>
#include <utility>
#include <vector>

#include "caches/ColumnSearch.h"
#include "core/DateTime.h"

namespace caches {

// YQ_SYS_EQUIVALEN in force at the load date, by process, object and system code.
struct EquivalenceKey {
    QString process, object, system;
    bool operator==(const EquivalenceKey&) const = default;
};
// The three codes together, so a look-up hashes the whole key once.
inline size_t qHash(const EquivalenceKey& key, size_t start = 0) {
    return qHashMulti(start, key.process, key.object, key.system);
}

struct EquivalenceTable {
    LoadState state;
    std::vector<QString> Codigo_Proceso;
    std::vector<QString> Codigo_Objeto;
    std::vector<QString> Codigo_Sistema;
    std::vector<QString> Codigo_Equiv;
    // Per key, its first equivalence that is not blank: a run looks the same few keys up per holding.
    QHash<EquivalenceKey, QString> equivalente;
    QSet<std::pair<QString, QString>> objetos;  // process and object of every key above
};

// YQ_SYS_TRAN_IMPLIC, by transaction and implication (compared exactly).
struct ImplicationTable {
    LoadState state;
    std::vector<QString> Codigo_Transaccion;
    std::vector<QString> Implicancia;
};

// YQ_SYS_PARAM_PROCESO, by process, parameter and value.
struct ProcessParameterTable {
    LoadState state;
    std::vector<QString> Proceso;
    std::vector<QString> Parametro;
    std::vector<QString> Valor;
};

// YQ_FIN_PROY_PRECIOS, by process type.
struct PriceProjectionTable {
    LoadState state;
    std::vector<QString> Tipo_Proceso;
    std::vector<double> Cantidad;
    std::vector<QString> Unidad;
    std::vector<QString> Antes_Despues;
};

// YQ_SYS_TRATAM, by treatment code.
struct DateTreatmentTable {
    LoadState state;
    std::vector<QString> Codigo_Tratam;
    std::vector<double> Cantidad;
    std::vector<QString> Unidad;
    std::vector<QString> Habiles;
    std::vector<QString> Antes_Despues;
    std::vector<QString> Referencia;
    std::vector<QString> Codigo_Pais;
    std::vector<double> Dia;
    std::vector<QString> Condicion_Mes_Siguiente;
};

// YQ_FIN_DIAS_EFEC_PAGO in force at the load date, in load order (a few rules, scanned).
struct PaymentDayRuleTable {
    LoadState state;
    std::vector<QString> Codigo_Pais;
    std::vector<QString> Codigo_Emisor;
    std::vector<QString> Codigo_Instrumento;
    std::vector<QString> Serie;
    std::vector<QString> Nemotecnico;
    std::vector<TDateTime> Fecha_Desde;
    std::vector<TDateTime> Fecha_Hasta;
    std::vector<double> Cantidad;
    std::vector<QString> Unidad;
    std::vector<QString> Habiles;
    std::vector<QString> Antes_Despues;
    std::vector<QString> Item_Afecta;
};

// YQ_SYS_MON_REDON: per currency the rule in force at the load date, by currency.
struct RoundingRuleTable {
    LoadState state;
    std::vector<QString> Cod_Moneda;
    std::vector<QString> Tipo_Ajuste_Mon;
    std::vector<int> Decimal_Ajuste;
};

// YQ_SYS_MONEDAS: the country of each unit, by code.
struct CurrencyCountryTable {
    LoadState state;
    std::vector<QString> Cod_Moneda;
    std::vector<QString> Nacion_Moneda;
};

// Values of YQ_SYS_VAL_CAMBIO, by currency, parity type, parity currency and date. A NULL value
// is kNoNumber.
struct ExchangeValueTable {
    LoadState state;
    std::vector<QString> Cod_Moneda;
    std::vector<QString> Tipo_De_Paridad;
    std::vector<QString> Moneda_Paridad;
    std::vector<TDateTime> Fecha_Paridad;
    std::vector<double> Valor_Moneda;
};

// Exchange values by term (YQ_SYS_VAL_TRAMO), by currency, parity type, parity currency, origin,
// date and band start. An open band end is kNoNumber.
struct TermExchangeValueTable {
    LoadState state;
    std::vector<QString> Cod_Moneda;
    std::vector<QString> Tipo_Paridad;
    std::vector<QString> Moneda_Paridad;
    std::vector<QString> Origen;
    std::vector<TDateTime> Fecha;
    std::vector<double> Dias_Desde;
    std::vector<double> Dias_Hasta;
    std::vector<double> Valor;
};

// YQ_FIN_TASA_BASE_VARIABLE, by code then validity start.
struct VariableBaseTable {
    LoadState state;
    std::vector<QString> Cod_Tasa_Base;
    std::vector<TDateTime> FECHA_DESDE;
    std::vector<TDateTime> FECHA_HASTA;
    std::vector<QString> TIPO_CALCULO_DIAS;
    std::vector<QString> COD_TRATAM_INICIO;
    std::vector<QString> COD_TRATAM_TERMINO;
    std::vector<QString> TASA_DEPENDE_PERIODOS;
    std::vector<QString> BASE_SEGUN_ANO;
};

// A dated rule per code (rate formulas, basic-rate methods, methods without reference rate,
// fixed durations, coupon ranges): by code, the newest validity first.
struct DatedRuleTable {
    LoadState state;
    std::vector<QString> Codigo;
    std::vector<TDateTime> Fecha_Desde;
    std::vector<TDateTime> Fecha_Hasta;
    std::vector<QString> Texto1;
    std::vector<QString> Texto2;
    std::vector<double> Numero;
};

// YQ_FIN_DESAGIO, by country, issuer, instrument and series, then validity start.
struct DiscountLimitTable {
    LoadState state;
    std::vector<QString> Cod_Pais;
    std::vector<QString> Codigo_Emisor;
    std::vector<QString> Codigo_Instrumento;
    std::vector<QString> Serie;
    std::vector<TDateTime> Fecha_Desde;
    std::vector<TDateTime> Fecha_Hasta;
    std::vector<QString> Codigo_Tasa;
    std::vector<double> Valor_Tasa;
    std::vector<QString> Operador_Logico;
};

// YQ_FIN_SPREAD_EMISOR, by issuer and instrument.
struct SpreadTable {
    LoadState state;
    std::vector<QString> Codigo_Emisor;
    std::vector<QString> Codigo_Instrumento;
    std::vector<double> Spread;
};

// YQ_FIN_RANGO_TASA in force at the load date, by instrument and ticker (blank as empty text).
struct RateRangeTable {
    LoadState state;
    std::vector<QString> Instrumento;
    std::vector<QString> Nemotecnico;
    std::vector<double> Valor_Inicial;
    std::vector<double> Valor_Final;
};

// Market rates of YQ_FIN_TASA_MERCAD: of the load date (rates at a date) or the latest per ticker
// and origin up to it (latest rates); by ticker, then the newest date, then origin.
struct MarketRateTable {
    LoadState state;
    std::vector<QString> Codigo_Nemotecnico;
    std::vector<TDateTime> Fecha;
    std::vector<QString> Origen;
    std::vector<double> Valor;
    std::vector<QString> Tipo;
};

// Bands of rate curves (YQ_FIN_VALOR_TRAMO): the instrument curves in force at the load date, or
// the TIR MRA curves up to it; by code, origin, date and band start.
struct CurveBandTable {
    LoadState state;
    std::vector<QString> Codigo;
    std::vector<QString> Origen;
    std::vector<TDateTime> Fecha;
    std::vector<QString> Unidad_Medida;
    std::vector<double> Dias_Desde;
    std::vector<double> Dias_Hasta;
    std::vector<double> Valor;
    std::vector<QString> Tipo;
};

// Address items of YQ_SYS_ID_DIR in force at the load date, by identity then item.
struct AddressTable {
    LoadState state;
    std::vector<QString> Codigo_Identidad;
    std::vector<double> Item_Dir;
    std::vector<TDateTime> Fecha_Desde;
    std::vector<TDateTime> Fecha_Hasta;
    std::vector<QString> Codigo_Geo;
};

// YQ_SYS_DESC_GEO: each division and its parent, by division.
struct GeoDivisionTable {
    LoadState state;
    std::vector<QString> Cod_Desc_Division;
    std::vector<QString> Padre;
};

// YQ_FIN_INSTRUM, by instrument.
struct InstrumentTable {
    LoadState state;
    std::vector<QString> Cod_Instrumento;
    std::vector<QString> Tipo_Instrumento;
    std::vector<QString> Si_No_Descriptor;
    std::vector<QString> Tasa_Base_Par;
    std::vector<QString> Tasa_Base_Tir;
    std::vector<QString> Formula_Par;
    std::vector<QString> Formula_Tir;
};

// YQ_FIN_NEM_RFIJA, the version of each ticker in force at the load date, by ticker.
struct TickerTable {
    LoadState state;
    std::vector<QString> Codigo_Nemotecnico;
    std::vector<QString> Codigo_Identidad;
    std::vector<QString> Codigo_Instrumento;
    std::vector<QString> Serie;
    std::vector<double> Cupones_Cortados;
    std::vector<TDateTime> Fecha_Emision;
    std::vector<TDateTime> Fecha_Vencimiento;
    std::vector<QString> Emision_Implicita;
};

// Every cache of the module that the process globals do not hold, and the load state of those
// they do hold.
struct ModuleTables {
    LoadState feriados;
    LoadState monedasPeriodo;
    LoadState baseConversion;
    // Per row of the base-rate cache, whether its interest type and day-count convention are unset
    // in the table (see unsetText): the database routine refuses such a definition.
    std::vector<std::pair<bool, bool>> baseRateUnsetTexts;
    LoadState tasaConver;
    EquivalenceTable equivalencias;
    ImplicationTable implicancias;
    ProcessParameterTable parametros;
    PriceProjectionTable proyecciones;
    DateTreatmentTable tratamientos;
    PaymentDayRuleTable diasPago;
    RoundingRuleTable redondeos;
    CurrencyCountryTable monedasPais;
    ExchangeValueTable valoresCambio;
    ExchangeValueTable valoresUf;
    ExchangeValueTable valoresIpc;
    TermExchangeValueTable valoresTramo;
    VariableBaseTable basesVariables;
    DatedRuleTable formulasTasa;
    DatedRuleTable metodosTasaBasica;
    DatedRuleTable metodosSinTasaRef;
    DatedRuleTable durationsFijas;
    DatedRuleTable rangosCupones;
    DiscountLimitTable desagios;
    SpreadTable spreads;
    RateRangeTable rangosTasa;
    MarketRateTable tasasMercado;
    MarketRateTable ultimasTasas;
    CurveBandTable curvasInstrumento;
    CurveBandTable curvasTirMra;
    CurveBandTable curvasTirMra2;
    AddressTable direcciones;
    GeoDivisionTable divisiones;
    InstrumentTable instrumentos;
    TickerTable nemotecnicos;
};

}  // namespace caches
