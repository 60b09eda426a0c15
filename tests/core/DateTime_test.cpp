#include "core/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

using namespace core;

namespace {

struct KnownDay {
    int year, month, day;
    double serial;  // days counted from 1899-12-30
    int dayOfWeek;  // 1 = Sunday ... 7 = Saturday
};

// Serials: 1900-01-01 is 2 days after 1899-12-30; 1900 is not leap, so 1900-03-01 is 2 + 31 + 28;
// 1800-01-01 is 36524 days (100 years, 24 leap days) before 1900-01-01; 2000-01-01 and 2024-03-05
// are their well-known spreadsheet serials; 0001-01-01 and 9999-12-31 are the type's usual limits.
// Weekdays from the calendar (1899-12-30 and 2000-01-01 were Saturdays, 1969-07-20 a Sunday).
const KnownDay kKnownDays[] = {
    {1899, 12, 30, 0, 7},    {1899, 12, 31, 1, 1},       {1900, 1, 1, 2, 2},      {1900, 3, 1, 61, 5},
    {1899, 12, 29, -1, 6},   {1899, 1, 1, -363, 1},      {1800, 1, 1, -36522, 4}, {2000, 1, 1, 36526, 7},
    {1969, 7, 20, 25404, 1}, {2024, 2, 29, 45351, 5},    {2024, 3, 5, 45356, 3},  {2100, 2, 28, 73109, 1},
    {1, 1, 1, -693593, 2},   {9999, 12, 31, 2958465, 6},
};

TDateTime D(int y, int m, int d) {
    return EncodeDate(y, m, d);
}

}  // namespace

TEST(DateTime, EncodeDecodeAndWeekdayOfKnownDays) {
    for (const KnownDay& k : kKnownDays) {
        SCOPED_TRACE(QStringLiteral("%1-%2-%3").arg(k.year).arg(k.month).arg(k.day).toStdString());
        EXPECT_EQ(EncodeDate(k.year, k.month, k.day), k.serial);
        int y = 0, m = 0, d = 0;
        DecodeDate(k.serial, y, m, d);
        EXPECT_EQ(y, k.year);
        EXPECT_EQ(m, k.month);
        EXPECT_EQ(d, k.day);
        EXPECT_EQ(DayOfWeek(k.serial), k.dayOfWeek);
        const TDateTime evening = k.serial < 0 ? k.serial - 0.75 : k.serial + 0.75;  // 18:00 that day
        EXPECT_EQ(DayOfWeek(evening), k.dayOfWeek);
        EXPECT_EQ(IsWeekend(k.serial), k.dayOfWeek == 1 || k.dayOfWeek == 7);
        // Qt's calendar is an independent check of the day arithmetic; day 0 is the null date.
        if (k.serial != 0) {
            EXPECT_EQ(ToQDate(k.serial), QDate(k.year, k.month, k.day));
            EXPECT_EQ(FromQDate(QDate(k.year, k.month, k.day)), k.serial);
        }
    }
}

TEST(DateTime, LeapYearsAndInvalidDates) {
    struct Case {
        int year;
        bool leap;
    };
    for (const Case c :
         {Case{1900, false}, Case{2000, true}, Case{2024, true}, Case{2100, false}, Case{2023, false}}) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(IsLeapYear(c.year), c.leap);
        EXPECT_EQ(DaysInMonth(c.year, 2), c.leap ? 29 : 28);
        TDateTime out = -5;
        EXPECT_EQ(TryEncodeDate(c.year, 2, 29, out), c.leap);
    }
    EXPECT_EQ(DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DaysInMonth(2023, 12), 31);
    EXPECT_EQ(DaysInMonth(2023, 13), 0);

    TDateTime out = 0;
    EXPECT_FALSE(TryEncodeDate(2023, 4, 31, out));
    EXPECT_FALSE(TryEncodeDate(2023, 13, 1, out));
    EXPECT_FALSE(TryEncodeDate(2023, 1, 0, out));
    EXPECT_FALSE(TryEncodeDate(0, 1, 1, out));
    EXPECT_FALSE(TryEncodeDate(10000, 1, 1, out));
    EXPECT_THROW(EncodeDate(2100, 2, 29), std::invalid_argument);
    EXPECT_THROW(EncodeTime(24, 0, 0), std::invalid_argument);
}

