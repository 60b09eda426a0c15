// The results of the formula path from the position's unit (UM) into the conversion currency (MC):
// on a business day of MC's country when UM has a price-projection rule, unconverted for a price
// formula on its purchase date.

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "valuation/entry/EntrySteps.h"

namespace valuation_entry {

namespace {

const QString kBancoCentral = QStringLiteral("BC");

struct ProjectionRule {
    bool found = false;
    QString sAntes_Despues;
};

ProjectionRule projectionRule(const QString& unit) {
    ProjectionRule rule;
    double fCantidad = 0;
    QString sUnidad;
    DM_FuncionesMemory().Busca_Proy_Precio_Mem(unit, fCantidad, sUnidad, rule.sAntes_Despues, rule.found);
    return rule;
}

// The business day of MC's country nearest the valuation date, in the rule's direction.
bool conversionDate(EntryCall& call, const ProjectionRule& rule, TDateTime& date) {
    QString sPais;
    QString sTitulo;
    QString sMensaje;
    bool found = false;
    if (batchMode()) {
        DM_FuncionesMemory().Pais_MonInd_Mem(call.in.sMoneda_Conversion, sPais, sTitulo, sMensaje, found);
    } else {
        DM_Comun().Pais_MonInd(call.in.sMoneda_Conversion, sPais, sTitulo, found, sMensaje);
    }
    if (!found) {
        call.fail(sTitulo, sMensaje);
        return false;
    }
    const QString direction =
        rule.sAntes_Despues == QLatin1String("A") ? QStringLiteral("-") : QStringLiteral("+");
    date = DM_Comun().dia_habil_antes_despues(sPais, direction, date);
    return true;
}

// Both amounts at the conversion date; with a projection limit of UM, from the valuation date one
// day at a time towards the limit (included) until both convert.
bool convertTowardsProjectionLimit(EntryCall& call, TDateTime conversionDate) {
    const TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    auto& cambio = DM_Leer_Valor_Cambio();
    const auto convertBoth = [&](TDateTime date) {
        cambio.conversion_unidad_mon(in.sUnidadMonetaria, in.sMoneda_Conversion, kBancoCentral, date,
                                     out.Valor_Par_UM, out.Valor_Par_MC, call.Modulo_Err, call.String_Err,
                                     call.Result);
        if (call.Result) {
            cambio.conversion_unidad_mon(in.sUnidadMonetaria, in.sMoneda_Conversion, kBancoCentral, date,
                                         out.ValorInvertidoUM, out.ValorInvertidoMC, call.Modulo_Err,
                                         call.String_Err, call.Result);
        }
        return call.Result;
    };

    // A rule of an unknown unit leaves the limit at the valuation date: one date is tried.
    TDateTime limit = in.dFechaCalculo;
    QString direction;
    bool hasLimit = false;
    DM_ComunInversiones().lee_proy_Fecha_Tope(in.sUnidadMonetaria, in.dFechaCalculo, limit, direction, hasLimit);
    if (!hasLimit) {
        return convertBoth(conversionDate);
    }
    const int step = direction == QLatin1String("A") ? -1 : 1;
    for (TDateTime date = in.dFechaCalculo;; date += step) {
        if (convertBoth(date) || (step < 0 ? date <= limit : date >= limit)) {
            return call.Result;
        }
    }
}

}  // namespace

bool convertAmount(EntryCall& call, double amount, double& converted) {
    DM_Leer_Valor_Cambio().conversion_unidad_mon(call.in.sUnidadMonetaria, call.in.sMoneda_Conversion,
                                                 kBancoCentral, call.in.dFechaCalculo, amount, converted,
                                                 call.Modulo_Err, call.String_Err, call.Result);
    return call.Result;
}

bool convertToConversionCurrency(EntryCall& call) {
    const TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    const QString& um = in.sUnidadMonetaria;
    const QString& mc = in.sMoneda_Conversion;

    TDateTime date = in.dFechaCalculo;
    const ProjectionRule rule = projectionRule(um);
    if (rule.found && !conversionDate(call, rule, date)) {
        return false;
    }

    if (call.formulaTIR.Cod_Utiliza_Precio == QLatin1String("PRECIO") &&
        in.dFechaOperacion == in.dFechaCalculo) {
        // Bought today at a given price: that price is the value.
        out.PorcentajePar = call.givenPrice;
        out.Valor_Par_UM = out.Nominales;
        out.ValorInvertidoUM = out.Nominales * call.givenPrice;
        out.Valor_Par_MC = out.ValorInvertidoUM;
        out.ValorInvertidoMC = out.ValorInvertidoUM;
        call.Result = true;
        return true;
    }

    if (call.formulaTIR.Aplica_Redondeo_UM == QLatin1String("S")) {
        auto& memory = DM_FuncionesMemory();
        out.ValorInvertidoUM = memory.Redondeo_moneda_Mem(um, in.dFechaCalculo, out.ValorInvertidoUM);
        out.Valor_Par_UM = memory.Redondeo_moneda_Mem(um, in.dFechaCalculo, out.Valor_Par_UM);
        out.Valor_Par_UM_Sin_Reajuste =
            memory.Redondeo_moneda_Mem(um, in.dFechaCalculo, out.Valor_Par_UM_Sin_Reajuste);
    }

    auto& cambio = DM_Leer_Valor_Cambio();
    if (rule.found) {
        return convertTowardsProjectionLimit(call, date);
    }

    if (call.unitIsIndex && out.Tipo_Tasa_Precio.isEmpty()) {
        // Keep the kind of value behind the index.
        QString sTipo;
        cambio.conversion_unidad_mon_con_Tipo(um, mc, kBancoCentral, date, out.Valor_Par_UM, out.Valor_Par_MC,
                                              sTipo, call.Modulo_Err, call.String_Err, call.Result);
        if (!call.Result) {
            return false;
        }
        if (!sTipo.isEmpty()) {
            out.Tipo_Tasa_Precio = sTipo;
        }
        sTipo.clear();
        cambio.conversion_unidad_mon_con_Tipo(um, mc, kBancoCentral, date, out.ValorInvertidoUM,
                                              out.ValorInvertidoMC, sTipo, call.Modulo_Err, call.String_Err,
                                              call.Result);
        if (call.Result && !sTipo.isEmpty()) {
            out.Tipo_Tasa_Precio = sTipo;
        }
        return call.Result;
    }

    cambio.conversion_unidad_mon(um, mc, kBancoCentral, date, out.Valor_Par_UM, out.Valor_Par_MC,
                                 call.Modulo_Err, call.String_Err, call.Result);
    if (!call.Result) {
        return false;
    }
    cambio.conversion_unidad_mon(um, mc, kBancoCentral, date, out.ValorInvertidoUM, out.ValorInvertidoMC,
                                 call.Modulo_Err, call.String_Err, call.Result);
    return call.Result;
}

}  // namespace valuation_entry
