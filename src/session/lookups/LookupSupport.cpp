#include "session/lookups/LookupSupport.h"

#include "core/Strings.h"
#include "core/db/Database.h"
#include "session/dmBaseDatos.h"

namespace session::lookups {

core::Database& mainDb() {
    return dmBaseDatos().Conexion_BaseDatos;
}

core::Query prepareOnMainDb(const QString& sql) {
    core::Query query(mainDb());
    query.prepare(sql);
    return query;
}

QStringList trimmedFirstColumn(core::Query& query) {
    query.exec();
    QStringList values;
    while (query.next()) {
        values.append(core::Trim(query.asString(0)));
    }
    return values;
}

bool isAnyMarker(const QString& value) {
    return core::IsBlank(value);
}

QString validOnDay(const QString& alias, const QString& param) {
    const QString prefix = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return QStringLiteral(
               "%1Fecha_Desde <= :%2_desde AND (%1Fecha_Hasta IS NULL OR %1Fecha_Hasta >= :%2_hasta)")
        .arg(prefix, param);
}

void bindValidOnDay(core::Query& query, const QString& param, TDateTime day) {
    const TDateTime whole = core::DateOf(day);
    query.bindDate(QLatin1Char(':') + param + QStringLiteral("_desde"), whole);
    query.bindDate(QLatin1Char(':') + param + QStringLiteral("_hasta"), whole);
}

}  // namespace session::lookups
