// The formula rules of the valuation exceptions, read from the database on each call. Where rules
// of a formula overlap, the one that starts last answers, as it does from the caches.

#include "valuation/exceptions/FormulaExceptions.h"

#include "core/db/Query.h"
#include "session/dmBaseDatos.h"

namespace DM_Excepcion_Calculos {

QString Metodo_Sin_Tasa_Referencia(const QString& sFormula, TDateTime dFecha) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral("SELECT Metodo_Sin_T_Ref FROM YQ_FIN_MET_SINTREF"
                       " WHERE Cod_Formula = :Cod_Formula AND Fecha_Desde <= :Fecha"
                       " AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :Fecha)"
                       " ORDER BY Fecha_Desde DESC"));
    q.bind(QStringLiteral(":Cod_Formula"), sFormula);
    q.bindDate(QStringLiteral(":Fecha"), dFecha);
    q.exec();
    const QString metodo = q.next() ? q.asString(QStringLiteral("Metodo_Sin_T_Ref")) : QString();
    q.finish();
    return metodo;
}

void Parametros_Margen(const QString& sCod_Formula, TDateTime dFecha, TRegParamMargen& RegParamMargen,
                       bool& Result) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral("SELECT * FROM YQ_FIN_MET_PMARGEN"
                       " WHERE Cod_Formula = :Cod_Formula AND Fecha_Desde <= :Fecha"
                       " AND (Fecha_Hasta >= :Fecha OR Fecha_Hasta IS NULL)"
                       " ORDER BY Fecha_Desde DESC"));
    q.bind(QStringLiteral(":Cod_Formula"), sCod_Formula);
    q.bindDate(QStringLiteral(":Fecha"), dFecha);
    q.exec();
    Result = q.next() && !q.isNull(QStringLiteral("Cod_Formula")) &&
             q.asString(QStringLiteral("Cod_Formula")) == sCod_Formula;
    if (Result) {
        const auto text = [&q](const char* column) { return q.asString(QLatin1String(column)); };
        const auto number = [&q](const char* column) { return q.asDouble(QLatin1String(column)); };
        TRegParamMargen& r = RegParamMargen;
        r.Fecha_Aplica_1 = text("Fecha_Aplica_1");
        r.Fecha_Aplica_2 = text("Fecha_Aplica_2");
        r.Cod_Valor1 = text("Cod_Valor1");
        r.Tasa_Base_1 = text("Tasa_Base_1");
        r.Interpolacion_1 = text("Interpolacion_1");
        r.Periodo_Aplica_D_1 = text("Periodo_Aplica_D_1");
        r.Periodo_Aplica_H_1 = text("Periodo_Aplica_H_1");
        r.Aplica_Flujo_1 = text("Aplica_Flujo_1");
        r.Cod_Valor2 = text("Cod_Valor2");
        r.Tasa_Base_2 = text("Tasa_Base_2");
        r.Interpolacion_2 = text("Interpolacion_2");
        r.Periodo_Aplica_D_2 = text("Periodo_Aplica_D_2");
        r.Periodo_Aplica_H_2 = text("Periodo_Aplica_H_2");
        r.Aplica_Flujo_2 = text("Aplica_Flujo_2");
        r.Operacion = text("Operacion");
        r.Operacion_1 = text("Operacion_1");
        r.Operacion_2 = text("Operacion_2");
        r.Redondeo_Truncado = text("Redondeo_Truncado");
        r.Tasa_Conversion_1 = text("Tasa_Conversion_1");
        r.Tasa_Conversion_2 = text("Tasa_Conversion_2");
        r.Numero_Decimales = number("Numero_Decimales");
        r.Constante_1 = number("constante_1");
        r.Constante_2 = number("constante_2");
        r.Fecha_Desde = q.asDate(QStringLiteral("Fecha_Desde"));
        r.Fecha_Hasta = q.asDate(QStringLiteral("Fecha_Hasta"));
        r.Fecha_Carga = q.asDate(QStringLiteral("Fecha_Carga"));
    }
    q.finish();
}

}  // namespace DM_Excepcion_Calculos
