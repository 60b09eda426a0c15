// Duration, modified duration and convexity of a position: from the coupon flows of its table, or,
// for the kinds without coupon flows, from the term alone.

#include "valuation/engine/Duration.h"

#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/engine/RateDefinition.h"
#include "valuation/entry/Valoriza_General.h"

namespace Funciones_Valorizacion {

namespace {

// The year of the positions without coupon flows.
constexpr double kDiasAno = 365.25;

enum class Variant { Current, Dated };

struct Position {
    const QString& sEmisor;
    const QString& sInstrumento;
    const QString& sSerie;
    const QString& sNemotecnico;
    const QString& sTipo_Instrumento;
    TDateTime dFecha_Emision;
    TDateTime dFecha_Vencimiento;
    TDateTime dFecha_Calculo;
    double fNominales;
    double fTasa_Mercado;
    double fTasa_Emision;
    const QString& sMoneda_Instrumento;
};

struct Figures {
    double duration = 0;
    double modified = 0;
    double convexity = 0;
};

bool finite(const Figures& f) {
    return std::isfinite(f.duration) && std::isfinite(f.modified) && std::isfinite(f.convexity);
}

// Kinds "U" and "B": one flow at maturity, the term in years of 365.25 days.
Figures withoutCouponFlows(const Position& p, const TRegistro_Valoriza_In& in, const TArray_Mem_Desarr& table,
                           int dayBase, QString& sString_Err) {
    Figures f;
    const double P = core::DateOf(p.dFecha_Vencimiento) - core::DateOf(p.dFecha_Calculo);
    if (P == 0) {
        // All three, not the duration alone: the caller's figures of another position must not stay.
        return f;
    }
    f.duration = P / kDiasAno;
    const double r = p.fTasa_Mercado;
    if (r <= 0 || in.Tasa_Compra == 0) {
        f.modified = P / kDiasAno;
        return f;
    }
    const double E = core::DateOf(p.dFecha_Vencimiento) - core::DateOf(p.dFecha_Emision);
    double n = 0;
    if (E == 0) {
        sString_Err = QStringLiteral("Dias Entre Emisión y Vencimiento es Cero (Duración Modificada)");
    } else {
        n = dayBase / E;
    }
    if (!(n > 1)) {
        n = 1;
    }
    const double rate = 1 + r / 100;
    const double firstCoupon = table.size() > 1 ? table[1].Valor_Cupon : 0;
    const double A = firstCoupon / std::pow(rate, dayBase / P);
    f.modified = f.duration / (1 + r / 100 / n);
    f.convexity = (1 / (rate * rate)) * (2 * A) / (n * n * A);
    if (A == 0 || !finite(f)) {
        return Figures{};
    }
    return f;
}

// Every other kind: the table's flows from the calculation date on, discounted at the market rate
// over the present-value rate's day count.
Figures fromCouponFlows(const Position& p, const TArray_Mem_Desarr& table, const TReg_descriptor& RegDes,
                        const RateDefinition& rate) {
    auto& inversiones = DM_ComunInversiones();
    const double B = rate.iDiasBase;
    const double factor = 1 + p.fTasa_Mercado / 100;
    const TDateTime calculo = core::DateOf(p.dFecha_Calculo);
    double PV = 0;
    double D = 0;
    double C = 0;
    const int last = coupons::lastSlot(table);
    for (int i = 1; i <= last; ++i) {
        const TRegArrayMemDesarr& c = table[static_cast<std::size_t>(i)];
        if (core::DateOf(c.Fecha_Vcto) >= calculo) {
            const double flow = (c.Interes + c.Amortizacion) * p.fNominales / RegDes.BASE_CONVERSION;
            double dias = 0;
            double anos = 0;
            double fraccion = 0;
            double meses = 0;
            inversiones.calculo_de_dias(p.dFecha_Calculo, c.Fecha_Vcto, rate.sTipoCalculoDias, rate.sPais_Tasa,
                                        dias, anos, fraccion, meses);
            const double t = dias / B;
            const double discounted = flow / std::pow(factor, t);
            PV += discounted;
            D += discounted * t;
            C += discounted * t * (t + 1);
        }
        if (c.Nro_Cupon == 0) {
            break;
        }
    }
    Figures f;
    f.duration = PV == 0 ? 0 : D / PV;
    f.modified = f.duration / factor;
    f.convexity = (PV == 0 ? 0 : C / PV) * std::pow(1 / factor, 2);
    return finite(f) ? f : Figures{};
}

void calculate(Variant variant, const Position& p, const TRegistro_Valoriza_In& in, const TReg_descriptor& givenDes,
               const TArray_Mem_Desarr& givenTable, double& fDuration, double& fDuracion_Modificada,
               double& fConvexidad, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    Result = true;
    sModulo_Err = QStringLiteral("Calculo Duration ");

    bool fixed = false;
    double fixedDuration = 0;
    DM_FuncionesMemory().Duration_Fijo_Mem(p.sInstrumento, p.dFecha_Calculo, fixedDuration, fixed);
    if (fixed) {
        fDuration = fixedDuration;
        return;
    }

    TReg_descriptor loadedDes;
    const TReg_descriptor* RegDes = &givenDes;
    if (in.Descriptor_Cargado != QLatin1String("SI")) {
        if (variant == Variant::Current) {
            Valoriza_General::Carga_RegDes(p.sTipo_Instrumento, p.sNemotecnico, p.sEmisor, p.sInstrumento,
                                           p.sSerie, in.sUnidadMonetaria, p.fTasa_Emision, loadedDes,
                                           sModulo_Err, sString_Err, Result);
        } else {
            Valoriza_General::Carga_RegDes_Vig(p.sTipo_Instrumento, p.sNemotecnico, p.sEmisor, p.sInstrumento,
                                               p.sSerie, p.dFecha_Calculo, p.sMoneda_Instrumento,
                                               p.fTasa_Emision, loadedDes, sModulo_Err, sString_Err, Result);
        }
        if (!Result) {
            return;
        }
        RegDes = &loadedDes;
    }

    TRegistro_Fechas fechas;
    fechas.Fecha_Emision = p.dFecha_Emision;
    fechas.Fecha_Vencimiento = p.dFecha_Vencimiento;
    fechas.Fecha_Calculo = p.dFecha_Calculo;
    fechas.Fecha_Compra = p.dFecha_Calculo;

    TArray_Mem_Desarr loadedTable;
    const TArray_Mem_Desarr* table = &givenTable;
    if (in.Tabla_Desarr_Cargada != QLatin1String("SI")) {
        // The loaders write into the descriptor they are given.
        if (RegDes != &loadedDes) {
            loadedDes = *RegDes;
            RegDes = &loadedDes;
        }
        if (variant == Variant::Current) {
            TRegFormulaPAR par;
            TRegFormulaTIR tir;
            bool found = true;
            QString title;
            QString message;
            DM_FuncionesMemory().carga_parametros_formulas_Mem(loadedDes.COD_CALC_PAR_D, loadedDes.COD_CALC_TIR_D,
                                                               par, found, message, title, tir);
            TDateTime vencimiento = p.dFecha_Vencimiento;
            QString metodo;
            Valoriza_General::Carga_TabDesarr(p.sTipo_Instrumento, p.sEmisor, p.sInstrumento, p.sSerie,
                                              p.sNemotecnico, in.sTipoNominales, p.fNominales, p.fTasa_Emision,
                                              p.dFecha_Emision, vencimiento, p.dFecha_Calculo,
                                              loadedDes.TASA_VALOR_PAR, in.Con_Cupon, loadedTable, loadedDes,
                                              fechas, metodo, par, sModulo_Err, sString_Err, Result);
        } else {
            DM_Tabla_Mem_Desarr_TFija().carga_Mem_Desarr(loadedTable, p.sNemotecnico, loadedDes, fechas,
                                                         QString(), false, true, sModulo_Err, sString_Err,
                                                         Result);
        }
        if (!Result) {
            return;
        }
        table = &loadedTable;
    }

    RateDefinition rate;
    if (!readRateDefinition(RegDes->TASA_VALOR_PTE, RateSource::Cache, rate, sModulo_Err, sString_Err, Result)) {
        return;
    }

    Figures f;
    if (p.sTipo_Instrumento == QLatin1String("U") || p.sTipo_Instrumento == QLatin1String("B")) {
        f = withoutCouponFlows(p, in, *table, rate.iDiasBase, sString_Err);
    } else {
        if (RegDes->PERIODO_PAGO == 0) {
            sModulo_Err = QStringLiteral("Cálculo de Duración Modificada/Convexidad :");
            sString_Err = QStringLiteral("Período de Pago en Descriptor es Cero Nemotécnico : ") + p.sNemotecnico;
            Result = false;
            return;
        }
        f = fromCouponFlows(p, *table, *RegDes, rate);
    }
    fDuration = f.duration;
    fDuracion_Modificada = f.modified;
    fConvexidad = f.convexity;
}

}  // namespace

void Calculo_Duration(const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
                      const QString& sNemotecnico, const QString& sTipo_Instrumento, TDateTime dFecha_Emision,
                      TDateTime dFecha_Vencimiento, TDateTime dFecha_Calculo, double fNominales,
                      double fTasa_Mercado, double fTasa_Emision, const QString& sMoneda_Instrumento,
                      TRegistro_Valoriza_In& Reg_Val_In, TRegistro_Valoriza_Out& Reg_Val_Out, double& fDuration,
                      double& fDuracion_Modificada, double& fConvexidad, QString& sModulo_Err,
                      QString& sString_Err, bool& Result) {
    const Position p{sEmisor,         sInstrumento,       sSerie,         sNemotecnico,
                     sTipo_Instrumento, dFecha_Emision,   dFecha_Vencimiento, dFecha_Calculo,
                     fNominales,      fTasa_Mercado,      fTasa_Emision,  sMoneda_Instrumento};
    calculate(Variant::Current, p, Reg_Val_In, Reg_Val_Out.RegDes, Reg_Val_Out.Array_Mem_Desarr, fDuration,
              fDuracion_Modificada, fConvexidad, sModulo_Err, sString_Err, Result);
}

void Calculo_Duration_Vig(const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
                          const QString& sNemotecnico, const QString& sTipo_Instrumento, TDateTime dFecha_Emision,
                          TDateTime dFecha_Vencimiento, TDateTime dFecha_Calculo, double fNominales,
                          double fTasa_Mercado, double fTasa_Emision, const QString& sMoneda_Instrumento,
                          const TRegistro_Valoriza_In& Reg_Val_In, const TArray_Mem_Desarr& Array_Mem_Desarr,
                          const TReg_descriptor& RegDes, double& fDuration, double& fDuracion_Modificada,
                          double& fConvexidad, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    const Position p{sEmisor,         sInstrumento,       sSerie,         sNemotecnico,
                     sTipo_Instrumento, dFecha_Emision,   dFecha_Vencimiento, dFecha_Calculo,
                     fNominales,      fTasa_Mercado,      fTasa_Emision,  sMoneda_Instrumento};
    calculate(Variant::Dated, p, Reg_Val_In, RegDes, Array_Mem_Desarr, fDuration, fDuracion_Modificada,
              fConvexidad, sModulo_Err, sString_Err, Result);
}

}  // namespace Funciones_Valorizacion
