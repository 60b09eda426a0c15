// unity-build: separate (its file-local names repeat those of a file beside it)
// The market methods that revalue a position from its purchase: the rate implied by the clean
// purchase value ("TIRK"), amortised cost ("AC"), the purchase value scaled by the outstanding
// balance ("VALCPA") and the purchase rate recalculated at every coupon date ("REC-TIRCPA").

#include "caches/DM_FuncionesMemory.h"
#include "core/Rounding.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/accrual/AccruedInterest.h"
#include "valuation/engine/OutstandingBalance.h"
#include "valuation/engine/PeriodAmortisation.h"
#include "valuation/entry/MarketValuation.h"
#include "valuation/entry/MarketValuation_Steps.h"
#include "valuation/entry/RateSearch.h"
#include "valuation/entry/Valoriza_General.h"

namespace market_valuation {

namespace {

const QString kSI = QStringLiteral("SI");
const QString kOnCapital = QStringLiteral("Reajustes_Sobre_Capital_Residual");
const QString kOnActualCost = QStringLiteral("Reajustes_Sobre_Actual_Cost");

// The purchase value without the interest accrued since the last maturity before the purchase.
bool cleanPurchaseValue(MarketCall& call, double purchaseValue, const QString& basis, double balanceAtPurchase,
                        double& clean) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    TDateTime last = 0;
    if (!call.lastMaturity(in.dFechaCompra, false, last)) {
        return call.failPrefixed();
    }
    const QString& company = DM_Variables_Menu().sEmpresa_Usuario;
    double cleanReadjusted = 0;
    if (valuation_entry::datedVersions()) {
        Rutinas_Informes::Limpia_Valores_Vig(
            company, QString(), QString(), in.dFechaCompra, in.Tipo_Instrumento, in.sEmisor, in.sInstrumento,
            in.sSerie, in.dFecha_Vig, in.Nemotecnico, in.dTasaEmision, out.RegDes.TASA_EFECTIVA, in.sUnidadMonetaria,
            in.sTipoNominales, in.dFechaEmision, in.dFechaVencimiento, in.dFechaCompra, in.dFechaPago,
            in.sMoneda_Conversion, in.fCupones_Cortados, basis, balanceAtPurchase, out.Nominales,
            in.Tabla_Desarr_Cargada, out.RegDes, out.Array_Mem_Desarr, last, in.dFechaCompra, purchaseValue, clean,
            cleanReadjusted, call.Modulo_Err, call.String_Err, call.Result);
    } else {
        Rutinas_Informes::Limpia_Valores(
            company, QString(), QString(), in.dFechaCompra, in.Tipo_Instrumento, in.sEmisor, in.sInstrumento,
            in.sSerie, in.Nemotecnico, in.dTasaEmision, out.RegDes.TASA_EFECTIVA, in.sUnidadMonetaria,
            in.sTipoNominales, in.dFechaEmision, in.dFechaVencimiento, in.dFechaCompra, in.dFechaPago,
            in.sMoneda_Conversion, in.fCupones_Cortados, basis, balanceAtPurchase, out.Nominales,
            in.Tabla_Desarr_Cargada, out.RegDes, out.Array_Mem_Desarr, last, in.dFechaCompra, purchaseValue, clean,
            cleanReadjusted, call.Modulo_Err, call.String_Err, call.Result);
    }
    return call.Result || call.failPrefixed();
}

bool balanceAsAtPurchase(MarketCall& call, TDateTime date, bool withCoupon, double& S, double& capitalised) {
    TRegistro_Valoriza_In& in = call.in;
    double S_SR = 0;
    Rutinas_Informes::Saldo_Insoluto_Segun_Compra(in.Tipo_Instrumento, call.out.RegDes, in.dFechaEmision, date,
                                                  in.dFechaCompra, call.out.Nominales, call.out.Array_Mem_Desarr,
                                                  withCoupon, S_SR, S, capitalised, call.Modulo_Err,
                                                  call.String_Err, call.Result);
    return call.Result || call.failPrefixed();
}

// The nested rate and present-value calls of the purchase methods leave no discounting option on.
void clearDiscountOptions(TRegistro_Valoriza_In& in) {
    in.sComponentes_Descuento.clear();
    in.sValor_Cupon_Original.clear();
}

// The steps of the "TIRK" family after MC was set to UM; false on failure.
bool rateAtPurchaseSteps(MarketCall& call, double purchaseValue) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    const QString& type = call.type();
    const bool onCapital = type.endsWith(QLatin1String("(K)"));
    const bool withInterest = type.startsWith(QLatin1String("TIRK+I"));
    const TDateTime d = in.dFechaCalculo;
    const TDateTime payment = in.dFechaPago;

