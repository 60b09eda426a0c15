// The simple projection of the basic rate: the rate that met the purchase price, as it stood at
// purchase, discounts every remaining coupon.

#include <algorithm>
#include <functional>

#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/engine/DiscountRates.h"
#include "valuation/engine/DiscountRates_Purchase.h"
#include "valuation/entry/RateSearch.h"
#include "valuation/exceptions/FormulaExceptions.h"

namespace Funciones_Valorizacion {

namespace detail {

bool tableAtPurchase(const TRegFormulaPAR& RegFormulaPAR, const TArray_Mem_Desarr& Array_Mem_Desarr,
                     const QString& sNemotecnico, const TReg_descriptor& RegDes, TRegistro_Fechas& Registro_Fechas,
                     bool bConCupon, TArray_Mem_Desarr& compra, QString& sModulo_Err, QString& sString_Err,
                     bool& Result) {
    const TDateTime dFecha_Compra = Registro_Fechas.Fecha_Compra;
    const bool sameDate = Registro_Fechas.Fecha_Calculo == dFecha_Compra;
    Registro_Fechas.Fecha_Calculo = dFecha_Compra;
    if (sameDate) {
        compra = Array_Mem_Desarr;
        Result = true;
        return true;
    }
    TReg_descriptor descriptor = RegDes;
    const QString metodo = DM_Excepcion_Calculos::Metodo_Sin_Tasa_Referencia(RegFormulaPAR.Codigo_Formula, dFecha_Compra);
    Result = true;
    DM_Tabla_Mem_Desarr_TFija().carga_Mem_Desarr(compra, sNemotecnico, descriptor, Registro_Fechas, metodo,
                                                 bConCupon, true, sModulo_Err, sString_Err, Result);
    return Result;
}

bool atPurchase(const TRegFormulaPAR& RegFormulaPAR, const TArray_Mem_Desarr& Array_Mem_Desarr,
                const QString& sNemotecnico, const TReg_descriptor& RegDes, TRegistro_Fechas& Registro_Fechas,
                bool bConCupon, TArray_Mem_Desarr& compra, QString& sModulo_Err, QString& sString_Err,
                bool& Result, const std::function<bool()>& steps) {
    const TDateTime dFecha_Calculo = Registro_Fechas.Fecha_Calculo;
    const bool found = tableAtPurchase(RegFormulaPAR, Array_Mem_Desarr, sNemotecnico, RegDes, Registro_Fechas,
                                       bConCupon, compra, sModulo_Err, sString_Err, Result) &&
                       steps();
    Registro_Fechas.Fecha_Calculo = dFecha_Calculo;
    return found;
}

bool rateAtPurchase(const TRegFormulaPAR& RegFormulaPAR, const TRegFormulaTIR& RegFormulaTIR,
                    const QString& sTipo_Instrumento, TArray_Mem_Desarr& compra, const QString& sNemotecnico,
                    const TReg_descriptor& RegDes, const TRegistro_Fechas& Registro_Fechas,
                    double fNominales_Compra, bool bConCupon, double fValor_Pte_UM_Compra, const QString& sOrigen,
                    double& fTasaCalculo, double& fTIR_Desarr, QString& sModulo_Err, QString& sString_Err,
                    bool& Result) {
    double fValor_Presente = 0, fValor_Pte_UM = fValor_Pte_UM_Compra, fValor_Par_Corto = 0;
    Calculo_TIR_PTE(RegFormulaPAR, RegFormulaTIR, sTipo_Instrumento, compra, sNemotecnico, RegDes, Registro_Fechas,
                    fNominales_Compra, 0, 0, bConCupon, true, QStringLiteral("N"), QString(), sOrigen, fTasaCalculo,
                    fTIR_Desarr, fValor_Presente, fValor_Pte_UM, fValor_Par_Corto, sModulo_Err, sString_Err,
                    Result);
    return Result;
}

}  // namespace detail

void Calcula_Tasa_Descuento_ProySimple(const TRegFormulaPAR& RegFormulaPAR, const TRegFormulaTIR& RegFormulaTIR,
                                       const QString& sTipo_Instrumento, TArray_Mem_Desarr& Array_Mem_Desarr,
                                       const QString& sNemotecnico, const TReg_descriptor& RegDes,
                                       TRegistro_Fechas& Registro_Fechas, double fNominales_Compra,
                                       bool bConCupon, double fValor_Pte_UM_Compra, QString& sOrigen,
                                       QString& sModulo_Err, QString& sString_Err, bool& Result) {
    TArray_Mem_Desarr compra;
    double fTasaCalculo = 0, fTIR_Desarr = 0;
    if (!detail::atPurchase(RegFormulaPAR, Array_Mem_Desarr, sNemotecnico, RegDes, Registro_Fechas, bConCupon,
                            compra, sModulo_Err, sString_Err, Result, [&] {
                                return detail::rateAtPurchase(RegFormulaPAR, RegFormulaTIR, sTipo_Instrumento,
                                                              compra, sNemotecnico, RegDes, Registro_Fechas,
                                                              fNominales_Compra, bConCupon,
                                                              fValor_Pte_UM_Compra, sOrigen, fTasaCalculo,
                                                              fTIR_Desarr, sModulo_Err, sString_Err, Result);
                            })) {
        return;
    }
    const TDateTime dFecha_Calculo = Registro_Fechas.Fecha_Calculo;
    if (dFecha_Calculo == Registro_Fechas.Fecha_Compra) {
        Array_Mem_Desarr = std::move(compra);
    }
    int i = 0;
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(Array_Mem_Desarr, RegDes, dFecha_Calculo, bConCupon, i, sModulo_Err,
                                              sString_Err, Result);
    if (!Result) {
        return;
    }
    const int last = coupons::lastSlot(Array_Mem_Desarr);
    for (int k = std::max(i, 1); k <= last; ++k) {
        Array_Mem_Desarr[k].Tasa_de_Descuento = fTIR_Desarr;
    }
}

}  // namespace Funciones_Valorizacion
