#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "session/common/GeneralRoutines.h"

using core::EncodeDate;

namespace {

TDateTime D(int day, int month, int year) {
    return EncodeDate(year, month, day);
}

}  // namespace

TEST(GeneralDates, Dias360EuropeanAndUs) {
    struct Case {
        TDateTime start, end;
        int european, us;
        const char* why;
    };
    // days = (y2 - y1) * 360 + (m2 - m1) * 30 + d2 - d1 after each method's day adjustments.
    const Case cases[] = {
        {D(28, 2, 2024), D(31, 3, 2024), 32, 33,
         "E: 31 -> 30, 30 + 30 - 28. US: 28/02/2024 is no month end; start 28 < 30 so the end rolls to "
         "01/04: 2 * 30 + 1 - 28"},
        {D(29, 2, 2024), D(31, 3, 2024), 31, 30,
         "E: 30 + 30 - 29. US: leap February's end counts as 30, so the end 31 counts as 30: 30 + 30 - 30"},
        {D(28, 2, 2023), D(31, 3, 2023), 32, 30, "US: 28/02/2023 is a month end -> 30; end 31 -> 30"},
        {D(15, 12, 2023), D(31, 12, 2023), 15, 16,
         "E: 30 - 15. US: the end rolls into 01/01/2024: 360 + (1 - 12) * 30 + 1 - 15"},
        {D(31, 1, 2024), D(28, 2, 2024), 28, 28, "both: start 31 -> 30, 30 + 28 - 30"},
        {D(30, 4, 2024), D(31, 5, 2024), 30, 30, "US: April's end -> 30, then end 31 -> 30"},
        {D(31, 5, 2024), D(31, 8, 2024), 90, 90, "3 * 30 with both 31s as 30"},
        {D(1, 1, 2024), D(1, 1, 2025), 360, 360, "one year"},
        {D(10, 6, 2024), D(10, 6, 2024), 0, 0, "same day"},
        {D(10, 6, 2024), D(9, 6, 2024), 0, 0, "end before start"},
        {D(1, 1, 1900), D(1, 1, 2000), 36000 - 65536, 36000 - 65536,
         "100 * 360 = 36000 does not fit in 16 signed bits"},
    };
    CommonGeneralRoutines g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(g.dias360(true, c.start, c.end), c.european);
        EXPECT_EQ(g.dias360(false, c.start, c.end), c.us);
    }
    // Only the days count: a later time on the same day is still no later day.
    EXPECT_EQ(g.dias360(true, D(10, 6, 2024), D(10, 6, 2024) + 0.9), 0);
}

TEST(GeneralDates, UltimoDiaMesKnowsLeapYears) {
    CommonGeneralRoutines g;
    EXPECT_EQ(g.ultimo_dia_mes(2, 2024), 29);
    EXPECT_EQ(g.ultimo_dia_mes(2, 2023), 28);
    EXPECT_EQ(g.ultimo_dia_mes(2, 1900), 28);  // divisible by 100, not by 400
    EXPECT_EQ(g.ultimo_dia_mes(2, 2000), 29);  // divisible by 400
    EXPECT_EQ(g.ultimo_dia_mes(12, 2024), 31);
    EXPECT_EQ(g.ultimo_dia_mes(4, 2024), 30);
    EXPECT_EQ(g.ultimo_dia_mes(1, 2024), 31);
}

