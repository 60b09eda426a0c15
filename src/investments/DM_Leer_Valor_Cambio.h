#pragma once
// What one monetary unit is worth in another at a date (YQ_SYS_VAL_CAMBIO), and amounts converted
// between currencies, indices and rates. Units published monthly or yearly are read at their
// period's reference date (YQ_SYS_PERIODO_DET). While a batch valuation runs from the caches
// (DM_Global_Var().sValorizacion_Proceso "SI") every value read is also kept in
// DM_Global_Var().Reg_Monedas and later questions are answered from there.
//
// Spelling: the routines of the exchange-value unit are members of this module, so the unit's
// DMLeer_valor_Cambio.leer_valor_cambio2(...) is written DM_Leer_Valor_Cambio().leer_valor_cambio2(...);
// the unit's two globals, dfecha_periodo and re_llamado, are public fields.
//
// Failures are reported, never raised: a found/success flag and, for the conversions, a title and a
// message. Only a unit without a period definition shows a message box by itself. Database errors
// propagate. Not re-entrant: one valuation at a time.
//
// Implemented in DM_Leer_Valor_Cambio.cpp (periods and values), currency/UnitConversion.cpp,
// currency/TermCurves.cpp, currency/IndexRates.cpp and currency/IndexRates_Icp.cpp.

#include <QString>
#include <functional>

#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "session/common/DatabaseRoutines.h"

struct TRegParamMargen;
struct TReg_descriptor;

class TDM_Leer_Valor_Cambio {
  public:
    TDM_Leer_Valor_Cambio() = default;
    TDM_Leer_Valor_Cambio(const TDM_Leer_Valor_Cambio&) = delete;
    TDM_Leer_Valor_Cambio& operator=(const TDM_Leer_Valor_Cambio&) = delete;

    // The free statement that the index-rate and term-curve routines rebuild; the routines here
    // run statements of their own.
    SharedQuery Qry_General;

    TDateTime dfecha_periodo = 0;  // reference date of the value about to be read
    bool re_llamado = false;       // a value read is retrying with the pair reversed
    // Off while a run that lists failed conversions in its own error list is going: the missing
    // period definition then reaches the caller as the conversion's failure only.
    bool showsPeriodErrors = true;

    // ---- Periods and values --------------------------------------------------------------------

    // The reference date of a periodic unit's value at dFecha, into dfecha_periodo. Yearly units
    // ("A"): the latest reference month before the date's month (else the last one of the year
    // before) on its reference day, 29 February for a 28 February in a leap year. Other units: the
    // latest reference day before the date's day (else the last one of the month before). Days are
    // cut to the month's end. False when the unit has no period detail.
    bool leer_fecha_periodo(const QString& sTipo_Unidad, const QString& sUnidad,
                            const QString& sTipo_Variacion, TDateTime dFecha);
    // One sCod_Moneda in sMoneda_Paridad under the parity type at the date: a fixed rate, 1 for a
    // currency against itself, else the stored value at the period's reference date. A currency
    // (type "M") is read with its parity currency, and a missing or zero value is retried once with
    // the pair reversed (1 / value); any other unit is read without it, and a stored zero counts.
    // Returns fValor (0 when not found).
    double leer_valor_cambio2(const QString& sCod_Moneda, const QString& sMoneda_Paridad,
                              const QString& sTipo_Paridad, TDateTime dFecha, double& fValor,
                              bool& bEncontro);
    // As leer_valor_cambio2, plus the stored kind (Tipo) when it is not blank; a failure clears the
    // kind. The same-currency rule comes before the fixed rate, the run's value cache matches the
    // parity currency of every unit, and a stored zero counts only for a rate (type "T").
    double leer_valor_cambio_con_tipo(const QString& sCod_Moneda, const QString& sMoneda_Paridad,
                                      const QString& sTipo_Paridad, TDateTime dFecha, double& fValor,
                                      QString& sTipo, bool& bEncontro);
    // Appends one value, with an empty kind, to DM_Global_Var().Reg_Monedas.
    void Carga_Reg_Monedas(const QString& sCod_Moneda, const QString& sTipo_Paridad,
                           const QString& sMoneda_Paridad, TDateTime dFecha, double fValor);
    // An index's value in its own conversion unit (parity type "BC"); not found when the unit has
    // no conversion unit. Returns fValor.
    double Leer_Valor_Indice(const QString& sCod_Indice, TDateTime dFecha, double& fValor, bool& bEncontro);

