// The value of a position by its valuation method (kind "VAL"), the rate of a value held
// (kind "TIR_VALUACION") and the clean value of a dirty one. Most methods read one rate or price
// and call the entry again, so that all discounting stays in the entry's formula path.

#include "valuation/entry/MarketValuation.h"

#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "core/Rounding.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/accrual/AccruedInterest.h"
#include "valuation/entry/MarketValuation_Steps.h"
#include "valuation/entry/RateSearch.h"
#include "valuation/entry/RepoForward.h"

namespace market_valuation {

namespace {

const QString kSI = QStringLiteral("SI");
const QString kNO = QStringLiteral("NO");

bool typeIn(const QString& type, std::initializer_list<const char*> types) {
    for (const char* t : types) {
        if (type == QLatin1String(t)) {
            return true;
        }
    }
    return false;
}

QString originText(const QString& origin) {
    return QStringLiteral(" (") + origin + QStringLiteral(")");
}

void resetForced(TRegistro_Valoriza_In& in) {
    in.Forzar_Uso_Formula_PAR = kNO;
    in.Forzar_Uso_Formula_PTE = kNO;
}

// The present value at rate r through the method's formula, or the descriptor's when it has none.
bool forcedPresentValue(MarketCall& call, double r, const QString& kind) {
    if (call.method.sFormula_Pte.isEmpty()) {
        call.method.sFormula_Pte = call.out.RegDes.COD_CALC_TIR_D;
    }
    call.in.Forzar_Uso_Formula_PTE = kSI;
    call.in.Formula_PTE = call.method.sFormula_Pte;
    call.in.Valoriza_Par_Pte = QStringLiteral("PTE");
    call.out.TasaCalculo = r;
    call.out.Tipo_Valuacion = call.type();
    call.out.Rate_Used_Valuacion = r;
    call.setRateKind(kind);
    return call.entry();
}

// The market rate at d for the par-plus-market method, with the caches' fallbacks in batch mode.
bool parPlusMarketRate(MarketCall& call, double& rate, QString& kind) {
    TRegistro_Valoriza_In& in = call.in;
    QString& origin = call.method.sOrigen;
    const TDateTime d = call.d();
    bool found = false;
    const bool batch = valuation_entry::batchMode();
    auto& mem = DM_FuncionesMemory();
    if (!batch) {
        found = DM_ComunInversiones().lee_tasa_mercado(in.Nemotecnico, in.Tipo_Instrumento, in.sInstrumento,
                                                      call.fechas, QString(), d, origin, rate, kind);
    } else if (in.Tipo_Instrumento == QLatin1String("B")) {
        rate = mem.Leer_Tir_Mra_Mem(in.Nemotecnico, d, origin, kind);
        found = rate != 0;
    } else {
        found = mem.lee_tasa_mercado_Mem(in.Nemotecnico, d, false, origin, rate, kind);
    }
    if (!found && batch) {
        rate = 0;
        mem.Lee_LastTasa_mercado_Mem(in.Nemotecnico, origin, rate, kind);
        found = rate != 0;
    }
    if (!found) {
        rate = mem.Leer_Tasa_Instrumento_Mem(in.sInstrumento, origin, kind, d, in.dFechaVencimiento);
        found = rate != 0;
    }
    if (found) {
        return true;
    }
    return call.fail(kTitleInstrumentos, call.type() + QStringLiteral(": No se encontró Tasa de Mercado para :") +
                                             QStringLiteral(" Nemotecnico: ") + in.Nemotecnico +
                                             QStringLiteral(" Con Fecha: ") + MarketCall::date(d) +
                                             originText(origin));
}

void parPlusMarket(MarketCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    const TDateTime d = call.d();
    call.fillDates(false);
    in.dFechaCalculo = d - 1;
    in.dFechaCalculoOriginal = d - 1;
    out.Tipo_Valuacion = call.type();
    in.Valoriza_Par_Pte = QStringLiteral("PAR");
    const bool parOk = call.entry();
    in.dFechaCalculo = d;
    in.dFechaCalculoOriginal = d;
    if (!parOk) {
        call.failPrefixed(QStringLiteral("-"));
        return;
    }
    double rate = 0;
    QString kind;
    if (!parPlusMarketRate(call, rate, kind)) {
        return;
    }
    // The par amount valued as a new issue of the day before.
    const TDateTime issue = in.dFechaEmision;
    in.dFechaEmision = d - 1;
    out.Nominales = out.Valor_Par_UM;
    const bool ok = forcedPresentValue(call, rate, kind);
    in.dFechaEmision = issue;
    if (!ok) {
        call.failPrefixed();
        return;
    }
    resetForced(in);
}

void marketRate(MarketCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    const QString& type = call.type();
    TDateTime rateDate = call.d();
    if (type == QLatin1String("TASAMERC") &&
        DM_FuncionesMemory().transaccion_implica_Mem(DM_Variables_Menu().sEmpresa_Usuario,
                                                     QStringLiteral("TASA_FPROC"))) {
        rateDate = in.dFechaCalculoOriginal;
    }
    call.fechas.Fecha_Vencimiento = in.dFechaVencimiento;

    QString rateCode;
    if (typeIn(type, {"BRTASAMERC", "VTM-LIMPIO", "BRTAME-LIM"})) {
        rateCode = QStringLiteral("BRTASAMERC");
    } else if (type == QLatin1String("TASMERBRTR")) {
        rateCode = QStringLiteral("TASMERBRTR");
    }
    double rate = 0;
    QString kind;
    bool found = DM_ComunInversiones().lee_tasa_mercado(in.Nemotecnico, in.Tipo_Instrumento, in.sInstrumento,
                                                       call.fechas, rateCode, rateDate, call.method.sOrigen, rate,
                                                       kind);
    if (!found && type == QLatin1String("TASAMERC") && valuation_entry::batchMode()) {
        rate = 0;
        DM_FuncionesMemory().Lee_LastTasa_mercado_Mem(in.Nemotecnico, call.method.sOrigen, rate, kind);
        found = rate != 0;
    }
    if (!found) {
        call.fail(kTitleInstrumentos, type + QStringLiteral(": No se encontró Tasa de Mercado para :") +
                                          QStringLiteral(" Nemotecnico : ") + in.Nemotecnico +
                                          QStringLiteral(" Con Fecha: ") + MarketCall::date(rateDate) +
                                          originText(call.method.sOrigen));
        return;
    }
    if (!forcedPresentValue(call, rate, kind)) {
        call.failPrefixed();
        return;
    }
    if (type == QLatin1String("VTM-LIMPIO") && !call.cleanStep()) {
        return;
    }
    if (type == QLatin1String("BRTAME-LIM")) {
        // The interest accrued up to the purchase comes off; the cut coupons count.
        TDateTime last = 0;
        if (!call.lastMaturity(call.d(), in.Con_Cupon, last)) {
            call.failPrefixed();
            return;
        }
        in.bIncluye_CC = in.fCupones_Cortados > 0;
        Accrued a;
        if (!call.accrued(last, in.dFechaCompra, false, a)) {
            call.failPrefixed();
            return;
        }
        out.ValorInvertidoUM -= a.um;
        double mc = 0;
        if (!call.convertToMC(out.ValorInvertidoUM, mc)) {
            call.failPrefixed();
            return;
        }
        out.ValorInvertidoMC = DM_Comun().redondeo_moneda(in.sMoneda_Conversion, mc, call.d());
    }
    resetForced(in);
}

void instrumentRate(MarketCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    QString kind;
    // Outside batch mode the instrument's curve is read from the database, so that the rate is
    // never silently 0.
    const double rate =
        valuation_entry::batchMode()
            ? DM_FuncionesMemory().Leer_Tasa_Instrumento_Mem(in.sInstrumento, call.method.sOrigen, kind, call.d(),
                                                             in.dFechaVencimiento)
            : DM_ComunInversiones().Leer_Tasa_Instrumento(in.sInstrumento, call.d(), in.dFechaVencimiento,
                                                          call.method.sOrigen, kind);
    if (rate == 0) {
        call.fail(kTitleInstrumentos, call.type() +
                                          QStringLiteral(": No se encontro+ de Tasa Por Instrumento para :") +
                                          QStringLiteral("Nemotecnico : ") + in.Nemotecnico +
                                          QStringLiteral(" Con Fecha   : ") + MarketCall::date(call.d()));
        return;
    }
    forcedPresentValue(call, rate, kind);
    resetForced(in);
}

QString priceMessage(const MarketCall& call, const QString& lead, const QString& sep) {
    return call.type() + lead + QStringLiteral("No se encontro Precio de Mercado para :") + sep +
           QStringLiteral("Nemotecnico : ") + call.in.Nemotecnico + sep + QStringLiteral("Con Fecha   : ") +
           MarketCall::date(call.d()) + originText(call.method.sOrigen);
}

void nominalPrice(MarketCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    const QString blank = QStringLiteral(" ");
    if (!call.checkBase(QString())) {
        return;
    }
    double P = 0;
    QString kind;
    if (!call.readPrice(P, kind, priceMessage(call, blank, blank))) {
        return;
    }
    const double B = call.method.fBase_Precio;
    out.Tipo_Valuacion = call.type();
    out.Rate_Used_Valuacion = P;
    call.setRateKind(kind);
    out.ValorInvertidoUM = out.Nominales * P / B;
    if (in.Con_Cupon) {
        if (!call.refreshTable()) {
            return;
        }
        int k = 0;
        DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(out.Array_Mem_Desarr, out.RegDes, call.d(), true, k,
                                                   call.Modulo_Err, call.String_Err, call.Result);
        if (!call.Result) {
            call.failPrefixed();
            return;
        }
        // The price no longer carries the coupon paid on the date.
        const auto& table = out.Array_Mem_Desarr;
        if (k >= 0 && static_cast<std::size_t>(k) < table.size() && table[k].Fecha_Vcto == call.d() &&
            out.RegDes.BASE_CONVERSION != 0) {
            out.ValorInvertidoUM += table[k].Valor_Cupon * out.Nominales / out.RegDes.BASE_CONVERSION;
        }
    }
    if (!call.convertAndRound()) {
        return;
    }
    if (call.type() == QLatin1String("VPN-LIMPIO")) {
        call.cleanStep();
    }
}

// Which balance a market-price method multiplies, and what it adds.
struct PriceRule {
    const char* type;
    enum Amount { Balance, BalanceWithoutReadjustment, Nominal, WithoutCapitalisation } amount;
    bool readjustedInterest;
    bool capitalReadjustment;
    bool clean;
};

constexpr PriceRule kPriceRules[] = {
    {"PRECMERC", PriceRule::Balance, false, false, false},
    {"PRECMERCNR", PriceRule::BalanceWithoutReadjustment, false, false, false},
    {"PRECNOMINT", PriceRule::Nominal, true, false, false},
    {"PRENOMINTR", PriceRule::Nominal, true, true, false},
    {"PRENOM+REA", PriceRule::Nominal, false, true, false},
    {"KINTERES", PriceRule::Balance, true, false, false},
    {"KINTERESNR", PriceRule::BalanceWithoutReadjustment, true, false, false},
    {"KNR+INT+RE", PriceRule::BalanceWithoutReadjustment, true, true, false},
    {"KNR+REACAP", PriceRule::BalanceWithoutReadjustment, false, true, false},
    {"PX-CLEAN-O", PriceRule::Balance, true, false, false},
    {"PX-DIRTY-O", PriceRule::Balance, false, false, false},
    {"VPM-LIMPIO", PriceRule::Balance, false, false, true},
    {"VPMSR-LIM", PriceRule::BalanceWithoutReadjustment, false, false, true},
    {"KSCNRMER+I", PriceRule::WithoutCapitalisation, true, false, false},
    {"KSCNRMER-I", PriceRule::WithoutCapitalisation, false, false, true},
    {"PREMERNRNC", PriceRule::WithoutCapitalisation, false, false, false},
};

const PriceRule* priceRule(const QString& type) {
    for (const PriceRule& rule : kPriceRules) {
        if (type == QLatin1String(rule.type)) {
            return &rule;
        }
    }
    return nullptr;
}

// The readjusted interest accrued at d added to the invested value.
bool addReadjustedInterest(MarketCall& call) {
    Accrued a;
    if (!call.accruedAt(call.d(), call.in.Con_Cupon, false, a)) {
        return call.failPrefixed();
    }
    call.out.ValorInvertidoUM += a.umReadjusted;
    return true;
}

void marketPrice(MarketCall& call, const PriceRule& rule) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    const QString blank = QStringLiteral(" ");
    if (!call.checkBase(blank)) {
        return;
    }
    double P = 0;
    QString kind;
    if (call.type() == QLatin1String("PX-CLEAN-O")) {
        P = out.Precio_Limpio;
    } else if (call.type() == QLatin1String("PX-DIRTY-O")) {
        P = out.Precio_Sucio;
    } else if (!call.readPrice(P, kind, priceMessage(call, QStringLiteral(": "), blank))) {
        return;
    }
    call.fillDates(true);
    if (!call.refreshTable()) {
        return;
    }
    double S = 0;
    double S_SR = 0;
    if (!call.balances(call.d(), out.Nominales, in.Con_Cupon, S, S_SR)) {
        call.failPrefixed();
        return;
    }
    out.Tipo_Valuacion = call.type();
    out.Rate_Used_Valuacion = P;
    call.setRateKind(kind);

