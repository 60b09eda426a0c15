// Projection of floating coupons from the term curve of their rate: the curve's rate to each
// maturity ("CURVA_FIJA"), or the forward rate between the discount factors of each coupon's start
// and end (any other method).

#include "caches/DM_FuncionesMemory.h"
#include "core/Strings.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "investments/comun/FloatingRateRoutines.h"
#include "investments/comun/FloatingRateSupport.h"
#include "records/ValuationRecords.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

namespace {

const QString kCurvaFija = QStringLiteral("CURVA_FIJA");

// The projection curve of a floating rate: its equivalent rate.
QString projectionCurveOf(const QString& rateCode) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral("SELECT b.Tasa_Equiv FROM YQ_FIN_TASA_CONVER b WHERE b.Cod_Tasa_Base = :Cod_Tasa_Base"));
    q.bind(QStringLiteral(":Cod_Tasa_Base"), core::Trim(rateCode));
    q.exec();
    return q.next() ? core::Trim(q.asString(0)) : QString();
}

}  // namespace

void FloatingRateRoutines::Proyecta_Flujos_por_Curvas([[maybe_unused]] const TReg_descriptor& RegDes, const TRegistro_Fechas& Reg_Fechas,
                                                      int iCupon_a_proyectar, const QString& sMetodo_Tasa_Referencia,
                                                      TArray_Mem_Desarr& Array_Mem_Desarr, QString& sModulo_Err,
                                                      QString& sString_Err, bool& Result) {
    using floating_rate::slot;
    const QString title = QStringLiteral("Proyección de flujos por curvas");
    const auto fail = [&](const QString& message) {
        sModulo_Err = title;
        sString_Err = message;
        Result = false;
    };
    const int first = iCupon_a_proyectar;
    const int last = floating_rate::lastSlot(Array_Mem_Desarr);
    if (first < 1 || first > last) {
        fail(QStringLiteral("No existe cupón %1 en la tabla de desarrollo").arg(first));
        return;
    }
    Result = true;
    const bool spot = sMetodo_Tasa_Referencia == kCurvaFija;
    const QString rateCode = slot(Array_Mem_Desarr, first).Tipo_Tasa;
    TDM_FuncionesMemory& memory = DM_FuncionesMemory();
    TdmComunInversiones& comun = DM_ComunInversiones();

    // The coupon's own rate counts the days of each coupon period for the forward.
    BaseRateDefinition own;
    QString form;
    double period = 0;
    QString payment;
    double percentBase = 0;
    // A rate's base definition, then the conversion base of the coupon's rate, in which the curve's
    // rates are read too; false once either is not found.
    const auto readBases = [&](const QString& code, BaseRateDefinition& base) {
        memory.Obtener_Tasa_base_Mem(code, base.iDiasBase, base.sTipoInteres, base.iBaseMensual,
                                     base.sTipoCalculoDias, base.iVigenciaValor, base.iVigenciaMeses,
                                     base.sPais_Tasa, sModulo_Err, sString_Err, Result);
        if (!Result) {
            return false;
        }
        memory.Obtener_Base_Conversion_Mem(rateCode, form, period, payment, percentBase, sModulo_Err,
                                           sString_Err, Result);
        return Result;
    };
    if (!spot) {
        if (first == 1) {
            fail(QStringLiteral("No se puede proyectar el primer flujo"));
            return;
        }
        if (!readBases(rateCode, own)) {
            return;
        }
    }

    const QString curve = projectionCurveOf(rateCode);
    if (curve.isEmpty()) {
        fail(QStringLiteral("No esta definida tasa equivalente (curva proyección) para: ") + rateCode);
        return;
    }
    slot(Array_Mem_Desarr, first).Curva_Proy_utilizada = curve;

    BaseRateDefinition curveBase;
    if (!readBases(curve, curveBase)) {
        return;
    }
    QString curveAdjustment;
    int curveDecimals = 0;
    memory.Leer_MonRedon_Mem(curve, Reg_Fechas.Fecha_Calculo, curveAdjustment, curveDecimals);

    TRegParamMargen margin;
    margin.Tasa_Base_1 = curve;
    margin.Tasa_Base_2.clear();
    margin.Interpolacion_1 = QStringLiteral("I");

    const TDateTime d0 = Reg_Fechas.Fecha_Calculo;
    // The forward of coupon a starts from the discount factor of coupon a - 1, which is only read.
    int i = spot ? first : first - 1;
    bool firstIteration = true;
    for (; i <= last && slot(Array_Mem_Desarr, i).Nro_Cupon == i; ++i, firstIteration = false) {
        TRegArrayMemDesarr& c = slot(Array_Mem_Desarr, i);
        double years = 0;
        double fraction = 0;
        double months = 0;
        comun.calculo_de_dias(d0, c.Fecha_Vcto, curveBase.sTipoCalculoDias, curveBase.sPais_Tasa, c.Dias_Proyeccion,
                              years, fraction, months);
        double unused = 0;
        if (termRate_) {
            termRate_(margin, false, d0, c.Dias_Proyeccion, c.Tasa_Proyeccion, unused, sModulo_Err, sString_Err, Result);
        } else {
            DM_Leer_Valor_Cambio().Lee_Tasa_Tramos(margin, false, d0, c.Dias_Proyeccion, c.Tasa_Proyeccion, unused,
                                                   sModulo_Err, sString_Err, Result);
        }
        if (!Result) {
            return;
        }

        if (spot) {
            c.Tasa_Flujo = c.Tasa_Proyeccion;
            c.Real_Estimado = kCurvaFija;
        } else {
            c.Real_Estimado = QStringLiteral("CURVAS");
            const double growth =
                curveBase.sTipoInteres == QLatin1String("C")
                    ? comun.Interes_Compuesto(c.Tasa_Proyeccion, percentBase, c.Dias_Proyeccion, curveBase.iDiasBase)
                    : comun.Interes_Simple(c.Tasa_Proyeccion, percentBase, c.Dias_Proyeccion, curveBase.iDiasBase);
            // A factor without an answer leaves no discount factor, which the forward below refuses.
            c.FD_Proyeccion_fin = growth != 0 ? 1 / growth : 0;
            c.Curva_Proy_utilizada = curve;
            if (firstIteration) {
                continue;
            }
            c.FD_Proyeccion_Inicio = slot(Array_Mem_Desarr, i - 1).FD_Proyeccion_fin;
            if (c.FD_Proyeccion_fin == 0) {
                fail(QStringLiteral("No se puede proyectar cupon %1Factor Descuento Final Proyeccion es cero").arg(i));
                return;
            }
            double periodDays = 0;
            comun.calculo_de_dias(c.Fecha_Vcto_Anterior, c.Fecha_Vcto, own.sTipoCalculoDias, own.sPais_Tasa,
                                  periodDays, years, fraction, months);
            if (periodDays == 0) {
                fail(QStringLiteral("No se puede proyectar cupon %1: período de cero días").arg(i));
                return;
            }
            c.Tasa_Flujo =
                ((c.FD_Proyeccion_Inicio / c.FD_Proyeccion_fin) - 1) / (periodDays / own.iDiasBase) * percentBase;
        }

        c.Valor_Tasa = c.Tasa_Flujo;
        bool ok = true;
        DM_Comun().aplica_operacion(c.Tasa_Flujo, c.Factor, c.Operacion, percentBase, curveAdjustment, curveDecimals,
                                    c.Valor_Tasa, sModulo_Err, sString_Err, ok);
        if (!ok) {
            Result = false;
            return;
        }
    }
}
