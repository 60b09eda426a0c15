#pragma once
// File B12 of circular 1835: its three record layouts (658 characters) and the columns of
// YQ_SUPER_B12, the table that keeps each detail as written.

#include <QStringList>

#include "core/RecordLayout.h"

namespace circular1835 {

constexpr int kB12RecordLength = 658;

const core::RecordLayout& b12HeaderLayout();
const core::RecordLayout& b12DetailLayout();
const core::RecordLayout& b12TrailerLayout();

// EMPRESA, CARTERA, FECHA_PROCESO, TIPO_REGISTRO, the detail's fields 2 to 78, FOLIO_INTERNO, ITEM_OMD.
const QStringList& b12AsWrittenColumns();

}  // namespace circular1835