    double S = 0;
    double capitalised = 0;
    if (!balanceAsAtPurchase(call, in.dFechaCompra, false, S, capitalised)) {
        return false;
    }
    in.dFechaCalculo = in.dFechaCompra;
    in.dFechaCalculoOriginal = in.dFechaCompra;
    if (in.Modulo_Llamado == QLatin1String("LIBRO VENTAS")) {
        in.dFechaPago = in.dFechaCompra;
    }
    const auto restoreDates = [&] {
        in.dFechaCalculo = d;
        in.dFechaCalculoOriginal = d;
        in.dFechaPago = payment;
    };
    double clean = 0;
    if (!cleanPurchaseValue(call, purchaseValue, onCapital ? kOnCapital : kOnActualCost, S, clean)) {
        restoreDates();
        return false;
    }

    // The rate at purchase: the one that discounts the amortisations to the clean purchase value.
    in.Valoriza_Par_Pte = QStringLiteral("TIR");
    out.ValorInvertidoUM = clean;
    out.ValorInvertidoMC = 0;
    in.sValor_Cupon_Original = QStringLiteral("S");
    in.sComponentes_Descuento = QStringLiteral("AMORTIZACION");
    if (!call.entry()) {
        restoreDates();
        clearDiscountOptions(in);
        return call.failPrefixed();
    }
    out.Rate_Used_Valuacion = out.TasaCalculo;

    in.Valoriza_Par_Pte = QStringLiteral("PTE");
    restoreDates();
    in.sComponentes_Descuento = QStringLiteral("AMORTIZACION");
    in.sValor_Cupon_Original = QStringLiteral("S");
    const bool presentOk = call.entry();
    clearDiscountOptions(in);
    if (!presentOk) {
        call.Modulo_Err = QStringLiteral("Valuación con TirK");
        return call.failPrefixed();
    }

    Accrued a;
    TDateTime last = 0;
    if (!call.lastMaturity(d, in.Con_Cupon, last)) {
        return call.failPrefixed();
    }
    if (withInterest && !call.accrued(last, d, true, a)) {
        return call.failPrefixed();
    }
    double SAtPurchase = 0;
    if (!balanceAsAtPurchase(call, d, in.Con_Cupon, SAtPurchase, capitalised)) {
        return false;
    }
    double SNow = 0;
    double S_SR = 0;
    if (!call.balances(d, out.Nominales, in.Con_Cupon, SNow, S_SR)) {
        return call.failPrefixed();
    }
    QString sCod_Indice;
    double indexed = 0;
    double notIndexedUM = 0;
    double notIndexed = 0;
    double readjustedMC = 0;
    double exchangeDifference = 0;
    Rutinas_Informes::Reajuste_Valor(in.sInstrumento, in.sUnidadMonetaria, in.sMoneda_Conversion, in.dFechaCompra,
                                     d, S_SR, in.dFechaCompra, in.dFechaEmision, out.RegDes, false,
                                     out.Array_Mem_Desarr, sCod_Indice, indexed, notIndexedUM, notIndexed,
                                     readjustedMC, exchangeDifference, call.Modulo_Err, call.String_Err,
                                     call.Result);
    if (!call.Result) {
        return call.failPrefixed();
    }
    out.ValorInvertidoUM += (onCapital ? notIndexedUM : 0) + a.umReadjusted + capitalised;

