#pragma once
// Fixed-width fields of the supervisor files, written once here so every file family pads, cuts,
// signs and scales the same way.
//
// Numeric fields never cut digits: a figure that does not fit comes out as '*' repeated over the
// width and sets *overflow, so a wrong amount cannot reach a regulator unnoticed. The overflow flag
// is only ever set to true, never reset, so one flag can collect a whole line or file.

#include <QChar>
#include <QString>

#include "core/DateTime.h"

namespace core {

// The sign a field writes of its own: '-' for a negative value, whatever its digits round to, and '+'
// for zero and positives.
inline char16_t signOf(double value) {
    return value < 0 ? u'-' : u'+';
}

// Left-aligned, padded with blanks, cut to the width.
QString fwText(const QString& text, int width);

// Rounded half away from zero to 'decimals', then written as the integer value * 10^decimals
// (implied decimals), right-aligned and zero-padded.
// withSign: the first character is the sign of the value itself (signOf), so -0.004 to 2 places is
// "-000". Without it a negative value starts with '-' inside the width, zeros after the sign
// ("-0012"), and a value that rounds to zero is written without one.
QString fwNumber(double value, int width, int decimals, bool withSign = false, bool* overflow = nullptr);

// Zero-padded; a negative value starts with '-' inside the width.
QString fwInteger(long long value, int width, bool* overflow = nullptr);

// The null date (day 0) is written as "00000000", the supervisors' empty date.
QString fwDateYmd(TDateTime d);  // yyyymmdd
QString fwDateDmy(TDateTime d);  // ddmmyyyy

// Right-aligned and blank-padded with an explicit separator ("  -12,50"); rounded half away from
// zero; no separator when decimals is 0.
QString fwDecimal(double value, int width, int decimals, QChar decimalSeparator, bool* overflow = nullptr);

}  // namespace core
