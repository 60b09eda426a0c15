// The present value of a series with descriptor: its future flows discounted at the given rate or
// at the coupons' own discount rates, the value in UM and the percentage of par.

#include <functional>

#include "caches/DM_FuncionesMemory.h"
#include "core/Rounding.h"
#include "core/Strings.h"
#include "valuation/engine/DiscountRates.h"
#include "valuation/engine/Discounting.h"
#include "valuation/engine/ParPresentValue.h"

namespace Funciones_Valorizacion {

namespace {

// The last coupon of the series, or null when the table does not hold it.
const TRegArrayMemDesarr* lastCoupon(const TArray_Mem_Desarr& Array_Mem_Desarr,
                                     const TReg_descriptor& RegDes) {
    const long long n = core::RoundHalfEven(RegDes.NRO_CUPONES);
    if (n < 1 || n >= static_cast<long long>(Array_Mem_Desarr.size())) {
        return nullptr;
    }
    return &Array_Mem_Desarr[static_cast<std::size_t>(n)];
}

// The margin method of the formula writes every coupon's discount rate: true when it applies
// (the caller then discounts at rate 0 plus those rates). Never for the rate search, which tries
// its own rates.
bool applyMarginMethod(const TRegFormulaTIR& RegFormulaTIR, const QString& sTipo_Instrumento,
                       TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sNemotecnico,
                       const TReg_descriptor& RegDes, double fTasaCalculo, double fSpread,
                       TRegistro_Fechas& Registro_Fechas, double fNominales_Compra,
                       double fValor_Pte_UM_Compra, bool bConCupon, const QString& sLLamado_Por,
                       QString& sOrigen, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    if (sLLamado_Por == QLatin1String("TIR")) {
        return false;
    }
    TRegParamMargen margen;
    bool found = false;
    DM_FuncionesMemory().Parametros_Margen_Mem(RegFormulaTIR.Codigo_Formula, Registro_Fechas.Fecha_Calculo,
                                               margen, found);
    if (!found) {
        return false;
    }
    Registro_Fechas.Fecha_Parametro = margen.Fecha_Desde;
    QString tipoValuacion;
    Calcula_Tasa_Descuento(margen, sTipo_Instrumento, Array_Mem_Desarr, sNemotecnico, RegDes, Registro_Fechas,
                           fNominales_Compra, bConCupon, fValor_Pte_UM_Compra, fTasaCalculo, fSpread, sOrigen,
                           tipoValuacion, sModulo_Err, sString_Err, Result);
    return true;
}

// The flows discounted at fTasaCalculo, or at rate 0 over each coupon's own discount rate once the
// margin method or, outside the rate search, the basic-rate method has written them. The basic-rate
// method is given only for floating series: it answers whether it applied and may ask to compound
// the discount factors.
void discountFlows(const TRegFormulaTIR& RegFormulaTIR, const QString& sTipo_Instrumento,
                   TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sNemotecnico,
                   const TReg_descriptor& RegDes, double fTasaCalculo, double fSpread,
                   TRegistro_Fechas& Registro_Fechas, double fNominales_Compra, double fValor_Pte_UM_Compra,
                   bool bConCupon, bool bAcumula_Factor, const QString& sLLamado_Por,
                   const QString& sValor_Cupon_Original, const QString& sComponentes_Descuento,
                   QString& sOrigen, double& fValor_Presente, QString& sModulo_Err, QString& sString_Err,
                   bool& Result, const std::function<bool(bool& acumulaFactor)>& basicRateMethod = {}) {
    double tasa = fTasaCalculo;
    bool acumulaFactor = bAcumula_Factor;
    bool ratesWritten =
        applyMarginMethod(RegFormulaTIR, sTipo_Instrumento, Array_Mem_Desarr, sNemotecnico, RegDes,
                          fTasaCalculo, fSpread, Registro_Fechas, fNominales_Compra, fValor_Pte_UM_Compra,
                          bConCupon, sLLamado_Por, sOrigen, sModulo_Err, sString_Err, Result);
    if (!ratesWritten && basicRateMethod && sLLamado_Por != QLatin1String("TIR")) {
        ratesWritten = basicRateMethod(acumulaFactor);
    }
    if (ratesWritten) {
        if (!Result) {
            return;
        }
        tasa = 0;
    }
    Descuento_Flujos_Futuros(Array_Mem_Desarr, RegDes, tasa, Registro_Fechas.Fecha_Calculo,
                             RegDes.TASA_VALOR_PTE, bConCupon, acumulaFactor, false, sValor_Cupon_Original,
                             sComponentes_Descuento, fValor_Presente, sModulo_Err, sString_Err, Result);
}

}  // namespace

void Valor_PTE_Con_Descriptor(const TRegFormulaPAR& RegFormulaPAR, const TRegFormulaTIR& RegFormulaTIR,
                              const QString& sTipo_Instrumento, TArray_Mem_Desarr& Array_Mem_Desarr,
                              const QString& sNemotecnico, const TReg_descriptor& RegDes, double fTasaCalculo,
                              double fSpread, TRegistro_Fechas Registro_Fechas, double fNominales,
                              [[maybe_unused]] double fValor_Par_Base, double fValor_Par_UM, bool bConCupon,
                              bool bAcumula_Factor, const QString& sLLamado_Por,
                              const QString& sValor_Cupon_Original, const QString& sComponentes_Descuento,
                              double fNominales_Compra, double fValor_Pte_UM_Compra, QString sOrigen,
                              double& fValor_Presente, double& fValor_Pte_UM, double& fValor_Par_Corto,
                              [[maybe_unused]] double& acc_impuesto, QString& sModulo_Err,
                              QString& sString_Err, bool& Result) {
    if (RegDes.TASA_FLOTANTE == QLatin1String("S")) {
        Valor_PTE_Con_Descriptor_TFlot(RegFormulaPAR, RegFormulaTIR, sTipo_Instrumento, Array_Mem_Desarr,
                                       sNemotecnico, RegDes, fTasaCalculo, fSpread, Registro_Fechas,
                                       fNominales_Compra, fValor_Pte_UM_Compra, bConCupon, bAcumula_Factor,
                                       sLLamado_Por, sValor_Cupon_Original, sComponentes_Descuento, sOrigen,
                                       fValor_Presente, sModulo_Err, sString_Err, Result);
    } else {
        // The fixed-rate margin method is handed the position's own nominals and the value the
        // caller left in fValor_Pte_UM as the purchase.
        Valor_PTE_Con_Descriptor_TFija(RegFormulaTIR, sTipo_Instrumento, Array_Mem_Desarr, sNemotecnico,
                                       RegDes, fTasaCalculo, fSpread, Registro_Fechas, fNominales,
                                       fValor_Pte_UM, bConCupon, bAcumula_Factor, sLLamado_Por,
                                       sValor_Cupon_Original, sComponentes_Descuento, sOrigen,
                                       fValor_Presente, sModulo_Err, sString_Err, Result);
    }
    if (!Result) {
        return;
    }
    fValor_Pte_UM = fValor_Presente * fNominales / RegDes.BASE_CONVERSION;
    fValor_Par_Corto = percentageOfPar(fValor_Pte_UM, fValor_Par_UM, Registro_Fechas.Fecha_Calculo);
    if (RegFormulaTIR.Valoriza_Sobre == QLatin1String("PORCENPAR") &&
        !isAmortisationComponents(sComponentes_Descuento)) {
        // The value quoted as a percentage of par is the one the rounded percentage gives.
        fValor_Pte_UM = fValor_Par_Corto == 0 ? 0 : fValor_Par_UM * fValor_Par_Corto / 100;
    }
}

void Valor_PTE_Con_Descriptor_TFija(const TRegFormulaTIR& RegFormulaTIR, const QString& sTipo_Instrumento,
                                    TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sNemotecnico,
                                    const TReg_descriptor& RegDes, double fTasaCalculo, double fSpread,
                                    TRegistro_Fechas Registro_Fechas, double fNominales_Compra,
                                    double fValor_Pte_UM_Compra, bool bConCupon, bool bAcumula_Factor,
                                    const QString& sLLamado_Por, const QString& sValor_Cupon_Original,
                                    const QString& sComponentes_Descuento, QString sOrigen,
                                    double& fValor_Presente, QString& sModulo_Err, QString& sString_Err,
                                    bool& Result) {
    if (RegFormulaTIR.Valoriza_Sobre == QLatin1String("SALINSOL")) {
        fValor_Presente = 0;
        sModulo_Err = QStringLiteral("Funciones Valorización");
        sString_Err = QStringLiteral(
            "Error en definción de Formula (Parametro : SALINSOL NO PERMITIDO PARA INSTRUMENTOS CON "
            "DESCRIPTOR)");
        Result = false;
        return;
    }
    if (Registro_Fechas.Fecha_Calculo == Registro_Fechas.Fecha_Vencimiento) {
        if (const TRegArrayMemDesarr* ultimo = lastCoupon(Array_Mem_Desarr, RegDes)) {
            fValor_Presente = ultimo->Valor_Cupon;
            Result = true;
            return;
        }
    }
    discountFlows(RegFormulaTIR, sTipo_Instrumento, Array_Mem_Desarr, sNemotecnico, RegDes, fTasaCalculo,
                  fSpread, Registro_Fechas, fNominales_Compra, fValor_Pte_UM_Compra, bConCupon,
                  bAcumula_Factor, sLLamado_Por, sValor_Cupon_Original, sComponentes_Descuento, sOrigen,
                  fValor_Presente, sModulo_Err, sString_Err, Result);
}

void Valor_PTE_Con_Descriptor_TFlot(
    const TRegFormulaPAR& RegFormulaPAR, const TRegFormulaTIR& RegFormulaTIR,
    const QString& sTipo_Instrumento, TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sNemotecnico,
    const TReg_descriptor& RegDes, double fTasaCalculo, double fSpread, TRegistro_Fechas Registro_Fechas,
    double fNominales_Compra, double fValor_Pte_UM_Compra, bool bConCupon, bool bAcumula_Factor,
    const QString& sLLamado_Por, const QString& sValor_Cupon_Original, const QString& sComponentes_Descuento,
    QString sOrigen, double& fValor_Presente, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    if (RegFormulaTIR.Valoriza_Sobre == QLatin1String("SALINSOL")) {
        Valor_PAR_Con_Descriptor_TFlot_SI(Array_Mem_Desarr, RegDes, Registro_Fechas, bConCupon,
                                          sValor_Cupon_Original, fValor_Presente, sModulo_Err, sString_Err,
                                          Result);
        return;
    }
    Valor_PTE_Con_Descriptor_TFlot_FF(RegFormulaPAR, RegFormulaTIR, sTipo_Instrumento, Array_Mem_Desarr,
                                      sNemotecnico, RegDes, fTasaCalculo, fSpread, Registro_Fechas,
                                      fNominales_Compra, fValor_Pte_UM_Compra, bConCupon, bAcumula_Factor,
                                      sLLamado_Por, sValor_Cupon_Original, sComponentes_Descuento, sOrigen,
                                      fValor_Presente, sModulo_Err, sString_Err, Result);
}

void Valor_PTE_Con_Descriptor_TFlot_FF(
    const TRegFormulaPAR& RegFormulaPAR, const TRegFormulaTIR& RegFormulaTIR,
    const QString& sTipo_Instrumento, TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sNemotecnico,
    const TReg_descriptor& RegDes, double fTasaCalculo, double fSpread, TRegistro_Fechas Registro_Fechas,
    double fNominales_Compra, double fValor_Pte_UM_Compra, bool bConCupon, bool bAcumula_Factor,
    const QString& sLLamado_Por, const QString& sValor_Cupon_Original, const QString& sComponentes_Descuento,
    QString sOrigen, double& fValor_Presente, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    if (Registro_Fechas.Fecha_Calculo == Registro_Fechas.Fecha_Vencimiento) {
        if (const TRegArrayMemDesarr* ultimo = lastCoupon(Array_Mem_Desarr, RegDes)) {
            fValor_Presente = couponFlow(*ultimo, sComponentes_Descuento, sValor_Cupon_Original);
            Result = true;
            return;
        }
    }
    // The projected methods write every coupon's discount rate from what the purchase price met.
    const auto basicRateMethod = [&](bool& acumulaFactor) {
        const QString metodo = core::Trim(DM_FuncionesMemory().Metodo_Calculo_Tasa_Basica_Mem(
            RegFormulaTIR.Codigo_Formula, Registro_Fechas.Fecha_Calculo));
        const bool futuros = metodo == QLatin1String("FUTUROIMP");
        if (!futuros && metodo != QLatin1String("PROYSIMPLE")) {
            return false;
        }
        const auto method = futuros ? Calcula_Tasa_Descuento_Futuro_Imp : Calcula_Tasa_Descuento_ProySimple;
        method(RegFormulaPAR, RegFormulaTIR, sTipo_Instrumento, Array_Mem_Desarr, sNemotecnico, RegDes,
               Registro_Fechas, fNominales_Compra, bConCupon, fValor_Pte_UM_Compra, sOrigen, sModulo_Err,
               sString_Err, Result);
        // Implied futures chain from coupon to coupon.
        if (futuros) {
            acumulaFactor = true;
        }
        return true;
    };
    discountFlows(RegFormulaTIR, sTipo_Instrumento, Array_Mem_Desarr, sNemotecnico, RegDes, fTasaCalculo,
                  fSpread, Registro_Fechas, fNominales_Compra, fValor_Pte_UM_Compra, bConCupon,
                  bAcumula_Factor, sLLamado_Por, sValor_Cupon_Original, sComponentes_Descuento, sOrigen,
                  fValor_Presente, sModulo_Err, sString_Err, Result, basicRateMethod);
}

}  // namespace Funciones_Valorizacion
