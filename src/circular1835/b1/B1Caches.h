#pragma once
// The reference-data caches a B1 read step loads before its loop, in their fixed order.

#include <QString>
#include <functional>

#include "core/DateTime.h"

class B1IdentityCaches;

namespace circular1835 {

// Each load is announced by its name first; the custody in force goes into the run's own caches.
// Throws core::DbError when a table cannot be read.
void cargaCachesB1(TDateTime fecha, B1IdentityCaches& delRun,
                   const std::function<void(const QString& nombre)>& anuncia);

}  // namespace circular1835