    double A = S;
    switch (rule.amount) {
        case PriceRule::Balance:
            break;
        case PriceRule::BalanceWithoutReadjustment:
            A = S_SR;
            break;
        case PriceRule::Nominal:
            A = out.Nominales;
            break;
        case PriceRule::WithoutCapitalisation:
            if (!call.balanceWithoutCapitalisation(call.d(), in.Con_Cupon, A)) {
                call.failPrefixed();
                return;
            }
            break;
    }
    out.ValorInvertidoUM = A * P / call.method.fBase_Precio;
    if (rule.readjustedInterest && !addReadjustedInterest(call)) {
        return;
    }
    if (rule.capitalReadjustment) {
        out.ValorInvertidoUM += S - S_SR;
    }
    if (!call.convertAndRound()) {
        return;
    }
    if (rule.clean) {
        call.cleanStep();
    }
}

void pricePerShare(MarketCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    const QString& monInd = call.method.sMon_Ind;
    if (monInd.isEmpty()) {
        call.fail(kTitleInstrumentos,
                  call.type() +
                      QStringLiteral(": Error en definición de Moneda / Indice en metodo de valuación para :") +
                      QStringLiteral(" Emisor      : ") + in.sEmisor + QStringLiteral(" Instrumento : ") +
                      in.sInstrumento + QStringLiteral(" Serie       : ") + in.sSerie);
        return;
    }
    if (!(in.Numero_Titulos > 0)) {
        call.fail(kTitleInstrumentos, call.type() + QStringLiteral(": Numero de Títulos inconsistente para : ") +
                                          in.Nemotecnico + QStringLiteral(", verifique"));
        return;
    }
    double P = 0;
    QString kind;
    if (in.Proceso_Valuacion == QLatin1String("OMD_P_CLEA")) {
        P = out.Precio_Limpio;
        call.method.sTipo_Valuac = QStringLiteral("PRECTIT+i");
    } else if (in.Proceso_Valuacion == QLatin1String("OMD_P_DIRT")) {
        P = out.Precio_Sucio;
        call.method.sTipo_Valuac = QStringLiteral("PRECTITULO");
    } else {
        auto& inv = DM_ComunInversiones();
        P = inv.lee_precio_titulo(in.Nemotecnico, call.d(), call.method.sOrigen, false);
        if (P == 0) {
            bool found = false;
            inv.lee_proy_precio(in.Tipo_Proceso, in.Nemotecnico, QStringLiteral("YQ_FIN_PREC_TITULO"), call.d(),
                                call.method.sOrigen, P, kind, found);
            if (!found) {
                call.fail(kTitleInstrumentos, call.type() +
                                                  QStringLiteral(": No se encontro Precio por Titulo para :") +
                                                  QStringLiteral(" Nemotecnico: ") + in.Nemotecnico +
                                                  QStringLiteral(" Con Fecha: ") + MarketCall::date(call.d()) +
                                                  originText(call.method.sOrigen));
                return;
            }
        }
    }
    const double B = call.method.fBase_Precio == 0 ? 1 : call.method.fBase_Precio;
    out.ValorInvertidoUM = in.Numero_Titulos * P / B;
    out.Tipo_Valuacion = call.type();
    out.Rate_Used_Valuacion = P;
    call.setRateKind(kind);
    auto& cambio = DM_Leer_Valor_Cambio();
    if (monInd != in.sUnidadMonetaria) {
        double converted = 0;
        cambio.conversion_unidad_mon(monInd, in.sUnidadMonetaria, QStringLiteral("BC"), call.d(),
                                     out.ValorInvertidoUM, converted, call.Modulo_Err, call.String_Err,
                                     call.Result);
        if (!call.Result) {
            call.failPrefixed();
            return;
        }
        out.ValorInvertidoUM = converted;
    }
    if (call.type() == QLatin1String("PRECTIT+i") && !addReadjustedInterest(call)) {
        return;
    }
    double mc = out.ValorInvertidoUM;
    if (in.sUnidadMonetaria != in.sMoneda_Conversion && !call.convertToMC(out.ValorInvertidoUM, mc)) {
        call.failPrefixed();
        return;
    }
    auto& comun = DM_Comun();
    out.ValorInvertidoUM = comun.redondeo_moneda(in.sUnidadMonetaria, out.ValorInvertidoUM, call.d());
    out.ValorInvertidoMC = comun.redondeo_moneda(in.sMoneda_Conversion, mc, call.d());
    out.Precio_Titulo = P;
    if (call.type() == QLatin1String("VPT-LIMPIO")) {
        call.cleanStep();
    }
}

void percentageOfPar(MarketCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    if (!call.checkBase(QString())) {
        return;
    }
    double P = 0;
    QString kind;
    auto& inv = DM_ComunInversiones();
    if (!inv.lee_precio_mercado(in.Nemotecnico, call.d(), false, call.method.sOrigen, P, kind)) {
        bool found = false;
        inv.lee_proy_precio(in.Tipo_Proceso, in.Nemotecnico, QStringLiteral("YQ_FIN_PREC_MERCAD"), call.d(),
                            call.method.sOrigen, P, kind, found);
        if (!found) {
            call.fail(kTitleInstrumentos, priceMessage(call, QStringLiteral(": "), QString()));
            return;
        }
    }
    out.Tipo_Valuacion = call.type();
    out.Rate_Used_Valuacion = P;
    call.setRateKind(kind);
    in.Valoriza_Par_Pte = QStringLiteral("PAR");
    out.PorcentajePar = P;
    if (!call.entry()) {
        return;
    }
    const double B = call.method.fBase_Precio;
    out.ValorInvertidoUM = out.Valor_Par_UM * P / B;
    out.ValorInvertidoMC = out.Valor_Par_MC * P / B;
}

// The accrued readjustment and the capital readjustment at d, both without coupon for the balance.
bool indexedAdjustments(MarketCall& call, double& interestReadjustment, double& capitalReadjustment) {
    Accrued a;
    if (!call.accruedAt(call.d(), call.in.Con_Cupon, false, a)) {
        return call.failPrefixed();
    }
    double S = 0;
    double S_SR = 0;
    if (!call.balances(call.d(), call.out.Nominales, false, S, S_SR)) {
        return call.failPrefixed();
    }
    interestReadjustment = a.umReadjusted - a.um;
    capitalReadjustment = S - S_SR;
    return true;
}

void indexedPresentValue(MarketCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    in.Valoriza_Par_Pte = QStringLiteral("PTE");
    in.sValor_Cupon_Original = QStringLiteral("S");
    const bool ok = call.entry();
    in.sValor_Cupon_Original = QStringLiteral("N");
    if (!ok) {
        call.failPrefixed();
        return;
    }
    double interest = 0;
    double capital = 0;
    if (!indexedAdjustments(call, interest, capital)) {
        return;
    }
    out.ValorInvertidoUM += interest + capital;
}

void parValue(MarketCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    out.Tipo_Valuacion = call.type();
    in.Valoriza_Par_Pte = QStringLiteral("PAR");
    if (!call.entry()) {
        call.failPrefixed(QStringLiteral("-"));
        return;
    }
    if (call.type() == QLatin1String("PAR-LIMPIO")) {
        double S = 0;
        double S_SR = 0;
        if (!call.balances(call.d(), out.Nominales, false, S, S_SR)) {
            call.failPrefixed();
            return;
        }
        out.Valor_Par_UM = S;
    }
    out.ValorInvertidoUM = out.Valor_Par_UM;
    out.ValorInvertidoMC = out.Valor_Par_MC;
    out.Rate_Used_Valuacion = out.RegDes.TASA_EFECTIVA;
}

QString formulaPrefix(const MarketCall& call) {
    return call.type() + QStringLiteral(" - ") + call.in.Formula_PTE.trimmed() + QStringLiteral(": ");
}

// One leg of a forward at the method's formula: its value in UM.
bool forwardLeg(MarketCall& call, double amount, double& value) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    out.Nominales = amount;
    out.ValorInvertidoUM = amount;
    out.ValorInvertidoMC = 0;
    in.Tipo_Instrumento = QStringLiteral("U");
    in.sTipoNominales = QStringLiteral("F");
    in.Valoriza_Par_Pte = QStringLiteral("PTE");
    out.Tipo_Valuacion = call.type();
    in.Forzar_Uso_Formula_PTE = kSI;
    in.Formula_PTE = call.method.sFormula_Pte;
    if (!call.entry()) {
        call.String_Err = formulaPrefix(call) + call.String_Err;
        return false;
    }
    value = out.ValorInvertidoUM;
    return true;
}