    if (withInterest && d != in.dFechaVencimiento) {
        in.Valoriza_Par_Pte = QStringLiteral("TIR");
        in.sValor_Cupon_Original = QStringLiteral("N");
        in.sComponentes_Descuento.clear();
        if (!call.entry()) {
            return call.failPrefixed(QStringLiteral("(TIR SUCIA): "));
        }
        out.Rate_Used_Valuacion = out.TasaCalculo;
    }
    return true;
}

}  // namespace

void rateAtPurchase(MarketCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    const double purchaseValue = out.ValorInvertidoUM;
    const QString mc = in.sMoneda_Conversion;
    in.sMoneda_Conversion = in.sUnidadMonetaria;
    const bool ok = rateAtPurchaseSteps(call, purchaseValue);
    in.sMoneda_Conversion = mc;
    if (!ok) {
        return;
    }
    double converted = 0;
    if (!call.convertToMC(out.ValorInvertidoUM, converted)) {
        call.failPrefixed();
        return;
    }
    out.ValorInvertidoMC = DM_FuncionesMemory().Redondeo_moneda_Mem(mc, call.d(), converted);
}

void amortisedCost(MarketCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    const TDateTime d = call.d();
    const double purchaseValue = out.ValorInvertidoUM;

    BaseRateDefinition rateDefinition;
    DM_ComunInversiones().Obtener_Tasa_base(out.RegDes.TASA_VALOR_PTE, rateDefinition, call.Modulo_Err,
                                            call.String_Err, call.Result);
    if (!call.Result) {
        call.failPrefixed();
        return;
    }
    double SAtPurchase = 0;
    double S_SRAtPurchase = 0;
    if (!call.balances(in.dFechaCompra, out.Nominales, false, SAtPurchase, S_SRAtPurchase)) {
        call.failPrefixed();
        return;
    }
    double clean = 0;
    if (!cleanPurchaseValue(call, purchaseValue, kOnCapital, SAtPurchase, clean)) {
        return;
    }

    // The purchase discount accreted in a straight line over the calendar days to maturity.
    const auto days = [&](TDateTime from, TDateTime to) {
        double total = 0;
        double years = 0;
        double fraction = 0;
        double months = 0;
        DM_ComunInversiones().calculo_de_dias(from, to, QStringLiteral("EXACTOS"), rateDefinition.sPais_Tasa, total,
                                              years, fraction, months);
        return total;
    };
    const double T = days(in.dFechaCompra, in.dFechaVencimiento);
    const double daily = T == 0 ? 0 : (S_SRAtPurchase - clean) / T;
    const double accretion = daily * days(in.dFechaCompra, d);

    out.ValorInvertidoUM = clean;
    double amortised = 0, amortisedMC = 0, indexedAmort = 0, notIndexedAmort = 0, paid = 0, paidMC = 0,
           indexedPaid = 0, notIndexedPaid = 0, capitalised = 0, capitalisedMC = 0, indexedCapitalised = 0,
           notIndexedCapitalised = 0, exchangeAmort = 0, exchangePaid = 0, exchangeCapitalised = 0,
           actualCost = 0, actualCostMC = 0, indexedActualCost = 0, notIndexedActualCost = 0,
           exchangeActualCost = 0;
    Rutinas_Informes::Amortizacion_Periodo(
        in.sInstrumento, in.Tipo_Instrumento, QString(), out.RegDes, in.dFechaCompra, d, in.dFechaCompra,
        in.dFechaEmision, out.Nominales, out.Nominales, in.sUnidadMonetaria, in.sUnidadMonetaria,
        DM_Variables_Menu().sEmpresa_Usuario, QString(), QString(), 0, out.Array_Mem_Desarr, amortised, amortisedMC,
        indexedAmort, notIndexedAmort, paid, paidMC, indexedPaid, notIndexedPaid, capitalised, capitalisedMC,
        indexedCapitalised, notIndexedCapitalised, exchangeAmort, exchangePaid, exchangeCapitalised, 0, actualCost,
        actualCostMC, indexedActualCost, notIndexedActualCost, exchangeActualCost, call.Modulo_Err,
        call.String_Err, call.Result);
    if (!call.Result) {
        call.failPrefixed();
        return;
    }
    out.ValorInvertidoUM += capitalised - paid;

    if (call.type() == QLatin1String("AC+INT+PL")) {
        Accrued a;
        if (!call.accruedAt(d, in.Con_Cupon, true, a)) {
            call.failPrefixed();
            return;
        }
        out.ValorInvertidoUM += a.umReadjusted;
    }
    out.ValorInvertidoUM += accretion;
    double S = 0;
    double S_SR = 0;
    if (!call.balances(d, out.Nominales, false, S, S_SR)) {
        call.failPrefixed();
        return;
    }
    out.ValorInvertidoUM += S - S_SR;

    // The rate of the amortised cost is information only: without it the value still stands.
    const QString mc = in.sMoneda_Conversion;
    const double value = out.ValorInvertidoUM;
    in.sMoneda_Conversion = in.sUnidadMonetaria;
    in.Valoriza_Par_Pte = QStringLiteral("TIR");
    in.sValor_Cupon_Original = QStringLiteral("N");
    in.sComponentes_Descuento.clear();
    if (call.entry()) {
        out.Rate_Used_Valuacion = out.TasaCalculo;
    } else {
        clearDiscountOptions(in);
        call.String_Err = call.type() + QStringLiteral(" (TIR): ") + call.String_Err;
        out.Rate_Used_Valuacion = 99;
        out.ValorInvertidoUM = value;
    }
    in.sMoneda_Conversion = mc;
    double converted = 0;
    call.convertToMC(out.ValorInvertidoUM, converted);
    if (call.Result) {
        out.ValorInvertidoMC = converted;
    }
}

