#pragma once
// File B2 of circular 1835: its three record layouts and the values of a detail record, from a row
// of the writer's selection (a work row with the voluntary-pension share already applied).

#include <QString>

#include "circular1835/b2/B2WorkRow.h"
#include "core/RecordLayout.h"

namespace circular1835 {

constexpr int kB2RecordLength = 572;

const core::RecordLayout& b2HeaderLayout();
const core::RecordLayout& b2DetailLayout();
const core::RecordLayout& b2TrailerLayout();

// The detail record's values and, beside them, the row of YQ_SUPER_B2 by its column names.
// 'incluyeTsa': the window's "Incluye TSA" when the file is written.
struct B2Detail {
    core::RecordValues file;
    core::RecordValues asWritten;
};
B2Detail b2Detail(const B2WorkRow& row, bool incluyeTsa);

// The columns of YQ_SUPER_B2 in the order its rows are inserted.
const QStringList& b2AsWrittenColumns();

}  // namespace circular1835