void forward(MarketCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    const QString quote = QStringLiteral("\"");
    if (!DM_Comun().BuscaStr(in.sInstrumento, QStringLiteral("FW-"))) {
        call.String_Err = QStringLiteral("Metodo de valuación ") + quote + call.type() + quote +
                          QStringLiteral(" no es valido para instrumento ") + quote + in.sInstrumento + quote;
        call.Result = false;
        return;
    }
    call.String_Err.clear();
    Funciones_Valorizacion::Calculo_Forward(in.sInstrumento, call.type(), out.Valor_Par_UM, in.sUnidadMonetaria,
                                            in.sMoneda_Conversion, call.d(), in.dFechaVencimiento,
                                            call.method.sOrigen, out.Tipo_cambio, out.FX_Points,
                                            out.Tipo_cambio_fwd, out.ValorInvertidoUM, call.Modulo_Err,
                                            call.String_Err, call.Result);
    if (!call.Result) {
        return;
    }
    const double longAmount = out.ValorInvertidoUM;
    const double shortAmount = out.Valor_Par_MC;
    in.sMoneda_Conversion = in.sUnidadMonetaria;
    if (call.method.sFormula_Pte.isEmpty()) {
        out.Valor_Razonable_Pos_Larga = longAmount;
        out.Valor_Razonable_Pos_Corta = shortAmount;
        out.Nominales = longAmount - shortAmount;
        out.ValorInvertidoUM = longAmount - shortAmount;
        return;
    }
    double longValue = 0;
    double shortValue = 0;
    if (!forwardLeg(call, longAmount, longValue)) {
        return;
    }
    out.Valor_Razonable_Pos_Larga = longValue;
    if (!forwardLeg(call, shortAmount, shortValue)) {
        return;
    }
    out.Valor_Razonable_Pos_Corta = shortValue;
    out.ValorInvertidoUM = longValue - shortValue;
    resetForced(in);
    auto& table = out.Array_Mem_Desarr;
    const bool firstCoupon = table.size() > 1;
    out.Rate_Used_Valuacion =
        firstCoupon && table[1].Tasa_de_Descuento != 0 ? table[1].Tasa_de_Descuento : out.TasaCalculo;
    if (firstCoupon) {
        table[1].Tasa_de_Descuento = 0;
    }
}

