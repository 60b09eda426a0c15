// The formula path of the entry: a derivation first when asked for, the formula parameters, the
// coupon table, the par value, the present value or the rate, the conversion into MC and the
// rounding per currency. Positions whose formulas are not found go on as special instruments.

#include "caches/DM_FuncionesMemory.h"
#include "core/Rounding.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "valuation/engine/ParPresentValue.h"
#include "valuation/entry/Derivation.h"
#include "valuation/entry/EntrySteps.h"
#include "valuation/entry/RateSearch.h"

namespace valuation_entry {

namespace {

const QString kSI = QStringLiteral("SI");

bool kindIs(const EntryCall& call, const char* kind) {
    return call.in.Valoriza_Par_Pte == QLatin1String(kind);
}

// Returns true when the valuation goes on after the derivation (or without one).
bool derivation(EntryCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    if (in.Re_Llamado.isEmpty() || in.Re_Llamado == kSI) {
        return true;
    }
    in.Re_Llamado = kSI;
    Valoriza_General::Valorizacion(in, call.out, call.Modulo_Err, call.String_Err, call.Result);
    // "NO" back from the derivation: nothing was to be derived, value as asked.
    return call.Result && in.Re_Llamado != kSI;
}

bool redondeoInterno(const TRegistro_Valoriza_In& in) {
    auto& comun = DM_Comun();
    const QString implication = QStringLiteral("REDOND_INT");
    return comun.transaccion_implica(in.Nemotecnico, implication) ||
           comun.transaccion_implica(in.sInstrumento, implication) ||
           comun.transaccion_implica(QStringLiteral("GENERAL"), implication);
}

// Steps of an ordinary instrument whose formulas were found.
void ordinaryInstrument(EntryCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;

    reloadCheck(call);
    if (in.Tabla_Desarr_Cargada != kSI) {
        if (!loadCouponTable(call, datedVersions())) {
            return;
        }
    } else {
        if (lastCouponMaturity(out.Array_Mem_Desarr, out.RegDes, in.dFechaVencimiento)) {
            call.fechas.Fecha_Vencimiento = in.dFechaVencimiento;
        }
    }

    in.Tabla_Desarr_Cargada = kSI;
    out.Nemotecnico = in.Nemotecnico_Original;
    DM_ComunInversiones().Cambia_Nemotecnico(out.Array_Mem_Desarr, in.dFechaCalculo, in.dFechaEmision, true,
                                             out.RegDes, in.Nemotecnico, call.Modulo_Err, call.String_Err,
                                             call.Result);
    if (!call.Result || !cutCouponCheck(call)) {
        return;
    }

    out.Valor_Par_Base = 0;
    const bool accumulate = call.formulaTIR.Valoriza_Acumulado == QLatin1String("S");
    if (call.formulaTIR.Valoriza_Sobre == QLatin1String("PORCENPAR") || kindIs(call, "PAR") ||
        kindIs(call, "TIR") || kindIs(call, "AMBOS")) {
        Funciones_Valorizacion::Valor_PAR(call.formulaPAR, call.formulaTIR, in.Tipo_Instrumento,
                                          out.Array_Mem_Desarr, in.Nemotecnico, out.RegDes, out.Nominales,
                                          call.fechas, in.Con_Cupon, in.LLamado_por, in.sValor_Cupon_Original,
                                          in.sComponentes_Descuento, out.Valor_Par_Base, out.Valor_Par_UM,
                                          out.Impuestos_Acc, call.Modulo_Err, call.String_Err, call.Result);
        if (!call.Result) {
            return;
        }
    }
    if (kindIs(call, "PTE") || kindIs(call, "AMBOS")) {
        double fValor_Presente = 0;
        Funciones_Valorizacion::Valor_PTE(
            call.formulaPAR, call.formulaTIR, in.Tipo_Instrumento, out.Array_Mem_Desarr, in.Nemotecnico,
            out.RegDes, out.TasaCalculo, in.Spread, call.fechas, out.Nominales, out.Valor_Par_Base,
            out.Valor_Par_UM, in.Con_Cupon, accumulate, in.LLamado_por, in.sValor_Cupon_Original,
            in.sComponentes_Descuento, in.Nominales_Compra, in.ValorInvertidoUM_Compra, call.method.sOrigen,
            fValor_Presente, out.ValorInvertidoUM, out.PorcentajePar, out.Impuestos_Acc, call.Modulo_Err,
            call.String_Err, call.Result);
        if (!call.Result) {
            return;
        }
    }
    if (kindIs(call, "TIR")) {
        out.PorcentajePar =
            out.Valor_Par_UM == 0 ? 0 : DM_Comun().Redondeo(4, out.ValorInvertidoUM / out.Valor_Par_UM) * 100;
        double fValor_Presente = 0;
        Funciones_Valorizacion::Calculo_TIR(
            call.formulaPAR, call.formulaTIR, in.Tipo_Instrumento, out.Array_Mem_Desarr, in.Nemotecnico,
            out.RegDes, call.fechas, out.Nominales, out.Valor_Par_Base, out.Valor_Par_UM, in.Con_Cupon,
            accumulate, in.sValor_Cupon_Original, in.sComponentes_Descuento, call.method.sOrigen,
            out.TasaCalculo, out.TIR_Desarr, fValor_Presente, out.ValorInvertidoUM, out.PorcentajePar,
            call.Modulo_Err, call.String_Err, call.Result);
        if (!call.Result) {
            return;
        }
    }

    out.Valor_Par_UM_Sin_Reajuste = out.Valor_Par_UM;
    if (in.Tipo_Instrumento != QLatin1String("U") && redondeoInterno(in)) {
        const auto decimals = static_cast<int>(core::Int(out.RegDes.DECIMAL_AJUSTE));
        out.Valor_Par_UM_Sin_Reajuste = DM_Comun().Redondeo(decimals, out.Valor_Par_UM_Sin_Reajuste);
    }

    convertToConversionCurrency(call);
}

// Per-currency rounding of the results at the valuation date; an index unit keeps its own values.
void roundResults(EntryCall& call) {
    const TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    const auto roundBy = [&](const QString& unit, double value) {
        return roundByCurrency(unit, value, in.dFechaCalculo);
    };
    const QString& um = in.sUnidadMonetaria;
    const QString& mc = in.sMoneda_Conversion;
    if (!call.unitIsIndex) {
        out.ValorInvertidoUM = roundBy(um, out.ValorInvertidoUM);
        out.Valor_Par_UM = roundBy(um, out.Valor_Par_UM);
        out.Valor_Par_UM_Sin_Reajuste = roundBy(um, out.Valor_Par_UM_Sin_Reajuste);
    }
    out.fValor_Final_UM = roundBy(um, out.fValor_Final_UM);
    out.ValorInvertidoMC = roundBy(mc, out.ValorInvertidoMC);
    out.Valor_Par_MC = roundBy(mc, out.Valor_Par_MC);
}

}  // namespace

void formulaPath(EntryCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TReg_descriptor& regDes = call.out.RegDes;
    if (!derivation(call)) {
        return;
    }

    fillDates(call);
    call.fechas.Fecha_Calculo_Original = in.dFechaCalculoOriginal;
    call.Result = false;
    if (in.Forzar_Uso_Formula_PAR == kSI) {
        regDes.COD_CALC_PAR_D = in.Formula_PAR;
    }
    if (in.Forzar_Uso_Formula_PTE == kSI) {
        regDes.COD_CALC_TIR_D = in.Formula_PTE;
    }

    QString sTipo_Moneda;
    QString sDescripcion_Moneda;
    QString sUnidad_Conversion;
    DM_FuncionesMemory().Datos_Moneda_Mem(in.sUnidadMonetaria, sTipo_Moneda, sDescripcion_Moneda,
                                          sUnidad_Conversion);
    call.unitIsIndex = sTipo_Moneda == QLatin1String("I");

    DM_FuncionesMemory().carga_parametros_formulas_Mem(regDes.COD_CALC_PAR_D, regDes.COD_CALC_TIR_D,
                                                       call.formulaPAR, call.Result, call.String_Err,
                                                       call.Modulo_Err, call.formulaTIR);
    if (!shiftToAccrualDate(call)) {
        return;
    }

    const bool recognitionBondKind = in.Tipo_Instrumento == QLatin1String("B");
    if (!recognitionBondKind && call.Result) {
        ordinaryInstrument(call);
    } else if (!recognitionBondKind) {
        specialInstrument(call);
    } else if (call.Result) {
        recognitionBond(call);
    } else {
        return;
    }
    if (call.Result) {
        roundResults(call);
    }
}

}  // namespace valuation_entry
