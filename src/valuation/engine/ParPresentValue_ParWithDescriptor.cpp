// The par value of a series with descriptor: on the future flows or on the outstanding balance, at
// a fixed or a floating rate, and the interest cap of fixed-rate series.

#include "core/Strings.h"
#include "investments/DM_ComunInversiones.h"
#include "valuation/accrual/AccrualDates.h"
#include "valuation/engine/Discounting.h"
#include "valuation/engine/ParPresentValue.h"
#include "valuation/engine/RateDefinition.h"

namespace Funciones_Valorizacion {

void Valor_PAR_Con_Descriptor(
    const TRegFormulaPAR& RegFormulaPAR, [[maybe_unused]] const TRegFormulaTIR& RegFormulaTIR,
    [[maybe_unused]] const QString& sTipo_Instrumento, TArray_Mem_Desarr& Array_Mem_Desarr,
    [[maybe_unused]] const QString& sNemotecnico, const TReg_descriptor& RegDes, double fNominales,
    TRegistro_Fechas Registro_Fechas, bool bConCupon, [[maybe_unused]] const QString& sLLamado_Por,
    const QString& sValor_Cupon_Original, const QString& sComponentes_Descuento, double& fValor_Par,
    double& fValor_Par_UM, [[maybe_unused]] double& acc_impuesto, QString& sModulo_Err, QString& sString_Err,
    bool& Result) {
    if (RegDes.TASA_FLOTANTE == QLatin1String("S")) {
        Valor_PAR_Con_Descriptor_TFlot(RegFormulaPAR, Array_Mem_Desarr, RegDes, Registro_Fechas, bConCupon,
                                       sValor_Cupon_Original, sComponentes_Descuento, fValor_Par, sModulo_Err,
                                       sString_Err, Result);
    } else {
        const bool capInterest =
            core::UpperCase(RegFormulaPAR.Ajuste_Calculo_Intereses) == QLatin1String("S");
        // The cap values the position a day earlier until the par no longer exceeds the balance
        // before the current coupon plus its interest; the issue date is as far back as it goes.
        for (;;) {
            Valor_PAR_Con_Descriptor_TFija(RegFormulaPAR, Array_Mem_Desarr, RegDes, Registro_Fechas,
                                           bConCupon, sValor_Cupon_Original, sComponentes_Descuento,
                                           fValor_Par, sModulo_Err, sString_Err, Result);
            if (!Result || !capInterest) {
                break;
            }
            int i = 0;
            if (!currentCouponInTable(Array_Mem_Desarr, RegDes, Registro_Fechas.Fecha_Calculo, true, i,
                                      sModulo_Err, sString_Err, Result)) {
                return;
            }
            const double balance = i == 1 ? RegDes.BASE_CONVERSION
                                          : Array_Mem_Desarr[static_cast<std::size_t>(i - 1)].Saldo_Insoluto;
            const double ceiling = balance + Array_Mem_Desarr[static_cast<std::size_t>(i)].Interes;
            if (fValor_Par <= ceiling || Registro_Fechas.Fecha_Calculo - 1 < Registro_Fechas.Fecha_Emision) {
                break;
            }
            Registro_Fechas.Fecha_Calculo -= 1;
        }
    }
    if (Result) {
        fValor_Par_UM = fNominales * fValor_Par / RegDes.BASE_CONVERSION;
    }
}

namespace {

// Both rate kinds value the future flows alike; on the balance each accrues in its own way.
void parOnRateKind(bool floating, const TRegFormulaPAR& RegFormulaPAR, TArray_Mem_Desarr& Array_Mem_Desarr,
                   const TReg_descriptor& RegDes, const TRegistro_Fechas& Registro_Fechas, bool bConCupon,
                   const QString& sValor_Cupon_Original, const QString& sComponentes_Descuento,
                   double& fValor_Par, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    if (RegFormulaPAR.Valoriza_Sobre == QLatin1String("FLUFUT")) {
        Valor_PAR_Con_Descriptor_TFija_FF(Array_Mem_Desarr, RegDes, Registro_Fechas.Fecha_Calculo, bConCupon,
                                          sValor_Cupon_Original, sComponentes_Descuento, fValor_Par,
                                          sModulo_Err, sString_Err, Result);
    } else if (floating) {
        TRegistro_Fechas fechas = Registro_Fechas;
        Valor_PAR_Con_Descriptor_TFlot_SI(Array_Mem_Desarr, RegDes, fechas, bConCupon, sValor_Cupon_Original,
                                          fValor_Par, sModulo_Err, sString_Err, Result);
    } else {
        Valor_PAR_Con_Descriptor_TFija_SI(Array_Mem_Desarr, RegDes, Registro_Fechas, bConCupon,
                                          sValor_Cupon_Original, sComponentes_Descuento, fValor_Par,
                                          sModulo_Err, sString_Err, Result);
    }
}

}  // namespace

void Valor_PAR_Con_Descriptor_TFija(const TRegFormulaPAR& RegFormulaPAR, TArray_Mem_Desarr& Array_Mem_Desarr,
                                    const TReg_descriptor& RegDes, const TRegistro_Fechas& Registro_Fechas,
                                    bool bConCupon, const QString& sValor_Cupon_Original,
                                    const QString& sComponentes_Descuento, double& fValor_Par,
                                    QString& sModulo_Err, QString& sString_Err, bool& Result) {
    parOnRateKind(false, RegFormulaPAR, Array_Mem_Desarr, RegDes, Registro_Fechas, bConCupon,
                  sValor_Cupon_Original, sComponentes_Descuento, fValor_Par, sModulo_Err, sString_Err,
                  Result);
}

void Valor_PAR_Con_Descriptor_TFlot(const TRegFormulaPAR& RegFormulaPAR, TArray_Mem_Desarr& Array_Mem_Desarr,
                                    const TReg_descriptor& RegDes, const TRegistro_Fechas& Registro_Fechas,
                                    bool bConCupon, const QString& sValor_Cupon_Original,
                                    const QString& sComponentes_Descuento, double& fValor_Par,
                                    QString& sModulo_Err, QString& sString_Err, bool& Result) {
    parOnRateKind(true, RegFormulaPAR, Array_Mem_Desarr, RegDes, Registro_Fechas, bConCupon,
                  sValor_Cupon_Original, sComponentes_Descuento, fValor_Par, sModulo_Err, sString_Err,
                  Result);
}

void Valor_PAR_Con_Descriptor_TFija_FF(TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                                       TDateTime dFecha_Calculo, bool bConCupon,
                                       const QString& sValor_Cupon_Original,
                                       const QString& sComponentes_Descuento, double& fValor_Par,
                                       QString& sModulo_Err, QString& sString_Err, bool& Result) {
    Descuento_Flujos_Futuros(Array_Mem_Desarr, RegDes, RegDes.TASA_EFECTIVA, dFecha_Calculo,
                             RegDes.TASA_VALOR_PAR, bConCupon, false, false, sValor_Cupon_Original,
                             sComponentes_Descuento, fValor_Par, sModulo_Err, sString_Err, Result);
}

void Valor_PAR_Con_Descriptor_TFija_SI(TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                                       TRegistro_Fechas Registro_Fechas, bool bConCupon,
                                       const QString& sValor_Cupon_Original,
                                       const QString& sComponentes_Descuento, double& fValor_Par,
                                       QString& sModulo_Err, QString& sString_Err, bool& Result) {
    int i = 0;
    if (!currentCouponInTable(Array_Mem_Desarr, RegDes, Registro_Fechas.Fecha_Calculo, bConCupon, i,
                              sModulo_Err, sString_Err, Result)) {
        return;
    }
    // A detached coupon is not the holder's: the position is worth the next one at its maturity.
    while (Array_Mem_Desarr[static_cast<std::size_t>(i)].Cupon_Cortado) {
        ++i;
        if (!couponInTable(Array_Mem_Desarr, i, sModulo_Err, sString_Err, Result)) {
            return;
        }
        Registro_Fechas.Fecha_Calculo = Array_Mem_Desarr[static_cast<std::size_t>(i)].Fecha_Vcto;
    }
    const TRegArrayMemDesarr& cupon = Array_Mem_Desarr[static_cast<std::size_t>(i)];
    const double balance = balanceBeforeCoupon(Array_Mem_Desarr, RegDes, i, sValor_Cupon_Original);
    if (isAmortisationComponents(sComponentes_Descuento) || (cupon.Interes == 0 && i == 1)) {
        fValor_Par = balance;
        return;
    }

    RateDefinition rate;
    double basePorcentual = 0;
    if (!readRateAndPercentBase(RegDes.TASA_VALOR_PAR, RateSource::Cache, rate, basePorcentual, sModulo_Err,
                                sString_Err, Result)) {
        return;
    }
    const int diasBase = cupon.Dias_Base_PAR;

    TDateTime inicio = 0;
    Rutinas_Informes::Fecha_Inicio_devengamiento(Registro_Fechas.Fecha_Emision, Registro_Fechas.Fecha_Calculo,
                                                 Array_Mem_Desarr, i, inicio);
    double factor = 1;
    if (Registro_Fechas.Fecha_Calculo >= inicio) {
        TdmComunInversiones& comun = DM_ComunInversiones();
        double dias = 0;
        double anos = 0;
        double fraccion = 0;
        double meses = 0;
        comun.calculo_de_dias(inicio, Registro_Fechas.Fecha_Calculo, rate.sTipoCalculoDias, rate.sPais_Tasa,
                              dias, anos, fraccion, meses);
        factor = rate.sTipoInteres == QLatin1String("C")
                     ? comun.Interes_Compuesto(RegDes.TASA_EFECTIVA, basePorcentual, dias, diasBase)
                     : comun.Interes_Simple(RegDes.TASA_EFECTIVA, basePorcentual, dias, diasBase);
    }
    fValor_Par = balance * factor;
}

void Valor_PAR_Con_Descriptor_TFlot_SI(TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                                       TRegistro_Fechas& Registro_Fechas, bool bConCupon,
                                       const QString& sValor_Cupon_Original, double& fValor_Par,
                                       QString& sModulo_Err, QString& sString_Err, bool& Result) {
    int i = 0;
    if (!currentCouponInTable(Array_Mem_Desarr, RegDes, Registro_Fechas.Fecha_Calculo, bConCupon, i,
                              sModulo_Err, sString_Err, Result)) {
        return;
    }
    // A copy: the interest routine may write into the table.
    const TRegArrayMemDesarr cupon = Array_Mem_Desarr[static_cast<std::size_t>(i)];
    const TDateTime inicio =
        i == 1 ? Registro_Fechas.Fecha_Emision : Array_Mem_Desarr[static_cast<std::size_t>(i - 1)].Fecha_Vcto;
    const TDateTime termino = Registro_Fechas.Fecha_Calculo;
    Registro_Fechas.Fecha_Inic_Periodo = inicio;
    Registro_Fechas.Fecha_Vcto_Periodo = cupon.Fecha_Vcto;

    RateDefinition par;
    double basePorcentual = 0;
    if (!readRateAndPercentBase(RegDes.TASA_VALOR_PAR, RateSource::Cache, par, basePorcentual, sModulo_Err,
                                sString_Err, Result)) {
        return;
    }
    const int diasBase = cupon.Dias_Base_PAR;

    // The coupon's own rate, when it has one, sets how long a value holds and whose calendar counts.
    const bool flotante = !core::IsBlank(cupon.Tipo_Tasa);
    RateDefinition propia;
    if (!readRateDefinition(flotante ? cupon.Tipo_Tasa : RegDes.TASA_VALOR_PAR, RateSource::Cache, propia,
                            sModulo_Err, sString_Err, Result)) {
        return;
    }
    TRegistro_TasFlot tasFlot;
    int vigencia = 0;
    if (flotante) {
        tasFlot.Nro_Cupon = i;
        tasFlot.Codigo_Tasa = cupon.Tipo_Tasa;
        tasFlot.Tratamiento = cupon.Tratamiento;
        tasFlot.Factor = cupon.Factor;
        tasFlot.Operacion = cupon.Operacion;
        tasFlot.ConCupon = bConCupon;
        vigencia = propia.iVigenciaValor;
    }

    // The inner routines take their own copy of the descriptor.
    TReg_descriptor descriptor = RegDes;
    QString realEstimado;
    double interes = 0;
    Calcula_Interes(inicio, termino, descriptor, tasFlot, Registro_Fechas, Array_Mem_Desarr, flotante,
                    RegDes.TASA_VALOR_PAR, cupon.Valor_Tasa, diasBase, par.sTipoInteres, par.iBaseMensual,
                    basePorcentual, par.sTipoCalculoDias, propia.sPais_Tasa, vigencia, false, QString(),
                    QString(), realEstimado, interes, sModulo_Err, sString_Err, Result);
    if (!Result) {
        return;
    }

    // The first coupon's balance takes the exchange variation only when asked for explicitly.
    double balance = 0;
    if (i == 1) {
        balance = RegDes.BASE_ORIGINAL;
        if (sValor_Cupon_Original == QLatin1String("N")) {
            balance *= Array_Mem_Desarr[1].Factor_Varcam;
        }
    } else {
        balance = balanceBeforeCoupon(Array_Mem_Desarr, RegDes, i, sValor_Cupon_Original);
    }
    fValor_Par = balance + balance * interes;
}

}  // namespace Funciones_Valorizacion
