#pragma once
// A row of the B1 work table YQ_SUP_1835_B1 as the read step builds it: the 118 columns in the
// table's order, each starting from its empty value (blank text, 0, the null date), and the one
// prepared INSERT that writes it.

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "core/DateTime.h"

namespace core {
class Database;
class Query;
}  // namespace core

namespace circular1835 {

enum class B1ColumnKind { Text, Number, Date };

struct B1Column {
    const char* name;
    B1ColumnKind kind;
    int length;  // texts only
};

const std::vector<B1Column>& b1WorkColumns();
// The column's position by name, case-insensitive; throws std::out_of_range for an unknown name.
int b1ColumnIndex(const QString& name);

class B1WorkRow {
  public:
    B1WorkRow();
    void reset();  // every column back to its empty value

    // Texts are stored trimmed and cut to the column's length.
    void setText(const QString& column, const QString& value);
    void setNumber(const QString& column, double value);
    void setDate(const QString& column, TDateTime value);

    QString text(const QString& column) const;
    double number(const QString& column) const;
    TDateTime date(const QString& column) const;

    const QVariant& at(int index) const { return values_[static_cast<size_t>(index)]; }

  private:
    int checked(const QString& column, B1ColumnKind kind) const;
    std::vector<QVariant> values_;
};

// The INSERT of every column, prepared once on the connection and executed per row.
class B1WorkTableInsert {
  public:
    explicit B1WorkTableInsert(core::Database& db);
    ~B1WorkTableInsert();
    void exec(const B1WorkRow& row);  // throws core::DbError

  private:
    struct Bound {
        QString text;
        double number = 0;
    };
    std::unique_ptr<core::Query> query_;
    std::vector<QString> names_;
    std::vector<Bound> bound_;  // what each placeholder holds now; empty before the first row
};

}  // namespace circular1835
