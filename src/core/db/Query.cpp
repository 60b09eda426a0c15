#include "core/db/Query.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <cmath>

#include "core/db/Database.h"
#include "core/db/DbError.h"

namespace core {

namespace {

QString placeholder(const QString& name) {
    return name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
}

// A QString that is empty but not null: drivers bind a null QString as NULL.
const QString& emptyText() {
    static const QString empty = QStringLiteral("");
    return empty;
}

// An ODBC driver types its values by the column; the callers read them as they come from the
// embedded database: dates as the program's ISO text, whole numbers as qlonglong, NULL as a null
// text whatever the column's type.
QVariant fromOdbc(const QVariant& v) {
    if (v.isNull()) {
        return QVariant(QMetaType::fromType<QString>());
    }
    switch (v.typeId()) {
        case QMetaType::QDate:
            return ToIsoText(FromQDate(v.toDate()));
        case QMetaType::QDateTime:
            return ToIsoText(FromQDateTime(v.toDateTime()));
        case QMetaType::Bool:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            return v.toLongLong();
        default:
            return v;
    }
}

}  // namespace

Query::Query(const Database& db) {
    if (!db.isOpen()) {
        throw DbError(QStringLiteral("The database connection %1 is not open").arg(db.connectionName()));
    }
    query_ = QSqlQuery(db.handle());
    query_.setForwardOnly(true);
    kind_ = db.kind();
    odbc_ = db.throughOdbc();
}

void Query::setForwardOnly(bool forwardOnly) {
    query_.setForwardOnly(forwardOnly);
}

void Query::requireConnection() const {
    const QSqlDriver* driver = query_.driver();
    if (driver == nullptr || !driver->isOpen()) {
        throw DbError(QStringLiteral("The database connection is closed"), sql_);
    }
}

void Query::prepare(const QString& sql) {
    sql_ = sql;
    requireConnection();
    columnsKnown_ = false;
    if (!query_.prepare(sql)) {
        fail();
    }
}

void Query::bind(const QString& name, const QVariant& value) {
    if (!value.isNull() && value.metaType() == QMetaType::fromType<QString>()) {
        bind(name, value.toString());
        return;
    }
    query_.bindValue(placeholder(name), value);
}

void Query::bind(const QString& name, const QString& value) {
    query_.bindValue(placeholder(name), value.isNull() ? emptyText() : value);
}

void Query::bind(const QString& name, const char* value) {
    bind(name, value == nullptr ? emptyText() : QString::fromUtf8(value));
}

void Query::bind(const QString& name, int value) {
    query_.bindValue(placeholder(name), value);
}

void Query::bind(const QString& name, qint64 value) {
    query_.bindValue(placeholder(name), value);
}

void Query::bind(const QString& name, double value) {
    query_.bindValue(placeholder(name), value);
}

void Query::bindDate(const QString& name, TDateTime value) {
    if (kind_ == DbKind::Sqlite) {
        bind(name, value == kNullDate ? QStringLiteral("1899-12-30") : ToIsoText(value));
        return;
    }
    if (value == kNullDate) {
        query_.bindValue(placeholder(name), QDate(1899, 12, 30));
        return;
    }
    const QDateTime dateTime = ToQDateTime(value);
    if (dateTime.time() == QTime(0, 0)) {
        query_.bindValue(placeholder(name), dateTime.date());
    } else {
        query_.bindValue(placeholder(name), dateTime);
    }
}

void Query::bindNull(const QString& name, QMetaType type) {
    query_.bindValue(placeholder(name), QVariant(type));
}

void Query::bindAll(const Params& params) {
    for (const auto& [name, value] : params) {
        bind(name, value);
    }
}

void Query::exec() {
    columnsKnown_ = false;
    requireConnection();
    if (!query_.exec()) {
        fail();
    }
}

void Query::exec(const QString& sql) {
    sql_ = sql;
    columnsKnown_ = false;
    requireConnection();
    if (!query_.exec(sql)) {
        fail();
    }
}

void Query::finish() {
    query_.finish();
}

bool Query::next() {
    return query_.next();
}

bool Query::first() {
    if (query_.isForwardOnly() && query_.at() != QSql::BeforeFirstRow) {
        throw DbError(QStringLiteral("A forward-only query cannot go back to its first row"), sql_);
    }
    return query_.first();
}

void Query::knowColumns() const {
    if (columnsKnown_) {
        return;
    }
    columnList_.clear();
    columnsExact_.clear();
    columnsFolded_.clear();
    const QSqlRecord record = query_.record();
    for (int i = 0; i < record.count(); ++i) {
        const QString name = record.fieldName(i);
        columnList_ << name;
        columnsExact_.insert(name, i);
        // With two columns of one name the first wins, as it does in the drivers.
        const QString folded = name.toCaseFolded();
        if (!columnsFolded_.contains(folded)) {
            columnsFolded_.insert(folded, i);
        }
    }
    columnsKnown_ = true;
}

int Query::columnIndex(const QString& column) const {
    knowColumns();
    auto exact = columnsExact_.constFind(column);
    if (exact != columnsExact_.constEnd()) {
        return *exact;
    }
    auto folded = columnsFolded_.constFind(column.toCaseFolded());
    if (folded != columnsFolded_.constEnd()) {
        return *folded;
    }
    throw DbError(QStringLiteral("Unknown column: %1").arg(column), sql_);
}

void Query::checkColumn(int column) const {
    knowColumns();
    if (column < 0 || column >= columnList_.size()) {
        throw DbError(QStringLiteral("No column number %1").arg(column), sql_);
    }
    if (!query_.isValid()) {
        throw DbError(QStringLiteral("The query is not on a row"), sql_);
    }
}

QVariant Query::value(const QString& column) const {
    return value(columnIndex(column));
}

QVariant Query::value(int column) const {
    checkColumn(column);
    return odbc_ ? fromOdbc(query_.value(column)) : query_.value(column);
}

bool Query::isNull(const QString& column) const {
    return isNull(columnIndex(column));
}

bool Query::isNull(int column) const {
    checkColumn(column);
    return query_.isNull(column);
}

QString Query::asString(const QString& column) const {
    return asString(columnIndex(column));
}

QString Query::asString(int column) const {
    const QVariant v = value(column);
    return v.isNull() ? QString() : v.toString();
}

double Query::asDouble(const QString& column) const {
    return asDouble(columnIndex(column));
}

double Query::asDouble(int column) const {
    const QVariant v = value(column);
    if (v.isNull()) {
        return 0.0;
    }
    bool ok = false;
    const double number = v.toDouble(&ok);
    if (!ok) {
        if (v.toString().trimmed().isEmpty()) {
            return 0.0;
        }
        throw DbError(
            QStringLiteral("Not a number in column %1: '%2'").arg(columnList_.at(column), v.toString()),
            sql_);
    }
    return number;
}

int Query::asInt(const QString& column) const {
    return asInt(columnIndex(column));
}

int Query::asInt(int column) const {
    return static_cast<int>(asInt64(column));
}

qint64 Query::asInt64(const QString& column) const {
    return asInt64(columnIndex(column));
}

qint64 Query::asInt64(int column) const {
    const QVariant v = value(column);
    if (v.isNull()) {
        return 0;
    }
    bool ok = false;
    const qint64 whole = v.toLongLong(&ok);
    if (ok && v.metaType() != QMetaType::fromType<double>()) {
        return whole;
    }
    // Numbers that come back as doubles or decimal text round to the nearest, ties to even.
    return static_cast<qint64>(std::nearbyint(asDouble(column)));
}

TDateTime Query::asDate(const QString& column) const {
    return asDate(columnIndex(column));
}

TDateTime Query::asDate(int column) const {
    return toDate(value(column), column);
}

TDateTime Query::toDate(const QVariant& v, int column) const {
    if (v.isNull()) {
        return kNullDate;
    }
    switch (v.metaType().id()) {
        case QMetaType::QDateTime:
            return FromQDateTime(v.toDateTime());
        case QMetaType::QDate:
            return FromQDate(v.toDate());
        case QMetaType::QString: {
            const QString text = v.toString().trimmed();
            TDateTime date = kNullDate;
            if (text.isEmpty()) {
                return kNullDate;
            }
            if (TryFromIsoText(text, date)) {
                return date;
            }
            break;
        }
        default:
            break;
    }
    throw DbError(QStringLiteral("Not a date in column %1: '%2'").arg(columnList_.at(column), v.toString()),
                  sql_);
}

QStringList Query::columnNames() const {
    knowColumns();
    return columnList_;
}

void Query::fail() const {
    const QString text = query_.lastError().text().trimmed();
    throw DbError(text.isEmpty() ? QStringLiteral("The statement failed") : text, sql_);
}

}  // namespace core
