#include "core/db/Dialect.h"

#include <QRegularExpression>
#include <stdexcept>

#include "core/db/Database.h"
#include "core/db/DbError.h"

namespace core {

DbKind dbKindFromDriver(const QString& driverKind) {
    const QString name = driverKind.trimmed().toUpper();
    if (name == QLatin1String("SQLITE")) {
        return DbKind::Sqlite;
    }
    if (name == QLatin1String("MSSQL")) {
        return DbKind::MsSql;
    }
    if (name == QLatin1String("ORACLE")) {
        return DbKind::Oracle;
    }
    throw DbError(QStringLiteral("Tipo de base de datos desconocido: %1").arg(driverKind));
}

QString driverNameOf(DbKind kind) {
    switch (kind) {
        case DbKind::Sqlite:
            return QStringLiteral("SQLITE");
        case DbKind::MsSql:
            return QStringLiteral("MSSQL");
        case DbKind::Oracle:
            return QStringLiteral("ORACLE");
    }
    return {};
}

const Dialect& Dialect::forKind(DbKind kind) {
    static const Dialect sqlite(DbKind::Sqlite);
    static const Dialect msSql(DbKind::MsSql);
    static const Dialect oracle(DbKind::Oracle);
    switch (kind) {
        case DbKind::MsSql:
            return msSql;
        case DbKind::Oracle:
            return oracle;
        case DbKind::Sqlite:
            break;
    }
    return sqlite;
}

QString Dialect::dateToDay(const QString& expr) const {
    switch (kind_) {
        case DbKind::MsSql:
            // Style 112 (yyyymmdd) keeps the result a datetime on every server version.
            return QStringLiteral("CAST(CONVERT(varchar(10), %1, 112) AS datetime)").arg(expr);
        case DbKind::Oracle:
            return QStringLiteral("TRUNC(%1)").arg(expr);
        case DbKind::Sqlite:
            break;
    }
    return QStringLiteral("date(%1)").arg(expr);
}

QString Dialect::blankText() const {
    return kind_ == DbKind::Oracle ? QStringLiteral("' '") : QStringLiteral("''");
}

QString Dialect::numericOrder(const QString& expr) const {
    switch (kind_) {
        case DbKind::MsSql:
            return QStringLiteral("CAST(%1 AS numeric(18,0))").arg(expr);
        case DbKind::Oracle:
            return QStringLiteral("TO_NUMBER(%1)").arg(expr);
        case DbKind::Sqlite:
            break;
    }
    return QStringLiteral("CAST(%1 AS INTEGER)").arg(expr);
}

QString Dialect::topN(const QString& selectSql, int n) const {
    if (n < 0) {
        throw std::invalid_argument("topN: negative row count");
    }
    QString sql = selectSql.trimmed();
    while (sql.endsWith(QLatin1Char(';'))) {
        sql.chop(1);
        sql = sql.trimmed();
    }
    static const QRegularExpression selectHead(QStringLiteral("^SELECT(\\s+DISTINCT)?\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch head = selectHead.match(sql);
    if (!head.hasMatch()) {
        throw std::invalid_argument("topN: not a SELECT statement");
    }
    switch (kind_) {
        case DbKind::MsSql: {
            // TOP goes after DISTINCT: "SELECT TOP n DISTINCT" is a syntax error.
            const int at = head.capturedEnd();
            return sql.left(at) + QStringLiteral(" TOP %1").arg(n) + sql.mid(at);
        }
        case DbKind::Oracle:
            return QStringLiteral("SELECT * FROM (%1) WHERE ROWNUM <= %2").arg(sql, QString::number(n));
        case DbKind::Sqlite:
            break;
    }
    return sql + QStringLiteral(" LIMIT %1").arg(n);
}

QString Dialect::concat(const QStringList& parts) const {
    if (parts.isEmpty()) {
        return blankText();
    }
    return parts.join(kind_ == DbKind::MsSql ? QStringLiteral(" + ") : QStringLiteral(" || "));
}

QString Dialect::tableExistsSql() const {
    switch (kind_) {
        case DbKind::MsSql:
            return QStringLiteral(
                "SELECT COUNT(*) FROM INFORMATION_SCHEMA.TABLES WHERE UPPER(TABLE_NAME) = "
                "UPPER(:table_name)");
        case DbKind::Oracle:
            return QStringLiteral("SELECT COUNT(*) FROM USER_TABLES WHERE TABLE_NAME = UPPER(:table_name)");
        case DbKind::Sqlite:
            break;
    }
    return QStringLiteral(
        "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = :table_name COLLATE NOCASE");
}

QString Dialect::textColumn(int length) const {
    switch (kind_) {
        case DbKind::MsSql:
            return QStringLiteral("VARCHAR(%1)").arg(length);
        case DbKind::Oracle:
            return QStringLiteral("VARCHAR2(%1)").arg(length);
        case DbKind::Sqlite:
            break;
    }
    return QStringLiteral("VARCHAR(%1) COLLATE RTRIM").arg(length);
}

QString Dialect::currentDateTime() const {
    switch (kind_) {
        case DbKind::MsSql:
            return QStringLiteral("GETDATE()");
        case DbKind::Oracle:
            return QStringLiteral("SYSDATE");
        case DbKind::Sqlite:
            break;
    }
    return QStringLiteral("datetime('now', 'localtime')");
}

QString Dialect::isNull(const QString& expr, const QString& alternative) const {
    switch (kind_) {
        case DbKind::MsSql:
            return QStringLiteral("ISNULL(%1, %2)").arg(expr, alternative);
        case DbKind::Oracle:
            return QStringLiteral("NVL(%1, %2)").arg(expr, alternative);
        case DbKind::Sqlite:
            break;
    }
    return QStringLiteral("IFNULL(%1, %2)").arg(expr, alternative);
}

QString Dialect::substring(const QString& expr, int start, int length) const {
    switch (kind_) {
        case DbKind::MsSql:
            return QStringLiteral("SUBSTRING(%1, %2, %3)")
                .arg(expr, QString::number(start), QString::number(length));
        case DbKind::Oracle:
            return QStringLiteral("SUBSTR(%1, %2, %3)")
                .arg(expr, QString::number(start), QString::number(length));
        case DbKind::Sqlite:
            break;
    }
    return QStringLiteral("substr(%1, %2, %3)").arg(expr, QString::number(start), QString::number(length));
}

QString Dialect::length(const QString& expr) const {
    switch (kind_) {
        case DbKind::MsSql:
            return QStringLiteral("LEN(%1)").arg(expr);
        case DbKind::Oracle:
            return QStringLiteral("LENGTH(%1)").arg(expr);
        case DbKind::Sqlite:
            break;
    }
    return QStringLiteral("length(%1)").arg(expr);
}

QString Dialect::quotient(const QString& numerator, const QString& denominator) const {
    switch (kind_) {
        case DbKind::MsSql:
            return QStringLiteral("(CAST(%1 AS FLOAT) / (%2))").arg(numerator, denominator);
        case DbKind::Oracle:
            return QStringLiteral("((%1) / (%2))").arg(numerator, denominator);
        case DbKind::Sqlite:
            break;
    }
    return QStringLiteral("(CAST(%1 AS REAL) / (%2))").arg(numerator, denominator);
}

QString Dialect::monthsBetween(const QString& from, const QString& to) const {
    switch (kind_) {
        case DbKind::MsSql:
            return QStringLiteral("DATEDIFF(month, %1, %2)").arg(from, to);
        case DbKind::Oracle:
            return QStringLiteral("MONTHS_BETWEEN(%2, %1)").arg(from, to);
        case DbKind::Sqlite:
            break;
    }
    return QStringLiteral("((CAST(strftime('%Y', %2) AS INTEGER) - CAST(strftime('%Y', %1) AS INTEGER)) * 12"
                          " + CAST(strftime('%m', %2) AS INTEGER) - CAST(strftime('%m', %1) AS INTEGER)"
                          " + (CAST(strftime('%d', %2) AS INTEGER) - CAST(strftime('%d', %1) AS INTEGER)) / 31.0)")
        .arg(from, to);
}

bool tableExists(Database& db, const QString& tableName) {
    const QVariant count =
        db.scalar(db.dialect().tableExistsSql(), {{QStringLiteral(":table_name"), tableName}});
    return count.toInt() > 0;
}

}  // namespace core
