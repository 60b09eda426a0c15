#pragma once

#include "core/db/DbError.h"
// Local SQL: SELECTs over MemTables, run on a second, in-memory SQLite connection, with the result
// coming back as a MemTable. Also turns any query result into a MemTable for the report exports.
//
// Field types of a result, in this order:
// 1. the caller's columnTypes (by result column name, case-insensitive), values converted;
// 2. a Date or Boolean column of a registered table (or, through selectFrom on SQLite, a column
//    declared DATE/DATETIME/BOOLEAN), matched by its table and name, when its values fit;
// 3. the driver's type for dates and flags (ODBC);
// 4. the values: any text gives String, else any real or a REAL/NUMERIC column gives Float,
//    else Integer; a column of NULLs only keeps its declared type (Integer, Float) or is String.
// So "SELECT MAX(Fecha) AS Fecha" comes back as a Date, "SELECT Fecha AS F" as text unless the
// caller names F in columnTypes.

#include <QHash>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <memory>
#include <stdexcept>

#include "core/db/MemTable.h"

namespace core {

// A statement the local connection refused: the driver's text and the SQL.
// A DbError, so callers catch failures of local SQL and of the database the same way.
class LocalSqlError : public DbError {
  public:
    LocalSqlError(const QString& driverText, const QString& sql) : DbError(driverText, sql) {}
};

// Result column name (case-insensitive) -> field type.
using ColumnTypes = QHash<QString, FieldType>;

// Runs a SELECT on db and copies its rows into a MemTable. Parameters are named (":name", the ':'
// may be left out); a QDate/QDateTime parameter binds as ISO text on SQLite. Throws LocalSqlError.
MemTable selectFrom(QSqlDatabase db, const QString& sql, const QList<QPair<QString, QVariant>>& params = {},
                    const ColumnTypes& columnTypes = {});

// A SELECT on db read forward-only, one row at a time, into a one-row MemTable whose fields are
// named and typed as selectFrom names and types them; memory does not grow with the result. The
// types follow every value, which a forward reader learns only as the values come: a value that
// changes a field's type makes next() throw ResultTypesChanged, and first() then reads the result
// again under the types learnt (at most a few times, once per change).
class ResultTypesChanged : public std::runtime_error {
  public:
    ResultTypesChanged() : std::runtime_error("result field types changed while reading") {}
};

class SelectCursor {
  public:
    SelectCursor(QSqlDatabase db, const QString& sql, const QList<QPair<QString, QVariant>>& params = {},
                 const ColumnTypes& columnTypes = {});
    ~SelectCursor();
    SelectCursor(const SelectCursor&) = delete;
    SelectCursor& operator=(const SelectCursor&) = delete;

    void first();  // runs the statement (again) and reads its first row; throws LocalSqlError
    void next();   // throws LocalSqlError, ResultTypesChanged
    bool eof() const { return eof_; }
    // The fields, and the current row while !eof(); no row for an empty result.
    const MemTable& row() const { return row_; }

  private:
    void fetch();

    struct State;
    QSqlDatabase db_;
    QString sql_;
    QList<QPair<QString, QVariant>> params_;
    ColumnTypes columnTypes_;
    std::unique_ptr<State> state_;
    MemTable row_;
    bool eof_ = true;
};

// The number of rows of a SELECT, asked of the database (COUNT over the statement); when the
// database refuses the count's form (an ORDER BY in a derived table, say), the rows are counted
// as they come, without keeping them. Throws LocalSqlError.
int countSelect(QSqlDatabase db, const QString& sql, const QList<QPair<QString, QVariant>>& params = {});

class LocalSql {
  public:
    using Params = QList<QPair<QString, QVariant>>;

    // The connection must be an open QSQLITE database (normally ":memory:"); it is not owned.
    explicit LocalSql(const QString& connectionName);

    // Copies t's visible rows into table 'name', replacing it. String TEXT, Integer INTEGER,
    // Float REAL, Date TEXT (ISO), Boolean INTEGER (0/1).
    void registerTable(const QString& name, const MemTable& t);
    MemTable select(const QString& sql, const Params& params = {}, const ColumnTypes& columnTypes = {});
    void execute(const QString& sql, const Params& params = {});

    static QString quoteIdentifier(const QString& name);  // "name" with '"' doubled

  private:
    QSqlDatabase database() const;

    QString connectionName_;
    // Folded table name -> folded column name -> type, for the types SQLite cannot tell apart.
    QHash<QString, QHash<QString, FieldType>> registered_;
};

}  // namespace core
