#pragma once
// Dates in tests, written as they are read: day, month, year.
//
//     EXPECT_EQ(fecha, test::dmy(31, 12, 2024));

#include "core/DateTime.h"

namespace test {

inline TDateTime dmy(int day, int month, int year) {
    return core::EncodeDate(year, month, day);
}

}  // namespace test