    // ---- Conversions -----------------------------------------------------------------------------

    // fMonto of sMon_Origen in sMon_Destino at the date: an index origin through its "BC" value into
    // its conversion unit, then the pair under sTipo_Paridad, then an index target through its
    // conversion unit and its "BC" value. With the "MON-HABIL" projection rule the date is first
    // moved to a business day of the user's division (back when the rule says "A"). Returns
    // fResultado; on failure Result is false with Modulo_Err and String_Err.
    double conversion_unidad_mon(const QString& sMon_Origen, const QString& sMon_Destino,
                                 const QString& sTipo_Paridad, TDateTime dFecha, double fMonto,
                                 double& fResultado, QString& Modulo_Err, QString& String_Err, bool& Result);
    // As conversion_unidad_mon without the business-day rule, every value read with its kind: sTipo
    // ends with the kind of the last value read that had one (a failed read clears it).
    double conversion_unidad_mon_con_Tipo(const QString& sMon_Origen, const QString& sMon_Destino,
                                          const QString& sTipo_Paridad, TDateTime dFecha, double fMonto,
                                          double& fResultado, QString& sTipo, QString& Modulo_Err,
                                          QString& String_Err, bool& Result);
    // As conversion_unidad_mon; on failure, the projection rule whose process type is the origin
    // unit gives a limit date (DM_ComunInversiones().lee_proy_Fecha_Tope), and the conversion is tried one day at a time towards it, the limit
    // included. Without a rule, or past the limit, the last attempt's failure stands.
    double conversion_unidad_mon_con_proyeccion(const QString& sMon_Origen, const QString& sMon_Destino,
                                                const QString& sTipo_Paridad, TDateTime dFecha, double fMonto,
                                                double& fResultado, QString& Modulo_Err, QString& String_Err,
                                                bool& Result);

    // ---- Term curves ---------------------------------------------------------------------------

    // The base-rate curves of the margin legs (Tasa_Base_1, Tasa_Base_2) at date D for n days.
    void Lee_Tasa_Tramos(const TRegParamMargen& RegParamMargen, bool bHabiles, TDateTime dFecha, double fDias,
                         double& fTasa1, double& fTasa2, QString& sModulo_Err, QString& sString_Err, bool& Result);
    // The ticker's own bands of kind sTipo for the margin legs (Cod_Valor1, Cod_Valor2).
    void Lee_Valores_Tramos(const TRegParamMargen& RegParamMargen, const QString& sTipo,
                            const QString& sNemotecnico, TDateTime dFecha, double fDias, bool bHabiles,
                            double& fTasa1, double& fTasa2, QString& sModulo_Err, QString& sString_Err,
                            bool& Result);
    // The rate of the instrument and currency for a residual capital; only asked when fTasa is 0.
    void Lee_Tasa_CapRes(const QString& sInstrumento, const QString& sMoneda, TDateTime dFecha, double fCapital,
                         double& fTasa, QString& sModulo_Err, QString& sString_Err, bool& Result);
    // An exchange value by term (YQ_SYS_VAL_TRAMO) of a daily unit at exactly dFecha for fDias days,
    // on the line between the band starts around the days. No messages.
    void Buscar_valor_cambio_tramo_interpola(const QString& sCod_Moneda, const QString& sOrigen,
                                             const QString& sTipo_Paridad, const QString& sMoneda_Paridad,
                                             const QString& sTipo_Moneda, TDateTime dFecha, double fDias,
                                             double& fValor, bool& bEncontro);
    // The same on the latest curve on or before dFecha, of the default origin of the system.
    void Buscar_Lastvalor_cambio_tramo_interpola(const QString& sCod_Moneda, const QString& sTipo_Paridad,
                                                 const QString& sMoneda_Paridad, const QString& sTipo_Moneda,
                                                 TDateTime dFecha, double fDias, double& fValor,
                                                 bool& bEncontro);

