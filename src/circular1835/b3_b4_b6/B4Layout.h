#pragma once
// File B4 of circular 1835: its three record layouts and the values of a detail record, from a row
// of the writer's selection, beside the row of YQ_SUPER_B4 that keeps it as written.

#include <QStringList>

#include "circular1835/b3_b4_b6/B4WorkRow.h"
#include "core/RecordLayout.h"

namespace circular1835 {

constexpr int kB4RecordLength = 506;

const core::RecordLayout& b4HeaderLayout();
const core::RecordLayout& b4DetailLayout();
const core::RecordLayout& b4TrailerLayout();

struct B4Detail {
    core::RecordValues file;
    core::RecordValues asWritten;
};
// 'tasacionesEnUnidades': the appraisals are written as stored (external rows loaded), not in
// thousands.
B4Detail b4Detail(const B4WorkRow& row, bool tasacionesEnUnidades);

// The columns of YQ_SUPER_B4 in the order its rows are inserted.
const QStringList& b4AsWrittenColumns();

}  // namespace circular1835