void purchaseValue(MarketCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    const TDateTime d = call.d();
    double S100 = 0;
    double S100_SR = 0;
    if (!call.balances(d, 100, in.Con_Cupon, S100, S100_SR)) {
        call.failPrefixed();
        return;
    }
    out.ValorInvertidoUM = out.ValorInvertidoUM * S100 / 100;
    if (call.type() == QLatin1String("VALCPA+I")) {
        TDateTime start = 0;
        if (!call.lastMaturity(d, in.Con_Cupon, start)) {
            call.failPrefixed();
            return;
        }
        // Bought within the period: interest from the purchase only.
        start = std::max(start, in.dFechaCompra);
        const double value = out.ValorInvertidoUM;
        Accrued a;
        if (!call.accrued(start, d, true, a)) {
            call.failPrefixed();
            return;
        }
        out.ValorInvertidoUM = value + a.um;
    }
    double converted = 0;
    if (!call.convertToMC(out.ValorInvertidoUM, converted)) {
        call.failPrefixed();
        return;
    }
    out.ValorInvertidoMC = converted;
}

namespace {

QString formulaPrefix(const QString& type, const TRegistro_Valoriza_In& in) {
    return type + QStringLiteral(" - ") + in.Formula_PTE.trimmed() + QStringLiteral(": ");
}

const TRegArrayMemDesarr* couponAt(const TArray_Mem_Desarr& table, int k) {
    return k >= 0 && static_cast<std::size_t>(k) < table.size() ? &table[static_cast<std::size_t>(k)] : nullptr;
}

TDateTime maturityOf(const TArray_Mem_Desarr& table, int k) {
    const TRegArrayMemDesarr* coupon = couponAt(table, k);
    return coupon ? coupon->Fecha_Vcto : 0;
}

}  // namespace

