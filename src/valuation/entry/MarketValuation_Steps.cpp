// unity-build: separate (its file-local names repeat those of a file beside it)
// The steps the market methods share.

#include "valuation/entry/MarketValuation_Steps.h"

#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "valuation/accrual/AccruedInterest.h"
#include "valuation/engine/OutstandingBalance.h"
#include "valuation/entry/MarketValuation.h"
#include "valuation/entry/Valoriza_General.h"

namespace market_valuation {

namespace {
const QString kSI = QStringLiteral("SI");
}

bool MarketCall::fail(const QString& title, const QString& message) {
    Modulo_Err = title;
    String_Err = message;
    Result = false;
    return false;
}

bool MarketCall::failPrefixed(const QString& separator) {
    String_Err = type() + separator + String_Err;
    Result = false;
    return false;
}

bool MarketCall::entry() {
    Valoriza_General::Valoriza_Registro(in, out, Modulo_Err, String_Err, Result);
    return Result;
}

QString MarketCall::date(TDateTime d) {
    return core::DateToStr(d);
}

void MarketCall::fillDates(bool withPayment) {
    fechas.Fecha_Calculo = in.dFechaCalculo;
    fechas.Fecha_Emision = in.dFechaEmision;
    fechas.Fecha_Compra = in.dFechaCompra;
    fechas.Fecha_Vencimiento = in.dFechaVencimiento;
    if (withPayment) {
        fechas.Fecha_Pago = in.dFechaPago;
    }
}

bool MarketCall::lastMaturity(TDateTime date, bool withCoupon, TDateTime& last) {
    int coupon = 0;
    Rutinas_Informes::ultimo_vencimiento_new(in.dFechaEmision, date, out.Array_Mem_Desarr, out.RegDes, withCoupon,
                                             coupon, last, Modulo_Err, String_Err, Result);
    return Result;
}

bool MarketCall::accrued(TDateTime from, TDateTime to, bool datedAllowed, Accrued& a) {
    a = Accrued{};
    if (datedAllowed && valuation_entry::datedVersions()) {
        Rutinas_Informes::Intereses_Acumulados_Vig(
            in.Tipo_Instrumento, in.sEmisor, in.sInstrumento, in.sSerie, in.dFecha_Vig, in.Nemotecnico,
            in.dTasaEmision, out.TasaCalculo, in.sUnidadMonetaria, in.sTipoNominales, in.dFechaEmision,
            in.dFechaVencimiento, in.dFechaCompra, in.dFechaOperacion, in.dFechaPago, in.sMoneda_Conversion,
            in.fCupones_Cortados, out.Nominales, from, to, in.Tabla_Desarr_Cargada, out.RegDes,
            out.Array_Mem_Desarr, a.um, a.mc, a.umReadjusted, a.previousClose, a.currentClose, a.period,
            Modulo_Err, String_Err, Result);
    } else {
        Rutinas_Informes::Intereses_Acumulados(
            in.Tipo_Instrumento, in.sEmisor, in.sInstrumento, in.sSerie, in.Nemotecnico, in.dTasaEmision,
            out.TasaCalculo, in.sUnidadMonetaria, in.sTipoNominales, in.dFechaEmision, in.dFechaVencimiento,
            in.dFechaCompra, in.dFechaOperacion, in.dFechaPago, in.sMoneda_Conversion, in.fCupones_Cortados,
            out.Nominales, from, to, in.Descriptor_Cargado, in.Tabla_Desarr_Cargada, out.RegDes,
            out.Array_Mem_Desarr, a.um, a.mc, a.umReadjusted, a.previousClose, a.currentClose, a.period,
            Modulo_Err, String_Err, Result);
    }
    return Result;
}

bool MarketCall::accruedAt(TDateTime date, bool withCoupon, bool datedAllowed, Accrued& a) {
    TDateTime last = 0;
    return lastMaturity(date, withCoupon, last) && accrued(last, date, datedAllowed, a);
}

bool MarketCall::balances(TDateTime date, double nominal, bool withCoupon, double& S, double& S_SR) {
    Rutinas_Informes::Saldo_Insoluto(in.Tipo_Instrumento, out.RegDes, in.dFechaEmision, date, in.dFechaCompra,
                                     nominal, out.Array_Mem_Desarr, withCoupon, S_SR, S, Modulo_Err, String_Err,
                                     Result);
    return Result;
}

bool MarketCall::balanceWithoutCapitalisation(TDateTime date, bool withCoupon, double& balance) {
    double readjusted = 0;
    Rutinas_Informes::Saldo_Insoluto_Sin_Capitalizacion(QString(), out.RegDes, in.dFechaEmision, date,
                                                        out.Nominales, out.Array_Mem_Desarr, withCoupon, balance,
                                                        readjusted, Modulo_Err, String_Err, Result);
    return Result;
}

bool MarketCall::convertToMC(double amount, double& converted) {
    DM_Leer_Valor_Cambio().conversion_unidad_mon(in.sUnidadMonetaria, in.sMoneda_Conversion, QStringLiteral("BC"),
                                                 d(), amount, converted, Modulo_Err, String_Err, Result);
    return Result;
}

bool MarketCall::convertAndRound() {
    double mc = 0;
    if (!convertToMC(out.ValorInvertidoUM, mc)) {
        return failPrefixed();
    }
    auto& comun = DM_Comun();
    out.ValorInvertidoUM = comun.redondeo_moneda(in.sUnidadMonetaria, out.ValorInvertidoUM, d());
    out.ValorInvertidoMC = comun.redondeo_moneda(in.sMoneda_Conversion, mc, d());
    return true;
}

bool MarketCall::checkBase(const QString& lead) {
    if (method.fBase_Precio > 0) {
        return true;
    }
    return fail(kTitleInstrumentos, type() + QStringLiteral(": Error en definición de Base para Valuacìón de :") +
                                        lead + QStringLiteral("Emisor      : ") + in.sEmisor + lead +
                                        QStringLiteral("Instrumento : ") + in.sInstrumento + lead +
                                        QStringLiteral("Serie       : ") + in.sSerie);
}

bool MarketCall::readPrice(double& P, QString& kind, const QString& message) {
    if (in.Proceso_Valuacion == QLatin1String("OMD_P_CLEA")) {
        P = out.Precio_Limpio;
        return true;
    }
    if (in.Proceso_Valuacion == QLatin1String("OMD_P_DIRT")) {
        P = out.Precio_Sucio;
        return true;
    }
    auto& inv = DM_ComunInversiones();
    if (inv.lee_precio_mercado(in.Nemotecnico, d(), false, method.sOrigen, P, kind)) {
        return true;
    }
    bool found = false;
    inv.lee_proy_precio(in.Tipo_Proceso, in.Nemotecnico, QStringLiteral("YQ_FIN_PREC_MERCAD"), d(), method.sOrigen,
                        P, kind, found);
    return found || fail(kTitleInstrumentos, message);
}

bool MarketCall::refreshTable() {
    TReg_descriptor& regDes = out.RegDes;
    {
        // The entry's reload test (floating rates in the flows, exchange variation) on these records.
        QString title;
        QString message;
        bool ok = true;
        valuation_entry::EntryCall probe(in, out, title, message, ok);
        valuation_entry::reloadCheck(probe);
    }
    if (in.Tabla_Desarr_Cargada == kSI) {
        return true;
    }
    Valoriza_General::Carga_RegDes(in.Tipo_Instrumento, in.Nemotecnico, in.sEmisor, in.sInstrumento, in.sSerie,
                                   in.sMoneda_Conversion, in.dTasaEmision, regDes, Modulo_Err, String_Err, Result);
    if (!Result) {
        return failPrefixed();
    }
    in.Descriptor_Cargado = kSI;
    const TRegFormulaPAR noFormula;
    const QString tasaValorPar = regDes.TASA_VALOR_PAR;
    QString sMetodo_Sin_Tasa_Referencia;
    if (valuation_entry::datedVersions()) {
        Valoriza_General::Carga_TabDesarr_Vig(
            in.Tipo_Instrumento, in.sEmisor, in.sInstrumento, in.sSerie, in.dFecha_Vig, in.Nemotecnico,
            in.sTipoNominales, out.Nominales, in.dTasaEmision, in.dFechaEmision, in.dFechaVencimiento, d(),
            tasaValorPar, in.Con_Cupon, out.Array_Mem_Desarr, regDes, fechas, sMetodo_Sin_Tasa_Referencia,
            noFormula, Modulo_Err, String_Err, Result);
    } else {
        Valoriza_General::Carga_TabDesarr(in.Tipo_Instrumento, in.sEmisor, in.sInstrumento, in.sSerie,
                                          in.Nemotecnico, in.sTipoNominales, out.Nominales, in.dTasaEmision,
                                          in.dFechaEmision, in.dFechaVencimiento, d(), tasaValorPar, in.Con_Cupon,
                                          out.Array_Mem_Desarr, regDes, fechas, sMetodo_Sin_Tasa_Referencia,
                                          noFormula, Modulo_Err, String_Err, Result);
    }
    if (!Result) {
        return failPrefixed();
    }
    in.Tabla_Desarr_Cargada = kSI;
    return true;
}

bool MarketCall::cleanStep() {
    Valoriza_General::Limpia_Valor_Interes(in, out, Modulo_Err, String_Err, Result);
    if (Result) {
        return true;
    }
    return fail(kTitleInstrumentos, type() + QStringLiteral(": Problemas con Limpiar el Valor de Mercado :") +
                                        QStringLiteral(" Nemotecnico : ") + in.Nemotecnico +
                                        QStringLiteral(" Con Fecha   : ") + date(d()));
}

void MarketCall::setRateKind(const QString& kind) {
    if (!kind.isEmpty()) {
        out.Tipo_Tasa_Precio = kind;
    }
}

}  // namespace market_valuation
