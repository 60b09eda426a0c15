#pragma once
// Pieces of SQL that the steps of a limits run share.

#include <QString>

#include "core/db/Query.h"
#include "session/dmBaseDatos.h"

namespace limits {

// A statement prepared on the session's connection.
inline core::Query prepared(const QString& sql) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    return q;
}

// The condition that the limit version l of :Proceso is the latest one in force at :Fecha.
inline const QString kLimitInForce = QStringLiteral(
    "l.Proceso = :Proceso AND l.Fecha_Desde = (SELECT MAX(v.Fecha_Desde) FROM YQ_SUP_251_LIM v"
    " WHERE v.Proceso = l.Proceso AND v.Codigo_Limite = l.Codigo_Limite AND v.Fecha_Desde <= :Fecha"
    " AND (v.Fecha_Hasta IS NULL OR v.Fecha_Hasta >= :Fecha))");

// The detail rows ld of the limit versions l.
inline const QString kDetailsOfLimits = QStringLiteral(
    " INNER JOIN YQ_SUP_251_LIM_DET ld ON ld.Proceso = l.Proceso AND ld.Codigo_Limite = l.Codigo_Limite"
    " AND ld.Fecha_Desde = l.Fecha_Desde");

// The limits l in force with their detail rows ld, from FROM on.
inline const QString kLimitsOfGroup =
    QStringLiteral("FROM YQ_SUP_251_LIM l") + kDetailsOfLimits + QStringLiteral(" WHERE ") + kLimitInForce;

}  // namespace limits
