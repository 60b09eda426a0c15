// Maturity dates of the coupons of a loaded table, current and as valid at a date.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>

#include "caches/DM_FuncionesMemory.h"
#include "core/Rounding.h"
#include "core/Strings.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "records/ValuationRecords.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "valuation/coupons/CouponMaturities.h"
#include "valuation/coupons/CouponTableText.h"
#include "valuation/engine/RateDefinition.h"

namespace {

const QChar LF = QLatin1Char('\n');

QString seriesLines(const TReg_descriptor& RegDes, const QString& emisorLabel) {
    return coupons::SeriesLines(emisorLabel, RegDes.CODIGO_EMISOR, RegDes.CODIGO_INSTRUMENTO, RegDes.SERIE);
}

QString couponFailure(const QString& firstLine, int coupon, const TReg_descriptor& RegDes) {
    return firstLine + LF + QStringLiteral("para el cupon ") + QString::number(coupon) + LF +
           seriesLines(RegDes, QStringLiteral("Para Emisor      : ")) + QStringLiteral(".");
}

QString unindentedSeriesLines(const QString& firstLine, const TReg_descriptor& RegDes) {
    return firstLine + LF + QStringLiteral("Emisor      : ") + RegDes.CODIGO_EMISOR + LF +
           QStringLiteral("Instrumento : ") + RegDes.CODIGO_INSTRUMENTO + LF +
           QStringLiteral("Serie       : ") + RegDes.SERIE + QStringLiteral(".");
}

bool isCalendarType(const QString& tipo) {
    return tipo == QLatin1String("UD") || tipo == QLatin1String("SD") || tipo == QLatin1String("CD");
}

std::uint16_t wordOf(double value) {
    return static_cast<std::uint16_t>(std::clamp<long long>(core::RoundHalfEven(value), 0, 0xFFFF));
}

// Whether the par base rate has a variable day base at the calculation day. A database error fails
// the run; any other error counts as a fixed base.
bool variableBaseAt(const QString& code, TDateTime day) {
    bool variable = false;
    if (DM_Global_Var().sValorizacion_Proceso == QLatin1String("SI")) {
        DM_FuncionesMemory().Existe_Tasa_base_Mem(code, variable);
        return variable;
    }
    try {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(
            QStringLiteral("SELECT Cod_Tasa_base FROM YQ_FIN_TASA_BASE_VARIABLE"
                           " WHERE Cod_Tasa_Base = :codigo AND Fecha_Desde <= :desde"
                           "   AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :hasta)"));
        q.bind(QStringLiteral(":codigo"), code);
        q.bindDate(QStringLiteral(":desde"), day);
        q.bindDate(QStringLiteral(":hasta"), day);
        q.exec();
        return q.next() && !q.isNull(0);
    } catch (const core::DbError&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

// Loads the ticker's variable dates of every version for the coupons up to the bound (a later
// version's date replaces an earlier one) and checks that none is missing.
bool loadVariableDates(TArray_Mem_Desarr& table, const QString& sNemotecnico, const TReg_descriptor& RegDes,
                       int bound, QString& Modulo_Err, QString& String_Err) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral("SELECT Nro_Cupon, Fecha_Vencimiento FROM YQ_FIN_NEM_FECHAS"
                       " WHERE Codigo_Nemotecnico = :nemotecnico"
                       " ORDER BY Nro_Cupon, CASE WHEN Fecha_Vig IS NULL THEN 0 ELSE 1 END, Fecha_Vig"));
    q.bind(QStringLiteral(":nemotecnico"), sNemotecnico);
    q.exec();
    while (q.next()) {
        const double coupon = core::Int(q.asDouble(0));
        if (coupon > bound) {
            break;
        }
        if (coupon >= 1) {
            table[static_cast<std::size_t>(coupon)].Fecha_Vcto = q.asDate(1);
        }
    }
    Modulo_Err.clear();
    for (int i = 1; i <= bound; ++i) {
        if (table[static_cast<std::size_t>(i)].Fecha_Vcto == 0) {
            Modulo_Err = QStringLiteral("Definición Fechas Vencimiento Variable");
            String_Err = QStringLiteral("Falta definición de fechas de vencimiento variable") + LF +
                         QStringLiteral("para el cupon ") + QString::number(i) + LF +
                         QStringLiteral("     Nemotécnico : ") + sNemotecnico + LF +
                         seriesLines(RegDes, QStringLiteral("     Emisor      : "));
            return false;
        }
    }
    return true;
}

// What the walk over the coupons reads, resolved before it.
struct MaturityInputs {
    EffectivePaymentDayRule rule;
    bool hasRule = false;
    double cutCoupons = 0;
    bool variableBase = false;
    // The definition of the par base rate; its day base and country are used by the walk.
    Funciones_Valorizacion::RateDefinition parRate;
};

// The coupons bought detached: the descriptor's own count, else the ticker's (the current
// definitions ask only when the instrument's transactions do not imply cut coupons).
double cutCouponsOf(bool dated, const TReg_descriptor& RegDes, const QString& sNemotecnico, TDateTime dFecha) {
    if (RegDes.fCupones_Cortados > 0) {
        return RegDes.fCupones_Cortados;
    }
    if (!dated && DM_Comun().transaccion_implica(RegDes.CODIGO_INSTRUMENTO, QStringLiteral("CC"))) {
        return 0;
    }
    const bool fromCache = DM_Global_Var().sValorizacion_Proceso == QLatin1String("SI") &&
                           DM_Variables_Menu().sImplica_NOMEM != QLatin1String("S");
    return fromCache ? DM_FuncionesMemory().Cupones_Cortados_Nemotecnico_Mem(sNemotecnico)
                     : DM_ComunInversiones().Cupones_Cortados_Nemotecnico(sNemotecnico, dFecha);
}

// The ticker's variable maturities into the table, for the maturity types that take them.
bool loadTableDates(bool dated, TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sNemotecnico,
                    TDateTime dFecha_Vig, const TReg_descriptor& RegDes, int bound, QString& Modulo_Err,
                    QString& String_Err) {
    const QString& tipo = RegDes.TIPO_VENCIMIENTO;
    if (!dated && tipo == QLatin1String("VA")) {
        return loadVariableDates(Array_Mem_Desarr, sNemotecnico, RegDes, bound, Modulo_Err, String_Err);
    }
    if (dated && !isCalendarType(tipo)) {
        QString title;
        QString message;
        bool loaded = true;
        DM_ComunInversiones().Carga_Fechas_Variables_Vig(sNemotecnico, dFecha_Vig, Array_Mem_Desarr, title,
                                                         message, loaded);
        if (!loaded) {
            Modulo_Err = title;
            String_Err = message;
            return false;
        }
    }
    return true;
}

// The effective-payment rule, the cut coupons, the checks of the purchase date and payment period,
// the par base rate and the ticker's variable dates; false with the failure in the error fields.
bool prepareMaturities(bool dated, TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sNemotecnico,
                       TDateTime dFecha_Vig, TDateTime dFecha_Compra, const TReg_descriptor& RegDes,
                       const TRegistro_Fechas& fechas, int bound, MaturityInputs& in, QString& Modulo_Err,
                       QString& String_Err) {
    const QString& tipo = RegDes.TIPO_VENCIMIENTO;
    try {
        if (!DM_Global_Var().bBusca_Dias_Efectivos_Pago) {
            in.rule = DM_FuncionesMemory().Determina_Dias_Efectivos_Pago_Mem(
                RegDes.CODIGO_EMISOR, RegDes.CODIGO_INSTRUMENTO, RegDes.SERIE, sNemotecnico,
                DM_Variables_Menu().sPais_Usuario, fechas.Fecha_Calculo, in.hasRule);
        }

        in.cutCoupons = cutCouponsOf(dated, RegDes, sNemotecnico, fechas.Fecha_Calculo);

        if (in.cutCoupons > 0 && core::DateOf(dFecha_Compra) == core::kNullDate) {
            Modulo_Err = QStringLiteral("Titulo con cupones cortados");
            String_Err = unindentedSeriesLines(QStringLiteral("Fecha de Compra no valida para: "), RegDes);
            return false;
        }

        if ((tipo == QLatin1String("UD") || tipo == QLatin1String("SD")) &&
            core::RoundHalfEven(RegDes.PERIODO_PAGO) == 0) {
            Modulo_Err = QStringLiteral("Generación de fechas de vencimiento para Tabla de desarrolo");
            String_Err = unindentedSeriesLines(QStringLiteral("Periodo de Pago no válido para : "), RegDes);
            return false;
        }

        in.variableBase = variableBaseAt(core::Trim(RegDes.TASA_VALOR_PAR), core::DateOf(fechas.Fecha_Calculo));

        bool found = false;
        if (!Funciones_Valorizacion::readRateDefinition(RegDes.TASA_VALOR_PAR,
                                                        Funciones_Valorizacion::RateSource::Cache, in.parRate,
                                                        Modulo_Err, String_Err, found)) {
            return false;
        }

        return loadTableDates(dated, Array_Mem_Desarr, sNemotecnico, dFecha_Vig, RegDes, bound, Modulo_Err,
                              String_Err);
    } catch (const core::DbError&) {
        throw;  // the run's failure, not the holding's
    } catch (const std::exception& error) {
        Modulo_Err = QStringLiteral("Definición Fechas Vencimiento");
        String_Err = QString::fromLocal8Bit(error.what());
        return false;
    }
    return true;
}

// How the walk steps from one maturity to the next.
struct MaturityWalk {
    bool dated = false;
    bool tableDates = false;  // the table holds the maturities already (variable dates)
    std::uint16_t dia = 0;
    std::uint16_t periodo = 0;
    QString sPais_Usuario;
    TDateTime dFecha_Vig = 0;
    TDateTime dFecha_Compra = 0;
    TDateTime dFecha_Emision = 0;
};

// Coupon i's maturity (from the table or stepped on from d), its exchange date moved by the
// effective-payment rule, its previous maturity, the cut-coupon mark and the fixed day base.
bool stepCoupon(const MaturityWalk& walk, MaturityInputs& in, TArray_Mem_Desarr& Array_Mem_Desarr,
                const QString& sNemotecnico, const TReg_descriptor& RegDes, int i, TDateTime& d,
                QString& Modulo_Err, QString& String_Err) {
    const QString& tipo = RegDes.TIPO_VENCIMIENTO;
    TRegArrayMemDesarr& coupon = Array_Mem_Desarr[static_cast<std::size_t>(i)];
    if (walk.tableDates) {
        d = coupon.Fecha_Vcto;
    } else if (walk.dated) {
        QString title;
        QString message;
        bool ok = true;
        DM_ComunInversiones().Proximo_vencimiento_Vig(sNemotecnico, tipo, i, walk.dia, walk.periodo,
                                                      RegDes.TASA_FLOTANTE, d, walk.dFecha_Vig, title,
                                                      message, ok);
        if (!ok) {
            Modulo_Err = title;
            String_Err = message;
            return false;
        }
        coupon.Fecha_Vcto = d;
    } else {
        bool ok = true;
        DM_ComunInversiones().Proximo_vencimiento(sNemotecnico, tipo, i, walk.dia, walk.periodo,
                                                  RegDes.TASA_FLOTANTE, d, ok);
        if (!ok) {
            Modulo_Err = QStringLiteral("Definición Fechas Vencimiento Variable");
            String_Err = couponFailure(QStringLiteral("No existe definición de fecha de Vcto."), i, RegDes);
            return false;
        }
        coupon.Fecha_Vcto = d;
    }

    if (in.hasRule) {
        const TDateTime e = coupon_maturities::effectivePaymentDate(d, in.rule, walk.sPais_Usuario);
        coupon.Fecha_Tipo_Cambio = e;
        if (in.rule.Item_Afecta != QLatin1String("TIPOCAMBIO")) {
            coupon.Fecha_Vcto = e;
        }
    } else {
        coupon.Fecha_Tipo_Cambio = coupon.Fecha_Vcto;
    }

    coupon.Fecha_Vcto_Anterior =
        i == 1 ? walk.dFecha_Emision : Array_Mem_Desarr[static_cast<std::size_t>(i - 1)].Fecha_Vcto;

    if (in.cutCoupons > 0 && walk.dFecha_Compra < coupon.Fecha_Vcto) {
        // The current definitions let a coupon worth nothing pass without using up a cut coupon.
        if (walk.dated || coupon.Valor_Cupon != 0) {
            in.cutCoupons -= 1;
        }
        coupon.Cupon_Cortado = true;
        coupon.Interes = 0;
        coupon.Amortizacion = 0;
        coupon.Valor_Cupon = 0;
    }

    coupon.Dias_Base_PAR = in.parRate.iDiasBase;
    coupon.Periodos_Tasa_Base_Variable = 1;
    return true;
}

// Coupon i's day base and periods from the variable par base rate, as of its previous maturity.
bool variableDayBase(const MaturityInputs& in, TArray_Mem_Desarr& Array_Mem_Desarr,
                     const TReg_descriptor& RegDes, int i, TRegistro_Fechas& fechas, QString& Modulo_Err,
                     QString& String_Err) {
    TRegArrayMemDesarr& coupon = Array_Mem_Desarr[static_cast<std::size_t>(i)];
    fechas.Fecha_Calculo = coupon.Fecha_Vcto_Anterior;
    int dias = in.parRate.iDiasBase;
    double periodos = 1;
    bool ok = true;
    DM_ComunInversiones().Obtener_Tasa_base_Variable(RegDes.TASA_VALOR_PAR, fechas, RegDes, Array_Mem_Desarr,
                                                     in.parRate.sPais_Tasa, dias, periodos, Modulo_Err,
                                                     String_Err, ok);
    if (!ok) {
        return false;
    }
    coupon.Dias_Base_PAR = dias;
    coupon.Periodos_Tasa_Base_Variable = periodos;
    return true;
}

}  // namespace