TEST(DateTime, TimeOfDayIncludingDatesBefore1899AndFloatingNoise) {
    EXPECT_EQ(EncodeTime(6, 0, 0), 0.25);
    EXPECT_EQ(EncodeTime(12, 0, 0), 0.5);

    int h, n, s, ms;
    DecodeTime(45356 + EncodeTime(23, 59, 59, 999), h, n, s, ms);
    EXPECT_EQ((std::vector<int>{h, n, s, ms}), (std::vector<int>{23, 59, 59, 999}));

    // Before day 0 the whole part is the day and the fraction's magnitude the time.
    DecodeTime(-1.25, h, n, s, ms);
    EXPECT_EQ((std::vector<int>{h, n, s, ms}), (std::vector<int>{6, 0, 0, 0}));
    EXPECT_EQ(DayOf(-1.25), 29);
    EXPECT_EQ(DateOf(-1.25), -1.0);

    // 1e-11 of a day is under a microsecond: the value is midnight of the next day, not 23:59:59.
    const TDateTime noisy = 45357 - 1e-11;
    EXPECT_EQ(DateOf(noisy), 45357.0);
    EXPECT_EQ(DayOf(noisy), 6);
    DecodeTime(noisy, h, n, s, ms);
    EXPECT_EQ((std::vector<int>{h, n, s, ms}), (std::vector<int>{0, 0, 0, 0}));

    EXPECT_EQ(DateOf(45356.75), 45356.0);
    EXPECT_EQ(YearOf(45356.75), 2024);
    EXPECT_EQ(MonthOf(45356.75), 3);
}

