#pragma once
// Numbers in the messages of the curve and index routines, written as the program writes a float
// by default: up to 15 significant digits, the user's decimal separator, no thousands separator.

#include <QLocale>
#include <QString>

#include "core/Strings.h"

namespace investments {

inline QString plainNumber(double value) {
    const QString point = QLocale().decimalPoint();
    return core::FormatGeneral(value, point.isEmpty() ? QChar(u'.') : point.at(0));
}

}  // namespace investments
