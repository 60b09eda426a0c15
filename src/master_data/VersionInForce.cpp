#include "master_data/VersionInForce.h"

#include "core/db/Query.h"

namespace master_data {

std::optional<TDateTime> versionStartAt(core::Query& q, TDateTime date) {
    q.bindDate(QStringLiteral(":d"), date);
    q.bindDate(QStringLiteral(":d2"), date);
    q.exec();
    if (!q.next() || q.isNull(0))
        return std::nullopt;
    return q.asDate(0);
}

}  // namespace master_data
