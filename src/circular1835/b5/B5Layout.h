#pragma once
// File B5 of circular 1835 (investments abroad): its record length and the header and trailer
// that frame its detail records of types 2 to 5.

#include "core/RecordLayout.h"

namespace circular1835::b5 {

constexpr int kB5RecordLength = 611;

const core::RecordLayout& b5HeaderLayout();
// Type "6" after the four detail types, then the count of every record of the file.
const core::RecordLayout& b5TrailerLayout();

}  // namespace circular1835::b5
