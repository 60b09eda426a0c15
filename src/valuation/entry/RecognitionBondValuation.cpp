// Recognition bonds: their dates come from the ticker, their rate may come from a margin method,
// and their value and rate from the closed forms of the bond.

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "valuation/engine/DiscountRates.h"
#include "valuation/entry/EntrySteps.h"
#include "valuation/entry/RateSearch.h"
#include "valuation/entry/Valoriza_General.h"

namespace valuation_entry {

void recognitionBond(EntryCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;

    QString sTipo_Bono;
    DM_ComunInversiones().Decodifica_Nemotecnico_Br(in.Nemotecnico, sTipo_Bono, in.dFechaEmision,
                                                in.dFechaVencimiento, call.Modulo_Err, call.String_Err,
                                                call.Result);
    if (!call.Result) {
        call.String_Err = QStringLiteral("Error en codificación de BR: ") + in.Nemotecnico;
        return;
    }
    call.String_Err.clear();
    if (in.Tabla_Desarr_Cargada != QLatin1String("SI") && !loadCouponTable(call, datedVersions())) {
        return;
    }

    TRegParamMargen margen;
    bool withMargin = false;
    DM_FuncionesMemory().Parametros_Margen_Mem(out.RegDes.COD_CALC_TIR_D, in.dFechaCalculo, margen,
                                               withMargin);
    if (withMargin) {
        TRegistro_Fechas fechas;
        fechas.Fecha_Calculo = in.dFechaCalculo;
        fechas.Fecha_Emision = in.dFechaEmision;
        fechas.Fecha_Compra = in.dFechaCompra;
        fechas.Fecha_Vencimiento = in.dFechaVencimiento;
        fechas.Fecha_Pago = in.dFechaPago;
        fechas.Fecha_Calculo_Original = in.dFechaCalculoOriginal;
        fechas.Fecha_Parametro = margen.Fecha_Desde;
        QString sOrigen = call.method.sOrigen;
        QString sTipo_Valuac = call.method.sTipo_Valuac;
        Funciones_Valorizacion::Calcula_Tasa_Descuento(
            margen, in.Tipo_Instrumento, out.Array_Mem_Desarr, in.Nemotecnico, out.RegDes, fechas,
            in.Nominales_Compra, true, 0, out.TasaCalculo, in.Spread, sOrigen, sTipo_Valuac, call.Modulo_Err,
            call.String_Err, call.Result);
        if (!call.Result) {
            return;
        }
        const double rate = out.Array_Mem_Desarr.size() > 1 ? out.Array_Mem_Desarr[1].Tasa_de_Descuento : 0;
        out.TasaCalculo = rate;
        out.Rate_Used_Valuacion = rate;
        out.Tipo_Tasa_Precio.clear();
    }

    out.ValorInvertidoUM = out.ValorInvertidoMC;
    Valoriza_General::ValorizaBonoReco(in.Nemotecnico, in.dFechaCalculo, in.Valoriza_Par_Pte, out.Nominales,
                                       out.TasaCalculo, out.PorcentajePar, out.ValorInvertidoUM,
                                       out.Valor_Par_UM, out.Valor_Par_MC, out.fValor_Final_UM,
                                       call.Modulo_Err, call.String_Err, call.Result);
    if (!call.Result) {
        return;
    }
    // The bond's par in UM is the readjusted one; the unadjusted stays apart.
    out.Valor_Par_UM_Sin_Reajuste = out.Valor_Par_UM;
    out.Valor_Par_UM = out.Valor_Par_MC;
    out.ValorInvertidoMC = out.ValorInvertidoUM;
    if (in.sUnidadMonetaria != in.sMoneda_Conversion) {
        convertAmount(call, out.ValorInvertidoMC, out.ValorInvertidoMC);
    }
}

}  // namespace valuation_entry

namespace Valoriza_General {

void ValorizaBonoReco(const QString& sNemotecnico, TDateTime dFechaCalculo, const QString& sTipo_Calculo,
                      double& fNominales, double& fTasaCalculo, double& fPrecio, double& fValorInversion,
                      double& fValor_PAR_UM, double& fValor_Par, double& fValor_Final, QString& Modulo_Err,
                      QString& String_Err, bool& Result) {
    Modulo_Err = QStringLiteral("Valorizacion General (Valoriza BR)");
    Result = true;

    QString sTipo_Bono;
    TDateTime dFecha_Emision = 0;
    TDateTime dFecha_Vencimiento = 0;
    // The decoder's own title stays with its failures only.
    QString title;
    QString message;
    bool decoded = false;
    DM_ComunInversiones().Decodifica_Nemotecnico_Br(sNemotecnico, sTipo_Bono, dFecha_Emision, dFecha_Vencimiento,
                                                title, message, decoded);
    if (!decoded) {
        Modulo_Err = title;
        String_Err = message;
        Result = false;
        return;
    }
    const double fTasa_Capitalizacion = sTipo_Bono == QLatin1String("B") ? 4 : 0;

    if (dFecha_Emision > dFecha_Vencimiento) {
        String_Err = QStringLiteral("Fecha Emisión es mayor que Fecha Vencimiento BR: ") + sNemotecnico;
        Result = false;
        return;
    }
    if (dFechaCalculo < dFecha_Emision || dFechaCalculo > dFecha_Vencimiento) {
        String_Err = QStringLiteral("Calculo fuera de vigencia del instrumento BR: ") + sNemotecnico;
        Result = false;
        return;
    }

    double fValor_Presente = 0;
    if (sTipo_Calculo == QLatin1String("TIR")) {
        Funciones_Valorizacion::Calculo_TIR_BR(dFecha_Emision, dFecha_Vencimiento, dFechaCalculo, fNominales,
                                               fTasaCalculo, fValorInversion, fTasa_Capitalizacion, fPrecio,
                                               fValor_Par, fValor_Final, fValor_Presente, fTasaCalculo,
                                               Modulo_Err, String_Err, Result);
    } else {
        fPrecio = 0;
        fValor_Par = 0;
        fValor_Final = 0;
        Funciones_Valorizacion::Calculo_BR(dFecha_Emision, dFecha_Vencimiento, dFechaCalculo, fNominales,
                                           fTasaCalculo, fValorInversion, fTasa_Capitalizacion, fPrecio,
                                           fValor_PAR_UM, fValor_Par, fValor_Final, fValorInversion,
                                           fTasaCalculo, Modulo_Err, String_Err, Result);
    }
    if (Result) {
        fTasaCalculo = DM_Comun().Redondeo(4, fTasaCalculo);
    }
}

}  // namespace Valoriza_General
