#pragma once
// An in-memory table with named, typed fields and a dataset-style cursor: the work lists, error
// lists, report bands and row caches of the processes. The cursor API (append/edit/post, first/next/
// eof, locate, filter, index) behaves like the datasets the ported code was written against, so a
// loop reads the same; new code can also address rows directly (rows(), at()).
//
// Semantics worth knowing:
// - Values are stored typed by the field's type; setting a value converts it (text "12.5" into a
//   Float field is 12.5; empty text into a non-text field is NULL) and throws MemTableError when it
//   cannot. Reading NULL gives the empty value of the getter ("" / 0 / null date / false).
// - Writing needs edit() or append()/insert(); moving the cursor (or sort, locate, filter) while
//   editing posts the row when a value was set and cancels it otherwise.
// - first() sets bof(), last() sets eof(); next() on the last row sets eof() and stays there.
// - deleteRow(): the following row becomes current; deleting the last row makes the new last row
//   current with eof() set, so "while (!eof()) { if (x) deleteRow(); else next(); }" visits each row once.
// - The filter hides rows from navigation, recordCount(), recNo(), locate(), rows() and copyFrom();
//   setFilter() moves to the first visible row; a row edited out of the filter stays current until
//   the cursor moves. The filter must depend on the row only: its count is kept until rows change.
// - setIndexFieldNames("A;B:D;C:N") sorts now and keeps the order: every post puts the row at its
//   place (after rows with equal keys) and the cursor follows it. ":D" descends, ":N" ignores case.
//   sort() is a one-off order and drops the index.
// - Ordering: NULL is the smallest value (first ascending, last descending); text compares
//   case-sensitively unless asked; sorts are stable.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "core/DateTime.h"

namespace core {

class MemTableError : public std::runtime_error {
  public:
    explicit MemTableError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

  private:
    QString message_;
};

enum class FieldType { String, Integer, Float, Date /* TDateTime */, Boolean };

QString FieldTypeName(FieldType type);

namespace detail {
// Integer holds qint64, Float and Date hold double, Boolean holds bool; monostate is NULL.
using MemCell = std::variant<std::monostate, QString, qint64, double, bool>;
}  // namespace detail

class MemTable;

// A field of one row, read-only.
class ConstFieldRef {
  public:
    QVariant value() const;  // invalid QVariant for NULL; Date gives the TDateTime as double
    QString asString() const;
    double asFloat() const;
    int asInteger() const;
    qint64 asLargeInt() const;
    TDateTime asDate() const;
    bool asBoolean() const;
    bool isNull() const;

    int index() const { return field_; }
    QString name() const;
    FieldType type() const;

  protected:
    ConstFieldRef(const MemTable* table, int row, int field) : table_(table), row_(row), field_(field) {}
    const detail::MemCell& cell() const;

    const MemTable* table_;
    int row_;  // -1: the current row (its edit buffer while editing)
    int field_;

    friend class MemTable;
};

// A field of the current row; writing needs the table in edit or insert state.
class FieldRef : public ConstFieldRef {
  public:
    void setValue(const QVariant& value);
    void setAsString(const QString& value) { setValue(value); }
    void setAsFloat(double value) { setValue(value); }
    void setAsInteger(qint64 value) { setValue(value); }
    void setAsDate(TDateTime value);  // into a text field: dd/mm/yyyy
    void setAsBoolean(bool value) { setValue(value); }
    void clear();  // NULL

  private:
    FieldRef(MemTable* table, int field) : ConstFieldRef(table, -1, field), mutable_(table) {}
    MemTable* mutable_;

    friend class MemTable;
};

class MemTable {
  public:
    enum class State { Browse, Edit, Insert };
    // row is the index for at(): the filter reads with table.at(row, "Field").
    using Filter = std::function<bool(const MemTable& table, int row)>;

    // Iterates the indexes of the visible rows in order: for (int r : t.rows()) t.at(r, "X")...
    class RowRange {
      public:
        class Iterator {
          public:
            int operator*() const { return row_; }
            Iterator& operator++();
            bool operator==(const Iterator& other) const { return row_ == other.row_; }
            bool operator!=(const Iterator& other) const { return row_ != other.row_; }

          private:
            Iterator(const MemTable* table, int row) : table_(table), row_(row) {}
            const MemTable* table_;
            int row_;
            friend class RowRange;
        };
        Iterator begin() const;
        Iterator end() const;

      private:
        explicit RowRange(const MemTable* table) : table_(table) {}
        const MemTable* table_;
        friend class MemTable;
    };

    explicit MemTable(const QString& name = {}) : name_(name) {}

    const QString& name() const { return name_; }  // used in error messages
    void setName(const QString& name) { name_ = name; }

