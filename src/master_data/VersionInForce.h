#pragma once
// The tables kept in versions (Fecha_Desde, Fecha_Hasta) ask alike which version holds at a date.

#include <optional>

#include "core/DateTime.h"

namespace core {
class Query;
}

namespace master_data {

// The start that the prepared query selects (its key bound, the date as :d and :d2) at the date;
// none when no version holds then.
std::optional<TDateTime> versionStartAt(core::Query& q, TDateTime date);

}  // namespace master_data
