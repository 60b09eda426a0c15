#pragma once
// A statement on one connection: named parameters (":name"), typed readers that turn NULL into the
// program's empty values, and DbError on every failure. Forward-only unless asked otherwise.
// A Query must not outlive the Database it was made from. A prepared row statement goes back to its
// connection's pool when the Query is done with it, so preparing the same text again is cheap.

#include <QHash>
#include <QSet>
#include <QList>
#include <QPair>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "core/DateTime.h"
#include "core/db/Dialect.h"

struct sqlite3_value;

namespace core {

class Database;
namespace detail {
class StatementPool;
class DirectRows;
class HeldValue;
}

// Named parameter values, e.g. {{":code", code}, {":day", day}}. The ':' may be left out.
using Params = QList<QPair<QString, QVariant>>;

// What failed, in the user's words, from the driver's native error code; shown before its own text.
QString failureSentence(DbKind kind, const QString& nativeCode);

class Query {
  public:
    explicit Query(const Database& db);  // throws DbError when db is not open
    ~Query();
    Query(Query&& other) noexcept;
    Query& operator=(Query&& other) noexcept;
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // Call before prepare()/exec(sql); needed only to move backwards over the rows.
    void setForwardOnly(bool forwardOnly);
    // Call before prepare(); for a long forward-only read. On the embedded database the rows then
    // come straight from SQLite, each column converted only when read, with the values Qt's driver
    // would give; over ODBC nothing changes.
    void setDirect(bool direct);

    void prepare(const QString& sql);
    // Text is always bound as text: a null QString binds as '' (use bindNull for NULL).
    // An invalid or null QVariant binds NULL. A double binds a number: dates go through bindDate.
    void bind(const QString& name, const QVariant& value);
    void bind(const QString& name, const QString& value);
    void bind(const QString& name, const char* value);
    void bind(const QString& name, int value);
    void bind(const QString& name, qint64 value);
    void bind(const QString& name, double value);
    // SQLite stores ISO text ("yyyy-MM-dd", with " HH:mm:ss" when there is a time); ODBC gets a
    // QDate or QDateTime. The null date binds as 1899-12-30.
    void bindDate(const QString& name, TDateTime value);
    void bindNull(const QString& name, QMetaType type = QMetaType::fromType<QString>());
    void bindAll(const Params& params);

    void exec();                    // runs the prepared statement with the values bound
    void exec(const QString& sql);  // one statement without parameters
    void finish();                  // releases the result (and SQLite's read lock) early

    bool next();
    bool first();  // forward-only: only before the first next()
    // After exec() of a statement read straight from SQLite (setDirect): every row still to come is
    // read now and kept, and the statement's read ends (its locks with it); next() then walks the
    // kept rows and each column reads as it would have from the statement. Their count, or -1 when
    // the statement is not read straight from SQLite (then nothing is read).
    int keepRows();
    // Whether a statement prepared now is read straight from SQLite (setDirect on the embedded database).
    bool readsDirect() const;
    bool isActive() const;

    // Columns by name (any case) or by position. An unknown name or position throws DbError.
    // Through ODBC, values read as the embedded driver gives them: dates as ISO text, whole
    // numbers as qint64, NULL as a null text.
    QVariant value(const QString& column) const;
    QVariant value(int column) const;
    bool isNull(const QString& column) const;
    bool isNull(int column) const;
    QString asString(const QString& column) const;  // NULL -> ""
    QString asString(int column) const;
    double asDouble(const QString& column) const;  // NULL -> 0
    double asDouble(int column) const;
    int asInt(const QString& column) const;  // NULL -> 0
    int asInt(int column) const;
    qint64 asInt64(const QString& column) const;  // NULL -> 0
    qint64 asInt64(int column) const;
    TDateTime asDate(const QString& column) const;  // NULL -> the null date; text that is no date throws
    TDateTime asDate(int column) const;

    int numRowsAffected() const { return query_.numRowsAffected(); }
    QStringList columnNames() const;
    // A column's position by the rule value(name) uses; throws DbError when there is none.
    int columnIndex(const QString& column) const;
    QVariant lastInsertId() const { return query_.lastInsertId(); }  // none through ODBC
    const QString& sql() const { return sql_; }

    // For Qt's models (QSqlQueryModel takes the QSqlQuery over): the statement leaves the pool.
    QSqlQuery& handle() {
        pooled_ = false;
        return query_;
    }

  private:
    void requireConnection() const;
    void knowColumns() const;
    void checkColumn(int column) const;
    // A direct statement's column on its row, checked; defined and used in Query.cpp alone.
    inline detail::HeldValue directValue(int column) const;
    TDateTime toDate(const QVariant& value, int column) const;
    [[noreturn]] void fail() const;
    void bindValue(const QString& name, const QVariant& value);
    void giveBack();        // a pooled statement returns to the pool; query_ is left empty
    void freshStatement();  // a new unprepared statement on the connection

    QSqlQuery query_;
    std::unique_ptr<detail::DirectRows> direct_;  // the statement, when read straight from SQLite
    bool wantsDirect_ = false;
    const Database* db_ = nullptr;
    std::shared_ptr<detail::StatementPool> pool_;
    bool pooled_ = false;  // query_ is prepared for sql_ and goes back to the pool
    bool forwardOnly_ = true;
    QSet<QString> boundNames_;  // bound on the pooled statement: cleared before its next use
    DbKind kind_ = DbKind::Sqlite;
    bool odbc_ = false;
    QString sql_;
    // The current result's columns, read once per execution: looking names up row by row stays cheap.
    mutable QStringList columnList_;
    mutable QHash<QString, int> columnsExact_;
    mutable QHash<QString, int> columnsFolded_;
    mutable bool columnsKnown_ = false;
};

}  // namespace core