    // ---- Rates computed from published indices ------------------------------------------------

    // The annual rate (percent) of a rate code defined by a formula over the period from dInicio to
    // dFin; the two coupon flags, the descriptor and the reference date do not change the result.
    // A rate of -999 means the value is not yet published.
    void leer_valor_formula(const QString& sCodigo_Tasa, TDateTime dInicio, TDateTime dFin,
                            const QString& sMetodo_Tasa_Referencia, bool bConCupon, const TReg_descriptor& RegDes,
                            bool bConCupon2, TDateTime dFecha_Referencia, TDateTime dFecha_Calculo,
                            QString& sFormula, double& fTasa, QString& Modulo_Err, QString& String_Err,
                            bool& Result);
    // Compounded SOFR from the index sCod_Indice over the period (to the calculation date while it
    // runs), each end moved two days back and then to a business day of the index's country.
    void Determina_SOFR_COMP(const QString& sCodigo_Tasa, TDateTime dInicio, TDateTime dFin,
                             TDateTime dFecha_Calculo, const QString& sCod_Indice, double& fTasa,
                             QString& Modulo_Err, QString& String_Err, bool& Result);
    // fValor, the index at dFecha_Calculo, carried to dFecha_Proyeccion at the rate of the index's
    // projection curve for the days between them.
    void Proyecta_Valor_Indice_por_curvas(const QString& sCod_Indice, TDateTime dFecha_Calculo,
                                          TDateTime dFecha_Proyeccion, double& fValor, QString& Modulo_Err,
                                          QString& String_Err, bool& Result);

    // ---- Hooks ---------------------------------------------------------------------------------

    // The period rule as the reference-data caches ask for it (DM_FuncionesMemory().setPeriodReference):
    // leer_fecha_periodo, the reference date copied out of dfecha_periodo.
    bool periodReference(const QString& sTipo_Unidad, const QString& sUnidad, const QString& sTipo_Variacion,
                         TDateTime dFecha, TDateTime& dFecha_Periodo);

  private:
    struct UnitDefinition {
        QString Unidad_Conversion;
        QString Tipo_Moneda;
        QString Tipo_Unidad;
        QString Unidad;
        QString Tipo_Variacion;
    };
    using ValueReader = std::function<bool(const QString& unit, const QString& parity,
                                           const QString& parityType, TDateTime date, double& value)>;

    // The run's fixed rate of the pair at the date into rate, when the fixed-rate cache has one.
    static bool fixedRateOf(const QString& unit, const QString& parity, const QString& parityType,
                            TDateTime date, double& rate);
    static UnitDefinition unitDefinition(const QString& code);
    // dfecha_periodo for the unit at the date; shows the period-definition message when there is none.
    bool referenceDateOf(const UnitDefinition& unit, const QString& code, TDateTime date);
    double convert(const QString& sMon_Origen, const QString& sMon_Destino, const QString& sTipo_Paridad,
                   TDateTime dFecha, double fMonto, bool businessDayRule, const ValueReader& readValue,
                   double& fResultado, QString& Modulo_Err, QString& String_Err, bool& Result);
};

TDM_Leer_Valor_Cambio& DM_Leer_Valor_Cambio();

namespace investments {

// The period rule of the value reader, for DM_FuncionesMemory().setPeriodReference.
TDM_FuncionesMemory::PeriodReference valueReaderPeriodReference();

}  // namespace investments
