#pragma once
// Text helpers the fixed-width files, messages and edits share. Widths count characters (UTF-16
// units), which is what the single-byte files end up holding.

#include <QChar>
#include <QString>
#include <QStringView>

namespace core {

// Blanks and control characters (every character up to ' ') are trimmed, as the program always did.
QString Trim(const QString& text);
QString TrimLeft(const QString& text);
QString TrimRight(const QString& text);
bool IsBlank(const QString& text);  // empty or only such characters
// As QString::trimmed() trims (white space as Unicode has it, not Trim's rule), without trimming's
// own pass when neither end is blank: most codes a run reads have nothing to trim.
inline QString Trimmed(const QString& text) {
    return text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace()) ? text : text.trimmed();
}
inline QStringView Trimmed(QStringView text) {
    return text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace()) ? text : text.trimmed();
}
// Equal texts as == finds them; one shared text (a run's key, a column unchanged from the row
// before) without comparing its characters.
inline bool SameText(const QString& a, const QString& b) {
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

// The value of a run of 1 to 15 ASCII digits, exact as a double too; false for anything else (a
// sign, blanks, a decimal point, more digits), which the general parsers are left to read.
bool ReadPlainDigits(QStringView text, qint64& value);

// Padding adds 'ch' on the named side up to 'width' and never cuts a longer text.
QString PadLeft(const QString& text, int width, QChar ch = u' ');
QString PadRight(const QString& text, int width, QChar ch = u' ');
// The first 'width' characters; a text within its width is given back as it is, shared.
inline QString Cut(const QString& text, int width) {
    return text.size() <= width ? text : text.left(width < 0 ? 0 : width);
}
// A message as an error list keeps it: on one line (line ends become blanks) and at most 'limit'
// characters, the cut marked with "…"; a whole file line quoted in a message stays readable.
QString ErrorListText(const QString& text, int limit = 500);

// Fixed fields of exactly 'width' characters. Left-aligned: padded on the right, cut keeping the
// start. Right-aligned: padded on the left, cut keeping the end (the field fills from its right
// edge, as a number loses its high-order digits).
QString FitLeft(const QString& text, int width, QChar ch = u' ');
QString FitRight(const QString& text, int width, QChar ch = u' ');

QString ReplaceChar(const QString& text, QChar from, QChar to);
// A value of a separated-text line. The files have no quoting, so a separator inside the value is
// written as a blank: the line keeps its count of fields for the reader.
QString SeparatedValue(const QString& value, QStringView separator);
QString UpperCase(const QString& text);  // every letter, accented ones included
QString LowerCase(const QString& text);

// The value rounded half away from zero (RoundHalfAway) and written with exactly 'decimals' digits
// (none when decimals <= 0), no thousands separator; never "-0.00". A non-finite value writes 0.
QString FormatFixed(double value, int decimals, QChar decimalSeparator = u'.');
QString FormatFixedThousands(double value, int decimals, QChar decimalSeparator, QChar thousandsSeparator);

// The general float format: up to 15 significant digits, trailing zeros dropped, no thousands
// separator; scientific notation below 0.0001 and from 1E15 on, written "1,5E-7" / "1E20" (capital E,
// no plus sign, no leading zeros in the exponent). Zero (never "-0") and a non-finite value write 0.
QString FormatGeneral(double value, QChar decimalSeparator);

// An optional sign, digits with at most one 'decimalSeparator', an optional exponent; blanks around
// are allowed. No thousands separators and no other decimal mark. 0 and *ok false otherwise.
double ParseNumber(const QString& text, QChar decimalSeparator, bool* ok = nullptr);

}  // namespace core
