#pragma once
// The embedded database's own interface on the connection Qt's driver opened, for the paths that
// bind and read values by position without a QVariant per value.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/db/DbError.h"
#include "core/db/Dialect.h"

class QSqlDriver;
struct sqlite3;
struct sqlite3_stmt;

namespace core {

class Database;

namespace detail {

// The connection's SQLite handle; null over ODBC or any other driver.
sqlite3* sqliteHandle(const Database& db);

// The error of a statement the database refused: the driver's text under the sentence that says
// what failed. A busy database is the sentence alone, as every list and message shows it: the
// driver's English ("database is locked") tells the user nothing more.
DbError statementFailure(DbKind kind, const QString& nativeCode, const QString& driverText,
                         const QString& sql);

[[noreturn]] void failSqlite(sqlite3* db, const QString& sql);

// The kind of database behind a connection Qt's classes are handed (QSqlDatabase says only its
// driver): set by Database as it opens one, so that errors on it read as the Database's own do.
void markKind(const QSqlDatabase& db, DbKind kind);
DbKind kindOf(const QSqlDriver* driver);

sqlite3_stmt* prepareSqlite(sqlite3* db, const QString& sql);  // throws DbError

// Binds 'value' to the statement's parameter 'name' (with or without its ':') as Qt's driver binds
// it; a name the statement lacks is left out. Throws DbError when SQLite refuses it.
void bindSqlite(sqlite3* db, sqlite3_stmt* statement, const QString& sql, const QString& name, const QVariant& value);

// A text's UTF-8 into 'out': plain ASCII, most keys, copied without a conversion of its own.
void toUtf8(const QString& value, std::string& out);

// The named parameters of one prepared statement, bound as bindSqlite binds them: each name's place
// is found once, a text is bound from a buffer of its own (SQLite makes no copy), and a value equal
// to the one still bound at its place is not bound again (a reset keeps what is bound).
class StatementParameters {
  public:
    StatementParameters(sqlite3* db, sqlite3_stmt* statement, const QString& sql);
    StatementParameters(const StatementParameters&) = delete;
    StatementParameters& operator=(const StatementParameters&) = delete;
    // The statement must be reset when it has been stepped. Throws DbError when SQLite refuses it.
    void bind(const QString& name, const QVariant& value);

    // How a value binds, for both ways: NULL (a null text is a text), a whole number, a real, a text.
    enum class Kind { None, Null, Integer, Real, Text };
    static Kind kindOf(const QVariant& value);

  private:
    struct Bound {
        Kind kind = Kind::None;
        std::int64_t integer = 0;
        double real = 0;
        std::string text;  // SQLite's while bound
    };
    int place(const QString& name);
    Bound& at(int place);
    void check(int rc) const;

    sqlite3* db_;
    sqlite3_stmt* statement_;
    QString sql_;
    std::vector<std::pair<QString, int>> places_;  // by name as given; 0 when the statement lacks it
    std::vector<Bound> bound_;                      // by place - 1
    std::string scratch_;
};

// The stored date forms "yyyy-MM-dd" and "yyyy-MM-dd HH:mm:ss" in plain digits, read as
// TryFromIsoText reads them. False for any other text, a date out of range included: the caller then
// takes the general way, which gives its value or its error.
bool readIsoDate(const char* chars, int size, TDateTime& out);

// A column's last date read by readIsoDate: consecutive rows mostly repeat a column's date, which
// the same characters give again without reading it.
class KeptIsoDate {
  public:
    bool same(const char* chars, int size) const {
        return size == size_ && size > 0 && std::memcmp(text_, chars, static_cast<size_t>(size)) == 0;
    }
    TDateTime value() const { return value_; }
    // readIsoDate, its date kept for the next row when it reads one.
    bool read(const char* chars, int size, TDateTime& out) {
        if (!readIsoDate(chars, size, out))
            return false;
        std::memcpy(text_, chars, static_cast<size_t>(size));  // readIsoDate reads 10 or 19 characters
        size_ = size;
        value_ = out;
        return true;
    }

  private:
    char text_[19];
    int size_ = 0;
    TDateTime value_ = kNullDate;
};

}  // namespace detail
}  // namespace core
