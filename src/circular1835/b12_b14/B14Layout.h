#pragma once
// File B14 of circular 1835: its three record layouts (300 characters) and the columns of
// YQ_SUPER_B14, the table that keeps each detail as written.

#include <QStringList>

#include "core/RecordLayout.h"

namespace circular1835 {

constexpr int kB14RecordLength = 300;

const core::RecordLayout& b14HeaderLayout();
const core::RecordLayout& b14DetailLayout();
const core::RecordLayout& b14TrailerLayout();

// EMPRESA, FECHA_PROCESO, CARTERA, TIPO_REGISTRO and the detail's fields 2 to 22.
const QStringList& b14AsWrittenColumns();

}  // namespace circular1835
