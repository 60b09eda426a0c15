#pragma once
// File B8 of circular 1835: its three record layouts (138 characters) and the columns of
// YQ_SUPER_B8, the table that keeps each detail as written.

#include <QStringList>

#include "core/RecordLayout.h"

namespace circular1835 {

constexpr int kB8RecordLength = 138;

const core::RecordLayout& b8HeaderLayout();
const core::RecordLayout& b8DetailLayout();
const core::RecordLayout& b8TrailerLayout();

// The amounts of a detail, in the order of the record and of the work table's sums.
const QStringList& b8Amounts();
// The columns of YQ_SUPER_B8 in the order its rows are inserted: tipo, the code, the amounts.
const QStringList& b8AsWrittenColumns();

}  // namespace circular1835
