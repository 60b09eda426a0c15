#pragma once
// What the column tables of the B5 registers are written in: the register kit's columns and field
// kinds, and the valuation and custody columns the debt and share work rows share, as register
// columns.

#include <array>

#include "circular1835/b5/B5WorkRows.h"
#include "session/register/RowColumns.h"

namespace circular1835::b5 {

using core::FieldType;
using session::reg::Column;

#define XJV_B5_REGISTER_TEXT_COLUMN(name, width, field) Column{#name, FieldType::String, width},

}  // namespace circular1835::b5
