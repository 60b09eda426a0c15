#pragma once
// SQL fragments that split a text column at a separator, in each database's dialect.

#include <QString>

namespace core {

class Dialect;

// The text before and after the first `separator` (an SQL text literal, "'-'") in expr; without
// one, the whole text and the blank text.
QString textBefore(const Dialect& dialect, const QString& expr, const QString& separator);
QString textAfter(const Dialect& dialect, const QString& expr, const QString& separator);

}  // namespace core
