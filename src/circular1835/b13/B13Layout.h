#pragma once
// File B13 of circular 1835: its three record layouts (443 characters) and the columns of
// YQ_SUPER_B13, the table that keeps each detail as written.

#include <QStringList>

#include "core/RecordLayout.h"

namespace circular1835 {

constexpr int kB13RecordLength = 443;

const core::RecordLayout& b13HeaderLayout();
const core::RecordLayout& b13DetailLayout();
const core::RecordLayout& b13TrailerLayout();

// EMPRESA, FECHA_PROCESO, TIPO_REGISTRO, the detail's fields 2 to 40, FOLIO_INTERNO and ITEM_OMD.
const QStringList& b13AsWrittenColumns();

}  // namespace circular1835
