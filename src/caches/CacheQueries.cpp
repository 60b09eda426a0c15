#include "caches/CacheQueries.h"

#include <algorithm>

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

QString folioCanonico(const QString& folio) {
    const QString f = folio.trimmed();
    // Plain digits without a leading zero, as folios nearly always are, are already their number's text.
    if (!f.isEmpty() && f.size() <= 15 && (f.size() == 1 || f.front() != u'0') &&
        std::all_of(f.begin(), f.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        return f;
    }
    bool ok = false;
    const double n = f.toDouble(&ok);
    return ok ? QString::number(n, 'f', 0) : f;
}
}  // namespace caches