void recalculatedPurchaseRate(MarketCall& call) {
    TRegistro_Valoriza_In& in = call.in;
    TRegistro_Valoriza_Out& out = call.out;
    const TDateTime d = call.d();
    double r = out.TasaCalculo;
    int k = 0;
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(out.Array_Mem_Desarr, out.RegDes, d, true, k, call.Modulo_Err,
                                               call.String_Err, call.Result);
    if (!call.Result) {
        return;
    }
    call.fillDates(true);
    TRegFormulaPAR formulaPAR;
    TRegFormulaTIR formulaTIR;
    const auto recalculate = [&](bool store) {
        Valoriza_General::Recalculo_tasa_cupon(in, out, call.fechas, formulaPAR, formulaTIR, call.method.sOrigen, k,
                                               maturityOf(out.Array_Mem_Desarr, k + 1), store, r, call.Modulo_Err,
                                               call.String_Err, call.Result);
        return call.Result;
    };
    if (maturityOf(out.Array_Mem_Desarr, k) == d) {
        // On a coupon date the rate of the coming period is computed and stored.
        DM_FuncionesMemory().carga_parametros_formulas_Mem(out.RegDes.COD_CALC_PAR_D, out.RegDes.COD_CALC_TIR_D,
                                                           formulaPAR, call.Result, call.String_Err,
                                                           call.Modulo_Err, formulaTIR);
        if (!call.Result) {
            call.failPrefixed();
            return;
        }
        if (!call.method.sFormula_Pte.isEmpty()) {
            in.Forzar_Uso_Formula_PTE = kSI;
            in.Formula_PTE = call.method.sFormula_Pte;
        }
        if (!recalculate(true)) {
            return;
        }
    } else if (k == 1) {
        r = in.Tasa_Compra;
    } else {
        auto& inv = DM_ComunInversiones();
        bool found = false;
        inv.Busca_tasa_cupon(in.Empresa, in.Transaccion, in.Folio_Interno, in.Item_OMD, in.Tasa_Compra, k, r, found);
        if (!found) {
            if (!recalculate(false)) {
                return;
            }
            inv.Busca_tasa_cupon(in.Empresa, in.Transaccion, in.Folio_Interno, in.Item_OMD, in.Tasa_Compra, k, r,
                                 found);
        }
        if (!found) {
            call.String_Err = formulaPrefix(call.type(), in) + QStringLiteral("NO se pudo determinar tasa de recalculo ");
            call.Result = false;
            return;
        }
    }
    in.Valoriza_Par_Pte = QStringLiteral("PTE");
    out.Tipo_Valuacion = call.type();
    out.TasaCalculo = r;
    if (!call.entry()) {
        call.String_Err = formulaPrefix(call.type(), in) + call.String_Err;
        return;
    }
    out.Rate_Used_Valuacion = out.TasaCalculo;
}

}  // namespace market_valuation

