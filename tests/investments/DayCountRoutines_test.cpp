// unity-build: separate (its file-local names repeat those of a file beside it)
#include <gtest/gtest.h>

#include "investments/DM_ComunInversiones.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

namespace {

// Dates read as they are written in the cases: day, month, year.
using test::dmy;

QString text(TDateTime date) {
    return core::DateTimeToStr(date);
}

struct MonthCase {
    TDateTime date;
    int months;
    TDateTime expected;
};

TEST(DayCountRoutines, AgregaMesesMovesByCalendarMonthsAndCutsTheDay) {
    test::TestEnv env;
    // Day cut to the last day of the resulting month; whole years and the remaining months move
    // separately, wrapping across the year ends in either direction.
    const MonthCase cases[] = {
        {dmy(31, 1, 2023), 1, dmy(28, 2, 2023)},
        {dmy(31, 3, 2024), -1, dmy(29, 2, 2024)},
        {dmy(15, 1, 2024), -13, dmy(15, 12, 2022)},  // -1 year, then month 0 borrows another
        {dmy(15, 11, 2023), 14, dmy(15, 1, 2025)},   // +1 year, then month 13 wraps into the next
        {dmy(29, 2, 2024), 12, dmy(28, 2, 2025)},
        {dmy(31, 12, 2023), -12, dmy(31, 12, 2022)},
        {dmy(31, 8, 2024), 0, dmy(31, 8, 2024)},
        {dmy(10, 6, 2024) + 0.75, 1, dmy(10, 7, 2024)},  // the time of day is dropped
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(DM_ComunInversiones().AgregaMeses(c.date, c.months)), text(c.expected))
            << text(c.date).toStdString() << " + " << c.months;
    }
}

struct PeriodCase {
    TDateTime start;
    std::uint16_t period;
    std::uint16_t paymentDay;
    TDateTime expected;
};

TEST(DayCountRoutines, SumaLapsoLandsOnThePaymentDayOfTheNextPeriod) {
    test::TestEnv env;
    // The start's day is ignored; payment day 0 or beyond the month's end means the month's end.
    const PeriodCase cases[] = {
        {dmy(10, 1, 2024), 1, 31, dmy(29, 2, 2024)},
        {dmy(20, 1, 2024), 12, 0, dmy(31, 1, 2025)},  // exactly a year: no month is added
        {dmy(31, 1, 2024), 6, 15, dmy(15, 7, 2024)},
        {dmy(15, 11, 2023), 3, 31, dmy(29, 2, 2024)},  // month 14 wraps into next year's February
        {dmy(10, 5, 2024), 24, 30, dmy(30, 5, 2026)},
        {dmy(5, 3, 2024) + 0.5, 1, 0, dmy(30, 4, 2024)},
    };
    for (const auto& c : cases) {
        const TDateTime next = DM_ComunInversiones().suma_lapso(c.start, c.period, c.paymentDay);
        EXPECT_EQ(text(next), text(c.expected))
            << text(c.start).toStdString() << " period " << c.period << " day " << c.paymentDay;
    }
}

struct DayCountCase {
    const char* convention;
    TDateTime from;
    TDateTime to;
    double days;
};

