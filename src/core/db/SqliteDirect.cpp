#include "core/db/SqliteDirect.h"

#include <QSqlDriver>
#include <sqlite3.h>

#include "core/db/CivilDateTime.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"

namespace core::detail {

sqlite3* sqliteHandle(const Database& db) {
    if (db.throughOdbc() || db.kind() != DbKind::Sqlite) return nullptr;
    const QSqlDriver* driver = db.handle().driver();
    if (driver == nullptr || !driver->isOpen()) return nullptr;
    const QVariant v = driver->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

void failSqlite(sqlite3* db, const QString& sql) {
    throw statementFailure(DbKind::Sqlite, QString::number(sqlite3_extended_errcode(db)),
                           QString::fromUtf8(sqlite3_errmsg(db)), sql);
}

namespace {
const char kKindProperty[] = "xjvDbKind";
}

void markKind(const QSqlDatabase& db, DbKind kind) {
    if (QSqlDriver* driver = db.driver()) driver->setProperty(kKindProperty, static_cast<int>(kind));
}

DbKind kindOf(const QSqlDriver* driver) {
    const QVariant kind = driver != nullptr ? driver->property(kKindProperty) : QVariant();
    if (kind.isValid()) return static_cast<DbKind>(kind.toInt());
    // A connection opened outside Database (local SQL) on Qt's SQLite driver.
    return driver != nullptr && driver->dbmsType() == QSqlDriver::SQLite ? DbKind::Sqlite : DbKind::MsSql;
}

sqlite3_stmt* prepareSqlite(sqlite3* db, const QString& sql) {
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &statement, nullptr) != SQLITE_OK) {
        failSqlite(db, sql);
    }
    return statement;
}

namespace {

// The number in chars[0, length) when all are digits, else -1.
int digitsAt(const char* chars, int length) {
    int value = 0;
    for (int i = 0; i < length; ++i) {
        if (chars[i] < '0' || chars[i] > '9') return -1;
        value = value * 10 + (chars[i] - '0');
    }
    return value;
}

}  // namespace

bool readIsoDate(const char* chars, int size, TDateTime& out) {
    if ((size != 10 && size != 19) || chars[4] != '-' || chars[7] != '-') return false;
    const int year = digitsAt(chars, 4);
    const int month = digitsAt(chars + 5, 2);
    const int day = digitsAt(chars + 8, 2);
    TDateTime date = kNullDate;
    if (year < 0 || month < 0 || day < 0 || !TryEncodeDate(year, month, day, date)) return false;
    if (size == 10) {
        out = date;
        return true;
    }
    if (chars[10] != ' ' || chars[13] != ':' || chars[16] != ':') return false;
    const int hour = digitsAt(chars + 11, 2);
    const int minute = digitsAt(chars + 14, 2);
    const int second = digitsAt(chars + 17, 2);
    if (hour < 0 || minute < 0 || second < 0 || hour > 23 || minute > 59 || second > 59) return false;
    // As TryFromIsoText composes the day and its time.
    const long long whole = static_cast<long long>(date);
    const double time = static_cast<double>(((hour * 60LL + minute) * 60 + second) * 1000) / 86'400'000.0;
    out = whole < 0 ? static_cast<double>(whole) - time : static_cast<double>(whole) + time;
    return true;
}

namespace {

int parameterIndex(sqlite3_stmt* statement, const QString& name) {
    std::string key;
    toUtf8(name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name, key);
    return sqlite3_bind_parameter_index(statement, key.c_str());
}

}  // namespace

void toUtf8(const QString& value, std::string& out) {
    const char16_t* chars = reinterpret_cast<const char16_t*>(value.constData());
    const size_t size = size_t(value.size());
    char16_t any = 0;
    for (size_t i = 0; i < size; ++i) any |= chars[i];
    if (any >= 0x80) {
        const QByteArray utf8 = value.toUtf8();
        out.assign(utf8.constData(), size_t(utf8.size()));
        return;
    }
    out.resize(size);
    for (size_t i = 0; i < size; ++i) out[i] = static_cast<char>(chars[i]);
}

