// The variable day base of a base rate.

#include "investments/comun/VariableBaseRateRoutines.h"

#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "core/Strings.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/comun/CurrentCoupon.h"
#include "records/ValuationRecords.h"

namespace {

const QString kTitle = QStringLiteral("Obtener Tasa Base Variable");

void fail(const QString& title, const QString& message, QString& sModulo_error, QString& sString_error,
          bool& Result) {
    sModulo_error = title;
    sString_error = message;
    Result = false;
}

}  // namespace

void VariableBaseRateRoutines::Obtener_Tasa_base_Variable(const QString& sCodigoTasaBase,
                                                          const TRegistro_Fechas& Registro_Fechas,
                                                          const TReg_descriptor& RegDes,
                                                          const TArray_Mem_Desarr& Array_Mem_Desarr,
                                                          const QString& sPais_Tasa, int& fDiasBaseTasa,
                                                          double& fPeriodos, QString& sModulo_error,
                                                          QString& sString_error, bool& Result) {
    Result = true;
    TDateTime desde = 0;
    TDateTime hasta = 0;
    QString tipoCalculoDias, tratamInicio, tratamTermino, dependePeriodos, baseSegunAno;
    QString title, message;
    bool found = false;
    DM_FuncionesMemory().Leer_Tasa_base_Variable_Mem(sCodigoTasaBase, desde, hasta, tipoCalculoDias, tratamInicio,
                                                     tratamTermino, dependePeriodos, baseSegunAno, title, message,
                                                     found);
    if (!found) {
        fail(kTitle, QStringLiteral("No Existe Definición de Tasa Base Variable, Para : ") + core::Trim(sCodigoTasaBase),
             sModulo_error, sString_error, Result);
        return;
    }
    const auto missing = [&](const QString& what) {
        fail(kTitle, QStringLiteral("No Existe Definición de ") + what + QStringLiteral(", Para : ") + sCodigoTasaBase,
             sModulo_error, sString_error, Result);
    };
    const bool yearBase = baseSegunAno == QLatin1String("S");
    if (core::Trim(tipoCalculoDias).isEmpty()) {
        missing(QStringLiteral("Tipo Cálculo Días"));
        return;
    }
    if (!yearBase) {
        if (core::Trim(tratamInicio).isEmpty()) {
            missing(QStringLiteral("Tratamiento Inicial"));
            return;
        }
        if (core::Trim(tratamTermino).isEmpty()) {
            missing(QStringLiteral("Tratamiento Término"));
            return;
        }
        if (core::Trim(dependePeriodos).isEmpty()) {
            missing(QStringLiteral("Dependencia de Períodos"));
            return;
        }
    }

    int coupon = 0;
    coupon_table::Cupon_Vigente(Array_Mem_Desarr, RegDes, Registro_Fechas.Fecha_Calculo, false, coupon,
                                sModulo_error, sString_error, Result);
    if (!Result) {
        return;
    }
    fPeriodos = 1;
    const int tableSize = static_cast<int>(Array_Mem_Desarr.size());
    const auto couponAt = [&Array_Mem_Desarr](int i) -> const TRegArrayMemDesarr& {
        return Array_Mem_Desarr[static_cast<std::size_t>(i)];
    };

    TDateTime start = 0;
    TDateTime end = 0;
    auto& comun = DM_ComunInversiones();
    if (!yearBase) {
        if (dependePeriodos == QLatin1String("S")) {
            fPeriodos = RegDes.PERIODO_PAGO == 0 ? 1 : 12 / RegDes.PERIODO_PAGO;
        }
        if (coupon < 1 || coupon >= tableSize) {
            fail(kTitle, QStringLiteral("Cupón vigente fuera de la tabla de desarrollo: ") + QString::number(coupon),
                 sModulo_error, sString_error, Result);
            return;
        }
        // The routine's own copy: the caller's period dates stay as they were.
        TRegistro_Fechas fechas = Registro_Fechas;
        fechas.Fecha_Inic_Periodo = couponAt(coupon).Fecha_Vcto_Anterior;
        fechas.Fecha_Vcto_Periodo = couponAt(coupon).Fecha_Vcto;
        comun.Tratamiento_Fecha(tratamInicio, fechas, start, sModulo_error, sString_error, Result);
        if (!Result) {
            return;
        }
        comun.Tratamiento_Fecha(tratamTermino, fechas, end, sModulo_error, sString_error, Result);
        if (!Result) {
            return;
        }
    } else {
        if (RegDes.PERIODO_PAGO <= 0) {
            fail(kTitle, QStringLiteral("Error en definición de periodo de pago en descriptor (<=0)"), sModulo_error,
                 sString_error, Result);
            return;
        }
        const double perYear = 12 / RegDes.PERIODO_PAGO;
        if (perYear != std::trunc(perYear) || perYear > 12) {
            fail(QStringLiteral("Obtener Tasa Base Variable. Base segun Año"),
                 QStringLiteral("Periodo de pago en descriptor no es valido. Debe dar cupoones exactos en el año"),
                 sModulo_error, sString_error, Result);
            return;
        }
        const double year = std::ceil(coupon / perYear);
        const int last = static_cast<int>(std::trunc(year * perYear));
        const int first = static_cast<int>(std::trunc(last - perYear + 1));
        // A coupon year that runs past the table has no end date to count to.
        if (first < 1 || last >= tableSize) {
            fail(QStringLiteral("Obtener Tasa Base Variable. Base segun Año"),
                 QStringLiteral("Año de cupones fuera de la tabla de desarrollo: cupones ") + QString::number(first) +
                     QStringLiteral(" a ") + QString::number(last),
                 sModulo_error, sString_error, Result);
            return;
        }
        start = couponAt(first).Fecha_Vcto_Anterior;
        end = couponAt(last).Fecha_Vcto;
    }

    double days = 0;
    double years = 0;
    double yearFraction = 0;
    double months = 0;
    comun.calculo_de_dias(start, end, tipoCalculoDias, sPais_Tasa, days, years, yearFraction, months);
    fDiasBaseTasa = static_cast<int>(std::trunc(days));
}
