// Discounting of a coupon table's remaining flows and the interest of a period split by the
// validity of its rate and by the series' discount limit.

#include "valuation/engine/Discounting.h"

#include <algorithm>

#include "caches/DM_FuncionesMemory.h"
#include "core/Rounding.h"
#include "core/Strings.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Global_Var.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/coupons/CouponTableText.h"
#include "valuation/engine/RateDefinition.h"

namespace Funciones_Valorizacion {

namespace {

const QString kComponentAmortization = QStringLiteral("AMORTIZACION");
const QString kComponentAmortizedCost = QStringLiteral("AMORTIZ_TIRK");

// Fills the amortised-cost entries 1 .. bound with zeros, growing the array when it is short.
void clearAmortizedCost(int bound) {
    auto& entries = DM_Global_Var().Array_Mem_Amortizacion_Actual_Cost;
    const std::size_t needed = static_cast<std::size_t>(std::max(bound, 0)) + 1;
    if (entries.size() < needed) {
        entries.resize(needed);
    }
    for (std::size_t i = 1; i < needed; ++i) {
        entries[i] = TArrayMemAmortizacionActualCost{};
    }
}

void storeAmortizedCost(int coupon, double presentValue) {
    auto& entries = DM_Global_Var().Array_Mem_Amortizacion_Actual_Cost;
    if (entries.size() <= static_cast<std::size_t>(coupon)) {
        entries.resize(static_cast<std::size_t>(coupon) + 1);
    }
    entries[static_cast<std::size_t>(coupon)] = {static_cast<double>(coupon), presentValue};
}

double flowOf(const TRegArrayMemDesarr& coupon, bool amortizationOnly, bool original) {
    if (amortizationOnly) {
        return original ? coupon.Amortizaciones_Segun_Fecha_de_Compra : coupon.Amortizacion;
    }
    return original ? coupon.Valor_Cupon_Original : coupon.Valor_Cupon;
}

// The interest of a period split into sub-periods where the rate's value expires or the discount
// limit applies: what every sub-period shares, and the one routine that accrues each.
struct InterestAccrual {
    TReg_descriptor& RegDes;
    TRegistro_TasFlot& Reg_TasFlot;
    TRegistro_Fechas& Registro_Fechas;
    TArray_Mem_Desarr& Array_Mem_Desarr;
    const QString& sCodigo_Tasa;
    int iDiasBase;
    const QString& sTipoInteres;
    int iBaseMensual;
    double fBase_Porcentual;
    const QString& sTipoCalculoDias;
    const QString& sPais_Tasa;
    const QString& sMetodo_Tasa_Referencia;
    const QString& sNombreTablaReferencia;
    QString& sTasa_Real_Estimado;
    QString& sModulo_Err;
    QString& sString_Err;
    bool& Result;