// The current coupon's discount rate of a series takes the place of the rate used, and its rate
// of return is sought again when the process parameter asks for it.
void seriesDiscountRate(MarketCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    int k = 0;
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(out.Array_Mem_Desarr, out.RegDes, call.d(), false, k, call.Modulo_Err,
                                               call.String_Err, call.Result);
    if (!call.Result) {
        call.failPrefixed();
        return;
    }
    auto& table = out.Array_Mem_Desarr;
    if (k < 0 || static_cast<std::size_t>(k) >= table.size() || table[k].Tasa_de_Descuento == 0) {
        return;
    }
    out.TasaCalculo = table[k].Tasa_de_Descuento;
    out.Rate_Used_Valuacion = out.TasaCalculo;
    const long long last = core::RoundHalfEven(out.RegDes.NRO_CUPONES);
    for (long long i = 1; i <= last && static_cast<std::size_t>(i) < table.size(); ++i) {
        table[static_cast<std::size_t>(i)].Tasa_de_Descuento = 0;
    }
    auto& mem = DM_FuncionesMemory();
    bool active = false;
    mem.Valida_Param_Proceso_Mem(QStringLiteral("CALC_TIR"), QStringLiteral("TAS_FLOT"), QStringLiteral("ACTIVO"),
                                 active);
    if (!active) {
        return;
    }
    TRegFormulaPAR formulaPAR;
    TRegFormulaTIR formulaTIR;
    mem.carga_parametros_formulas_Mem(out.RegDes.COD_CALC_PAR_D, out.RegDes.COD_CALC_TIR_D, formulaPAR, call.Result,
                                      call.String_Err, call.Modulo_Err, formulaTIR);
    if (!call.Result) {
        call.failPrefixed();
        return;
    }
    call.fillDates(true);
    out.PorcentajePar =
        out.Valor_Par_UM == 0 ? 0 : DM_Comun().Redondeo(4, out.ValorInvertidoUM / out.Valor_Par_UM) * 100;
    double fValor_Presente = 0;
    Funciones_Valorizacion::Calculo_TIR(
        formulaPAR, formulaTIR, in.Tipo_Instrumento, table, in.Nemotecnico, out.RegDes, call.fechas,
        out.Nominales, out.Valor_Par_Base, out.Valor_Par_UM, in.Con_Cupon,
        formulaTIR.Valoriza_Acumulado == QLatin1String("S"), in.sValor_Cupon_Original, in.sComponentes_Descuento,
        call.method.sOrigen, out.TasaCalculo, out.TIR_Desarr, fValor_Presente, out.ValorInvertidoUM,
        out.PorcentajePar, call.Modulo_Err, call.String_Err, call.Result);
    if (call.Result) {
        out.Rate_Used_Valuacion = out.TasaCalculo;
    }
}

