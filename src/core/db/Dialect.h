#pragma once
// The SQL fragments that differ between the three database kinds the program runs on. Statements
// ask the connection's dialect for the fragment instead of spelling one kind's syntax.

#include <QString>
#include <QStringList>

namespace core {

class Database;

enum class DbKind { Sqlite, MsSql, Oracle };

// "SQLITE", "MSSQL" or "ORACLE" (any case, surrounding blanks ignored); anything else throws DbError.
DbKind dbKindFromDriver(const QString& driverKind);
QString driverNameOf(DbKind kind);  // the inverse: "SQLITE", "MSSQL", "ORACLE"

class Dialect {
  public:
    static const Dialect& forKind(DbKind kind);

    DbKind kind() const { return kind_; }

    // The date with its time dropped, still a date/datetime value.
    QString dateToDay(const QString& expr) const;
    // The literal the program writes for "no text": Oracle stores '' as NULL, so it gets one blank.
    QString blankText() const;
    // Orders a text folio by its number ("10" after "9").
    QString numericOrder(const QString& expr) const;
    // The first n rows of a complete SELECT statement. Throws std::invalid_argument when selectSql
    // is not a SELECT or n is negative.
    QString topN(const QString& selectSql, int n) const;
    // String concatenation; an empty list gives the blank text.
    QString concat(const QStringList& parts) const;
    // A statement with the parameter :table_name returning the count of tables of that name
    // (names compared without regard to case).
    QString tableExistsSql() const;
    // A text column's type for a table the program creates itself, compared as the schema's texts.
    QString textColumn(int length) const;
    QString currentDateTime() const;
    QString isNull(const QString& expr, const QString& alternative) const;
    QString substring(const QString& expr, int start, int length) const;  // start is 1-based
    QString length(const QString& expr) const;
    // numerator / denominator exactly: SQLite and SQL Server divide two whole numbers as whole
    // numbers (10 * 25 / 100 is 2), so the numerator is made a floating number first.
    QString quotient(const QString& numerator, const QString& denominator) const;
    // Months from `from` to `to`: SQL Server counts the month boundaries crossed; the others give
    // the fractional months (Oracle's MONTHS_BETWEEN, a day being a 31st of a month).
    QString monthsBetween(const QString& from, const QString& to) const;

  private:
    explicit Dialect(DbKind kind) : kind_(kind) {}
    DbKind kind_;
};

bool tableExists(Database& db, const QString& tableName);

}  // namespace core
