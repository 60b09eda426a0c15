// The market path of the entry (kinds "VAL" and "TIR_VALUACION"): the position's descriptor and
// coupon table made ready, then the market valuation decides.

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "valuation/entry/EntrySteps.h"
#include "valuation/entry/MarketValuation.h"

namespace valuation_entry {

void marketPath(EntryCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;

    // The market methods do without formula parameters when the series has none.
    QString title;
    QString message;
    bool formulas = false;
    DM_FuncionesMemory().carga_parametros_formulas_Mem(out.RegDes.COD_CALC_PAR_D, out.RegDes.COD_CALC_TIR_D,
                                                       call.formulaPAR, formulas, message, title,
                                                       call.formulaTIR);
    call.Result = true;

    fillDates(call);
    if (!shiftToAccrualDate(call)) {
        return;
    }

    reloadCheck(call);
    if (in.Tabla_Desarr_Cargada != QLatin1String("SI")) {
        if (!loadCouponTable(call, false)) {
            return;
        }
        in.Tabla_Desarr_Cargada = QStringLiteral("SI");
    }

    DM_ComunInversiones().Cambia_Nemotecnico(out.Array_Mem_Desarr, in.dFechaCalculo, in.dFechaEmision, false,
                                             out.RegDes, in.Nemotecnico, call.Modulo_Err, call.String_Err,
                                             call.Result);
    if (!call.Result || !cutCouponCheck(call)) {
        return;
    }

    in.Emision_Implicita = QStringLiteral("N");
    if (in.Valoriza_Par_Pte == QLatin1String("VAL")) {
        Valoriza_General::Valuacion(in, out, call.Modulo_Err, call.String_Err, call.Result);
    } else {
        Valoriza_General::TIR_Valuacion(in, out, call.Modulo_Err, call.String_Err, call.Result);
    }
}

}  // namespace valuation_entry
