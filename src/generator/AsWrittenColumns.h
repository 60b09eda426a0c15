#pragma once
// The columns of a file's as-written table, where the table keeps each detail record field by field.

#include <QStringList>

#include "core/RecordLayout.h"

namespace generator {

// The keys the rows are stored under, the source of every field of the detail record that carries a
// value (all but its constants), in the record's order, then the columns that follow them.
QStringList asWrittenColumns(const QStringList& keys, const core::RecordLayout& detail,
                             const QStringList& following = {});

}  // namespace generator
