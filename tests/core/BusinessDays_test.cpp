#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/DateTime.h"

using namespace core;

namespace {

// 2024-03-01 is a Friday, 2024-03-02 and 03 a weekend, 2024-03-04 a Monday.
TDateTime D(int day) {
    return EncodeDate(2024, 3, day);
}

// A holiday test that records the days it was asked about.
struct Holidays {
    std::set<TDateTime> days;
    std::vector<TDateTime>* asked;
    bool operator()(TDateTime d) const {
        asked->push_back(d);
        return days.count(DateOf(d)) > 0;
    }
};

}  // namespace

TEST(StepOffNonBusinessDays, ABusinessDayIsItsOwnAnswer) {
    std::vector<TDateTime> asked;
    EXPECT_EQ(StepOffNonBusinessDays(D(4), 1, Holidays{{}, &asked}), D(4));
    EXPECT_EQ(StepOffNonBusinessDays(D(4), -1, Holidays{{}, &asked}), D(4));
    EXPECT_EQ(asked, (std::vector<TDateTime>{D(4), D(4)}));
}

TEST(StepOffNonBusinessDays, WeekendsAreSkippedWithoutAskingTheHolidayTest) {
    std::vector<TDateTime> asked;
    EXPECT_EQ(StepOffNonBusinessDays(D(2), 1, Holidays{{}, &asked}), D(4));
    EXPECT_EQ(asked, std::vector<TDateTime>{D(4)});
    asked.clear();
    EXPECT_EQ(StepOffNonBusinessDays(D(3), -1, Holidays{{}, &asked}), D(1));
    EXPECT_EQ(asked, std::vector<TDateTime>{D(1)});
}

TEST(StepOffNonBusinessDays, HolidaysAndWeekendsTogether) {
    std::vector<TDateTime> asked;
    const std::set<TDateTime> holidays{D(1), D(4)};
    EXPECT_EQ(StepOffNonBusinessDays(D(1), 1, Holidays{holidays, &asked}), D(5));
    EXPECT_EQ(asked, (std::vector<TDateTime>{D(1), D(4), D(5)}));
    asked.clear();
    EXPECT_EQ(StepOffNonBusinessDays(D(4), -1, Holidays{holidays, &asked}), EncodeDate(2024, 2, 29));
    EXPECT_EQ(asked, (std::vector<TDateTime>{D(4), D(1), EncodeDate(2024, 2, 29)}));
}

TEST(StepOffNonBusinessDays, TheTimeOfDayIsKept) {
    std::vector<TDateTime> asked;
    EXPECT_EQ(StepOffNonBusinessDays(D(2) + 0.5, 1, Holidays{{}, &asked}), D(4) + 0.5);
    EXPECT_EQ(StepOffNonBusinessDays(D(2) + 0.5, -1, Holidays{{}, &asked}), D(1) + 0.5);
}

TEST(StepOffNonBusinessDays, GivesUpAfterTenYearsOfNonBusinessDays) {
    EXPECT_EQ(kMaxNonBusinessRun, 3660);
    for (const int step : {1, -1}) {
        std::vector<TDateTime> asked;
        const auto everyDay = [&asked](TDateTime d) {
            asked.push_back(d);
            return true;
        };
        // The answer is the day reached after the last step, never tested itself.
        const TDateTime reached = D(4) + step * kMaxNonBusinessRun;
        EXPECT_EQ(StepOffNonBusinessDays(D(4), step, everyDay), reached) << step;
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.front(), D(4));
        EXPECT_TRUE(step > 0 ? asked.back() < reached : asked.back() > reached);
        EXPECT_EQ(std::count(asked.begin(), asked.end(), reached), 0);
    }
}
