#include "session/register/Condition.h"

namespace session::reg {

Condition& Condition::equals(const QString& column, const QString& value) {
    const QString name = QStringLiteral(":k%1").arg(params.size() + days.size());
    where += (where.isEmpty() ? QString() : QStringLiteral(" AND ")) + column + QStringLiteral(" = ") + name;
    params.append({name, value});
    return *this;
}

Condition& Condition::equalsDay(const QString& column, TDateTime day) {
    const QString name = QStringLiteral(":k%1").arg(params.size() + days.size());
    where += (where.isEmpty() ? QString() : QStringLiteral(" AND ")) + column + QStringLiteral(" = ") + name;
    days.append({name, day});
    return *this;
}

void Condition::bind(core::Query& query) const {
    query.bindAll(params);
    for (const auto& [name, day] : days) query.bindDate(name, day);
}

}  // namespace session::reg