void presentValue(MarketCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    const bool rebuilt = !call.method.sCodigo_Formula.isEmpty();
    if (rebuilt) {
        // The table rebuilt with the method's base rate and formula for this valuation only.
        QString sMetodo;
        DM_FuncionesMemory().Metodo_Sin_Tasa_Referencia_Mem(call.method.sCodigo_Formula, sMetodo, call.d());
        call.fillDates(false);
        const QString tasaValorPar = out.RegDes.TASA_VALOR_PAR;
        if (!call.method.sTasa_Base.isEmpty()) {
            out.RegDes.TASA_VALOR_PAR = call.method.sTasa_Base;
        }
        DM_Tabla_Mem_Desarr_TFija().carga_Mem_Desarr(out.Array_Mem_Desarr, in.Nemotecnico, out.RegDes, call.fechas,
                                                      sMetodo, in.Con_Cupon, true, call.Modulo_Err,
                                                      call.String_Err, call.Result);
        out.RegDes.TASA_VALOR_PAR = tasaValorPar;
        if (!call.Result) {
            in.Tabla_Desarr_Cargada = kNO;
            call.failPrefixed();
            return;
        }
    }
    in.Valoriza_Par_Pte = QStringLiteral("PTE");
    out.Tipo_Valuacion = call.type();
    if (in.Tipo_Proceso == QLatin1String("GESTION")) {
        out.TasaCalculo = in.Tasa_Compra;
    }
    if (!call.method.sFormula_Pte.isEmpty()) {
        in.Forzar_Uso_Formula_PTE = kSI;
        in.Formula_PTE = call.method.sFormula_Pte;
    }
    const bool ok = call.entry();
    if (rebuilt) {
        in.Tabla_Desarr_Cargada = kNO;
    }
    if (!ok) {
        call.String_Err = formulaPrefix(call) + call.String_Err;
        return;
    }
    resetForced(in);
    out.Rate_Used_Valuacion = out.TasaCalculo;
    if (in.Tipo_Instrumento == QLatin1String("S")) {
        seriesDiscountRate(call);
        if (!call.Result) {
            return;
        }
    } else if (in.Tipo_Instrumento != QLatin1String("B")) {
        auto& table = out.Array_Mem_Desarr;
        if (table.size() > 1 && table[1].Tasa_de_Descuento != 0) {
            out.Rate_Used_Valuacion = table[1].Tasa_de_Descuento;
            table[1].Tasa_de_Descuento = 0;
        }
    }
    if (call.type() == QLatin1String("PRE-LIMPIO")) {
        call.cleanStep();
    }
}

