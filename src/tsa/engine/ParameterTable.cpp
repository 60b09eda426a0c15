#include "tsa/engine/ParameterTable.h"

#include <QLocale>

#include "core/Strings.h"
#include "session/dmBaseDatos.h"

namespace tsa::parametros {

QString versionVigente(const QString& tabla, const QString& alias) {
    return QStringLiteral(
               "%2.PROCESO = :Proceso AND %2.FECHA_DESDE <= :fecha_proceso"
               " AND (%2.FECHA_HASTA >= :fecha_proceso OR %2.FECHA_HASTA IS NULL)"
               " AND %2.FECHA_DESDE = (SELECT MAX(v.FECHA_DESDE) FROM %1 v WHERE v.PROCESO = :Proceso"
               " AND v.FECHA_DESDE <= :fecha_proceso AND (v.FECHA_HASTA >= :fecha_proceso OR v.FECHA_HASTA "
               "IS NULL))")
        .arg(tabla, alias);
}

core::Query abre(const QString& sql, TDateTime fecha, const QString& proceso) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindDate(QStringLiteral(":fecha_proceso"), fecha);
    if (sql.contains(QLatin1String(":Proceso"))) {
        q.bind(QStringLiteral(":Proceso"), proceso);
    }
    q.exec();
    return q;
}

QString numeroRegional(double v) {
    return core::FormatGeneral(v, QLocale().decimalPoint().at(0)).trimmed();
}

QString rangoDeltaTasas(double cambioDesde, double cambioHasta, double mesesDesde, double mesesHasta) {
    return QStringLiteral("%DT:") + numeroRegional(cambioDesde) + QLatin1Char('/') +
           numeroRegional(cambioHasta) + QStringLiteral(" - ") + numeroRegional(mesesDesde) +
           QLatin1Char('/') + numeroRegional(mesesHasta);
}

}  // namespace tsa::parametros

namespace tsa {

bool Lee_Escenario(const QString& sProceso, TDateTime dFecha, EscenarioTsa& e) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral("SELECT ACTIVOS, CASTIGOS_RIESGO_CREDITO, CASTIGOS_RIESGO_PREPAGO, PASIVOS,"
                       " TASA_REINVERSION, CLASIFICADORA, ORIGEN_TASA_MERCADO FROM YQ_SUP_ESCENARIOS_TSA"
                       " WHERE PROCESO = :PROCESO AND FECHA_DESDE <= :FECHA"
                       " AND (FECHA_HASTA >= :FECHA OR FECHA_HASTA IS NULL)"));
    q.bind(QStringLiteral(":PROCESO"), sProceso);
    q.bindDate(QStringLiteral(":FECHA"), core::DateOf(dFecha));
    q.exec();
    if (!q.next())
        return false;
    e = {q.asString(0), q.asString(1), q.asString(2), q.asString(3),
         q.asString(4), q.asString(5), q.asString(6)};
    return true;
}

}  // namespace tsa
