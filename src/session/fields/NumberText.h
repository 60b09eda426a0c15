#pragma once
// Numbers as the user types and reads them: in the session's regional format, "1.000,50" under a
// comma-decimal locale and "1,000.50" under a point-decimal one.

#include <QString>
#include <optional>

class QLocale;

namespace session::fields {

// The session's regional number format, the one the fields read and the grids and reports write:
// the locale named by the settings file's [Regional] Formato ("es_CL", "en_US" ...) when it names
// one; otherwise the program's locale, except the C/POSIX locale of a bare system, which gives
// Chilean Spanish ("." thousands, "," decimals).
QLocale numberLocale();

// The whole text read as a number: an optional sign, digits with the locale's thousands separator
// (in groups of three) or without, and an optional decimal part after the locale's decimal mark.
// Anything else gives nothing, never a prefix or 0: "12abc", "-", "1e308", "1.00,5". Magnitudes a
// double does not keep exactly to the unit (1e15 and above) are refused too. An empty text gives
// nothing; callers decide what a blank field means.
std::optional<double> parseNumber(const QString& text);
std::optional<double> parseNumber(const QString& text, const QLocale& locale);

// A number as a field shows it: the locale's decimal mark, no thousands separator, decimals places
// (-1: as many as the value needs).
QString numberText(double value, int decimals = -1);
// A number as a grid shows it: the session's format with its thousands grouped ("41.000.000,00"),
// decimals places (-1: as many as the value needs).
QString figureText(double value, int decimals);

}  // namespace session::fields
