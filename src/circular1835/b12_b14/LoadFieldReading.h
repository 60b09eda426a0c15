#pragma once
// How the loads of the B12 to B14 work tables read a field of a separated line, and the line number
// every message of theirs ends with.

#include <QString>
#include <optional>

#include "session/register/LoadNumber.h"

namespace circular1835::loads {

// Trimmed and in upper case.
QString upperText(const QString& field);
// As upperText, with the characters the supervisor's files do not take replaced.
QString cleanText(const QString& field);
// A number of its kind with the session's decimal separator only; none for a blank, any other text
// or a number its kind cannot hold.
std::optional<double> plainNumber(const QString& field,
                                  session::reg::NumberKind kind = session::reg::NumberKind::amount());
// A number of its kind whose first point or comma is its decimal mark; a blank or "-" is 0; none
// otherwise.
std::optional<double> amount(const QString& field,
                             session::reg::NumberKind kind = session::reg::NumberKind::amount());
// The message followed by the line's number.
QString atLine(const QString& message, int line);

}  // namespace circular1835::loads