TEST(GeneralDates, MonthsBetweenAddsQuarterStepsForLeftoverDays) {
    struct Case {
        TDateTime a, b;
        double months;
        const char* why;
    };
    const Case cases[] = {
        {D(15, 1, 2024), D(15, 3, 2024), 2.0, "no days left"},
        {D(15, 1, 2024), D(16, 3, 2024), 2.0, "1 day adds nothing"},
        {D(15, 1, 2024), D(17, 3, 2024), 2.25, "2 days"},
        {D(15, 1, 2024), D(21, 3, 2024), 2.25, "6 days"},
        {D(15, 1, 2024), D(22, 3, 2024), 2.5, "7 days"},
        {D(15, 1, 2024), D(29, 3, 2024), 2.5, "14 days"},
        {D(15, 1, 2024), D(30, 3, 2024), 2.75, "15 days"},
        {D(15, 1, 2024), D(4, 4, 2024), 2.75,
         "4 < 15: borrow a month, 4 + 31 (March) - 15 = 20 days on top of 2 months"},
        {D(15, 1, 2024), D(5, 4, 2024), 3.0, "5 + 31 - 15 = 21 days add a whole month to 2"},
        {D(31, 1, 2024), D(29, 2, 2024), 1.0, "borrow: 29 + 31 (January) - 31 = 29 days, 0 months"},
        {D(10, 5, 2023), D(9, 5, 2024), 12.0, "borrow across the year: 11 months, 9 + 30 (April) - 10 = 29"},
        {D(31, 1, 2023), D(1, 3, 2023), 1.0, "borrow: 1 + 28 (February) - 31 < 2 days add nothing"},
        {D(1, 1, 2020), D(1, 7, 2024), 54.0, "4 years and 6 months"},
    };
    CommonGeneralRoutines g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_DOUBLE_EQ(g.MonthsBetween(c.a, c.b), c.months);
        EXPECT_DOUBLE_EQ(g.MonthsBetween(c.b, c.a), c.months) << "either order";
    }
}

TEST(GeneralDates, DateDiffBorrowsTheMonthBeforeTheLaterDate) {
    CommonGeneralRoutines g;
    int days = -1, months = -1, years = -1;
    g.DateDiff(D(9, 5, 2024), D(10, 5, 2023), days, months, years);
    EXPECT_EQ(years, 0);
    EXPECT_EQ(months, 11);
    EXPECT_EQ(days, 29);  // 9 + 30 (April 2024) - 10
}

TEST(GeneralDates, FechasTramosByUnit) {
    struct Case {
        TDateTime start;
        const char* unit;
        int n;
        TDateTime end;
        const char* why;
    };
    const Case cases[] = {
        {D(15, 1, 2024), "DIA", 20, D(4, 2, 2024), "16 days left in January, 4 in February"},
        {D(15, 3, 2024), "ANO", 2, D(15, 3, 2026), "same day two years on"},
        {D(29, 2, 2024), "ANO", 1, D(28, 2, 2025), "29 February becomes the last day of the target February"},
        {D(28, 2, 2023), "ANO", 1, D(28, 2, 2024), "28 February is kept in a year-unit bracket"},
        {D(15, 1, 2024), "MES", 1, D(15, 2, 2024), "a day below 28 is kept"},
        {D(31, 1, 2024), "MES", 1, D(29, 2, 2024), "month end to a leap February"},
        {D(28, 2, 2023), "MES", 1, D(31, 3, 2023), "day 28 counts as month end: March's last day"},
        {D(30, 11, 2023), "MES", 14, D(31, 1, 2025), "one year, then 2 months carrying into January"},
        {D(31, 3, 2024), "MES", 1, D(30, 4, 2024), "April has 30 days"},
        {D(27, 12, 2023), "MES", 2, D(27, 2, 2024), "carry into the next year"},
    };
    CommonGeneralRoutines g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TDateTime end = 0;
        g.Fechas_Tramos(c.start, QString::fromLatin1(c.unit), c.n, end);
        EXPECT_EQ(core::DateToStr(end), core::DateToStr(c.end));
    }
    TDateTime untouched = D(1, 1, 2000);
    g.Fechas_Tramos(D(15, 1, 2024), QStringLiteral("SEM"), 3, untouched);
    EXPECT_EQ(untouched, D(1, 1, 2000));
}

TEST(GeneralDates, DayPartsAndValidDates) {
    CommonGeneralRoutines g;
    const TDateTime noonish = D(15, 3, 2024) + 0.75;
    EXPECT_EQ(g.solo_fecha(noonish), D(15, 3, 2024));
    EXPECT_EQ(g.mes(noonish), 3);
    EXPECT_EQ(g.ano(noonish), 2024);

    EXPECT_TRUE(g.fecha_valida(QStringLiteral("15/03/2024")));
    EXPECT_TRUE(g.fecha_valida(QStringLiteral("29/02/2024")));
    EXPECT_FALSE(g.fecha_valida(QStringLiteral("30/12/1899")));  // the null date
    EXPECT_FALSE(g.fecha_valida(QStringLiteral("29/02/2023")));
    EXPECT_FALSE(g.fecha_valida(QStringLiteral("2024-03-15")));
    EXPECT_FALSE(g.fecha_valida(QString()));
}
