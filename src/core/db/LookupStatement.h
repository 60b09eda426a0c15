#pragma once
// A look-up a pass runs once for each of its rows: prepared once, its parameters addressed by their
// order in the list given, its first row read by position. On the embedded database it is stepped
// straight on SQLite on the connection Qt's driver opened: each parameter's place found once, a text
// bound from a buffer of its own, no QVariant and no column names per run. Over ODBC it is a Query.
// Values bind and read as Query binds and reads them.

#include <QString>
#include <QStringList>
#include <memory>

#include "core/DateTime.h"

namespace core {

class Database;

class LookupStatement {
  public:
    // 'parameters': the statement's names (":name") in the order bind() addresses them; a name the
    // statement lacks is left out, as Query leaves it. Throws DbError.
    LookupStatement(const Database& db, const QString& sql, const QStringList& parameters);
    ~LookupStatement();
    LookupStatement(const LookupStatement&) = delete;
    LookupStatement& operator=(const LookupStatement&) = delete;

    // The value of the parameter for the next run; it stays bound until bound again.
    void bind(int parameter, const QString& value);  // a null text binds as ''
    void bind(int parameter, double value);
    void bindDate(int parameter, TDateTime value);
    void bindNull(int parameter);

    // Runs a statement that gives no rows (an UPDATE or a DELETE of a few rows by their key) with
    // the values bound. Throws DbError.
    void run();

    // Runs it with the values bound: true when it gives a row, whose columns are then read until
    // the next run or finish(). Throws DbError.
    bool first();
    void finish();  // the read let go, as Query::finish

    bool isNull(int column) const;
    QString asString(int column) const;  // NULL -> ""
    double asDouble(int column) const;   // NULL -> 0; text that is no number throws DbError

    class Backend;

  private:
    std::unique_ptr<Backend> backend_;
};

}  // namespace core
