#pragma once
// What the header of a register's store speaks of, declared without being defined: its stored sets
// are keyed by a date, listed by a search, read into and written from an in-memory list, on the
// connection that holds the caller's transaction. The store's source includes the definitions.

#include "core/DateTime.h"

namespace core {
class Database;
class MemTable;
}  // namespace core

namespace session {
struct SearchQuery;
}
