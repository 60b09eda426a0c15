#pragma once
// The work row of a supervisor file: a typed record generated from one column table, so a phase
// sets a member the compiler checks and nothing looks a column up by its name per holding.
//
// A file writes its table once, as an X-macro of its columns in the work table's order:
//
//     #define MY_FILE_COLUMNS(TEXT, NUMBER, DATE)
//         TEXT(Empresa, 10, "")             name, width, the layout field it feeds ("" none)
//         NUMBER(Item_OMD, "item_operacion")
//         DATE(FECHA_PROCESO, "")
//
//     struct MyWorkRow {
//         XJV_WORK_ROW_MEMBERS(MY_FILE_COLUMNS)
//         static const core::WorkTable& table();
//         void bindInto(core::WorkTableWriter& writer) const;
//         void readFrom(const core::WorkTableReader& reader);
//         void recordValues(core::RecordValues& values) const;
//     };
//     XJV_WORK_ROW_DEFINE(MyWorkRow, MY_FILE_COLUMNS, "MY_WORK_TABLE")   (in one .cpp)
//
// core/db/WorkTable.h writes such a record into its table and reads it back.

#include <QString>
#include <QStringView>
#include <vector>

#include "core/DateTime.h"
#include "core/RecordLayout.h"

namespace core {

enum class WorkColumnKind { Text, Number, Date };

struct WorkColumn {
    const char* name;
    WorkColumnKind kind;
    int width;                // texts only
    const char* layoutField;  // the record layout's field this column feeds as it stands; "" none
};

struct WorkTable {
    const char* name;
    std::vector<WorkColumn> columns;
};

// A text column: stored trimmed and cut to its width when set, as the table holds it, so a later
// phase reads back what will be written.
template <int Width>
class WorkText {
  public:
    WorkText() = default;
    WorkText(const QString& value) { *this = value; }        // NOLINT: a text column takes a text
    WorkText(QString&& value) { *this = std::move(value); }  // NOLINT: a text column takes a text
    WorkText& operator=(const QString& value) { return assign(value); }
    WorkText& operator=(QString&& value) { return assign(std::move(value)); }
    WorkText& operator=(QLatin1StringView value) { return *this = QString(value); }
    // The reader's column, stored as operator= stores a text, over this text's own buffer.
    template <class Reader>
    void read(const Reader& reader, int column) {
        reader.text(column, Width, value_);
    }
    operator const QString&() const { return value_; }  // NOLINT: read as the text it is
    const QString& str() const { return value_; }
    bool isEmpty() const { return value_.isEmpty(); }

    friend bool operator==(const WorkText& a, const QString& b) { return a.value_ == b; }
    friend bool operator==(const WorkText& a, QLatin1StringView b) { return a.value_ == b; }
    friend bool operator==(const WorkText& a, const char16_t* b) { return a.value_ == QStringView(b); }

  private:
    // Trimming's own blanks, told inline for the plain ASCII most ends are.
    static bool isBlank(QChar c) {
        const char16_t u = c.unicode();
        return (u <= u' ' || u >= 0x80) && c.isSpace();
    }
    template <class Text>
    WorkText& assign(Text&& value) {
        const QString& given = value;  // read only: a QString's non-const front() would detach it
        const qsizetype size = given.size();
        if (size != 0 && (isBlank(given.front()) || isBlank(given.back()))) {
            value_ = std::forward<Text>(value).trimmed();
        } else if (!value_.isSharedWith(given) || value_.size() != size ||
                   value_.constData() != given.constData()) {
            // Most texts have nothing to trim: shared as they come; the very text held stays.
            value_ = QString(std::forward<Text>(value));  // inline: Qt's copy assignment is a call
        }
        if (value_.size() > Width) {
            value_.truncate(Width);
        }
        return *this;
    }

    QString value_;
};

class WorkTableWriter;
class WorkTableReader;

}  // namespace core

// Members of a work row: texts as core::WorkText, numbers as double, dates as TDateTime; every one
// starts from its empty value (blank, 0, the null date).
#define XJV_WORK_ROW_TEXT_MEMBER(name, width, field) ::core::WorkText<width> name;
#define XJV_WORK_ROW_NUMBER_MEMBER(name, field) double name = 0;
#define XJV_WORK_ROW_DATE_MEMBER(name, field) TDateTime name = 0;
#define XJV_WORK_ROW_MEMBERS(COLUMNS) \
    COLUMNS(XJV_WORK_ROW_TEXT_MEMBER, XJV_WORK_ROW_NUMBER_MEMBER, XJV_WORK_ROW_DATE_MEMBER)

