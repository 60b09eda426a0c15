// The par and present-value entries, the percentage of par and the helpers of the family.

#include "valuation/engine/ParPresentValue.h"

#include "session/DM_Comun.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/coupons/CouponTable.h"

namespace Funciones_Valorizacion {

namespace {

const QString kSerieConDescriptor = QStringLiteral("S");

}  // namespace

void Valor_PAR(const TRegFormulaPAR& RegFormulaPAR, const TRegFormulaTIR& RegFormulaTIR,
               const QString& sTipo_Instrumento, TArray_Mem_Desarr& Array_Mem_Desarr,
               const QString& sNemotecnico, const TReg_descriptor& RegDes, double fNominales,
               TRegistro_Fechas Registro_Fechas, bool bConCupon, const QString& sLLamado_Por,
               const QString& sValor_Cupon_Original, const QString& sComponentes_Descuento,
               double& fValor_Par, double& fValor_Par_UM, double& acc_impuesto, QString& sModulo_Err,
               QString& sString_Err, bool& Result) {
    // Nothing accrues before issue: the position is worth its par at the issue date.
    if (Registro_Fechas.Fecha_Emision > Registro_Fechas.Fecha_Calculo) {
        Registro_Fechas.Fecha_Calculo = Registro_Fechas.Fecha_Emision;
    }
    if (sTipo_Instrumento == kSerieConDescriptor) {
        Valor_PAR_Con_Descriptor(RegFormulaPAR, RegFormulaTIR, sTipo_Instrumento, Array_Mem_Desarr,
                                 sNemotecnico, RegDes, fNominales, Registro_Fechas, bConCupon, sLLamado_Por,
                                 sValor_Cupon_Original, sComponentes_Descuento, fValor_Par, fValor_Par_UM,
                                 acc_impuesto, sModulo_Err, sString_Err, Result);
        return;
    }
    Valor_PAR_Sin_Descriptor(RegFormulaPAR, RegFormulaTIR, fNominales, RegDes.TASA_EMISION, Array_Mem_Desarr,
                             Registro_Fechas, RegDes.TASA_VALOR_PAR, RegDes, sLLamado_Por,
                             sValor_Cupon_Original, sComponentes_Descuento, fValor_Par_UM, acc_impuesto,
                             sModulo_Err, sString_Err, Result);
}

void Valor_PTE(const TRegFormulaPAR& RegFormulaPAR, const TRegFormulaTIR& RegFormulaTIR,
               const QString& sTipo_Instrumento, TArray_Mem_Desarr& Array_Mem_Desarr,
               const QString& sNemotecnico, const TReg_descriptor& RegDes, double fTasaCalculo,
               double fSpread, TRegistro_Fechas Registro_Fechas, double fNominales, double fValor_Par_Base,
               double fValor_Par_UM, bool bConCupon, bool bAcumula_Factor, const QString& sLLamado_Por,
               const QString& sValor_Cupon_Original, const QString& sComponentes_Descuento,
               double fNominales_Compra, double fValor_Pte_UM_Compra, QString sOrigen,
               double& fValor_Presente, double& fValor_Pte_UM, double& fValor_Par_Corto, double& acc_impuesto,
               QString& sModulo_Err, QString& sString_Err, bool& Result) {
    if (sTipo_Instrumento == kSerieConDescriptor) {
        Valor_PTE_Con_Descriptor(RegFormulaPAR, RegFormulaTIR, sTipo_Instrumento, Array_Mem_Desarr,
                                 sNemotecnico, RegDes, fTasaCalculo, fSpread, Registro_Fechas, fNominales,
                                 fValor_Par_Base, fValor_Par_UM, bConCupon, bAcumula_Factor, sLLamado_Por,
                                 sValor_Cupon_Original, sComponentes_Descuento, fNominales_Compra,
                                 fValor_Pte_UM_Compra, sOrigen, fValor_Presente, fValor_Pte_UM,
                                 fValor_Par_Corto, acc_impuesto, sModulo_Err, sString_Err, Result);
        return;
    }
    Valor_PTE_Sin_Descriptor(RegFormulaTIR, fNominales, fTasaCalculo, fSpread, Array_Mem_Desarr, sNemotecnico,
                             Registro_Fechas, RegDes.TASA_VALOR_PTE, RegDes, bConCupon, sLLamado_Por,
                             sValor_Cupon_Original, sComponentes_Descuento, sOrigen, fValor_Pte_UM,
                             acc_impuesto, sModulo_Err, sString_Err, Result);
    if (Result) {
        fValor_Par_Corto = percentageOfPar(fValor_Pte_UM, fValor_Par_UM, Registro_Fechas.Fecha_Calculo);
    }
}

double percentageOfPar(double fValor_Pte_UM, double fValor_Par_UM, TDateTime dFecha_Calculo) {
    if (fValor_Par_UM == 0) {
        return 0;
    }
    return DM_Comun().Redondeo(priceDecimals(dFecha_Calculo), fValor_Pte_UM / fValor_Par_UM) * 100;
}

int priceDecimals(TDateTime dFecha_Calculo) {
    // Prices are published with six decimals from 27/09/2021 on.
    static const TDateTime sixDecimalsFrom = core::EncodeDate(2021, 9, 27);
    return core::DateOf(dFecha_Calculo) < sixDecimalsFrom ? 4 : 6;
}

bool couponInTable(const TArray_Mem_Desarr& Array_Mem_Desarr, int iCupon, QString& sModulo_Err,
                   QString& sString_Err, bool& Result) {
    // Slots past the series' last coupon may hold another series' coupons.
    if (iCupon >= 1 && iCupon <= coupons::lastSlot(Array_Mem_Desarr)) {
        return true;
    }
    sModulo_Err = QStringLiteral("Funciones Valorización");
    sString_Err = QStringLiteral("No existe el cupón %1 en la tabla de desarrollo").arg(iCupon);
    Result = false;
    return false;
}

bool currentCouponInTable(const TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                          TDateTime dFecha, bool bConCupon, int& iCupon, QString& sModulo_Err,
                          QString& sString_Err, bool& Result) {
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(Array_Mem_Desarr, RegDes, dFecha, bConCupon, iCupon,
                                              sModulo_Err, sString_Err, Result);
    return Result && couponInTable(Array_Mem_Desarr, iCupon, sModulo_Err, sString_Err, Result);
}

double balanceBeforeCoupon(const TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                           int iCupon, const QString& sValor_Cupon_Original) {
    const double balance =
        iCupon > 1 ? Array_Mem_Desarr[static_cast<std::size_t>(iCupon - 1)].Saldo_Insoluto_Original
                   : RegDes.BASE_ORIGINAL;
    if (sValor_Cupon_Original == QLatin1String("S")) {
        return balance;
    }
    return balance * Array_Mem_Desarr[static_cast<std::size_t>(iCupon)].Factor_Varcam;
}

}  // namespace Funciones_Valorizacion
