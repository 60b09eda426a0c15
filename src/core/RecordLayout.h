#pragma once
// A fixed-width record written as data: each field's position, width, kind and rule, read like the
// supervisors' own record tables, and the one writer that renders a record from its values. A file
// family adds its layouts; it never formats a field by hand.
//
// A field never silently loses characters of a number: a figure that does not fit fails the record
// with the field named. Text is cut to its width, so a long value cannot shift the fields after it,
// unless the field is Whole: in a record whose fields are separated, the value is worth more than
// the positions.

#include <QHash>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <algorithm>
#include <vector>

namespace core {

enum class FieldKind {
    Constant,  // the layout's own characters
    Blanks,    // filler
    Text,      // left-justified, blank-padded, cut to the width unless Whole
    Digits,    // whole number, zero-padded (rounded half away, or truncated under IntegerPart)
    Amount,    // integer and 'decimals' digits with no separator, rounded as a whole
    Rate,      // sign, 3 integer digits, 4 decimals: width 8
    Sign,      // one character, the sign of the value itself ('+' for zero and a missing value)
    Date,      // yyyymmdd; the zero date (and a null date) prints 18991230 unless ZeroDateAsZeros
};

namespace field_rule {
constexpr unsigned IntegerPart = 1u << 0;        // Digits: truncated toward zero, not rounded
constexpr unsigned TruncatedDecimals = 1u << 1;  // Amount/Rate: rounded at 8 places (see places)
constexpr unsigned TruncatedFrom10 = 1u << 2;    // with TruncatedDecimals: at 10 places, not 8
constexpr unsigned ZeroDateAsZeros = 1u << 3;    // Date: the zero date prints "00000000"
constexpr unsigned Absolute = 1u << 4;           // the value's absolute value is written
// Digits/Amount: a sign of its own, that of the value itself, so an amount that rounds to zero keeps
// its '-'; under IntegerPart, that of the truncated value ("+" for -0.4).
constexpr unsigned Signed = 1u << 5;
constexpr unsigned NullDateAsDate = 1u << 6;  // Date with ZeroDateAsZeros: a null date still prints 18991230
constexpr unsigned Whole = 1u << 7;           // Text: a longer value is written whole; the record grows
// With Signed: '+' only for a value above zero, '-' for zero too.
constexpr unsigned PlusAboveZeroOnly = 1u << 8;
}  // namespace field_rule

struct RecordField {
    int pos = 0;  // 1-based
    int width = 0;
    FieldKind kind = FieldKind::Blanks;
    QString source;  // key of the value; for Constant, the characters themselves
    int decimals = 0;
    unsigned rules = 0;
    // Amount/Rate: the place the value is rounded at, half away from zero, before its digits past
    // 'decimals' are cut; 0 rounds at 'decimals'. The rounding of the whole value, so a carry
    // reaches the integer part (3.9996 as 3 decimals of 3 is 4.000).
    int places = 0;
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

// One field's value for a renderer that holds its values by field position: no key looked up per
// record. Missing and Null render as a missing key and a NULL value of RecordValues do; a text is a
// view, so what it views must outlive the render.
struct FieldValue {
    enum class Kind : unsigned char { Missing, Null, Text, Number };
    Kind kind = Kind::Missing;
    double number = 0;  // a date is its TDateTime
    QStringView text;

    static FieldValue ofNull() { return {Kind::Null, 0, {}}; }
    static FieldValue ofText(QStringView text) { return {Kind::Text, 0, text}; }
    static FieldValue ofNumber(double number) { return {Kind::Number, number, {}}; }
};

// A record's values indexed like its layout's fields.
class FieldValues {
  public:
    explicit FieldValues(const RecordLayout& layout)
        : values_(layout.fields.size()), kept_(layout.fields.size()) {}

    void clear() { std::fill(values_.begin(), values_.end(), FieldValue()); }  // every field missing
    FieldValue& operator[](size_t field) { return values_[field]; }
    const FieldValue& operator[](size_t field) const { return values_[field]; }
    size_t size() const { return values_.size(); }
    // A text made for this record, held here until the field gets another.
    void keepText(size_t field, QString text) {
        kept_[field] = std::move(text);
        values_[field] = FieldValue::ofText(kept_[field]);
    }

  private:
    std::vector<FieldValue> values_;
    std::vector<QString> kept_;
};

// The position of the first field of 'layout' fed by 'source'; -1 when none is. Looked up once per
// layout, not per record.
int fieldPosition(const RecordLayout& layout, QStringView source);

// Empty when the fields start at 1, follow each other without gap or overlap, end at the record's
// length, and each kind's width fits its rule; otherwise what is wrong.
QString layoutProblem(const RecordLayout& layout);

// The record's characters; false and 'error' naming the field when a value is not a number where
// one is needed or does not fit its field.
bool renderRecord(const RecordLayout& layout, const RecordValues& values, QString& record,
                  QString* error = nullptr);
// The same from values by field position; a position past 'values' is a missing value.
bool renderRecord(const RecordLayout& layout, const FieldValues& values, QString& record,
                  QString* error = nullptr);

// Every layout of every file family, for the test that checks them all.
const std::vector<const RecordLayout*>& registeredLayouts();
void registerLayout(const RecordLayout* layout);

}  // namespace core
