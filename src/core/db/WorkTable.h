#pragma once
// The one writer of a work table and the one reader of its rows, for any work row generated from a
// column table (core/WorkRow.h). On the embedded database both go through SQLite's own interface on
// the connection's handle: values bound and read by position in UTF-8, no QVariant per value. Over
// ODBC they take the connection's own binding, with the same calls.

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <memory>

#include "core/DateTime.h"
#include "core/WorkRow.h"
#include "core/db/Query.h"

namespace core {

class Database;

// One prepared INSERT of every column of the table, executed per record.
class WorkTableWriter {
  public:
    WorkTableWriter(Database& db, const WorkTable& table);  // throws DbError
    ~WorkTableWriter();
    WorkTableWriter(const WorkTableWriter&) = delete;
    WorkTableWriter& operator=(const WorkTableWriter&) = delete;

    template <class Row>
    void insert(const Row& row) {  // throws DbError; the statement is ready for the next record
        row.bindInto(*this);
        exec();
    }

    // The column's value for the next execution, by its position in the table.
    void text(int column, const QString& value);
    // The same from characters the caller holds: a column that repeats its text is not bound again.
    void text(int column, QStringView value);
    void number(int column, double value);
    void date(int column, TDateTime value);  // as Query::bindDate stores it
    void integer(int column, qint64 value);
    void null(int column);
    void exec();

    class Backend;

  private:
    std::unique_ptr<Backend> backend_;
};

// The rows of a SELECT whose columns are the table's, in its order (e.g. "SELECT <columns> FROM
// ... WHERE ..."; selectColumns gives the list), each handed back as the typed record.
class WorkTableReader {
  public:
    WorkTableReader(Database& db, const QString& sql, const Params& params = {});  // runs it; throws DbError
    ~WorkTableReader();
    WorkTableReader(const WorkTableReader&) = delete;
    WorkTableReader& operator=(const WorkTableReader&) = delete;

    bool next();  // throws DbError
    template <class Row>
    void read(Row& row) const {
        row.readFrom(*this);
    }

    // The current row's column by position: NULL reads as "", 0 and the null date.
    QString text(int column) const;
    // The same trimmed and cut to 'width', as a work row's text column stores it, written over
    // 'into' so that its buffer serves the next row too.
    void text(int column, int width, QString& into) const;
    // The same as the database holds it, when it is plain ASCII and no NULL: a view of its own
    // bytes, valid until next(). False for any other text, which text() reads.
    bool asciiText(int column, int width, QLatin1StringView& out) const;
    // The column's characters as the database gives them in UTF-8 (a number as its text), untrimmed:
    // a view valid until next(). False for NULL, and for every column where the rows come through
    // the connection's own driver, which text() reads.
    bool utf8(int column, QByteArrayView& out) const;
    bool isNull(int column) const;
    // Whether the column holds a number (an integer or a real) rather than a text, NULL or a blob.
    bool isNumber(int column) const;
    double number(int column) const;
    TDateTime date(int column) const;  // throws DbError for text that is no date
    // The column as Query::value gives it (a whole number as qint64, NULL as a null text), for a
    // row whose columns are read by name as they come.
    QVariant value(int column) const;
    // What the column holds, asked once rather than by isNull, isNumber, number and utf8 in turn: NULL, a
    // number (its value in 'number'), or a text (its bytes in 'utf8' as utf8() gives them, else left
    // null and text() reads it).
    enum class Held { Null, Number, Text };
    Held held(int column, double& number, QByteArrayView& utf8) const;

    class Backend;

  private:
    std::unique_ptr<Backend> backend_;
};

// "a.Col1, a.Col2, ..." of the table's columns, each after 'prefix' (a table alias with its dot, or empty).
QString selectColumns(const WorkTable& table, const QString& prefix = {});

}  // namespace core
