#pragma once
// Base-rate definitions (day base, interest type, day-count convention and calendar of a rate
// code), the form in which a rate's values are expressed, and the check of a position's rate
// against the discount limit of its series. Failures come back as a title, a message and a flag.
//
// Implemented in BaseRateRoutines.cpp (definitions) and BaseRateRoutines_Desagio.cpp.

#include <QString>

#include "core/DateTime.h"

// A base rate's definition as Obtener_Tasa_base fills it: day base, interest type, monthly base,
// day-count convention, validity in values and in months, and the country of the rate's currency.
struct BaseRateDefinition {
    int iDiasBase = 0;
    QString sTipoInteres;
    int iBaseMensual = 0;
    QString sTipoCalculoDias;
    int iVigenciaValor = 0;
    int iVigenciaMeses = 0;
    QString sPais_Tasa;
};

class BaseRateRoutines {
  public:
    // The definition of the trimmed code joined with its currency-master row, from the database or,
    // once any caller has loaded the base-rate cache, from the cache (whose messages differ).
    // A day base of 0 still returns the rate's country and day-count convention.
    void Obtener_Tasa_base(const QString& CodigoTasaBase, int& BaseTasa, QString& TipoInteres,
                           int& BaseMensual, QString& TipoCalculoDias, int& VigenciaValor,
                           int& Vigencia_Meses, QString& sPais_Tasa, QString& Modulo_err, QString& String_err,
                           bool& Result);
    // The same, filling a definition: a field the routine does not set keeps its value.
    void Obtener_Tasa_base(const QString& CodigoTasaBase, BaseRateDefinition& definition, QString& Modulo_err,
                           QString& String_err, bool& Result);
    // The cached definition of exactly that code (no trimming). Touches neither the flag nor the
    // messages, and leaves every output as it was for a code that is not cached; the cache must
    // have been loaded by the caller.
    void Obtener_Tasa_base_Memory(const QString& CodigoTasaBase, int& BaseTasa, QString& TipoInteres,
                                  int& BaseMensual, QString& TipoCalculoDias, int& VigenciaValor,
                                  int& Vigencia_Meses, QString& Modulo_err, QString& String_err,
                                  bool& Result);
    // BASE_MENSUAL_TASA of the trimmed code; 0 when there is no row or the value is null.
    double Base_Mensual_Float(const QString& CodigoTasaBase);
    // Always from the conversion cache, which loads itself on first use.
    void Obtener_Base_Conversion(const QString& sCod_Tasa_Base, QString& sTipo, double& fPeriodo_Pago,
                                 QString& sAnualidad, double& fBase_Porcen, QString& sModulo_Err,
                                 QString& sString_Err, bool& Result);

    // Whether the position's rate passes the discount limit of its series valid in the period
    // (bDesagio), with the limit converted to the position's rate form and day base
    // (fValor_Tasa_new) and its validity clipped to the period (dInicio .. dTermino). No limit:
    // Result true and bDesagio false. Stops at the first failing step with that step's messages.
    // The monthly base, day-count convention and country of the position's rate are not used.
    // A conversion without an arithmetic answer throws RateConversionError.
    void analiza_desagio(const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
                         const QString& sCodigo_Tasa, int iDiasBaseTasa, const QString& sTipoInteresTasa,
                         int iBaseMensualTasa, const QString& sTipoCalculoDiasTasa, const QString& sPais_Tasa,
                         TDateTime dFecDesPeriodo, TDateTime dFecHasPeriodo, double fValor_Tasa,
                         TDateTime& dInicio, TDateTime& dTermino, int& iVigenciaValorDesagio,
                         double& fValor_Tasa_new, QString& sModulo_Err, QString& sString_Err, bool& bDesagio,
                         bool& Result);
};