TEST(DayCountRoutines, CalculoDeDiasCountsByEachConvention) {
    test::TestEnv env;
    // Every expected count is the convention's rule done by hand:
    //   360 HP   360*(y2-y1) + 30*(m2-m1) + (e2-d1); start 31 -> 30; an end 31 after a start before
    //            the 30th moves to the 1st of the next month; other month ends count 30, but
    //            February's last day keeps its number.
    //   DIAS 365 365*(y2-y1) + day number (month lengths 31,28,31,... before the month, plus the day).
    //   360 E    both 31sts count 30.  360 US: a start on its month's last day counts 30; an end 31
    //            counts 30 after a start of 30, else the 1st of the next month.
    const DayCountCase cases[] = {
        {"360 HP", dmy(15, 1, 2024), dmy(31, 3, 2024), 76},    // to 01/04: 90 + (1 - 15)
        {"360 HP", dmy(30, 1, 2024), dmy(31, 3, 2024), 60},    // 60 + (30 - 30)
        {"360 HP", dmy(31, 1, 2024), dmy(31, 3, 2024), 60},    // start 30: 60 + (30 - 30)
        {"360 HP", dmy(28, 2, 2023), dmy(31, 3, 2023), 33},    // to 01/04: 60 + (1 - 28)
        {"360 HP", dmy(15, 2, 2023), dmy(28, 2, 2023), 13},    // 28/02 is not taken for 30
        {"360 HP", dmy(15, 2, 2024), dmy(29, 2, 2024), 14},    // nor 29/02
        {"360 HP", dmy(31, 12, 2023), dmy(31, 1, 2024), 30},   // 360 - 330 + (30 - 30)
        {"360 HP", dmy(15, 1, 2024), dmy(31, 12, 2024), 346},  // to 01/01/2025: 360 + 0 + (1 - 15)
        {"360 HP", dmy(10, 4, 2024), dmy(30, 4, 2024), 20},    // 30 is April's end: 30 - 10
        {"DIAS 365", dmy(28, 2, 2024), dmy(1, 3, 2024), 1},    // 60 - 59
        {"DIAS 365", dmy(29, 2, 2024), dmy(1, 3, 2024), 0},    // both day 60
        {"DIAS 365", dmy(1, 1, 2024), dmy(1, 1, 2025), 365},
        {"DIAS 365", dmy(15, 1, 2023), dmy(15, 3, 2024), 424},  // 365 + (31 + 28 + 15) - 15
        {"DIAS 365", dmy(20, 12, 2023), dmy(10, 1, 2024), 21},  // 365 + 10 - (334 + 20)
        {"EXACTOS", dmy(1, 1, 2024), dmy(1, 1, 2025), 366},
        {"EXACTOS", dmy(1, 3, 2023), dmy(1, 3, 2024), 366},                  // 29/02/2024 inside
        {"EXACTOS", dmy(10, 1, 2024) + 0.25, dmy(11, 1, 2024) + 0.75, 1.5},  // hours count
        {"360 E", dmy(28, 2, 2023), dmy(31, 3, 2023), 32},                   // 30 + (30 - 28)
        {"360 E", dmy(31, 1, 2024), dmy(29, 2, 2024), 29},                   // 30 + (29 - 30)
        {"360 US", dmy(28, 2, 2023), dmy(31, 3, 2023), 30},                  // 30 + (30 - 30)
        {"360 US", dmy(15, 1, 2024), dmy(31, 3, 2024), 76},                  // to 01/04: 90 + (1 - 15)
        // Unknown and mistyped codes count nothing.
        {"ACT/365", dmy(1, 1, 2024), dmy(1, 2, 2024), 0},
        {"exactos", dmy(1, 1, 2024), dmy(1, 2, 2024), 0},
        {"", dmy(1, 1, 2024), dmy(1, 2, 2024), 0},
        // A later date that is not strictly later counts nothing under any convention.
        {"EXACTOS", dmy(1, 3, 2024), dmy(1, 1, 2024), 0},
        {"360 HP", dmy(1, 3, 2024), dmy(1, 1, 2024), 0},
        {"DIAS 365", dmy(1, 3, 2024), dmy(1, 1, 2024), 0},
        {"360 E", dmy(1, 3, 2024), dmy(1, 1, 2024), 0},
        {"DIAS 365", dmy(5, 3, 2024), dmy(5, 3, 2024), 0},
    };
    for (const auto& c : cases) {
        double days = -1, years = -1, fraction = -1, months = -1;
        DM_ComunInversiones().calculo_de_dias(c.from, c.to, QString::fromLatin1(c.convention), QString(),
                                              days, years, fraction, months);
        EXPECT_DOUBLE_EQ(days, c.days)
            << c.convention << " " << text(c.from).toStdString() << " to " << text(c.to).toStdString();
    }
}

