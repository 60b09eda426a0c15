#pragma once
// The reference-data caches a B1 read step loads before its loop, in their fixed order.

#include <QString>
#include <functional>

#include "core/DateTime.h"

namespace circular1835 {

// Each load is announced by its name first. Throws core::DbError when a table cannot be read.
void cargaCachesB1(TDateTime fecha, const std::function<void(const QString& nombre)>& anuncia);

}  // namespace circular1835