namespace {

// The text bindSqlite binds for a value that is neither NULL nor a number.
QString textOf(const QVariant& value) {
    switch (value.metaType().id()) {
        case QMetaType::QDate: return ToIsoText(FromQDate(value.toDate()));
        case QMetaType::QDateTime: return ToIsoText(civilDateTime(value.toDateTime()));
        default: return value.toString();
    }
}

}  // namespace

StatementParameters::Kind StatementParameters::kindOf(const QVariant& value) {
    if (value.isNull() && value.metaType() != QMetaType::fromType<QString>()) return Kind::Null;
    switch (value.metaType().id()) {
        case QMetaType::Double:
        case QMetaType::Float: return Kind::Real;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Bool: return Kind::Integer;
        default: return Kind::Text;
    }
}

StatementParameters::StatementParameters(sqlite3* db, sqlite3_stmt* statement, const QString& sql)
    : db_(db), statement_(statement), sql_(sql), bound_(size_t(sqlite3_bind_parameter_count(statement))) {}

int StatementParameters::place(const QString& name) {
    // Callers bind the same few names, mostly the very same strings.
    for (const auto& [known, index] : places_) {
        if (known.size() == name.size() && (known.constData() == name.constData() || known == name)) return index;
    }
    const int index = parameterIndex(statement_, name);
    places_.emplace_back(name, index);
    return index;
}

StatementParameters::Bound& StatementParameters::at(int place) { return bound_[size_t(place - 1)]; }

void StatementParameters::check(int rc) const {
    if (rc != SQLITE_OK) failSqlite(db_, sql_);
}

void StatementParameters::bind(const QString& name, const QVariant& value) {
    const int index = place(name);
    if (index == 0) return;  // as Qt's binding: a name the statement lacks is left out
    Bound& bound = at(index);
    switch (kindOf(value)) {
        case Kind::Null:
            if (bound.kind == Kind::Null) return;
            bound.kind = Kind::None;
            check(sqlite3_bind_null(statement_, index));
            bound.kind = Kind::Null;
            return;
        case Kind::Real: {
            const double real = value.toDouble();
            if (bound.kind == Kind::Real && std::memcmp(&bound.real, &real, sizeof real) == 0) return;
            bound.kind = Kind::None;
            check(sqlite3_bind_double(statement_, index, real));
            bound.kind = Kind::Real;
            bound.real = real;
            return;
        }
        case Kind::Integer: {
            const std::int64_t integer = value.toLongLong();
            if (bound.kind == Kind::Integer && bound.integer == integer) return;
            bound.kind = Kind::None;
            check(sqlite3_bind_int64(statement_, index, integer));
            bound.kind = Kind::Integer;
            bound.integer = integer;
            return;
        }
        default: break;
    }
    toUtf8(textOf(value), scratch_);
    if (bound.kind == Kind::Text && bound.text == scratch_) return;
    // The text bound so far stays SQLite's until the new one replaces it.
    bound.text.swap(scratch_);
    const int rc =
        sqlite3_bind_text(statement_, index, bound.text.data(), static_cast<int>(bound.text.size()), SQLITE_STATIC);
    if (rc != SQLITE_OK) {
        bound.text.swap(scratch_);
        bound.kind = Kind::None;
        failSqlite(db_, sql_);
    }
    bound.kind = Kind::Text;
}

void bindSqlite(sqlite3* db, sqlite3_stmt* statement, const QString& sql, const QString& name, const QVariant& value) {
    const int index = parameterIndex(statement, name);
    if (index == 0) return;  // as Qt's binding: a name the statement lacks is left out
    int rc = SQLITE_OK;
    switch (StatementParameters::kindOf(value)) {
        case StatementParameters::Kind::Null: rc = sqlite3_bind_null(statement, index); break;
        case StatementParameters::Kind::Real: rc = sqlite3_bind_double(statement, index, value.toDouble()); break;
        case StatementParameters::Kind::Integer: rc = sqlite3_bind_int64(statement, index, value.toLongLong()); break;
        default: {
            std::string utf8;
            toUtf8(textOf(value), utf8);
            rc = sqlite3_bind_text(statement, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
            break;
        }
    }
    if (rc != SQLITE_OK) failSqlite(db, sql);
}

}  // namespace core::detail
