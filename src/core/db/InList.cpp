#include "core/db/InList.h"

#include <stdexcept>

#include "core/db/SqlName.h"

namespace core {

InList makeInList(const QString& paramPrefix, const QStringList& values) {
    if (!isSqlIdentifier(paramPrefix)) {
        throw std::invalid_argument("makeInList: the parameter prefix must be an identifier");
    }
    InList list;
    if (values.isEmpty()) {
        list.sql = QStringLiteral("(NULL)");
        return list;
    }
    QStringList names;
    names.reserve(values.size());
    list.params.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QString name = QLatin1Char(':') + paramPrefix + QString::number(i);
        names << name;
        list.params.append({name, values.at(i)});
    }
    list.sql = QLatin1Char('(') + names.join(QStringLiteral(", ")) + QLatin1Char(')');
    return list;
}

QString quoteSqlText(const QString& text) {
    QString quoted = text;
    // A NUL would end the statement early in some drivers.
    quoted.remove(QChar(u'\0'));
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString quotedInList(const QStringList& values) {
    if (values.isEmpty()) {
        return QStringLiteral("(NULL)");
    }
    QStringList quoted;
    quoted.reserve(values.size());
    for (const QString& value : values) {
        quoted << quoteSqlText(value);
    }
    return QLatin1Char('(') + quoted.join(QStringLiteral(", ")) + QLatin1Char(')');
}

}  // namespace core
