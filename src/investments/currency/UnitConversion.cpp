// Amounts converted between monetary units (the conversion routines of DM_Leer_Valor_Cambio).

#include "core/Strings.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"

namespace {

const QString kIndice = QStringLiteral("I");
const QString kBancoCentral = QStringLiteral("BC");
const QString kTitulo = QStringLiteral("Conversión de Unidad Monetaria");

struct UnitData {
    QString Tipo_Moneda;
    QString Descripcion_Moneda;
    QString Unidad_Conversion;
};

UnitData unitData(const QString& code) {
    UnitData unit;
    DM_FuncionesMemory().Datos_Moneda_Mem(code, unit.Tipo_Moneda, unit.Descripcion_Moneda,
                                          unit.Unidad_Conversion);
    return unit;
}

QString withDate(TDateTime date) {
    return QStringLiteral("con fecha: ") + core::DateToStr(date);
}

// An index of the conversion without its own value at the date.
QString noValueOf(const QString& unit, TDateTime date) {
    return QStringLiteral("No se registra valor de ") + unit + QLatin1Char('\n') + withDate(date);
}

}  // namespace

double TDM_Leer_Valor_Cambio::convert(const QString& sMon_Origen, const QString& sMon_Destino,
                                      const QString& sTipo_Paridad, TDateTime dFecha, double fMonto,
                                      bool businessDayRule, const ValueReader& readValue, double& fResultado,
                                      QString& Modulo_Err, QString& String_Err, bool& Result) {
    Result = true;
    fResultado = 0;
    QString origin = core::Trim(sMon_Origen);
    const QString target = core::Trim(sMon_Destino);
    if (origin == target) {
        fResultado = fMonto;
        return fResultado;
    }
    const UnitData from = unitData(origin);
    const UnitData to = unitData(target);

    if (businessDayRule) {
        double fCantidad = 0;
        QString sUnidad;
        QString sAntes_Despues;
        bool bEncontro = false;
        DM_FuncionesMemory().Busca_Proy_Precio_Mem(QStringLiteral("MON-HABIL"), fCantidad, sUnidad,
                                                   sAntes_Despues, bEncontro);
        if (bEncontro) {
            dFecha = DM_Comun().dia_habil_antes_despues(
                DM_Variables_Menu().sCodigo_Div_Geo_Usuario,
                sAntes_Despues == QLatin1String("A") ? QStringLiteral("-") : QStringLiteral("+"), dFecha);
            Result = true;
        }
    }

    const auto fail = [&](const QString& title, const QString& message) {
        Modulo_Err = title;
        String_Err = message;
        Result = false;
        return fResultado;
    };

    double amount = fMonto;
    if (from.Tipo_Moneda == kIndice) {
        double indexValue = 0;
        if (!readValue(origin, origin, kBancoCentral, dFecha, indexValue)) {
            return fail(kTitulo + QStringLiteral(" (1)"), noValueOf(origin, dFecha));
        }
        amount *= indexValue;
        // A unit fixed for the run stays in its own value: nothing further to convert.
        double fixedRate = 0;
        if (fixedRateOf(origin, origin, kBancoCentral, dFecha, fixedRate)) {
            fResultado = amount;
            return fResultado;
        }
        origin = from.Unidad_Conversion;
    }

    if (to.Tipo_Moneda != kIndice) {
        double parity = 0;
        if (!readValue(origin, target, sTipo_Paridad, dFecha, parity)) {
            return fail(kTitulo, QStringLiteral("No se registra paridad ") + sTipo_Paridad +
                                     QStringLiteral(" de ") + core::Trim(origin) + QStringLiteral(" a ") +
                                     target + QLatin1Char('\n') + withDate(dFecha));
        }
        fResultado = amount * parity;
        return fResultado;
    }

    const QString conversionUnit = to.Unidad_Conversion;
    double parity = 0;
    if (!readValue(origin, conversionUnit, sTipo_Paridad, dFecha, parity)) {
        return fail(kTitulo, QStringLiteral("No se registra paridad de ") + core::Trim(origin) +
                                 QStringLiteral("\na ") + core::Trim(conversionUnit) + QLatin1Char(' ') +
                                 withDate(dFecha));
    }
    amount *= parity;
    double targetValue = 0;
    if (!readValue(target, target, kBancoCentral, dFecha, targetValue)) {
        return fail(kTitulo + QStringLiteral(" (2)"), noValueOf(target, dFecha));
    }
    fResultado = targetValue != 0 ? amount / targetValue : 0;
    return fResultado;
}

double TDM_Leer_Valor_Cambio::conversion_unidad_mon(const QString& sMon_Origen, const QString& sMon_Destino,
                                                    const QString& sTipo_Paridad, TDateTime dFecha,
                                                    double fMonto, double& fResultado, QString& Modulo_Err,
                                                    QString& String_Err, bool& Result) {
    const ValueReader read = [this](const QString& unit, const QString& parity, const QString& parityType,
                                    TDateTime date, double& value) {
        bool found = false;
        leer_valor_cambio2(unit, parity, parityType, date, value, found);
        return found;
    };
    return convert(sMon_Origen, sMon_Destino, sTipo_Paridad, dFecha, fMonto, true, read, fResultado,
                   Modulo_Err, String_Err, Result);
}

double TDM_Leer_Valor_Cambio::conversion_unidad_mon_con_Tipo(const QString& sMon_Origen,
                                                             const QString& sMon_Destino,
                                                             const QString& sTipo_Paridad, TDateTime dFecha,
                                                             double fMonto, double& fResultado,
                                                             QString& sTipo, QString& Modulo_Err,
                                                             QString& String_Err, bool& Result) {
    const ValueReader read = [this, &sTipo](const QString& unit, const QString& parity,
                                            const QString& parityType, TDateTime date, double& value) {
        bool found = false;
        leer_valor_cambio_con_tipo(unit, parity, parityType, date, value, sTipo, found);
        return found;
    };
    return convert(sMon_Origen, sMon_Destino, sTipo_Paridad, dFecha, fMonto, false, read, fResultado,
                   Modulo_Err, String_Err, Result);
}

double TDM_Leer_Valor_Cambio::conversion_unidad_mon_con_proyeccion(
    const QString& sMon_Origen, const QString& sMon_Destino, const QString& sTipo_Paridad, TDateTime dFecha,
    double fMonto, double& fResultado, QString& Modulo_Err, QString& String_Err, bool& Result) {
    conversion_unidad_mon(sMon_Origen, sMon_Destino, sTipo_Paridad, dFecha, fMonto, fResultado, Modulo_Err,
                          String_Err, Result);
    if (Result) {
        return fResultado;
    }
    TDateTime limit = dFecha;
    QString direction;
    bool rule = false;
    DM_ComunInversiones().lee_proy_Fecha_Tope(sMon_Origen, dFecha, limit, direction, rule);
    if (!rule) {
        return fResultado;
    }
    const int step = direction == QLatin1String("A") ? -1 : 1;
    for (TDateTime day = dFecha + step; step < 0 ? day >= limit : day <= limit; day += step) {
        conversion_unidad_mon(sMon_Origen, sMon_Destino, sTipo_Paridad, day, fMonto, fResultado, Modulo_Err,
                              String_Err, Result);
        if (Result) {
            break;
        }
    }
    return fResultado;
}
