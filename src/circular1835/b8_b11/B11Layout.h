#pragma once
// File B11 of circular 1835: the assets of the asset-liability matching per instrument type over
// the ten maturity tranches, records of 178 characters.

#include "core/RecordLayout.h"

namespace circular1835 {

constexpr int kB11RecordLength = 178;
constexpr int kB11Tramos = 10;

const core::RecordLayout& b11HeaderLayout();
// Fields "INSTRUMENTO" and "TRAMO_1" to "TRAMO_10".
const core::RecordLayout& b11DetailLayout();
const core::RecordLayout& b11TrailerLayout();

}  // namespace circular1835