TEST(DayCountRoutines, CalculoDeDiasHabilesLeavesOutWeekendsAndTheDivisionsHolidays) {
    test::TestEnv env;
    env.exec(QStringLiteral("INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 2024, 4, 3);"));
    double days = 0, years = 0, fraction = 0, months = 0;
    // Monday 01/04 to Monday 08/04/2024: 7 days less Saturday, Sunday and Wednesday's holiday.
    DM_ComunInversiones().calculo_de_dias(dmy(1, 4, 2024), dmy(8, 4, 2024), QStringLiteral("HABILES"),
                                          QStringLiteral("CL"), days, years, fraction, months);
    EXPECT_EQ(days, 4);
    // Another division does not have that holiday.
    DM_ComunInversiones().calculo_de_dias(dmy(1, 4, 2024), dmy(8, 4, 2024), QStringLiteral("HABILES"),
                                          QStringLiteral("AR"), days, years, fraction, months);
    EXPECT_EQ(days, 5);
}

struct PartsCase {
    const char* convention;
    TDateTime from;
    TDateTime to;
    double years;
    double months;
    double fraction;
};

TEST(DayCountRoutines, CalculoDeDiasSplitsWholeYearsMonthsAndTheYearFraction) {
    test::TestEnv env;
    // Years and months compare only the year and month parts (a negative month count borrows a
    // year; a negative year count becomes 0 and the months stay). The fraction is the actual days
    // / 365.25 rounded half away to 2 decimals, whatever the convention.
    const PartsCase cases[] = {
        {"EXACTOS", dmy(1, 1, 2024), dmy(1, 1, 2025), 1, 0, 1.00},     // 366 / 365.25 = 1.002
        {"EXACTOS", dmy(31, 1, 2024), dmy(1, 2, 2024), 0, 1, 0.00},    // 1 / 365.25 = 0.0027
        {"EXACTOS", dmy(15, 11, 2023), dmy(10, 2, 2025), 1, 3, 1.24},  // 2 - 9 + 12; 453 / 365.25 = 1.2402
        {"EXACTOS", dmy(5, 3, 2024), dmy(5, 3, 2024), 0, 0, 0.00},
        {"EXACTOS", dmy(1, 3, 2024), dmy(1, 1, 2024), 0, 10, -0.16},  // -2 + 12, year -1 -> 0; -60 / 365.25
        {"DIAS 365", dmy(1, 1, 2024), dmy(30, 6, 2024), 0, 5, 0.50},  // 181 / 365.25 = 0.4956
        // "360 HP" takes them from its moved end date, 01/04 and 01/01/2025 here.
        {"360 HP", dmy(15, 1, 2024), dmy(31, 3, 2024), 0, 3, 0.21},     // 76 / 365.25 = 0.2081
        {"360 HP", dmy(15, 1, 2024), dmy(31, 12, 2024), 1, 0, 0.96},    // 351 / 365.25 = 0.9610
        {"EXACTOS", dmy(15, 1, 2024), dmy(31, 12, 2024), 0, 11, 0.96},  // the same dates unmoved
    };
    for (const auto& c : cases) {
        double days = 0, years = -1, fraction = -1, months = -1;
        DM_ComunInversiones().calculo_de_dias(c.from, c.to, QString::fromLatin1(c.convention), QString(),
                                              days, years, fraction, months);
        const std::string label =
            std::string(c.convention) + " " + text(c.from).toStdString() + " to " + text(c.to).toStdString();
        EXPECT_EQ(years, c.years) << label;
        EXPECT_EQ(months, c.months) << label;
        EXPECT_DOUBLE_EQ(fraction, c.fraction) << label;
    }
}

}  // namespace
