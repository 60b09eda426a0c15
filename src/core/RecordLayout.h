#pragma once
// A fixed-width record written as data: each field's position, width, kind and rule, read like the
// supervisors' own record tables, and the one writer that renders a record from its values. A file
// family adds its layouts; it never formats a field by hand.
//
// A field never silently loses characters of a number: a figure that does not fit fails the record
// with the field named. Text is cut to its width, so a long value cannot shift the fields after it.

#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

namespace core {

enum class FieldKind {
    Constant,  // the layout's own characters
    Blanks,    // filler
    Text,      // left-justified, blank-padded, cut to the width
    Digits,    // whole number, zero-padded (rounded half away, or truncated under IntegerPart)
    Amount,    // integer and 'decimals' digits with no separator, rounded as a whole
    Rate,      // sign, 3 integer digits, 4 decimals: width 8
    Date,      // yyyymmdd; the zero date (and a null date) prints 18991230 unless ZeroDateAsZeros
};

namespace field_rule {
constexpr unsigned IntegerPart = 1u << 0;        // Digits: truncated toward zero, not rounded
constexpr unsigned TruncatedDecimals = 1u << 1;  // Amount/Rate: decimals cut, not rounded
constexpr unsigned TruncatedFrom10 = 1u << 2;    // with TruncatedDecimals: cut after 10 places, not 8
constexpr unsigned ZeroDateAsZeros = 1u << 3;    // Date: the zero date prints "00000000"
constexpr unsigned Absolute = 1u << 4;           // the value's absolute value is written
constexpr unsigned Signed = 1u << 5;             // Digits/Amount: a sign of its own, '+' for zero
constexpr unsigned NullDateAsDate = 1u << 6;     // Date with ZeroDateAsZeros: a null date still prints 18991230
}  // namespace field_rule

struct RecordField {
    int pos = 0;    // 1-based
    int width = 0;
    FieldKind kind = FieldKind::Blanks;
    QString source;  // key of the value; for Constant, the characters themselves
    int decimals = 0;
    unsigned rules = 0;
};

struct RecordLayout {
    QString name;
    int length = 0;
    std::vector<RecordField> fields;
};

// Values by source key. Dates are TDateTime (double). A missing value (a field the record does not
// fill) renders the kind's empty form: blanks, zeros, "+0000000" for a rate, "00000000" for a date.
// A NULL value is empty too, except for a date: a NULL date is the null date, the zero date.
using RecordValues = QHash<QString, QVariant>;

// Empty when the fields start at 1, follow each other without gap or overlap, end at the record's
// length, and each kind's width fits its rule; otherwise what is wrong.
QString layoutProblem(const RecordLayout& layout);

// The record's characters; false and 'error' naming the field when a value is not a number where
// one is needed or does not fit its field.
bool renderRecord(const RecordLayout& layout, const RecordValues& values, QString& record, QString* error = nullptr);

// Every layout of every file family, for the test that checks them all.
const std::vector<const RecordLayout*>& registeredLayouts();
void registerLayout(const RecordLayout* layout);

}  // namespace core