TEST(DateTime, StartAndEndOfMonth) {
    struct Case {
        TDateTime day, start, end;
    };
    const Case cases[] = {
        {D(2024, 2, 15), D(2024, 2, 1), D(2024, 2, 29)},
        {D(2023, 2, 1), D(2023, 2, 1), D(2023, 2, 28)},
        {D(2100, 2, 10), D(2100, 2, 1), D(2100, 2, 28)},
        {D(2000, 2, 10), D(2000, 2, 1), D(2000, 2, 29)},
        {D(2024, 12, 31) + 0.75, D(2024, 12, 1), D(2024, 12, 31)},  // the time is dropped
        {D(1899, 11, 5), D(1899, 11, 1), D(1899, 11, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIsoText(c.day).toStdString());
        EXPECT_EQ(StartOfMonth(c.day), c.start);
        EXPECT_EQ(EndOfMonth(c.day), c.end);
    }
}

TEST(DateTime, IncMonthClampsToTheTargetMonthEnd) {
    struct Case {
        TDateTime from;
        int months;
        TDateTime expected;
    };
    const Case cases[] = {
        {D(2024, 1, 31), 1, D(2024, 2, 29)},
        {D(2023, 1, 31), 1, D(2023, 2, 28)},
        {D(2024, 2, 29), 12, D(2025, 2, 28)},
        {D(2024, 2, 29), 48, D(2028, 2, 29)},
        {D(2024, 3, 31), -1, D(2024, 2, 29)},
        {D(2100, 5, 31), -3, D(2100, 2, 28)},
        {D(2024, 1, 15), -13, D(2022, 12, 15)},
        {D(2024, 11, 15), 3, D(2025, 2, 15)},
        {D(2024, 4, 30), 0, D(2024, 4, 30)},
        {D(1899, 12, 31), -1, D(1899, 11, 30)},
        {D(2024, 1, 31) + 0.75, 1, D(2024, 2, 29) + 0.75},  // the time of day is kept
        {-1.25, 1, D(1900, 1, 29) + 0.25},                  // 1899-12-29 06:00
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((ToIsoText(c.from) + QStringLiteral(" %1").arg(c.months)).toStdString());
        EXPECT_EQ(ToIsoText(IncMonth(c.from, c.months)), ToIsoText(c.expected));
        EXPECT_DOUBLE_EQ(IncMonth(c.from, c.months), c.expected);
    }
}

TEST(DateTime, MonthsBetweenCountsAMonthWhenTheDayIsReachedOrAtMonthEnds) {
    struct Case {
        TDateTime from, to;
        int expected;
    };
    const Case cases[] = {
        {D(2024, 1, 15), D(2024, 2, 14), 0},
        {D(2024, 1, 15), D(2024, 2, 15), 1},
        {D(2024, 1, 15), D(2025, 1, 15), 12},
        {D(2023, 1, 31), D(2023, 2, 28), 1},  // both month ends
        {D(2024, 1, 31), D(2024, 2, 29), 1},  // both month ends, leap year
        {D(2024, 1, 31), D(2024, 2, 28), 0},  // 28 is neither day 31 nor February 2024's end
        {D(2024, 4, 30), D(2024, 5, 31), 1},
        {D(2024, 5, 31), D(2024, 6, 30), 1},
        {D(2023, 2, 28), D(2023, 3, 27), 0},
        {D(2023, 2, 28), D(2023, 3, 28), 1},
        {D(2023, 12, 31), D(2024, 2, 29), 2},
        {D(2024, 3, 5), D(2024, 3, 5), 0},
        {D(1899, 1, 31), D(1900, 2, 28), 13},               // across day 0, 1900 not leap
        {D(2024, 1, 15) + 0.75, D(2024, 2, 15) + 0.25, 1},  // times of day ignored
        // Reversed: the same count, negative.
        {D(2023, 2, 28), D(2023, 1, 31), -1},
        {D(2024, 4, 30), D(2024, 3, 31), -1},
        {D(2024, 2, 14), D(2024, 1, 15), 0},
        {D(2025, 1, 15), D(2024, 1, 15), -12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((ToIsoText(c.from) + QStringLiteral(" -> ") + ToIsoText(c.to)).toStdString());
        EXPECT_EQ(MonthsBetween(c.from, c.to), c.expected);
    }
}

TEST(DateTime, MonthsBetweenIsTheLargestStepOfIncMonthNotPassingTheEnd) {
    // The rule restated through IncMonth: k months fit when IncMonth(from, k) <= to < IncMonth(from, k + 1).
    for (TDateTime from = D(2023, 1, 1); from <= D(2024, 12, 31); from += 3) {
        for (int offset : {0, 1, 27, 28, 29, 30, 31, 58, 59, 60, 61, 364, 365, 366}) {
            const TDateTime to = from + offset;
            const int k = MonthsBetween(from, to);
            ASSERT_LE(IncMonth(from, k), to) << ToIsoText(from).toStdString() << " +" << offset;
            ASSERT_GT(IncMonth(from, k + 1), to) << ToIsoText(from).toStdString() << " +" << offset;
        }
    }
}

TEST(DateTime, IsoText) {
    struct Case {
        TDateTime value;
        const char* text;
    };
    const Case cases[] = {
        {0, "1899-12-30"},  // the null date
        {D(2024, 3, 5), "2024-03-05"},
        {D(2024, 3, 5) + EncodeTime(13, 45, 30), "2024-03-05 13:45:30"},
        {D(2024, 3, 5) + EncodeTime(10, 0, 0, 499), "2024-03-05 10:00:00"},
        {D(2024, 3, 5) + EncodeTime(10, 0, 0, 500), "2024-03-05 10:00:01"},
        {D(2024, 3, 5) + EncodeTime(23, 59, 59) - 1e-11, "2024-03-05 23:59:59"},
        // 0.9999999 of a day is 86399.991 s: it rounds to 24:00:00, which is the next midnight.
        {D(2024, 3, 5) + 0.9999999, "2024-03-06"},
        {D(2024, 12, 31) + 0.9999999, "2025-01-01"},
        {0.5, "1899-12-30 12:00:00"},
        {-1.25, "1899-12-29 06:00:00"},
        {-363, "1899-01-01"},
        {D(1, 1, 1), "0001-01-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToIsoText(c.value), QString::fromLatin1(c.text));
    }
}

TEST(DateTime, IsoTextRoundTripsAndAcceptedForms) {
    for (TDateTime d : {0.0, 45356.0, 45356.0 + EncodeTime(13, 45, 30), -1.25, -693593.0, 2958465.0 + 0.5,
                        D(2000, 2, 29) + EncodeTime(23, 59, 59)}) {
        TDateTime back = -7;
        ASSERT_TRUE(TryFromIsoText(ToIsoText(d), back)) << ToIsoText(d).toStdString();
        EXPECT_DOUBLE_EQ(back, d) << ToIsoText(d).toStdString();
    }

    const TDateTime expected = D(2024, 3, 5) + EncodeTime(13, 45, 30);
    TDateTime out = 0;
    ASSERT_TRUE(TryFromIsoText(QStringLiteral("2024-03-05T13:45:30"), out));
    EXPECT_DOUBLE_EQ(out, expected);
    ASSERT_TRUE(TryFromIsoText(QStringLiteral("2024-03-05T13:45:30.250"), out));
    EXPECT_DOUBLE_EQ(out, expected + EncodeTime(0, 0, 0, 250));
    ASSERT_TRUE(TryFromIsoText(QStringLiteral("2024-03-05 13:45:30.1234567"), out));
    EXPECT_DOUBLE_EQ(out, expected + EncodeTime(0, 0, 0, 123));
    ASSERT_TRUE(TryFromIsoText(QStringLiteral("1899-12-30"), out));
    EXPECT_EQ(out, kNullDate);

    for (const char* bad : {"", "2024-02-30", "2024-3-5", "05/03/2024", "2024-03-05 24:00:00",
                            "2024-03-05 13:45", "2024-03-05 13:60:00", "2024-03-05x", "0000-01-01"}) {
        TDateTime untouched = 42;
        EXPECT_FALSE(TryFromIsoText(QString::fromLatin1(bad), untouched)) << bad;
        EXPECT_EQ(untouched, 42) << bad;
    }
}

TEST(DateTime, ShortDateText) {
    EXPECT_EQ(DateToStr(D(2024, 3, 5)), QStringLiteral("05/03/2024"));
    EXPECT_EQ(DateToStr(D(2024, 3, 5) + 0.75), QStringLiteral("05/03/2024"));
    EXPECT_EQ(DateToStr(0), QStringLiteral("30/12/1899"));
    EXPECT_EQ(DateToStr(-363), QStringLiteral("01/01/1899"));
    EXPECT_EQ(DateTimeToStr(D(2024, 3, 5) + EncodeTime(9, 5, 3)), QStringLiteral("05/03/2024 09:05:03"));
    EXPECT_EQ(DateTimeToStr(D(2024, 3, 5)), QStringLiteral("05/03/2024"));

    TDateTime out = 0;
    for (const char* good : {"05/03/2024", "5/3/2024", " 5/03/2024 "}) {
        ASSERT_TRUE(TryStrToDate(QString::fromLatin1(good), out)) << good;
        EXPECT_EQ(out, D(2024, 3, 5)) << good;
    }
    for (const char* bad :
         {"", "31/02/2024", "29/02/2100", "2024-03-05", "5/3/24", "05-03-2024", "05/03/2024 10:00"}) {
        EXPECT_FALSE(TryStrToDate(QString::fromLatin1(bad), out)) << bad;
    }
}

TEST(DateTime, QtConversionsKeepTimeAndNullDate) {
    EXPECT_FALSE(ToQDate(kNullDate).isValid());
    EXPECT_FALSE(ToQDate(0.5).isValid());  // a time alone has no date
    EXPECT_FALSE(ToQDateTime(kNullDate).isValid());
    EXPECT_EQ(FromQDate(QDate()), kNullDate);
    EXPECT_EQ(FromQDateTime(QDateTime()), kNullDate);

    const QDateTime noon(QDate(2024, 3, 5), QTime(12, 0));
    EXPECT_EQ(ToQDateTime(45356.5), noon);
    EXPECT_EQ(FromQDateTime(noon), 45356.5);
    EXPECT_EQ(ToQDate(45356.5), QDate(2024, 3, 5));

    const QDateTime early(QDate(1899, 12, 29), QTime(6, 0));
    EXPECT_EQ(ToQDateTime(-1.25), early);
    EXPECT_EQ(FromQDateTime(early), -1.25);

    const QDateTime withMs(QDate(2024, 2, 29), QTime(23, 59, 59, 999));
    EXPECT_EQ(ToQDateTime(FromQDateTime(withMs)), withMs);
}

TEST(DateTime, TodayAndNowAreLocal) {
    // Retried once in case the clock passes midnight between the calls.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QDate before = QDate::currentDate();
        const TDateTime today = Date();
        const TDateTime now = Now();
        if (QDate::currentDate() != before) {
            continue;
        }
        EXPECT_EQ(ToQDate(today), before);
        EXPECT_EQ(DateOf(today), today);
        EXPECT_EQ(DateOf(now), today);
        EXPECT_LE(std::abs(ToQDateTime(now).secsTo(QDateTime::currentDateTime())), 2);
        return;
    }
}
