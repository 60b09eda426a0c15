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

Condition& Condition::equalsOrBlank(const QString& column, const QString& value) {
    if (!value.trimmed().isEmpty()) return equals(column, value.trimmed());
    const QString name = QStringLiteral(":k%1").arg(params.size() + days.size());
    where += (where.isEmpty() ? QString() : QStringLiteral(" AND ")) + QStringLiteral("(%1 IS NULL OR %1 = %2)").arg(column, name);
    params.append({name, QStringLiteral("")});
    return *this;
}

Condition& Condition::equalsDayOrNull(const QString& column, TDateTime day) {
    if (day != core::kNullDate) return equalsDay(column, day);
    where += (where.isEmpty() ? QString() : QStringLiteral(" AND ")) + column + QStringLiteral(" IS NULL");
    return *this;
}

void Condition::bind(core::Query& query) const {
    query.bindAll(params);
    for (const auto& [name, day] : days) query.bindDate(name, day);
}

}  // namespace session::reg