void adjustedValueNested(MarketCall& call);

// Set while an adjusted value runs its nested valuations: a present-value or market method that
// is itself "AJUST-VAL" would call itself without end.
bool adjustedValueRunning = false;

void adjustedValue(MarketCall& call) {
    if (adjustedValueRunning) {
        call.fail(kTitleInstrumentos, call.type() + QStringLiteral(": El método de los procesos PRESENTE y MERCADO "
                                                                   "no puede ser ") +
                                          call.type());
        return;
    }
    struct Running {
        Running() { adjustedValueRunning = true; }
        ~Running() { adjustedValueRunning = false; }
    } running;
    adjustedValueNested(call);
}

void adjustedValueNested(MarketCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    in.Proceso_Valuacion = QStringLiteral("PRESENTE");
    in.Valoriza_Par_Pte = QStringLiteral("VAL");
    if (!call.entry()) {
        call.Modulo_Err = kTitleInstrumentos;
        call.failPrefixed();
        return;
    }
    const double pv = out.ValorInvertidoUM;
    const double pvMC = out.ValorInvertidoMC;
    const double pvRate = out.Rate_Used_Valuacion;
    if (call.d() == in.dFechaCompra) {
        return;
    }
    in.Proceso_Valuacion = QStringLiteral("MERCADO");
    in.Valoriza_Par_Pte = QStringLiteral("VAL");
    if (!call.entry()) {
        call.Modulo_Err = kTitleInstrumentos;
        call.failPrefixed();
        return;
    }
    const double mv = out.ValorInvertidoUM;
    const double difference = mv > 0 ? (pv - mv) / mv * 100 : 100;
    if (call.method.fBase_Precio > difference) {
        out.ValorInvertidoUM = pv;
        out.ValorInvertidoMC = pvMC;
        out.Rate_Used_Valuacion = pvRate;
        return;
    }
    // Beyond the tolerance the value stored at the last closing stands, never the market value.
    bool found = false;
    DM_ComunInversiones().Valor_Presente(in.Empresa, in.Cartera, in.Transaccion, in.Folio_Interno, in.Item_OMD,
                                         call.d() - 1, out.Nominales, out.ValorInvertidoUM, out.ValorInvertidoMC,
                                         out.Rate_Used_Valuacion, found);
    if (!found) {
        call.fail(kTitleInstrumentos, call.type() + QStringLiteral(": ") +
                                          QStringLiteral("No se encontro valor Mixto al ") +
                                          MarketCall::date(call.d() - 1));
    }
}

}  // namespace

}  // namespace market_valuation