    // Calcula_Interes without the catch: the whole chain of sub-periods stops at the first failure.
    // Returns Result.
    bool accrue(TDateTime dFecha_Desde, TDateTime dFecha_Hasta, bool bTasa_Flotante, double fValorTasa,
                int iVigenciaValor, bool bDesagio, double& Interes);
};

bool InterestAccrual::accrue(TDateTime dFecha_Desde, TDateTime dFecha_Hasta, bool bTasa_Flotante,
                             double fValorTasa, int iVigenciaValor, bool bDesagio, double& Interes) {
    Result = true;
    Interes = 0;

    TdmComunInversiones& comun = DM_ComunInversiones();
    const TDateTime firstEnd = iVigenciaValor > 0 ? dFecha_Desde + iVigenciaValor : dFecha_Hasta;
    if (firstEnd < dFecha_Hasta) {
        // The rate's value expires inside the period: the rest is accrued at its next value.
        double first = 0;
        if (!accrue(dFecha_Desde, firstEnd, bTasa_Flotante, fValorTasa, iVigenciaValor, bDesagio, first)) {
            return Result;
        }
        double nextRate = fValorTasa;
        if (bTasa_Flotante) {
            Registro_Fechas.Fecha_Inic_Periodo = firstEnd;
            Registro_Fechas.Fecha_Vcto_Periodo = dFecha_Hasta;
            Reg_TasFlot.Real_Estimada = sTasa_Real_Estimado;
            bool bTasas_Cargadas = false;
            comun.Obtiene_Tasa_Flotante(Reg_TasFlot, RegDes, Registro_Fechas, sMetodo_Tasa_Referencia,
                                        sNombreTablaReferencia, iDiasBase, sTipoInteres, Array_Mem_Desarr,
                                        bTasas_Cargadas, nextRate, sModulo_Err, sString_Err, Result);
            if (!Result) {
                return Result;
            }
            sTasa_Real_Estimado = Reg_TasFlot.Real_Estimada;
        }
        double rest = 0;
        if (!accrue(firstEnd, dFecha_Hasta, bTasa_Flotante, nextRate, iVigenciaValor, bDesagio, rest)) {
            return Result;
        }
        Interes = first + rest;
        return Result;
    }

    if (!bDesagio) {
        TDateTime limitStart = core::kNullDate;
        TDateTime limitEnd = core::kNullDate;
        int limitValidity = 0;
        double limitRate = 0;
        bool limited = false;
        comun.analiza_desagio(RegDes.CODIGO_EMISOR, RegDes.CODIGO_INSTRUMENTO, RegDes.SERIE, sCodigo_Tasa,
                              iDiasBase, sTipoInteres, iBaseMensual, sTipoCalculoDias, sPais_Tasa,
                              dFecha_Desde, dFecha_Hasta, fValorTasa, limitStart, limitEnd, limitValidity,
                              limitRate, sModulo_Err, sString_Err, limited, Result);
        if (!Result) {
            return Result;
        }
        if (limited) {
            double before = 0;
            double inside = 0;
            double after = 0;
            if (dFecha_Desde < limitStart &&
                !accrue(dFecha_Desde, limitStart, bTasa_Flotante, fValorTasa, iVigenciaValor, true, before)) {
                return Result;
            }
            if (!accrue(limitStart, limitEnd, false, limitRate, limitValidity, true, inside)) {
                return Result;
            }
            if (dFecha_Hasta > limitEnd &&
                !accrue(limitEnd, dFecha_Hasta, bTasa_Flotante, fValorTasa, iVigenciaValor, true, after)) {
                return Result;
            }
            Interes = before + inside + after;
            return Result;
        }
    }

    double days = 0;
    double wholeYears = 0;
    double yearFraction = 0;
    double wholeMonths = 0;
    comun.calculo_de_dias(dFecha_Desde, dFecha_Hasta, sTipoCalculoDias, sPais_Tasa, days, wholeYears,
                          yearFraction, wholeMonths);
    const double factor = sTipoInteres == QLatin1String("S")
                              ? comun.Interes_Simple(fValorTasa, fBase_Porcentual, days, iDiasBase)
                              : comun.Interes_Compuesto(fValorTasa, fBase_Porcentual, days, iDiasBase);
    Interes = factor - 1;
    return Result;
}

}  // namespace

bool isAmortisationComponents(const QString& sComponentes_Descuento) {
    return sComponentes_Descuento == kComponentAmortization ||
           sComponentes_Descuento == kComponentAmortizedCost;
}

double couponFlow(const TRegArrayMemDesarr& coupon, const QString& sComponentes_Descuento,
                  const QString& sValor_Cupon_Original) {
    return flowOf(coupon, isAmortisationComponents(sComponentes_Descuento),
                  sValor_Cupon_Original == QLatin1String("S"));
}

void Descuento_Flujos_Futuros(TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                              double fTasaCalculo, TDateTime dFecha_Calculo, const QString& sTasaBase,
                              bool bConCupon, bool bAcumula_Factor, bool bSolo_Cupon_Vigente,
                              const QString& sValor_Cupon_Original, const QString& sComponentes_Descuento,
                              double& fValor_Actual, QString& sModulo_Err, QString& sString_Err,
                              bool& Result) {
    Result = true;
    const bool amortizedCost = sComponentes_Descuento == kComponentAmortizedCost;
    const bool amortizationOnly = isAmortisationComponents(sComponentes_Descuento);
    const bool original = sValor_Cupon_Original == QLatin1String("S");
    if (amortizedCost) {
        clearAmortizedCost(coupons::lastSlot(Array_Mem_Desarr));
    }

    TDM_FuncionesMemory& memory = DM_FuncionesMemory();
    TdmComunInversiones& comun = DM_ComunInversiones();
    RateDefinition rateBase;
    double fBase_Porcentual = 0;
    if (!readRateAndPercentBase(sTasaBase, RateSource::Cache, rateBase, fBase_Porcentual, sModulo_Err,
                                sString_Err, Result)) {
        return;
    }
    int iDiasBase = rateBase.iDiasBase;
    const QString& sTipoInteres = rateBase.sTipoInteres;
    const QString& sTipoCalculoDias = rateBase.sTipoCalculoDias;
    const QString& sPais_Tasa = rateBase.sPais_Tasa;
    int firstCoupon = 1;
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(Array_Mem_Desarr, RegDes, dFecha_Calculo, bConCupon,
                                              firstCoupon, sModulo_Err, sString_Err, Result);
    if (!Result) {
        return;
    }

    const int lastCoupon = std::min(static_cast<int>(core::RoundHalfEven(RegDes.NRO_CUPONES)),
                                    static_cast<int>(Array_Mem_Desarr.size()) - 1);

    TRegParamRangoCupon range;
    bool hasRange = false;
    memory.Parametros_Rango_Cpones_Mem(RegDes.COD_CALC_TIR_D, dFecha_Calculo, range, hasRange);
    TDateTime rangeStart = core::kNullDate;
    TDateTime rangeEnd = core::kNullDate;
    if (hasRange) {
        TRegistro_Fechas fechas;
        fechas.Fecha_Calculo = dFecha_Calculo;
        if (lastCoupon >= 0) {
            fechas.Fecha_Vencimiento = Array_Mem_Desarr[static_cast<std::size_t>(lastCoupon)].Fecha_Vcto;
        }
        comun.Tratamiento_Fecha(range.Fecha_Desde, fechas, rangeStart, sModulo_Err, sString_Err, Result);
        if (!Result) {
            return;
        }
        comun.Tratamiento_Fecha(range.Fecha_Hasta, fechas, rangeEnd, sModulo_Err, sString_Err, Result);
        if (!Result) {
            return;
        }
    }

    bool variableBase = false;
    memory.Existe_Tasa_base_Mem(core::Trim(sTasaBase), variableBase);

    fValor_Actual = 0;
    double factor = 1;
    TDateTime previousDate = dFecha_Calculo;
    for (int i = firstCoupon; i <= lastCoupon; ++i) {
        TRegArrayMemDesarr& coupon = Array_Mem_Desarr[static_cast<std::size_t>(i)];
        if (hasRange && (coupon.Fecha_Vcto < rangeStart || coupon.Fecha_Vcto > rangeEnd)) {
            continue;
        }
        const double flow = flowOf(coupon, amortizationOnly, original);

        double days = 0;
        double wholeYears = 0;
        double yearFraction = 0;
        double wholeMonths = 0;
        comun.calculo_de_dias(previousDate, coupon.Fecha_Vcto, sTipoCalculoDias, sPais_Tasa, days,
                              wholeYears, yearFraction, wholeMonths);
        if (bAcumula_Factor) {
            previousDate = coupon.Fecha_Vcto;
        }

        double rate =
            coupon.Tasa_de_Descuento == 0 ? fTasaCalculo : fTasaCalculo + coupon.Tasa_de_Descuento;
        if (variableBase) {
            TRegistro_Fechas fechas;
            fechas.Fecha_Calculo = coupon.Fecha_Vcto_Anterior;
            double periods = 1;
            DM_ComunInversiones().Obtener_Tasa_base_Variable(core::Trim(sTasaBase), fechas, RegDes,
                                                             Array_Mem_Desarr, sPais_Tasa, iDiasBase,
                                                             periods, sModulo_Err, sString_Err, Result);
            if (!Result) {
                return;
            }
            rate = rate / periods;
        }
        if (rate < -99) {
            sModulo_Err = QStringLiteral("Calculo Descuento de Flujos");
            sString_Err = QStringLiteral("No se puede realizar calculo con una tasa de ") +
                          coupons::FloatText(rate);
            Result = false;
            return;
        }

        const double couponFactor = sTipoInteres == QLatin1String("C")
                                        ? comun.Interes_Compuesto(rate, fBase_Porcentual, days, iDiasBase)
                                        : comun.Interes_Simple(rate, fBase_Porcentual, days, iDiasBase);
        factor = bAcumula_Factor ? factor * couponFactor : couponFactor;

        const double discounted = flow / factor;
        coupon.Factor_Descuento = discounted;
        fValor_Actual += discounted;
        if (amortizedCost) {
            storeAmortizedCost(i, discounted);
        }
        if (bSolo_Cupon_Vigente) {
            break;
        }
    }
}

void Calcula_Interes(TDateTime dFecha_Desde, TDateTime dFecha_Hasta, TReg_descriptor& RegDes,
                     TRegistro_TasFlot& Reg_TasFlot, TRegistro_Fechas& Registro_Fechas,
                     TArray_Mem_Desarr& Array_Mem_Desarr, bool bTasa_Flotante, const QString& sCodigo_Tasa,
                     double fValorTasa, int iDiasBase, const QString& sTipoInteres, int iBaseMensual,
                     double fBase_Porcentual, const QString& sTipoCalculoDias, const QString& sPais_Tasa,
                     int iVigenciaValor, bool bDesagio, const QString& sMetodo_Tasa_Referencia,
                     const QString& sNombreTablaReferencia, QString& sTasa_Real_Estimado, double& Interes,
                     QString& sModulo_Err, QString& sString_Err, bool& Result) {
    try {
        InterestAccrual accrual{RegDes,
                                Reg_TasFlot,
                                Registro_Fechas,
                                Array_Mem_Desarr,
                                sCodigo_Tasa,
                                iDiasBase,
                                sTipoInteres,
                                iBaseMensual,
                                fBase_Porcentual,
                                sTipoCalculoDias,
                                sPais_Tasa,
                                sMetodo_Tasa_Referencia,
                                sNombreTablaReferencia,
                                sTasa_Real_Estimado,
                                sModulo_Err,
                                sString_Err,
                                Result};
        accrual.accrue(dFecha_Desde, dFecha_Hasta, bTasa_Flotante, fValorTasa, iVigenciaValor, bDesagio,
                       Interes);
    } catch (const RateConversionError&) {
        // Only the discount limit's conversion between rate forms can have no answer here.
        sModulo_Err = QStringLiteral("Límite de Descuento");
        sString_Err = QStringLiteral("No se puede convertir el límite de descuento a la forma de la tasa: ") +
                      sCodigo_Tasa;
        Result = false;
    }
}

}  // namespace Funciones_Valorizacion
