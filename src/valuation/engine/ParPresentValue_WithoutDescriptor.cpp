// Par and present values of instruments without descriptor: their single-coupon table valued on
// the flows or on the balance at a given rate, or accumulated day by day at a floating rate.

#include "caches/DM_FuncionesMemory.h"
#include "core/db/DbError.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "valuation/engine/AccumulatedValuation.h"
#include "valuation/engine/DiscountRates.h"
#include "valuation/engine/Discounting.h"
#include "valuation/engine/OutstandingBalance.h"
#include "valuation/engine/ParPresentValue.h"
#include "valuation/engine/RateDefinition.h"
#include "valuation/exceptions/FormulaExceptions.h"

namespace Funciones_Valorizacion {

namespace {

bool fromCache() {
    return DM_Global_Var().sValorizacion_Proceso == QLatin1String("SI");
}

bool floatingRate(const QString& sCod_Utiliza_tasa) {
    return sCod_Utiliza_tasa == QLatin1String("TASFLOT");
}

bool onBalance(const QString& sValoriza_Sobre) {
    return sValoriza_Sobre == QLatin1String("SALINSOL");
}

// The rate written in the first coupon, when the table holds one; otherwise the rate stays.
void firstCouponRate(const TArray_Mem_Desarr& Array_Mem_Desarr, double TRegArrayMemDesarr::*field,
                     double& fTasa) {
    if (Array_Mem_Desarr.size() > 1) {
        fTasa = Array_Mem_Desarr[1].*field;
    }
}

// The margin parameters of the formula at the date, from the cache in a valuation run.
bool marginParameters(const QString& sCod_Formula, TDateTime dFecha, TRegParamMargen& margen,
                      QString& sModulo_Err, QString& sString_Err, bool& Result) {
    bool found = false;
    if (fromCache()) {
        DM_FuncionesMemory().Parametros_Margen_Mem(sCod_Formula, dFecha, margen, found);
        return found;
    }
    try {
        DM_Excepcion_Calculos::Parametros_Margen(sCod_Formula, dFecha, margen, found);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        sModulo_Err = QStringLiteral("Funciones Valorización");
        sString_Err = error.driverText();
        Result = false;
    }
    return found;
}

// Valued on the flows or on the balance at the rate; the value in UM on success.
void valueAtRate(const QString& sValoriza_Sobre, TArray_Mem_Desarr& Array_Mem_Desarr,
                 const TReg_descriptor& RegDes, double fTasa, const TRegistro_Fechas& Registro_Fechas,
                 const QString& sTasaBase, double fNominales, const QString& sValor_Cupon_Original,
                 const QString& sComponentes_Descuento, double& fValor_UM, QString& sModulo_Err,
                 QString& sString_Err, bool& Result) {
    double valor = 0;
    if (onBalance(sValoriza_Sobre)) {
        Valor_Sin_Descriptor_TasaFija_SI(Array_Mem_Desarr, RegDes, fTasa, Registro_Fechas, sTasaBase,
                                         sValor_Cupon_Original, valor, sModulo_Err, sString_Err, Result);
    } else {
        Valor_Sin_Descriptor_TasaFija_FF(Array_Mem_Desarr, RegDes, fTasa, Registro_Fechas.Fecha_Calculo,
                                         sTasaBase, sValor_Cupon_Original, sComponentes_Descuento, valor,
                                         sModulo_Err, sString_Err, Result);
    }
    if (Result) {
        fValor_UM = fNominales * valor / RegDes.BASE_CONVERSION;
    }
}

}  // namespace

void Valor_PAR_Sin_Descriptor(const TRegFormulaPAR& RegFormulaPAR,
                              [[maybe_unused]] const TRegFormulaTIR& RegFormulaTIR, double fNominales,
                              double fTasa, TArray_Mem_Desarr& Array_Mem_Desarr,
                              const TRegistro_Fechas& Registro_Fechas, const QString& sTasaBase,
                              const TReg_descriptor& RegDes, const QString& sLLamado_Por,
                              const QString& sValor_Cupon_Original, const QString& sComponentes_Descuento,
                              double& fValor_Par_UM, double& acc_impuesto, QString& sModulo_Err,
                              QString& sString_Err, bool& Result) {
    const bool flotante = floatingRate(RegFormulaPAR.Cod_Utiliza_tasa);
    if (flotante && RegFormulaPAR.Valoriza_Acumulado == QLatin1String("S")) {
        Valor_Par_Sin_Descriptor_TasaFlotante(RegFormulaPAR, sTasaBase, fNominales, Registro_Fechas, RegDes,
                                              sLLamado_Por, fValor_Par_UM, acc_impuesto, sModulo_Err,
                                              sString_Err, Result);
        return;
    }
    double tasa = fTasa;
    if (flotante) {
        firstCouponRate(Array_Mem_Desarr, &TRegArrayMemDesarr::Valor_Tasa, tasa);
    }
    valueAtRate(RegFormulaPAR.Valoriza_Sobre, Array_Mem_Desarr, RegDes, tasa, Registro_Fechas, sTasaBase,
                fNominales, sValor_Cupon_Original, sComponentes_Descuento, fValor_Par_UM, sModulo_Err,
                sString_Err, Result);
}

void Valor_PTE_Sin_Descriptor(const TRegFormulaTIR& RegFormulaTIR, double fNominales, double fTasa,
                              double fSpread, TArray_Mem_Desarr& Array_Mem_Desarr,
                              const QString& sNemotecnico, TRegistro_Fechas Registro_Fechas,
                              const QString& sTasaBase, const TReg_descriptor& RegDes, bool bConCupon,
                              const QString& sLLamado_Por, const QString& sValor_Cupon_Original,
                              const QString& sComponentes_Descuento, QString sOrigen, double& fValor_Pte_UM,
                              double& acc_impuesto, QString& sModulo_Err, QString& sString_Err,
                              bool& Result) {
    Result = true;
    double tasa = fTasa;
    // The rate search tries its own rates: the margin method does not apply to it.
    if (sLLamado_Por != QLatin1String("TIR")) {
        TRegParamMargen margen;
        const bool found = marginParameters(RegFormulaTIR.Codigo_Formula, Registro_Fechas.Fecha_Calculo,
                                            margen, sModulo_Err, sString_Err, Result);
        if (!Result) {
            return;
        }
        if (found) {
            Registro_Fechas.Fecha_Parametro = margen.Fecha_Desde;
            QString tipoValuacion;
            Calcula_Tasa_Descuento(margen, QStringLiteral("U"), Array_Mem_Desarr, sNemotecnico, RegDes,
                                   Registro_Fechas, 0, bConCupon, 0, fTasa, fSpread, sOrigen, tipoValuacion,
                                   sModulo_Err, sString_Err, Result);
            if (!Result) {
                return;
            }
            tasa = 0;
        }
    }
    const bool flotante = floatingRate(RegFormulaTIR.Cod_Utiliza_tasa);
    if (flotante && RegFormulaTIR.Valoriza_Acumulado == QLatin1String("S")) {
        Valor_Pte_Sin_Descriptor_TasaFlotante(RegFormulaTIR, sTasaBase, fNominales, Registro_Fechas, RegDes,
                                              sLLamado_Por, fValor_Pte_UM, acc_impuesto, sModulo_Err,
                                              sString_Err, Result);
        return;
    }
    if (flotante) {
        firstCouponRate(Array_Mem_Desarr, &TRegArrayMemDesarr::Tasa_Flujo, tasa);
    }
    valueAtRate(RegFormulaTIR.Valoriza_Sobre, Array_Mem_Desarr, RegDes, tasa, Registro_Fechas, sTasaBase,
                fNominales, sValor_Cupon_Original, sComponentes_Descuento, fValor_Pte_UM, sModulo_Err,
                sString_Err, Result);
}

void Valor_Sin_Descriptor_TasaFija_FF(TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                                      double fTasa, TDateTime dFecha_Calculo, const QString& sTasaBase,
                                      const QString& sValor_Cupon_Original,
                                      const QString& sComponentes_Descuento, double& fValor,
                                      QString& sModulo_Err, QString& sString_Err, bool& Result) {
    Descuento_Flujos_Futuros(Array_Mem_Desarr, RegDes, fTasa, dFecha_Calculo, sTasaBase, true, false, false,
                             sValor_Cupon_Original, sComponentes_Descuento, fValor, sModulo_Err, sString_Err,
                             Result);
}

void Valor_Sin_Descriptor_TasaFija_SI(TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                                      double fTasa, const TRegistro_Fechas& Registro_Fechas,
                                      const QString& sTasaBase, const QString& sValor_Cupon_Original,
                                      double& fValor, QString& sModulo_Err, QString& sString_Err,
                                      bool& Result) {
    int i = 0;
    if (!currentCouponInTable(Array_Mem_Desarr, RegDes, Registro_Fechas.Fecha_Calculo, true, i, sModulo_Err,
                              sString_Err, Result)) {
        return;
    }
    double balance = balanceBeforeCoupon(Array_Mem_Desarr, RegDes, i, sValor_Cupon_Original);
    // Final nominals are what the deposit pays at maturity, so it accrues from that amount less its
    // interest. The interest is the one before the correction factor: the balance carries the
    // factor already, or is asked without it.
    if (i == 1 && RegDes.TIPO_NOMINALES == QLatin1String("F")) {
        balance = Rutinas_Informes::finalNominalBalance(balance, Array_Mem_Desarr[1].Interes_Original);
    }

    // The day base is the coupon's and the percent base the par rate's, whichever rate code values
    // the position.
    RateDefinition rate;
    double basePorcentual = 0;
    if (!readRateDefinition(sTasaBase, RateSource::CacheOrDatabase, rate, sModulo_Err, sString_Err, Result) ||
        !readPercentBase(RegDes.TASA_VALOR_PAR, RateSource::CacheOrDatabase, basePorcentual, sModulo_Err,
                         sString_Err, Result)) {
        return;
    }
    const int diasBase = Array_Mem_Desarr[static_cast<std::size_t>(i)].Dias_Base_PAR;

    const TDateTime desde =
        i == 1 ? Registro_Fechas.Fecha_Emision : Array_Mem_Desarr[static_cast<std::size_t>(i - 1)].Fecha_Vcto;
    double dias = 0;
    double anos = 0;
    double fraccion = 0;
    double meses = 0;
    TdmComunInversiones& comun = DM_ComunInversiones();
    comun.calculo_de_dias(desde, Registro_Fechas.Fecha_Calculo, rate.sTipoCalculoDias, rate.sPais_Tasa, dias,
                          anos, fraccion, meses);
    const double factor = rate.sTipoInteres == QLatin1String("C")
                              ? comun.Interes_Compuesto(fTasa, basePorcentual, dias, diasBase)
                              : comun.Interes_Simple(fTasa, basePorcentual, dias, diasBase);
    fValor = balance * factor;
}

void Valor_Par_Sin_Descriptor_TasaFlotante(const TRegFormulaPAR& RegFormulaPAR,
                                           const QString& sTasa_Base_Spread, double fNominales,
                                           const TRegistro_Fechas& Registro_Fechas,
                                           const TReg_descriptor& RegDes, const QString& sLLamado_Por,
                                           double& fValor_Par_UM, double& acc_impuesto, QString& sModulo_Err,
                                           QString& sString_Err, bool& Result) {
    Valorizacion_Acumulada_Sin_Descriptor(
        sTasa_Base_Spread, RegFormulaPAR.Codigo_Tasa, RegFormulaPAR.Tratamiento,
        RegFormulaPAR.Spread_Operacion, RegFormulaPAR.Spread_Factor, RegFormulaPAR.Spread_Variable,
        RegFormulaPAR.Dias_Habiles, fNominales, Registro_Fechas, RegDes, sLLamado_Por, fValor_Par_UM,
        acc_impuesto, sModulo_Err, sString_Err, Result);
}

void Valor_Pte_Sin_Descriptor_TasaFlotante(const TRegFormulaTIR& RegFormulaTIR,
                                           const QString& sTasa_Base_Spread, double fNominales,
                                           const TRegistro_Fechas& Registro_Fechas,
                                           const TReg_descriptor& RegDes, const QString& sLLamado_Por,
                                           double& fValor_Pte_UM, double& acc_impuesto, QString& sModulo_Err,
                                           QString& sString_Err, bool& Result) {
    Valorizacion_Acumulada_Sin_Descriptor(
        sTasa_Base_Spread, RegFormulaTIR.Codigo_Tasa, RegFormulaTIR.Tratamiento,
        RegFormulaTIR.Spread_Operacion, RegFormulaTIR.Spread_Factor, RegFormulaTIR.Spread_Variable,
        RegFormulaTIR.Dias_Habiles, fNominales, Registro_Fechas, RegDes, sLLamado_Por, fValor_Pte_UM,
        acc_impuesto, sModulo_Err, sString_Err, Result);
}

}  // namespace Funciones_Valorizacion
