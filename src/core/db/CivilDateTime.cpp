#include "core/db/CivilDateTime.h"

namespace core {

TDateTime civilDateTime(const QDateTime& value) {
    // In UTC the same fields make a valid value, whatever they are.
    return FromQDateTime(QDateTime(value.date(), value.time(), Qt::UTC));
}

QDateTime civilQDateTime(TDateTime value) {
    const QDateTime local = ToQDateTime(value);
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

}  // namespace core
