// The steps both paths of the entry share: coupon-table reloads and loads, the accrual date and
// the cut-coupon check.

#include "valuation/entry/EntrySteps.h"
#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "core/Rounding.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/entry/Valoriza_General.h"

namespace valuation_entry {

bool batchMode() {
    return DM_Global_Var().sValorizacion_Proceso == QLatin1String("SI");
}

double roundByCurrency(const QString& unit, double value, TDateTime date) {
    return batchMode() ? DM_FuncionesMemory().Redondeo_moneda_Mem(unit, date, value)
                       : DM_Comun().redondeo_moneda(unit, value, date);
}

ValuationMethod valuationMethod(const TRegistro_Valoriza_In& in, bool fromForwardForms) {
    ValuationMethod method;
    bool found = false;
    const QString& mode = DM_Global_Var().sValorizacion_Proceso;
    if (mode == QLatin1String("SI")) {
        DM_FuncionesMemory().Busca_Valuacion_Mem(in, method.sTipo_Valuac, method.sFormula_Pte,
                                                 method.fBase_Precio, method.sMon_Ind, method.sOrigen,
                                                 method.sTasa_Base, method.sCodigo_Formula, found);
    } else if (mode == QLatin1String("FW") && fromForwardForms) {
        // The forward forms set the method themselves.
        const auto& g = DM_Global_Var();
        method.sTipo_Valuac = g.sTIPO_VALUACION;
        method.sFormula_Pte = g.sCODIGO_CALCULO;
        method.fBase_Precio = g.fBASE_TASA_PRECIO;
        method.sMon_Ind = g.sMON_IND_PRECIO;
        method.sOrigen = g.sORIGEN_PRECIO;
        found = true;
    } else {
        DM_ComunInversiones().Busca_Valuacion(in, method.sTipo_Valuac, method.sFormula_Pte,
                                              method.fBase_Precio, method.sMon_Ind, method.sOrigen,
                                              method.sTasa_Base, method.sCodigo_Formula, found);
    }
    // No method is not a failure: the valuation goes on without a method type.
    if (!found) {
        method.sTipo_Valuac.clear();
    }
    return method;
}

bool datedVersions() {
    return DM_Comun().transaccion_implica(DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("FECHAVIG"));
}

bool isRepoOrForward(const QString& sInstrumento) {
    const QString code = sInstrumento.trimmed();
    return code == QLatin1String("OMD_PACTO") || code == QLatin1String("FWD");
}

bool lastCouponMaturity(const TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                        TDateTime& dFechaVencimiento) {
    const long long last = core::RoundHalfEven(RegDes.NRO_CUPONES);
    if (last < 0 || last >= static_cast<long long>(Array_Mem_Desarr.size())) {
        return false;
    }
    dFechaVencimiento = Array_Mem_Desarr[static_cast<std::size_t>(last)].Fecha_Vcto;
    return true;
}

void fillDates(EntryCall& call) {
    const TRegistro_Valoriza_In& in = call.in;
    call.fechas.Fecha_Calculo = in.dFechaCalculo;
    call.fechas.Fecha_Emision = in.dFechaEmision;
    call.fechas.Fecha_Compra = in.dFechaCompra;
    call.fechas.Fecha_Vencimiento = in.dFechaVencimiento;
    call.fechas.Fecha_Pago = in.dFechaPago;
}

void reloadCheck(EntryCall& call) {
    const TReg_descriptor& regDes = call.out.RegDes;
    const bool floatingInFlows = regDes.TASA_FLOTANTE == QLatin1String("S") && !regDes.bSin_Tasa_en_Flujos;
    const bool exchangeVariation =
        regDes.Variacion_Cambiaria && call.in.sValor_Cupon_Original != QLatin1String("S");
    if (!floatingInFlows && !exchangeVariation) {
        return;
    }
    if (call.in.dFechaCalculo != regDes.Fecha_Carga_Array_Mem ||
        DM_FuncionesMemory().VarCamb_Depende_de_Operacion_Mem(call.in.sEmisor, call.in.sInstrumento,
                                                              call.in.sSerie)) {
        call.in.Tabla_Desarr_Cargada = QStringLiteral("NO");
    }
}

bool shiftToAccrualDate(EntryCall& call) {
    if (call.in.Considera_Devengamiento_Formula == QLatin1String("NO")) {
        return true;
    }
    // A flag of its own: the formula path still branches on whether the formulas were found.
    QString title;
    QString message;
    bool ok = true;
    Valoriza_General::Cambio_fecha_Devengamiento(call.in, call.formulaPAR, call.formulaTIR, call.fechas,
                                                 title, message, ok);
    if (!ok) {
        call.fail(title, message);
    }
    return ok;
}

bool loadCouponTable(EntryCall& call, bool dated) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    // A copy: the loaders rewrite the descriptor this code belongs to.
    const QString tasaValorPar = out.RegDes.TASA_VALOR_PAR;
    QString sMetodo_Sin_Tasa_Referencia;
    if (dated) {
        Valoriza_General::Carga_TabDesarr_Vig(
            in.Tipo_Instrumento, in.sEmisor, in.sInstrumento, in.sSerie, in.dFecha_Vig, in.Nemotecnico,
            in.sTipoNominales, out.Nominales, in.dTasaEmision, in.dFechaEmision, in.dFechaVencimiento,
            in.dFechaCalculo, tasaValorPar, in.Con_Cupon, out.Array_Mem_Desarr, out.RegDes, call.fechas,
            sMetodo_Sin_Tasa_Referencia, call.formulaPAR, call.Modulo_Err, call.String_Err, call.Result);
    } else {
        Valoriza_General::Carga_TabDesarr(
            in.Tipo_Instrumento, in.sEmisor, in.sInstrumento, in.sSerie, in.Nemotecnico, in.sTipoNominales,
            out.Nominales, in.dTasaEmision, in.dFechaEmision, in.dFechaVencimiento, in.dFechaCalculo,
            tasaValorPar, in.Con_Cupon, out.Array_Mem_Desarr, out.RegDes, call.fechas,
            sMetodo_Sin_Tasa_Referencia, call.formulaPAR, call.Modulo_Err, call.String_Err, call.Result);
    }
    return call.Result;
}

bool cutCouponCheck(EntryCall& call) {
    if (!call.in.bIncluye_CC) {
        return true;
    }
    const TRegistro_Valoriza_In& in = call.in;
    const TRegistro_Valoriza_Out& out = call.out;
    auto& tabla = DM_Tabla_Mem_Desarr_TFija();
    int cupon = 0;
    tabla.Cupon_Vigente(out.Array_Mem_Desarr, out.RegDes, in.dFechaCompra, false, cupon, call.Modulo_Err,
                        call.String_Err, call.Result);
    if (!call.Result) {
        return false;
    }
    const auto futureCoupons = static_cast<double>(core::RoundHalfEven(out.RegDes.NRO_CUPONES) - cupon);
    if (out.RegDes.fCupones_Cortados > futureCoupons) {
        call.fail(
            QStringLiteral("Cupones cortados "),
            QStringLiteral(" Cupones Cortados Exceden a Cupones Futuros Nemotécnico ") + in.Nemotecnico);
        return false;
    }
    tabla.Cupon_Vigente(out.Array_Mem_Desarr, out.RegDes, in.dFechaCalculo, false, cupon, call.Modulo_Err,
                        call.String_Err, call.Result);
    return call.Result;
}

}  // namespace valuation_entry
