#include "core/db/SqlName.h"

#include <QRegularExpression>
#include <stdexcept>
#include <string>

namespace core {

namespace {

[[noreturn]] void refuse(const QString& name, const char* what) {
    throw std::invalid_argument(std::string(what) + " is not an SQL name: " + name.toStdString());
}

}  // namespace

bool isSqlIdentifier(const QString& name) {
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(name).hasMatch();
}

bool isSqlTableName(const QString& name) {
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        return isSqlIdentifier(name);
    }
    return isSqlIdentifier(name.left(dot)) && isSqlIdentifier(name.mid(dot + 1));
}

const QString& requireSqlIdentifier(const QString& name, const char* what) {
    if (!isSqlIdentifier(name)) {
        refuse(name, what);
    }
    return name;
}

const QString& requireSqlTableName(const QString& name, const char* what) {
    if (!isSqlTableName(name)) {
        refuse(name, what);
    }
    return name;
}

}  // namespace core
