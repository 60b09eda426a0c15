#pragma once
// File B3 of circular 1835: its three record layouts and the values of a detail record, from a row
// of the writer's selection (a work row with the voluntary-pension share already applied).

#include <QStringList>

#include "circular1835/b3_b4_b6/B3WorkRow.h"
#include "core/RecordLayout.h"

namespace circular1835 {

constexpr int kB3RecordLength = 361;

const core::RecordLayout& b3HeaderLayout();
const core::RecordLayout& b3DetailLayout();
const core::RecordLayout& b3TrailerLayout();

// The detail record's values and, beside them, the row of YQ_SUP_1835_B3_PASO by its column names.
struct B3Detail {
    core::RecordValues file;
    core::RecordValues asWritten;
};
B3Detail b3Detail(const B3WorkRow& row);

// The columns of YQ_SUP_1835_B3_PASO in the order its rows are inserted.
const QStringList& b3AsWrittenColumns();

}  // namespace circular1835
