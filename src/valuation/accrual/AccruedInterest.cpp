// Accrued interest between two dates and clean values of a fixed-income position.

#include "valuation/accrual/AccruedInterest.h"

#include <algorithm>
#include <optional>

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "records/ValuationRecords.h"
#include "session/DM_Global_Var.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/coupons/CouponTable.h"
#include "valuation/coupons/CouponTableExchangeVariation.h"
#include "valuation/engine/OutstandingBalance.h"
#include "valuation/entry/Valoriza_General.h"

namespace Rutinas_Informes {

namespace {

const QString kTitle = QStringLiteral("Interes_acumulados");

// The position both accrued-interest readings value; dFecha_Vig set only for the dated variant,
// which leaves the descriptor flag and the cut coupons out of the valuations.
struct Position {
    QString sTipo_Instrumento, sEmisor, sInstrumento, sSerie, sNemotecnico;
    std::optional<TDateTime> dFecha_Vig;
    double fTasaEmision = 0, fTasaCalculo = 0;
    QString sUnidadMonetaria, sTipoNominales;
    TDateTime dFecha_Emision = 0, dFecha_Vencimiento = 0, dFecha_Compra = 0, dFecha_Operacion = 0,
              dFecha_Pago = 0;
    QString sMoneda_Conversion;
    double fCupones_Cortados = 0, fNominales = 0;
    QString sDescriptor_Cargado, sTabla_Desarr_Cargada;
};

struct Accrued {
    double um = 0, mc = 0, umReadjusted = 0, previousClose = 0, currentClose = 0, period = 0;
};

struct Failure {
    QString& title;
    QString& message;
};

// One par valuation of the position; the table-loaded flag it returns goes on to the next one.
bool parValue(const Position& p, QString& tableLoaded, TReg_descriptor& RegDes, TArray_Mem_Desarr& table,
              TDateTime date, bool withCoupon, TDateTime paymentDate, const QString& accrualFormula,
              bool exception, double& value, Failure f) {
    TRegistro_Valoriza_In in;
    in.Valoriza_Par_Pte = QStringLiteral("PAR");
    in.Tipo_Instrumento = p.sTipo_Instrumento;
    in.sEmisor = p.sEmisor;
    in.sInstrumento = p.sInstrumento;
    in.sSerie = p.sSerie;
    in.Nemotecnico = p.sNemotecnico;
    in.Nemotecnico_Original = p.sNemotecnico;
    in.dTasaEmision = p.fTasaEmision;
    in.sUnidadMonetaria = p.sUnidadMonetaria;
    in.sTipoNominales = p.sTipoNominales;
    in.dFechaEmision = p.dFecha_Emision;
    in.dFechaVencimiento = p.dFecha_Vencimiento;
    in.dFechaCompra = p.dFecha_Compra;
    in.dFechaOperacion = p.dFecha_Operacion;
    in.dFechaPago = paymentDate;
    in.dFechaCalculo = date;
    in.dFechaCalculoOriginal = date;
    in.Con_Cupon = withCoupon;
    in.sMoneda_Conversion = p.sMoneda_Conversion;
    in.sValor_Cupon_Original = exception ? QStringLiteral("S") : QStringLiteral("N");
    in.Considera_Devengamiento_Formula = accrualFormula;
    in.Tabla_Desarr_Cargada = tableLoaded;
    if (p.dFecha_Vig) {
        in.dFecha_Vig = *p.dFecha_Vig;
    } else {
        in.fCupones_Cortados = p.fCupones_Cortados;
        in.Descriptor_Cargado = p.sDescriptor_Cargado;
    }

    TRegistro_Valoriza_Out out;
    out.Nominales = p.fNominales;
    out.TasaCalculo = p.fTasaCalculo;
    out.Array_Mem_Desarr = table;
    out.RegDes = RegDes;
    bool ok = true;
    Valoriza_General::Valoriza_Registro(in, out, f.title, f.message, ok);
    if (!ok) {
        return false;
    }
    tableLoaded = in.Tabla_Desarr_Cargada;
    value = out.Valor_Par_UM_Sin_Reajuste;
    RegDes = std::move(out.RegDes);
    table = std::move(out.Array_Mem_Desarr);
    return true;
}

void recreateFloatingRateTables() {
    if (DM_Global_Var().sValorizacion_Proceso != QLatin1String("SI")) {
        DM_FuncionesMemory().Crea_Tablas_Temporales_Tasa_Flotante();
    }
}

bool accruedInterest(const Position& p, TDateTime from, TDateTime to, TReg_descriptor& RegDes,
                     TArray_Mem_Desarr& table, Accrued& a, Failure f) {
    QString instrumentType;
    if (!DM_FuncionesMemory().Leer_Tipo_Instrumento_Mem(p.sInstrumento, instrumentType)) {
        f.title = kTitle;
        f.message =
            QStringLiteral("Error en definición de instrumento (") + p.sInstrumento + QStringLiteral(")");
        return false;
    }
    if (instrumentType == QLatin1String("RV") || from == to) {
        return true;
    }

    // The table must be the position's before its coupons are read: the first valuation loads it
    // when the caller has not.
    QString tableLoaded = p.sTabla_Desarr_Cargada;
    double atFrom = 0;
    const bool fromBeforeOperation = p.dFecha_Operacion > from || p.dFecha_Pago > from;
    const auto valueAtFrom = [&](bool exception) {
        const bool ok =
            parValue(p, tableLoaded, RegDes, table, from, false, fromBeforeOperation ? from : p.dFecha_Pago,
                     fromBeforeOperation ? QStringLiteral("NO") : QStringLiteral("SI"), exception, atFrom, f);
        recreateFloatingRateTables();
        return ok;
    };
    const bool loadedFirst = tableLoaded != QLatin1String("SI");
    if (loadedFirst && !valueAtFrom(false)) {
        return false;
    }

    bool ok = true;
    int current = 1;
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(table, RegDes, to, true, current, f.title, f.message, ok);
    if (!ok) {
        return false;
    }
    int lastCoupon = 0;
    TDateTime lastMaturity = 0;
    ultimo_vencimiento_new(p.dFecha_Emision, to, table, RegDes, true, lastCoupon, lastMaturity, f.title,
                           f.message, ok);
    if (!ok) {
        return false;
    }
    // A detached coupon was never the holder's to collect: accrual runs from the maturity before it.
    while (lastCoupon >= 1 && table[static_cast<std::size_t>(lastCoupon)].Cupon_Cortado) {
        --lastCoupon;
    }
    lastMaturity =
        lastCoupon >= 1 ? table[static_cast<std::size_t>(lastCoupon)].Fecha_Vcto : p.dFecha_Emision;
    if (lastMaturity > from) {
        f.title = kTitle;
        f.message = QStringLiteral("Existe vencimiento en el periodo: ") + core::DateToStr(from) +
                    QStringLiteral(" - ") + core::DateToStr(lastMaturity);
        return false;
    }

    TRegistro_Fechas fechas;
    double percentage = 0;
    QString index, startTreatment, endTreatment, paysCapital, notInInterest, onlyAtMaturities, noNegatives;
    bool exception = false;
    DM_Excepcion_Calculos::Verifica_Excepcion_Variacion_Cambiaria(
        p.sEmisor, p.sInstrumento, p.sSerie, current, to, percentage, index, startTreatment, endTreatment,
        fechas.Fecha_Desde, fechas.Fecha_Hasta, paysCapital, notInInterest, onlyAtMaturities, noNegatives,
        exception);
    // With an exception the coupons are valued at their original amounts, so the first valuation
    // is made again under that reading.
    if ((!loadedFirst || exception) && !valueAtFrom(exception)) {
        return false;
    }

    double atTo = 0;
    if (!parValue(p, tableLoaded, RegDes, table, to, true, p.dFecha_Operacion > to ? to : p.dFecha_Pago,
                  QStringLiteral("SI"), exception, atTo, f)) {
        return false;
    }
    // The residual capital: the par value just after the last maturity, on a table of its own.
    double residual = 0;
    {
        TReg_descriptor regDes = RegDes;
        TArray_Mem_Desarr residualTable = table;
        const bool residualOk = parValue(p, tableLoaded, regDes, residualTable, lastMaturity, false,
                                         p.dFecha_Operacion > lastMaturity ? lastMaturity : p.dFecha_Pago,
                                         QString(), exception, residual, f);
        recreateFloatingRateTables();
        if (!residualOk) {
            return false;
        }
    }

    a.um = atTo - atFrom;
    a.umReadjusted = a.um;
    a.mc = a.um;
    const double currentAccrued = atTo - residual;
    const double previousAccrued = atFrom - residual;

    if (exception) {
        fechas.Fecha_Emision = p.dFecha_Emision;
        fechas.Fecha_Compra = p.dFecha_Compra;
        fechas.Fecha_Vencimiento = p.dFecha_Vencimiento;
        coupons::setPeriod(table, current, fechas);
        double factor = 1;
        double readjusted = 0;
        fechas.Fecha_Calculo = to;
        Reajuste_No_Indexado(p.sEmisor, p.sInstrumento, p.sSerie, to, fechas, current, currentAccrued, factor,
                             a.currentClose, readjusted, f.title, f.message, ok);
        if (!ok) {
            return false;
        }
        fechas.Fecha_Calculo = from;
        Reajuste_No_Indexado(p.sEmisor, p.sInstrumento, p.sSerie, from, fechas, current, previousAccrued,
                             factor, a.previousClose, readjusted, f.title, f.message, ok);
        if (!ok) {
            return false;
        }
        a.period = a.currentClose - a.previousClose;
        a.umReadjusted = a.um + a.period;
        a.mc = a.umReadjusted;
    } else {
        // Each close's accrued interest readjusted from the last maturity to that close.
        double inCurrency = 0;
        Reajuste_Indexado(p.sUnidadMonetaria, p.sMoneda_Conversion, QStringLiteral("BC"), lastMaturity, to,
                          currentAccrued, inCurrency, a.currentClose, f.title, f.message, ok);
        if (!ok) {
            return false;
        }
        Reajuste_Indexado(p.sUnidadMonetaria, p.sMoneda_Conversion, QStringLiteral("BC"), lastMaturity, from,
                          previousAccrued, inCurrency, a.previousClose, f.title, f.message, ok);
        if (!ok) {
            return false;
        }
    }

    QString currencyType, description, parity;
    DM_FuncionesMemory().Datos_Moneda_Mem(p.sUnidadMonetaria, currencyType, description, parity);
    if (p.sUnidadMonetaria != p.sMoneda_Conversion) {
        DM_Leer_Valor_Cambio().conversion_unidad_mon(
            p.sUnidadMonetaria, p.sMoneda_Conversion, QStringLiteral("BC"), to,
            currencyType == QLatin1String("I") ? a.um : a.umReadjusted, a.mc, f.title, f.message, ok);
    }
    return ok;
}

void accruedInterestEntry(const Position& p, TDateTime from, TDateTime to, TReg_descriptor& RegDes,
                          TArray_Mem_Desarr& table, double& fInteres_Acum_UM, double& fInteres_Acum_MC,
                          double& fInteres_Acum_UM_REAJUSTADO, double& fRea_Acum_Anterior,
                          double& fRea_Acum_Actual, double& fReajuste_Periodo, QString& sModulo_Err,
                          QString& sString_Err, bool& Result) {
    Accrued a;
    Result = accruedInterest(p, from, to, RegDes, table, a, Failure{sModulo_Err, sString_Err});
    if (!Result) {
        a = Accrued{};
    }
    fInteres_Acum_UM = a.um;
    fInteres_Acum_MC = a.mc;
    fInteres_Acum_UM_REAJUSTADO = a.umReadjusted;
    fRea_Acum_Anterior = a.previousClose;
    fRea_Acum_Actual = a.currentClose;
    fReajuste_Periodo = a.period;
}

struct CleanInput {
    QString sEmpresa_Usuario, sTransaccion;
    QString sReajuste_Sobre;
    double fSaldo_Insoluto = 0;
    double fValor_Dirty_UM = 0;
};

void cleanValue(const CleanInput& c, Position p, const TReg_descriptor& RegDes, TArray_Mem_Desarr& table,
                TDateTime from, TDateTime to, double& fValor_Clean_UM, double& fValor_Clean_UM_Rea,
                QString& sModulo_Err, QString& sString_Err, bool& Result) {
    Result = true;
    if (DM_ComunInversiones().Tipo_Valores(c.sEmpresa_Usuario, c.sTransaccion, p.dFecha_Operacion) ==
        QLatin1String("CLEAN")) {
        fValor_Clean_UM = c.fValor_Dirty_UM;
        fValor_Clean_UM_Rea = c.fValor_Dirty_UM;
        return;
    }
    p.sDescriptor_Cargado = QStringLiteral("NO");
    TReg_descriptor regDes = RegDes;
    Accrued a;
    Failure f{sModulo_Err, sString_Err};
    Result = accruedInterest(p, from, to, regDes, table, a, f);
    if (!Result) {
        return;
    }
    // With equal dates nothing was valued: a table the caller has not loaded has no coupons to read.
    double factor = 1;
    double readjustment = 0;
    if (from != to || p.sTabla_Desarr_Cargada == QLatin1String("SI")) {
        int current = 1;
        DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(table, regDes, to, true, current, sModulo_Err, sString_Err,
                                                  Result);
        if (!Result) {
            return;
        }
        TRegistro_Fechas fechas;
        fechas.Fecha_Calculo = p.dFecha_Operacion;
        fechas.Fecha_Emision = p.dFecha_Emision;
        fechas.Fecha_Compra = p.dFecha_Compra;
        coupons::setPeriod(table, current, fechas);
        double readjusted = 0;
        Reajuste_No_Indexado(p.sEmisor, p.sInstrumento, p.sSerie, to, fechas, current, a.um, factor,
                             readjustment, readjusted, sModulo_Err, sString_Err, Result);
        if (!Result) {
            return;
        }
    }
    double clean = c.fValor_Dirty_UM - readjustment - a.um;
    fValor_Clean_UM_Rea = clean;
    if (c.sReajuste_Sobre == QLatin1String("Reajustes_Sobre_Capital_Residual")) {
        clean -= c.fSaldo_Insoluto - c.fSaldo_Insoluto / factor;
    } else if (!p.dFecha_Vig || from != to) {
        clean /= factor;
    }
    fValor_Clean_UM = clean;
}

}  // namespace

void ultimo_vencimiento_new(TDateTime dFecha_Emision, TDateTime dFecha,
                            const TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                            bool bConCupon, int& iNro_Cupon, TDateTime& dFecUltVcto, QString& sModulo_Err,
                            QString& sString_Err, bool& Result) {
    int current = 1;
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(Array_Mem_Desarr, RegDes, dFecha, bConCupon, current,
                                              sModulo_Err, sString_Err, Result);
    if (!Result) {
        return;
    }
    iNro_Cupon = 0;
    dFecUltVcto = dFecha_Emision;
    for (int k = std::min(current - 1, coupons::lastSlot(Array_Mem_Desarr)); k >= 1; --k) {
        const TDateTime maturity = Array_Mem_Desarr[static_cast<std::size_t>(k)].Fecha_Vcto;
        if (maturity <= dFecha) {
            iNro_Cupon = k;
            dFecUltVcto = maturity;
            return;
        }
    }
}

void Intereses_Acumulados(const QString& sTipo_Instrumento, const QString& sEmisor,
                          const QString& sInstrumento, const QString& sSerie, const QString& sNemotecnico,
                          double fTasaEmision, double fTasaCalculo, const QString& sUnidadMonetaria,
                          const QString& sTipoNominales, TDateTime dFecha_Emision,
                          TDateTime dFecha_Vencimiento, TDateTime dFecha_Compra, TDateTime dFecha_Operacion,
                          TDateTime dFecha_Pago, const QString& sMoneda_Conversion, double fCupones_Cortados,
                          double fNominales, TDateTime dFecha_Desde, TDateTime dFecha_Hasta,
                          const QString& sDescriptor_Cargado, const QString& sTabla_Desarr_Cargada,
                          TReg_descriptor& RegDes, TArray_Mem_Desarr& Array_Mem_Desarr,
                          double& fInteres_Acum_UM, double& fInteres_Acum_MC,
                          double& fInteres_Acum_UM_REAJUSTADO, double& fRea_Acum_Anterior,
                          double& fRea_Acum_Actual, double& fReajuste_Periodo, QString& sModulo_Err,
                          QString& sString_Err, bool& Result) {
    const Position p{sTipo_Instrumento, sEmisor,          sInstrumento,        sSerie,
                     sNemotecnico,      std::nullopt,     fTasaEmision,        fTasaCalculo,
                     sUnidadMonetaria,  sTipoNominales,   dFecha_Emision,      dFecha_Vencimiento,
                     dFecha_Compra,     dFecha_Operacion, dFecha_Pago,         sMoneda_Conversion,
                     fCupones_Cortados, fNominales,       sDescriptor_Cargado, sTabla_Desarr_Cargada};
    accruedInterestEntry(p, dFecha_Desde, dFecha_Hasta, RegDes, Array_Mem_Desarr, fInteres_Acum_UM,
                         fInteres_Acum_MC, fInteres_Acum_UM_REAJUSTADO, fRea_Acum_Anterior, fRea_Acum_Actual,
                         fReajuste_Periodo, sModulo_Err, sString_Err, Result);
}

void Intereses_Acumulados_Vig(const QString& sTipo_Instrumento, const QString& sEmisor,
                              const QString& sInstrumento, const QString& sSerie, TDateTime dFecha_Vig,
                              const QString& sNemotecnico, double fTasaEmision, double fTasaCalculo,
                              const QString& sUnidadMonetaria, const QString& sTipoNominales,
                              TDateTime dFecha_Emision, TDateTime dFecha_Vencimiento, TDateTime dFecha_Compra,
                              TDateTime dFecha_Operacion, TDateTime dFecha_Pago,
                              const QString& sMoneda_Conversion, double fCupones_Cortados, double fNominales,
                              TDateTime dFecha_Desde, TDateTime dFecha_Hasta,
                              const QString& sTabla_Desarr_Cargada, TReg_descriptor& RegDes,
                              TArray_Mem_Desarr& Array_Mem_Desarr, double& fInteres_Acum_UM,
                              double& fInteres_Acum_MC, double& fInteres_Acum_UM_REAJUSTADO,
                              double& fRea_Acum_Anterior, double& fRea_Acum_Actual, double& fReajuste_Periodo,
                              QString& sModulo_Err, QString& sString_Err, bool& Result) {
    const Position p{sTipo_Instrumento, sEmisor,          sInstrumento,   sSerie,
                     sNemotecnico,      dFecha_Vig,       fTasaEmision,   fTasaCalculo,
                     sUnidadMonetaria,  sTipoNominales,   dFecha_Emision, dFecha_Vencimiento,
                     dFecha_Compra,     dFecha_Operacion, dFecha_Pago,    sMoneda_Conversion,
                     fCupones_Cortados, fNominales,       QString(),      sTabla_Desarr_Cargada};
    accruedInterestEntry(p, dFecha_Desde, dFecha_Hasta, RegDes, Array_Mem_Desarr, fInteres_Acum_UM,
                         fInteres_Acum_MC, fInteres_Acum_UM_REAJUSTADO, fRea_Acum_Anterior, fRea_Acum_Actual,
                         fReajuste_Periodo, sModulo_Err, sString_Err, Result);
}

namespace {

// Both clean-value readings; dFecha_Vig only for the dated one.
void cleanValues(const QString& sEmpresa_Usuario, const QString& sTransaccion, TDateTime dFecha_Operacion,
                 const QString& sTipoInstrumento, const QString& sEmisor, const QString& sInstrumento,
                 const QString& sSerie, std::optional<TDateTime> dFecha_Vig, const QString& sNemotecnico,
                 double fTasa_Emision, double fTasa_Calculo, const QString& sMoneda_Instrumento,
                 const QString& sTipo_Nominales, TDateTime dFecha_Emision, TDateTime dFecha_Vencimiento,
                 TDateTime dFecha_Compra, TDateTime dFecha_Pago, const QString& sMoneda_Informe,
                 double fCupones_Cortados, const QString& sReajuste_Sobre, double fSaldo_Insoluto,
                 double fNominales_Vigentes, const QString& sTabla_Desarr_Cargada,
                 const TReg_descriptor& RegDes, TArray_Mem_Desarr& Array_Mem_Desarr, TDateTime dFecha_Desde,
                 TDateTime dFecha_Hasta, double fValor_Dirty_UM, double& fValor_Clean_UM,
                 double& fValor_Clean_UM_Rea, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    const Position p{sTipoInstrumento,    sEmisor,
                     sInstrumento,        sSerie,
                     sNemotecnico,        dFecha_Vig,
                     fTasa_Emision,       fTasa_Calculo,
                     sMoneda_Instrumento, sTipo_Nominales,
                     dFecha_Emision,      dFecha_Vencimiento,
                     dFecha_Compra,       dFecha_Operacion,
                     dFecha_Pago,         sMoneda_Informe,
                     fCupones_Cortados,   fNominales_Vigentes,
                     QString(),           sTabla_Desarr_Cargada};
    cleanValue({sEmpresa_Usuario, sTransaccion, sReajuste_Sobre, fSaldo_Insoluto, fValor_Dirty_UM}, p, RegDes,
               Array_Mem_Desarr, dFecha_Desde, dFecha_Hasta, fValor_Clean_UM, fValor_Clean_UM_Rea,
               sModulo_Err, sString_Err, Result);
}

}  // namespace

void Limpia_Valores(const QString& sEmpresa_Usuario, const QString&, const QString& sTransaccion,
                    TDateTime dFecha_Operacion, const QString& sTipoInstrumento, const QString& sEmisor,
                    const QString& sInstrumento, const QString& sSerie, const QString& sNemotecnico,
                    double fTasa_Emision, double fTasa_Calculo, const QString& sMoneda_Instrumento,
                    const QString& sTipo_Nominales, TDateTime dFecha_Emision, TDateTime dFecha_Vencimiento,
                    TDateTime dFecha_Compra, TDateTime dFecha_Pago, const QString& sMoneda_Informe,
                    double fCupones_Cortados, const QString& sReajuste_Sobre, double fSaldo_Insoluto,
                    double fNominales_Vigentes, const QString& sTabla_Desarr_Cargada,
                    const TReg_descriptor& RegDes, TArray_Mem_Desarr& Array_Mem_Desarr,
                    TDateTime dFecha_Desde, TDateTime dFecha_Hasta, double fValor_Dirty_UM,
                    double& fValor_Clean_UM, double& fValor_Clean_UM_Rea, QString& sModulo_Err,
                    QString& sString_Err, bool& Result) {
    cleanValues(sEmpresa_Usuario, sTransaccion, dFecha_Operacion, sTipoInstrumento, sEmisor, sInstrumento,
                sSerie, std::nullopt, sNemotecnico, fTasa_Emision, fTasa_Calculo, sMoneda_Instrumento,
                sTipo_Nominales, dFecha_Emision, dFecha_Vencimiento, dFecha_Compra, dFecha_Pago,
                sMoneda_Informe, fCupones_Cortados, sReajuste_Sobre, fSaldo_Insoluto, fNominales_Vigentes,
                sTabla_Desarr_Cargada, RegDes, Array_Mem_Desarr, dFecha_Desde, dFecha_Hasta, fValor_Dirty_UM,
                fValor_Clean_UM, fValor_Clean_UM_Rea, sModulo_Err, sString_Err, Result);
}

void Limpia_Valores_Vig(const QString& sEmpresa_Usuario, const QString&, const QString& sTransaccion,
                        TDateTime dFecha_Operacion, const QString& sTipoInstrumento, const QString& sEmisor,
                        const QString& sInstrumento, const QString& sSerie, TDateTime dFecha_Vig,
                        const QString& sNemotecnico, double fTasa_Emision, double fTasa_Calculo,
                        const QString& sMoneda_Instrumento, const QString& sTipo_Nominales,
                        TDateTime dFecha_Emision, TDateTime dFecha_Vencimiento, TDateTime dFecha_Compra,
                        TDateTime dFecha_Pago, const QString& sMoneda_Informe, double fCupones_Cortados,
                        const QString& sReajuste_Sobre, double fSaldo_Insoluto, double fNominales_Vigentes,
                        const QString& sTabla_Desarr_Cargada, const TReg_descriptor& RegDes,
                        TArray_Mem_Desarr& Array_Mem_Desarr, TDateTime dFecha_Desde, TDateTime dFecha_Hasta,
                        double fValor_Dirty_UM, double& fValor_Clean_UM, double& fValor_Clean_UM_Rea,
                        QString& sModulo_Err, QString& sString_Err, bool& Result) {
    cleanValues(sEmpresa_Usuario, sTransaccion, dFecha_Operacion, sTipoInstrumento, sEmisor, sInstrumento,
                sSerie, dFecha_Vig, sNemotecnico, fTasa_Emision, fTasa_Calculo, sMoneda_Instrumento,
                sTipo_Nominales, dFecha_Emision, dFecha_Vencimiento, dFecha_Compra, dFecha_Pago,
                sMoneda_Informe, fCupones_Cortados, sReajuste_Sobre, fSaldo_Insoluto, fNominales_Vigentes,
                sTabla_Desarr_Cargada, RegDes, Array_Mem_Desarr, dFecha_Desde, dFecha_Hasta, fValor_Dirty_UM,
                fValor_Clean_UM, fValor_Clean_UM_Rea, sModulo_Err, sString_Err, Result);
}

}  // namespace Rutinas_Informes
