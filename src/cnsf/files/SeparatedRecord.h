#pragma once
// The "|"-separated records of the CNSF files written as data: each field's kind, width and number
// format, read like the supervisor's record tables, and the one writer that renders a line from
// the values. Every field is followed by "|" and the line ends with ";".

#include <QString>
#include <QVariant>
#include <vector>

namespace cnsf {

enum class SeparatedKind {
    Text,     // cut to its width (0: whole); padded with blanks to it when 'padded'
    Date,     // dd/mm/yyyy; a null date is written empty
    Decimal,  // rounded half away to 'decimals', integer part of at least 'digits' (zero-filled)
    Integer,  // the integer part, of at least 'digits'; 'rounded': rounded, not truncated
};

struct SeparatedField {
    const char* name;
    SeparatedKind kind = SeparatedKind::Text;
    int width = 0;     // texts
    int digits = 1;    // numbers: the zeros of the format ("##0" 1, "000" 3)
    int decimals = 0;  // Decimal
    bool padded = false;
    bool rounded = false;
    bool emptyWhenZero = false;
    bool zeroAsZero = false;  // a Decimal that is 0 is written "0"
};

struct SeparatedLayout {
    QString name;
    std::vector<SeparatedField> fields;
};

// The field's characters for a value (a text, a TDateTime in a double for dates, or a number).
QString separatedField(const SeparatedField& field, const QVariant& value);
// The line without its CR LF: every field followed by "|", then ";". Values by field position.
QString separatedLine(const SeparatedLayout& layout, const QVariantList& values);

}  // namespace cnsf
