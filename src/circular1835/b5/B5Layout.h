#pragma once
// File B5 of circular 1835 (investments abroad): its record length, the header and trailer that
// frame its detail records, and the four detail layouts: type 2 foreign debt, type 3 foreign shares
// and funds, type 4 real estate abroad, type 5 subsidiaries abroad. The detail layouts read the
// columns of the work tables.

#include "core/RecordLayout.h"

namespace circular1835::b5 {

constexpr int kB5RecordLength = 611;

const core::RecordLayout& b5HeaderLayout();
// Type "6" after the four detail types, then the count of every record of the file.
const core::RecordLayout& b5TrailerLayout();

const core::RecordLayout& b5DebtLayout();
const core::RecordLayout& b5SharesLayout();
const core::RecordLayout& b5RealEstateLayout();
const core::RecordLayout& b5SubsidiaryLayout();

}  // namespace circular1835::b5
