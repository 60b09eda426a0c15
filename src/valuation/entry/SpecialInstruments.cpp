// Positions of the formula path without formula parameters: the "CORA" instrument, repos and
// currency forwards are valued in closed form; anything else has no way to be valued.

#include "core/Rounding.h"
#include "valuation/entry/EntrySteps.h"
#include "valuation/entry/RateSearch.h"
#include "valuation/entry/RepoForward.h"

namespace valuation_entry {

namespace {

void cora(EntryCall& call) {
    TRegistro_Valoriza_Out& out = call.out;
    if (!coraValue(call)) {
        return;
    }
    out.Valor_Par_MC = out.Valor_Par_UM;
    out.ValorInvertidoUM = out.ValorInvertidoMC;
    convertAmount(call, out.ValorInvertidoUM, out.ValorInvertidoMC);
}

// The repo's initial amounts travel in the par fields.
void repo(EntryCall& call) {
    const TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    const auto calculate = in.Tipo_Instrumento == QLatin1String("R")
                               ? Funciones_Valorizacion::Calculo_Pactos_RV
                               : Funciones_Valorizacion::Calculo_Pactos;
    calculate(out.Valor_Par_UM, out.Valor_Par_MC, out.TasaCalculo, in.sUnidadMonetaria, in.Tipo_Proceso,
              in.sMoneda_Conversion, in.Tasa_Base_Pacto, in.dFechaCalculo, in.dFechaVencimiento,
              in.dFechaOperacion, out.ValorInvertidoUM, out.ValorInvertidoMC, call.Modulo_Err,
              call.String_Err, call.Result);
}

void forward(EntryCall& call) {
    const TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    Funciones_Valorizacion::Calculo_Forward(in.sInstrumento, call.method.sTipo_Valuac, out.Valor_Par_UM,
                                            in.sUnidadMonetaria, in.sMoneda_Conversion, in.dFechaCalculo,
                                            in.dFechaVencimiento, call.method.sOrigen, out.Tipo_cambio,
                                            out.FX_Points, out.Tipo_cambio_fwd, out.ValorInvertidoUM,
                                            call.Modulo_Err, call.String_Err, call.Result);
}

}  // namespace

bool coraValue(EntryCall& call) {
    const TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    const TReg_descriptor& regDes = out.RegDes;
    Funciones_Valorizacion::CALCULO_PTE_CORA(
        in.sEmisor, in.sInstrumento, in.sSerie, in.dFechaCalculo, in.dFechaEmision, in.dFechaVencimiento,
        regDes.TASA_VALOR_PAR, static_cast<int>(core::RoundHalfEven(regDes.NRO_CUPONES)), out.Nominales,
        regDes.TASA_EMISION, out.TasaCalculo, 0, 0,
        static_cast<int>(core::RoundHalfEven(regDes.BASE_CONVERSION)), out.Valor_Par_Base, out.Valor_Par_UM,
        out.PorcentajePar, out.ValorInvertidoMC, call.Modulo_Err, call.String_Err, call.Result);
    return call.Result;
}

void specialInstrument(EntryCall& call) {
    const QString& instrument = call.in.sInstrumento;
    const QString code = instrument.trimmed();
    if (code == QLatin1String("CORA")) {
        call.String_Err.clear();
        cora(call);
    } else if (code == QLatin1String("OMD_PACTO")) {
        call.String_Err.clear();
        repo(call);
    } else if (instrument.contains(QLatin1String("FW-"))) {
        call.String_Err.clear();
        forward(call);
    } else {
        call.fail(QStringLiteral("Valoriza General"),
                  QStringLiteral("Casos especiales sin formula. Instrumento '") + instrument +
                      QStringLiteral("' no es valido"));
    }
}

}  // namespace valuation_entry