namespace coupon_maturities {

TDateTime effectivePaymentDate(TDateTime maturity, const EffectivePaymentDayRule& rule,
                               const QString& sPais) {
    const bool before = rule.Antes_Despues == QLatin1String("A");
    const bool businessDays = rule.Habiles == QLatin1String("S");
    TDateTime e = maturity;
    if (rule.Cantidad > 0) {
        const long long rounded = core::RoundHalfEven(rule.Cantidad);
        const int n = static_cast<int>(before ? -rounded : rounded);
        if (rule.Unidad == QLatin1String("DIA") && businessDays) {
            e = before ? DM_Comun().Resta_dias_habiles(sPais, e, std::fabs(rule.Cantidad))
                       : DM_Comun().suma_dias_habiles(sPais, e, std::fabs(rule.Cantidad));
        } else if (rule.Unidad == QLatin1String("ANO")) {
            e = core::IncMonth(e, 12 * n);
        } else if (rule.Unidad == QLatin1String("MES")) {
            e = core::IncMonth(e, n);
        } else if (rule.Unidad == QLatin1String("DIA")) {
            e += n;
        }
    }
    if (businessDays) {
        while (DM_FuncionesMemory().Feriado_Mem(sPais, e) || core::IsWeekend(e)) {
            e += before ? -1 : 1;
        }
    }
    return e;
}

}  // namespace coupon_maturities