    // Structure
    void addField(const QString& name, FieldType type, int size = 0);  // size: max text length, informative
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    int fieldIndex(const QString& name) const;  // case-insensitive, -1 when absent
    QString fieldName(int index) const;
    FieldType fieldType(int index) const;
    int fieldSize(int index) const;
    QStringList fieldNames() const;
    void copyStructureFrom(const MemTable& other);  // fields only; rows, filter and index dropped
    void copyFrom(const MemTable& other);           // structure and the other's visible rows, in order

    // Rows
    int recordCount() const;                                         // visible rows
    int rowCount() const { return static_cast<int>(rows_.size()); }  // stored rows, filter ignored
    bool isEmpty() const { return recordCount() == 0; }
    void clear();  // rows only; fields, filter and index stay
    void emptyDataSet() { clear(); }
    RowRange rows() const { return RowRange(this); }
    bool isVisible(int row) const;

    // Cursor
    void first();
    void next();
    void prior();
    void last();
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    int recNo() const;  // 1-based among the visible rows, 0 when there is no current row
    void setRecNo(int recNo);
    int currentRow() const { return cur_; }  // row index for at(), -1 when none

    // Editing
    State state() const { return state_; }
    void append();  // a new row, posted at the end (or at its index place)
    void insert();  // a new row, posted before the current one (or at its index place)
    void edit();    // on an empty table this is insert()
    void post();
    void cancel();
    void deleteRow();

    // Fields of the current row
    FieldRef field(const QString& name);
    FieldRef field(int index);
    ConstFieldRef field(const QString& name) const;
    ConstFieldRef field(int index) const;
    void setValue(const QString& field, const QVariant& value) { this->field(field).setValue(value); }
    QVariant value(const QString& field) const { return this->field(field).value(); }
    QString asString(const QString& field) const { return this->field(field).asString(); }
    double asFloat(const QString& field) const { return this->field(field).asFloat(); }
    int asInteger(const QString& field) const { return this->field(field).asInteger(); }
    TDateTime asDate(const QString& field) const { return this->field(field).asDate(); }
    bool asBoolean(const QString& field) const { return this->field(field).asBoolean(); }
    bool isNull(const QString& field) const { return this->field(field).isNull(); }

    // A stored row addressed directly (pending edits are not seen until posted)
    ConstFieldRef at(int row, const QString& field) const;
    ConstFieldRef at(int row, int field) const;

    // Search and order
    bool locate(const QStringList& fields, const QVariantList& values,
                Qt::CaseSensitivity cs = Qt::CaseSensitive);
    bool locate(const QString& fields /* "A;B" */, const QVariantList& values,
                Qt::CaseSensitivity cs = Qt::CaseSensitive);
    void sort(const QStringList& fields, const QList<bool>& descending = {},
              Qt::CaseSensitivity cs = Qt::CaseSensitive);
    void setIndexFieldNames(const QString& names);  // "" drops the index, rows stay as they are
    const QString& indexFieldNames() const { return indexNames_; }

    // Filter
    void setFilter(Filter filter);
    void setFilter(const QString& field, const QVariant& value);  // equality, NULL matches NULL
    void clearFilter();                                           // the current row stays current
    bool isFiltered() const { return static_cast<bool>(filter_); }

  private:
    using Cell = detail::MemCell;
    using Row = std::vector<Cell>;
    struct Field {
        QString name;
        FieldType type;
        int size;
    };
    struct SortKey {
        int field;
        bool descending;
        Qt::CaseSensitivity cs;
    };

    int requireField(const QString& name) const;
    void checkFieldIndex(int index) const;
    void rebuildNameIndex();
    const Cell& cellAt(int row, int field) const;
    void setCell(int field, Cell cell);
    Cell convert(int field, const QVariant& value) const;
    [[noreturn]] void fail(const QString& message) const;

    int nextVisible(int from) const;  // first visible row after 'from', -1 when none
    int priorVisible(int from) const;
    void checkBrowseMode();
    void beginInsert(int at);
    void invalidateCount() { visibleCount_ = -1; }
    void placeCursor(int row);

    bool rowLess(const Row& a, const Row& b, const std::vector<SortKey>& keys) const;
    void sortRows(const std::vector<SortKey>& keys);
    int indexPosition(const Row& row) const;

    QString name_;
    std::vector<Field> fields_;
    QHash<QString, int> exactNames_;
    QHash<QString, int> foldedNames_;
    std::vector<Row> rows_;

    int cur_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    State state_ = State::Browse;
    Row buffer_;
    int insertAt_ = -1;
    int curBeforeInsert_ = -1;
    bool modified_ = false;

    Filter filter_;
    mutable int visibleCount_ = -1;
    std::vector<SortKey> index_;
    QString indexNames_;

    friend class ConstFieldRef;
    friend class FieldRef;
};

}  // namespace core
