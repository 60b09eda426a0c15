#include "caches/CacheQueries.h"

#include "caches/ColumnSearch.h"
#include "core/Strings.h"
#include "session/dmBaseDatos.h"

namespace caches {

core::Query prepareQuery(const QString& sql) {
    core::Query query(dmBaseDatos().Conexion_BaseDatos);
    query.prepare(sql);
    return query;
}

QString text(const core::Query& query, int column) {
    return query.asString(column);
}

QString trimmedText(const core::Query& query, int column) {
    return core::Trim(query.asString(column));
}

double number(const core::Query& query, int column) {
    return query.asDouble(column);
}

double numberOrNone(const core::Query& query, int column) {
    return query.isNull(column) ? kNoNumber : query.asDouble(column);
}

TDateTime day(const core::Query& query, int column) {
    return query.asDate(column);
}

}  // namespace caches
