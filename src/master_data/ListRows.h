#pragma once
// What the rows of the master-data lists stand on: the register kit's column tables, filtered
// selections and validity ranges, and the database their writes take.

#include <QString>
#include <optional>

#include "core/DateTime.h"
#include "session/register/RowColumns.h"

namespace core {
class Database;
}

namespace master_data {

using session::reg::Column;
using session::reg::FilteredSql;
using session::reg::ValidityRange;

}  // namespace master_data