namespace Valoriza_General {

using market_valuation::MarketCall;

void Valuacion(TRegistro_Valoriza_In& Reg_Val_In, TRegistro_Valoriza_Out& Reg_Val_Out, QString& Modulo_Err,
               QString& String_Err, bool& Result) {
    using namespace market_valuation;
    MarketCall call(Reg_Val_In, Reg_Val_Out, Modulo_Err, String_Err, Result);
    Result = true;
    Reg_Val_Out.Precio_Titulo = 0;
    resetForced(Reg_Val_In);
    call.method = valuation_entry::valuationMethod(Reg_Val_In, true);
    Reg_Val_Out.Origen = call.method.sOrigen;

    const QString& type = call.type();
    if (type == QLatin1String("PARMASMERC")) {
        parPlusMarket(call);
    } else if (typeIn(type, {"TASAMERC", "BRTASAMERC", "TASMERBRTR", "VTM-LIMPIO", "BRTAME-LIM"})) {
        marketRate(call);
    } else if (type == QLatin1String("TASAINST")) {
        instrumentRate(call);
    } else if (typeIn(type, {"PRECNOM", "VPN-LIMPIO"})) {
        nominalPrice(call);
    } else if (typeIn(type, {"TIRK+I (K)", "TIRK+I (C)", "TIRK (K)", "TIRK (C)"})) {
        rateAtPurchase(call);
    } else if (typeIn(type, {"AC+INT+PL", "AC+PL"})) {
        amortisedCost(call);
    } else if (typeIn(type, {"VALCPA", "VALCPA+I"})) {
        purchaseValue(call);
    } else if (type == QLatin1String("REC-TIRCPA")) {
        recalculatedPurchaseRate(call);
    } else if (const PriceRule* rule = priceRule(type)) {
        marketPrice(call, *rule);
    } else if (typeIn(type, {"PRECTITULO", "PRECTIT+i", "VPT-LIMPIO"})) {
        pricePerShare(call);
    } else if (type == QLatin1String("PORCPAR")) {
        percentageOfPar(call);
    } else if (type == QLatin1String("T_REA+R_IK")) {
        indexedPresentValue(call);
    } else if (typeIn(type, {"VALORPAR", "PAR-LIMPIO"})) {
        parValue(call);
    } else if (typeIn(type, {"FW TC+FX", "FW TC", "FW TC-TR"})) {
        forward(call);
    } else if (typeIn(type, {"", "PRE-LIMPIO", "PRESENTE"})) {
        presentValue(call);
    } else if (type == QLatin1String("AJUST-VAL")) {
        adjustedValue(call);
    } else {
        call.fail(QStringLiteral("Valuación"),
                  QStringLiteral("El tipo de valuación ") + type + QStringLiteral(" no es válido"));
    }
}

void TIR_Valuacion(TRegistro_Valoriza_In& Reg_Val_In, TRegistro_Valoriza_Out& Reg_Val_Out, QString& Modulo_Err,
                   QString& String_Err, bool& Result) {
    using namespace market_valuation;
    MarketCall call(Reg_Val_In, Reg_Val_Out, Modulo_Err, String_Err, Result);
    Result = true;
    call.method = valuation_entry::valuationMethod(Reg_Val_In, false);
    if (call.type() != QLatin1String("T_REA+R_IK")) {
        Reg_Val_In.Valoriza_Par_Pte = QStringLiteral("TIR");
        call.entry();
        return;
    }
    // The rate of the value without the readjustments the indexed method adds to it.
    double interest = 0;
    double capital = 0;
    if (!indexedAdjustments(call, interest, capital)) {
        return;
    }
    const double V = Reg_Val_Out.ValorInvertidoUM;
    Reg_Val_Out.ValorInvertidoUM = V - capital - interest;
    Reg_Val_In.Valoriza_Par_Pte = QStringLiteral("TIR");
    Reg_Val_In.sValor_Cupon_Original = QStringLiteral("S");
    const bool ok = call.entry();
    Reg_Val_Out.ValorInvertidoUM = V;
    Reg_Val_In.sValor_Cupon_Original = QStringLiteral("N");
    if (!ok) {
        call.failPrefixed();
    }
}

void Limpia_Valor_Interes(TRegistro_Valoriza_In& Reg_Val_In, TRegistro_Valoriza_Out& Reg_Val_Out,
                          QString& Modulo_Err, QString& String_Err, bool& Result) {
    MarketCall call(Reg_Val_In, Reg_Val_Out, Modulo_Err, String_Err, Result);
    market_valuation::Accrued a;
    if (!call.accruedAt(call.d(), false, false, a)) {
        return;
    }
    Reg_Val_Out.ValorInvertidoUM -= a.um + a.previousClose + a.period;
    double mc = 0;
    if (call.convertToMC(Reg_Val_Out.ValorInvertidoUM, mc)) {
        Reg_Val_Out.ValorInvertidoMC = DM_Comun().redondeo_moneda(Reg_Val_In.sMoneda_Conversion, mc, call.d());
    }
}

}  // namespace Valoriza_General