void CouponMaturityRoutines::Actualiza_Fechas_Vencimiento(
    TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sNemotecnico, TDateTime dFecha_Compra,
    const TReg_descriptor& RegDes, TDateTime dFecha_Emision, const TRegistro_Fechas& Registro_Fechas,
    QString& Modulo_Err, QString& String_Err, bool& Result) {
    updateMaturities(Variant::Current, Array_Mem_Desarr, sNemotecnico, core::kNullDate, dFecha_Compra, RegDes,
                     dFecha_Emision, Registro_Fechas, Modulo_Err, String_Err, Result);
}

void CouponMaturityRoutines::Actualiza_Fechas_Vencimiento_Vig(
    TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sNemotecnico, TDateTime dFecha_Vig,
    TDateTime dFecha_Compra, const TReg_descriptor& RegDes, TDateTime dFecha_Emision,
    const TRegistro_Fechas& Registro_Fechas, QString& Modulo_Err, QString& String_Err, bool& Result) {
    updateMaturities(Variant::Dated, Array_Mem_Desarr, sNemotecnico, dFecha_Vig, dFecha_Compra, RegDes,
                     dFecha_Emision, Registro_Fechas, Modulo_Err, String_Err, Result);
}

void CouponMaturityRoutines::updateMaturities(Variant variant, TArray_Mem_Desarr& Array_Mem_Desarr,
                                              const QString& sNemotecnico, TDateTime dFecha_Vig,
                                              TDateTime dFecha_Compra, const TReg_descriptor& RegDes,
                                              TDateTime dFecha_Emision,
                                              const TRegistro_Fechas& Registro_Fechas, QString& Modulo_Err,
                                              QString& String_Err, bool& Result) {
    const bool dated = variant == Variant::Dated;
    const QString& tipo = RegDes.TIPO_VENCIMIENTO;
    const int bound = Array_Mem_Desarr.lastCoupon;
    const int lastCoupon = dated ? static_cast<int>(core::RoundHalfEven(RegDes.NRO_CUPONES)) : bound;
    const std::size_t needed = static_cast<std::size_t>(std::max({bound, lastCoupon, 0})) + 1;
    if (Array_Mem_Desarr.size() < needed) {
        Array_Mem_Desarr.resize(needed);
    }
    TRegistro_Fechas fechas = Registro_Fechas;

    MaturityInputs in;
    if (!prepareMaturities(dated, Array_Mem_Desarr, sNemotecnico, dFecha_Vig, dFecha_Compra, RegDes, fechas,
                           bound, in, Modulo_Err, String_Err)) {
        Result = false;
        return;
    }

    // The table may have grown with the variable dates; the walk never goes past its end.
    MaturityWalk walk;
    walk.dated = dated;
    walk.tableDates =
        dated ? !isCalendarType(tipo) : tipo == QLatin1String("VA") || tipo == QLatin1String("V");
    walk.dia = wordOf(RegDes.DIA_VENCIMIENTO);
    walk.periodo = wordOf(RegDes.PERIODO_PAGO);
    walk.sPais_Usuario = DM_Variables_Menu().sPais_Usuario;
    walk.dFecha_Vig = dFecha_Vig;
    walk.dFecha_Compra = dFecha_Compra;
    walk.dFecha_Emision = dFecha_Emision;
    TDateTime d = dFecha_Emision;
    int i = 1;
    Result = true;
    try {
        for (; i <= lastCoupon; ++i) {
            if (!stepCoupon(walk, in, Array_Mem_Desarr, sNemotecnico, RegDes, i, d, Modulo_Err, String_Err)) {
                Result = false;
                return;
            }
        }
        if (in.variableBase) {
            for (i = 1; i <= lastCoupon; ++i) {
                if (!variableDayBase(in, Array_Mem_Desarr, RegDes, i, fechas, Modulo_Err, String_Err)) {
                    Result = false;
                    return;
                }
            }
        }
    } catch (const core::DbError&) {
        throw;  // a calendar or a table that cannot be read fails the run, not the coupon
    } catch (const std::exception&) {
        Modulo_Err = QStringLiteral("Definición Fechas Vencimiento");
        String_Err = couponFailure(QStringLiteral(" ERROR al BUSCAR fechas de Vcto."), i, RegDes);
        Result = false;
    }
}
