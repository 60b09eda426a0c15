#pragma once
// The rate of a floating coupon: the value of its index or rate code at the fixing date its
// treatment gives, combined with the coupon's factor and converted to the series' par-rate form,
// projected when the fixing date lies ahead (last known value, previous coupon, rate curves or
// implied futures). Failures come back as Result false with a title and a message.
//
// Implemented in FloatingRateRoutines.cpp (the coupon's rate, last known value),
// FloatingRateRoutines_Futures.cpp (implied futures) and FloatingRateRoutines_Curves.cpp (curves).

#include <QString>
#include <functional>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"

struct TRegistro_Fechas;
struct TRegParamMargen;

// One coupon's term band for the implied-futures projection, in days from the calculation date.
struct TInterpolacion {
    double Nro_Cupon = 0;
    double Limite_Inf = 0;
    double Limite_Sup = 0;
    double Tasa_Interpolada = 0;
};

class FloatingRateRoutines {
  public:
    // The term-curve and formula readers of the exchange-value module, as the projection calls them;
    // tests put fakes in their place.
    using TermRateReader =
        std::function<void(const TRegParamMargen& RegParamMargen, bool bHabiles, TDateTime dFecha, double fDias,
                           double& fTasa1, double& fTasa2, QString& sModulo_Err, QString& sString_Err, bool& Result)>;
    using FormulaRateReader = std::function<void(
        const QString& sCodigo_Tasa, TDateTime dInicio, TDateTime dFin, const QString& sMetodo_Tasa_Referencia,
        bool bConCupon, const TReg_descriptor& RegDes, bool bConCupon2, TDateTime dFecha_Referencia,
        TDateTime dFecha_Calculo, QString& sFormula, double& fTasa, QString& Modulo_Err, QString& String_Err,
        bool& Result)>;

    // The formula readers' answer for a rate that is not published yet; a success, not an error.
    static constexpr double kRateNotYetAvailable = -999;

    // bTasas_Cargadas: every remaining coupon of the table was filled at once (projection by the
    // previous coupon, curves or implied futures); fValorTasa is then the coupon's own rate. "Now"
    // is DM_Global_Var().dfecha_hora. A rate form without an arithmetic answer throws
    // RateConversionError.
    void Obtiene_Tasa_Flotante(TRegistro_TasFlot& Reg_TasFlot, const TReg_descriptor& Reg_Des,
                               TRegistro_Fechas& Reg_Fechas, const QString& sMetodo_Tasa_Referencia,
                               const QString& sTabla_Referencia, int iDiasBase_Descriptor,
                               const QString& sTipoInteres_Descriptor, TArray_Mem_Desarr& Array_Mem_Desarr,
                               bool& bTasas_Cargadas, double& fValorTasa, QString& sModulo_Err,
                               QString& sString_Err, bool& Result);

    // The code's last published value ("BC" in its conversion unit) before dFecha for a yearly
    // variation type ("A"), on or before it for any other.
    void Tasa_Proyeccion_Simple(const QString& sCodigo_Tasa, TDateTime dFecha, TDateTime& dFecha_Tasa,
                                QString& sReal_Estimada, double& fValor_Tasa, QString& sModulo_Err,
                                QString& sString_Err, bool& Result);

    // Every coupon from Reg_TasFlot's on takes the implied rate of its term band, read from the
    // futures table of the local connection, interpolated within the rate's validity.
    void Tasa_Futuros_Implicitos(const QString& sNombreTablaReferencia, const TRegistro_Fechas& Reg_Fechas,
                                 int iDiasBase_Descriptor, const QString& sTipoInteres_Descriptor,
                                 const TReg_descriptor& Reg_Des, TArray_Mem_Desarr& Array_Mem_Desarr,
                                 TRegistro_TasFlot& Reg_TasFlot, bool& bTasas_Cargadas, QString& sModulo_Err,
                                 QString& sString_Err, bool& Result);
    // Rebuilds the futures table from the rate's value and the values of its chain of longer rates
    // (Tasa_Equiv) at dFecha_Valor, gaps filled by means, with the implied rate of every band.
    void Almacena_Valores_Futuros_Implicitos(const QString& sNombreTablaReferencia, const QString& sCodigo_Tasa,
                                             TDateTime dFecha_Valor, double fValor_Tasa, TDateTime dFecha_Desde,
                                             TDateTime dFecha_Hasta, QString& sModulo_Err, QString& sString_Err,
                                             bool& Result);
    // The single row of the companion table sNombreTabla (the last value found for the rate).
    void Registra_Datos_Tasa_Encontrada(const QString& sNombreTabla, const QString& sCodigo_Tasa,
                                        TDateTime dFecha_Calculo, double fValorTasa, TDateTime dFecha_Inic_Periodo,
                                        TDateTime dFecha_Vcto_Periodo);
    // The futures table rebuilt from the row of sNombreTabla + "_Aux"; the outcome is not returned.
    void Recupera_y_Almacena_Valores_Ult_Tasa(const QString& sNombreTabla);

    // Projects coupon iCupon_a_proyectar and every later filled coupon from the curve that is the
    // Tasa_Equiv of the coupon's rate: with "CURVA_FIJA" the curve's rate to each maturity, with any
    // other method the forward rate between the discount factors of each coupon's start and end.
    void Proyecta_Flujos_por_Curvas(const TReg_descriptor& RegDes, const TRegistro_Fechas& Reg_Fechas,
                                    int iCupon_a_proyectar, const QString& sMetodo_Tasa_Referencia,
                                    TArray_Mem_Desarr& Array_Mem_Desarr, QString& sModulo_Err, QString& sString_Err,
                                    bool& Result);

    void setRateReaders(TermRateReader termRate, FormulaRateReader formulaRate) {
        termRate_ = std::move(termRate);
        formulaRate_ = std::move(formulaRate);
    }

  private:
    TermRateReader termRate_;
    FormulaRateReader formulaRate_;
};
