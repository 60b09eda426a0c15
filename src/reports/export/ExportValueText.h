#pragma once
// How the exports turn values into text: the session's decimal and thousands separators, the
// general float format, FormatDateTime patterns and a field's own text form.

#include <QChar>
#include <QString>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

namespace reports {

QChar SessionDecimalSeparator();
QChar SessionThousandsSeparator();

// core::FormatGeneral: up to 15 significant digits, trailing zeros dropped, no thousands separator;
// scientific notation ("1,5E-7", "1E20") below 0.0001 and from 1E15 on. 1234.5 is "1234,5" with a
// comma separator.
QString GeneralFloatText(double value, QChar decimalSeparator);

// A FormatDateTime pattern, letters in any case: d dd m mm yy yyyy h hh n nn s ss z zzz (an m or mm
// right after an hour is minutes), "/" and ":" as the date and time separators, text in single or
// double quotes as it stands; any other character is copied.
QString FormatDateTime(const QString& pattern, TDateTime value);

// The field's own text form in the current row: numbers in the general float format with the
// session's separator, dates dd/mm/yyyy (with the time when it has one), flags True / False, the
// empty text for NULL.
QString FieldText(const core::ConstFieldRef& field);

// Numeric fields are the integer and float ones; dates the date ones; everything else is text.
bool IsNumericField(core::FieldType type);

}  // namespace reports