#define XJV_WORK_ROW_TEXT_COLUMN(name, width, field) {#name, ::core::WorkColumnKind::Text, width, field},
#define XJV_WORK_ROW_NUMBER_COLUMN(name, field) {#name, ::core::WorkColumnKind::Number, 0, field},
#define XJV_WORK_ROW_DATE_COLUMN(name, field) {#name, ::core::WorkColumnKind::Date, 0, field},

#define XJV_WORK_ROW_TEXT_BIND(name, width, field) writer.text(column++, name.str());
#define XJV_WORK_ROW_NUMBER_BIND(name, field) writer.number(column++, name);
#define XJV_WORK_ROW_DATE_BIND(name, field) writer.date(column++, name);

#define XJV_WORK_ROW_TEXT_VALUE(name, width, field) values.insert(QStringLiteral(#name), name.str());
#define XJV_WORK_ROW_NUMBER_VALUE(name, field) values.insert(QStringLiteral(#name), name);
#define XJV_WORK_ROW_DATE_VALUE(name, field) values.insert(QStringLiteral(#name), name);

#define XJV_WORK_ROW_TEXT_FIELD(name, width, field) values[column++] = ::core::FieldValue::ofText(name.str());
#define XJV_WORK_ROW_NUMBER_FIELD(name, field) values[column++] = ::core::FieldValue::ofNumber(name);
#define XJV_WORK_ROW_DATE_FIELD(name, field) values[column++] = ::core::FieldValue::ofNumber(name);

#define XJV_WORK_ROW_TEXT_READ(name, width, field) name.read(reader, column++);
#define XJV_WORK_ROW_NUMBER_READ(name, field) name = reader.number(column++);
#define XJV_WORK_ROW_DATE_READ(name, field) name = reader.date(column++);

// The column table, the binding into a writer, the reading from a reader, and the values a record
// layout renders, keyed by column name.
#define XJV_WORK_ROW_DEFINE(Row, COLUMNS, tableName)                                               \
    const ::core::WorkTable& Row::table() {                                                        \
        static const ::core::WorkTable t{                                                          \
            tableName, {COLUMNS(XJV_WORK_ROW_TEXT_COLUMN, XJV_WORK_ROW_NUMBER_COLUMN,              \
                                XJV_WORK_ROW_DATE_COLUMN)}};                                       \
        return t;                                                                                  \
    }                                                                                              \
    void Row::bindInto(::core::WorkTableWriter& writer) const {                                    \
        int column = 0;                                                                            \
        COLUMNS(XJV_WORK_ROW_TEXT_BIND, XJV_WORK_ROW_NUMBER_BIND, XJV_WORK_ROW_DATE_BIND)          \
    }                                                                                              \
    void Row::readFrom(const ::core::WorkTableReader& reader) {                                    \
        int column = 0;                                                                            \
        COLUMNS(XJV_WORK_ROW_TEXT_READ, XJV_WORK_ROW_NUMBER_READ, XJV_WORK_ROW_DATE_READ)          \
    }                                                                                              \
    void Row::recordValues(::core::RecordValues& values) const {                                   \
        values.reserve(static_cast<qsizetype>(table().columns.size()));                            \
        COLUMNS(XJV_WORK_ROW_TEXT_VALUE, XJV_WORK_ROW_NUMBER_VALUE, XJV_WORK_ROW_DATE_VALUE)       \
    }

// For a row that renders by field position: its values by column position, as recordValues gives
// them by name, texts viewing the row's own. Declared in the row as
//     void columnValues(std::vector<core::FieldValue>& values) const;
#define XJV_WORK_ROW_DEFINE_COLUMN_VALUES(Row, COLUMNS)                                           \
    void Row::columnValues(std::vector<::core::FieldValue>& values) const {                        \
        values.resize(table().columns.size());                                                     \
        size_t column = 0;                                                                         \
        COLUMNS(XJV_WORK_ROW_TEXT_FIELD, XJV_WORK_ROW_NUMBER_FIELD, XJV_WORK_ROW_DATE_FIELD)       \
    }