namespace Valoriza_General {

namespace {

// The coupon table of the copies as of a date; false on failure.
bool loadTableAsOf(TRegistro_Valoriza_In& in, TRegistro_Valoriza_Out& out, TRegistro_Fechas& fechas,
                   const TRegFormulaPAR& formulaPAR, TDateTime date, QString& title, QString& message) {
    bool ok = false;
    QString sMetodo_Sin_Tasa_Referencia;
    const QString tasaValorPar = out.RegDes.TASA_VALOR_PAR;
    Carga_TabDesarr(in.Tipo_Instrumento, in.sEmisor, in.sInstrumento, in.sSerie, in.Nemotecnico, in.sTipoNominales,
                    out.Nominales, in.dTasaEmision, in.dFechaEmision, in.dFechaVencimiento, date, tasaValorPar,
                    in.Con_Cupon, out.Array_Mem_Desarr, out.RegDes, fechas, sMetodo_Sin_Tasa_Referencia, formulaPAR,
                    title, message, ok);
    return ok;
}

}  // namespace

void Recalculo_tasa_cupon(const TRegistro_Valoriza_In& Reg_Val_In, const TRegistro_Valoriza_Out& Reg_Val_Out,
                          const TRegistro_Fechas& Registro_Fechas, const TRegFormulaPAR& Reg_Formula_PAR,
                          const TRegFormulaTIR& Reg_Formula_TIR, const QString& sOrigen, int iCupon_Vigente,
                          TDateTime dFecha_Recalculo, bool sGraba_Tasa, double& fTasa_cupon,
                          QString& sModulo_Err, QString& sString_Err, bool& bResultado) {
    TRegistro_Valoriza_In in = Reg_Val_In;
    TRegistro_Valoriza_Out out = Reg_Val_Out;
    TRegistro_Fechas fechas = Registro_Fechas;
    const int k = iCupon_Vigente;
    auto& inv = DM_ComunInversiones();

    bool found = false;
    inv.Busca_tasa_cupon(in.Empresa, in.Transaccion, in.Folio_Interno, in.Item_OMD, in.Tasa_Compra, k, fTasa_cupon,
                         found);
    if (!found) {
        // The earlier coupons first, each from the one before it.
        const TDateTime d = in.dFechaCalculo;
        const TDateTime original = in.dFechaCalculoOriginal;
        in.dFechaCalculo = market_valuation::maturityOf(out.Array_Mem_Desarr, k - 1);
        in.dFechaCalculoOriginal = in.dFechaCalculo;
        Recalculo_tasa_cupon(in, out, fechas, Reg_Formula_PAR, Reg_Formula_TIR, sOrigen, k - 1,
                             market_valuation::maturityOf(out.Array_Mem_Desarr, k), true, fTasa_cupon, sModulo_Err,
                             sString_Err, bResultado);
        if (!bResultado) {
            return;
        }
        in.dFechaCalculo = d;
        in.dFechaCalculoOriginal = original;
        inv.Busca_tasa_cupon(in.Empresa, in.Transaccion, in.Folio_Interno, in.Item_OMD, in.Tasa_Compra, k,
                             fTasa_cupon, found);
        if (!sGraba_Tasa) {
            bResultado = true;
            return;
        }
    }
    if (!(out.RegDes.NRO_CUPONES > k)) {
        fTasa_cupon = out.TasaCalculo;
        bResultado = true;
        return;
    }

    const TDateTime periodStart =
        k < 2 ? out.RegDes.FECHA_EMISION : market_valuation::maturityOf(out.Array_Mem_Desarr, k - 1);
    if (!loadTableAsOf(in, out, fechas, Reg_Formula_PAR, periodStart, sModulo_Err, sString_Err)) {
        bResultado = false;
        return;
    }
    in.Tabla_Desarr_Cargada = QStringLiteral("SI");
    in.Valoriza_Par_Pte = QStringLiteral("PTE");
    out.Tipo_Valuacion = QStringLiteral("REC-TIRCPA");
    out.TasaCalculo = fTasa_cupon;
    out.RegDes.Fecha_Carga_Array_Mem = in.dFechaCalculo;
    Valoriza_Registro(in, out, sModulo_Err, sString_Err, bResultado);
    if (!bResultado) {
        sString_Err = QStringLiteral("REC-TIRCPA - ") + in.Formula_PTE.trimmed() + QStringLiteral(": ") + sString_Err;
        return;
    }
    if (!loadTableAsOf(in, out, fechas, Reg_Formula_PAR, in.dFechaCalculo, sModulo_Err, sString_Err)) {
        bResultado = false;
        return;
    }
    double fValor_Presente = 0;
    Funciones_Valorizacion::Calculo_TIR(
        Reg_Formula_PAR, Reg_Formula_TIR, in.Tipo_Instrumento, out.Array_Mem_Desarr, in.Nemotecnico, out.RegDes,
        fechas, out.Nominales, out.Valor_Par_Base, out.Valor_Par_UM, in.Con_Cupon,
        Reg_Formula_TIR.Valoriza_Acumulado == QLatin1String("S"), in.sValor_Cupon_Original,
        in.sComponentes_Descuento, sOrigen, out.TasaCalculo, out.TIR_Desarr, fValor_Presente, out.ValorInvertidoUM,
        out.PorcentajePar, sModulo_Err, sString_Err, bResultado);
    if (!bResultado) {
        return;
    }
    const TRegArrayMemDesarr* next = market_valuation::couponAt(out.Array_Mem_Desarr, k + 1);
    bool stored = true;
    inv.Graba_tasa_cupon(in.Empresa, in.Transaccion, in.Folio_Interno, in.Item_OMD, k + 1, dFecha_Recalculo,
                         out.TasaCalculo, next ? next->Valor_Tasa : 0, stored);
    if (!stored) {
        sModulo_Err = QStringLiteral("Recalculo Tasa Cupón");
        sString_Err = QStringLiteral("Error al grabar en la tabla YQ_TRA_OMD_TASA_REC");
        bResultado = false;
        return;
    }
    fTasa_cupon = out.TasaCalculo;
    bResultado = true;
}

}  // namespace Valoriza_General
