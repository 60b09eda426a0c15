#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "support/TestEnv.h"

namespace {

using core::EncodeDate;

// June 2024: Mon 17, Tue 18, Wed 19, Thu 20 (holiday), Fri 21, Sat 22, Sun 23, Mon 24 ... Fri 28,
// Sat 29 (holiday on a Saturday), Sun 30, Mon 1 July. December 25 is a holiday of every year
// (a Wednesday in 2024).
class Calendar : public test::DbTest {
  protected:
    void SetUp() override {
        env.exec(
            QStringLiteral("INSERT INTO YQ_SYS_FERIADOS VALUES ('CLT', 2024, 6, 20);"
                           "INSERT INTO YQ_SYS_FERIADOS VALUES ('CLT', 2024, 6, 29);"
                           "INSERT INTO YQ_SYS_FERIADOS VALUES ('CLT', 0, 12, 25);"
                           "INSERT INTO YQ_SYS_FERIADOS VALUES ('OTRA', 2024, 6, 21);"));
    }
};

TEST_F(Calendar, HolidayOfTheDivisionInItsYearOrEveryYear) {
    struct Case {
        const char* division;
        TDateTime date;
        bool expected;
    } cases[] = {
        {"CLT", EncodeDate(2024, 6, 20), true},
        {"CLT", EncodeDate(2025, 6, 20), false},  // dated row: that year only
        {"CLT", EncodeDate(2019, 12, 25), true},  // year 0: every year
        {"CLT", EncodeDate(2030, 12, 25), true},
        {"CLT", EncodeDate(2024, 6, 21), false},  // another division's holiday
        {"OTRA", EncodeDate(2024, 6, 21), true},
        {"", EncodeDate(2024, 12, 25), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DM_Comun().feriado(QString::fromUtf8(c.division), c.date), c.expected)
            << c.division << " " << core::DateToStr(c.date).toStdString();
    }
}

TEST_F(Calendar, PreviousBusinessDayIsStrictlyBefore) {
    struct Case {
        TDateTime date;
        TDateTime expected;
    } cases[] = {
        {EncodeDate(2024, 6, 18), EncodeDate(2024, 6, 17)},
        {EncodeDate(2024, 6, 21), EncodeDate(2024, 6, 19)},  // Thursday 20 is a holiday
        {EncodeDate(2024, 6, 24), EncodeDate(2024, 6, 21)},  // over the weekend
        {EncodeDate(2024, 6, 23), EncodeDate(2024, 6, 21)},
        {EncodeDate(2024, 12, 26), EncodeDate(2024, 12, 24)},
        {EncodeDate(2024, 6, 21) + 0.75, EncodeDate(2024, 6, 19)},  // the time is dropped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DM_Comun().dia_habil_anterior(QStringLiteral("CLT"), c.date), c.expected)
            << core::DateToStr(c.date).toStdString();
    }
}

TEST_F(Calendar, NearestBusinessDayBeforeOrAfter) {
    struct Case {
        const char* direction;
        TDateTime date;
        TDateTime expected;
    } cases[] = {
        {"-", EncodeDate(2024, 6, 19), EncodeDate(2024, 6, 19)},  // a business day stays
        {"+", EncodeDate(2024, 6, 19), EncodeDate(2024, 6, 19)},
        {"-", EncodeDate(2024, 6, 20), EncodeDate(2024, 6, 19)},
        {"+", EncodeDate(2024, 6, 20), EncodeDate(2024, 6, 21)},
        {"-", EncodeDate(2024, 6, 22), EncodeDate(2024, 6, 21)},
        {"+", EncodeDate(2024, 6, 22), EncodeDate(2024, 6, 24)},
        {"", EncodeDate(2024, 6, 29), EncodeDate(2024, 7, 1)},  // anything but "-" goes forward
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            DM_Comun().dia_habil_antes_despues(QStringLiteral("CLT"), QString::fromUtf8(c.direction), c.date),
            c.expected)
            << c.direction << " " << core::DateToStr(c.date).toStdString();
    }
}

// The nearest business day never fails: a holiday that cannot be read is shown through ShowError and
// the day is taken as a business day (weekends need no look-up, so the walk still ends on a weekday).
TEST_F(Calendar, NearestBusinessDayGoesOnWhenTheHolidayCannotBeRead) {
    env.exec(QStringLiteral("DROP TABLE YQ_SYS_FERIADOS"));
    const QString div = QStringLiteral("CLT");
    EXPECT_EQ(DM_Comun().dia_habil_antes_despues(div, QStringLiteral("+"), EncodeDate(2024, 6, 22)),
              EncodeDate(2024, 6, 24));
    ASSERT_EQ(env.ui().messages().size(), 1);  // one look-up only: the Monday
    EXPECT_EQ(env.ui().lastMessage().title, QStringLiteral("Error SQL"));
    // The holiday of the 20th cannot be read: the 20th is answered.
    EXPECT_EQ(DM_Comun().dia_habil_antes_despues(div, QStringLiteral("-"), EncodeDate(2024, 6, 20)),
              EncodeDate(2024, 6, 20));

    // In a valuation run the cache's failure to load is handled the same way.
    env.ui().clear();
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
    DM_Comun().setHolidayCache([](const QString&, TDateTime) -> bool {
        throw core::DbError(QStringLiteral("no such table: YQ_SYS_FERIADOS"));
    });
    EXPECT_EQ(DM_Comun().dia_habil_antes_despues(div, QStringLiteral("-"), EncodeDate(2024, 6, 23)),
              EncodeDate(2024, 6, 21));
    EXPECT_EQ(env.ui().messages().size(), 1);
}

TEST_F(Calendar, AddAndSubtractBusinessDays) {
    struct Case {
        TDateTime from;
        double days;
        TDateTime added;
        TDateTime subtracted;
    } cases[] = {
        // Wed 19 + 1 skips the holiday; Wed 19 - 1 is Tue 18.
        {EncodeDate(2024, 6, 19), 1, EncodeDate(2024, 6, 21), EncodeDate(2024, 6, 18)},
        // + 3: Fri 21, Mon 24, Tue 25. - 3: Tue 18, Mon 17, Fri 14.
        {EncodeDate(2024, 6, 19), 3, EncodeDate(2024, 6, 25), EncodeDate(2024, 6, 14)},
        // From Mon 24: + 1 is Tue 25; - 2 passes Fri 21 and, over the holiday, Wed 19.
        {EncodeDate(2024, 6, 24), 2, EncodeDate(2024, 6, 26), EncodeDate(2024, 6, 19)},
        // Fri 28 + 1 passes the Saturday holiday and Sunday.
        {EncodeDate(2024, 6, 28), 1, EncodeDate(2024, 7, 1), EncodeDate(2024, 6, 27)},
        {EncodeDate(2024, 12, 24), 1, EncodeDate(2024, 12, 26), EncodeDate(2024, 12, 23)},
        // No days: the date itself, even a weekend day or a holiday.
        {EncodeDate(2024, 6, 22), 0, EncodeDate(2024, 6, 22), EncodeDate(2024, 6, 22)},
        {EncodeDate(2024, 6, 20), 0, EncodeDate(2024, 6, 20), EncodeDate(2024, 6, 20)},
    };
    for (const Case& c : cases) {
        const std::string label = core::DateToStr(c.from).toStdString() + " " + std::to_string(c.days);
        EXPECT_EQ(DM_Comun().suma_dias_habiles(QStringLiteral("CLT"), c.from, c.days), c.added) << label;
        EXPECT_EQ(DM_Comun().Resta_dias_habiles(QStringLiteral("CLT"), c.from, c.days), c.subtracted)
            << label;
    }
}

TEST_F(Calendar, BusinessDaysBetweenTakeOffEveryNonBusinessDayOfTheRange) {
    struct Case {
        TDateTime start;
        TDateTime end;
        int expected;
    } cases[] = {
        // 7 days less Sat 22, Sun 23 and the holiday: 18, 19, 21, 24.
        {EncodeDate(2024, 6, 17), EncodeDate(2024, 6, 24), 4},
        {EncodeDate(2024, 6, 21), EncodeDate(2024, 6, 24), 1},
        {EncodeDate(2024, 6, 19), EncodeDate(2024, 6, 19), 0},
        // The start itself counts when it is not a business day: 2 - 2 and 1 - 1.
        {EncodeDate(2024, 6, 22), EncodeDate(2024, 6, 24), 0},
        {EncodeDate(2024, 6, 20), EncodeDate(2024, 6, 21), 0},
        // ... so a weekend alone gives 1 - 2.
        {EncodeDate(2024, 6, 22), EncodeDate(2024, 6, 23), -1},
        // A holiday on a Saturday is taken off once: 3 - 2.
        {EncodeDate(2024, 6, 28), EncodeDate(2024, 7, 1), 1},
        {EncodeDate(2024, 6, 24), EncodeDate(2024, 6, 21), 0},  // end before start
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DM_Comun().diasHabiles(QStringLiteral("CLT"), c.start, c.end), c.expected)
            << core::DateToStr(c.start).toStdString() << " - " << core::DateToStr(c.end).toStdString();
    }
}

// The holiday cache answers for diasHabiles and Resta_dias_habiles always, for the nearest and
// previous business day only during a valuation run, and never for suma_dias_habiles.
TEST_F(Calendar, RoutinesAskTheHolidayCacheWhereTheirRulesSay) {
    const TDateTime tue18 = EncodeDate(2024, 6, 18);
    const TDateTime fri21 = EncodeDate(2024, 6, 21);
    DM_Comun().setHolidayCache(
        [&](const QString&, TDateTime date) { return date == tue18 || date == fri21; });
    const QString div = QStringLiteral("CLT");

    // 7 days less the weekend and the cache's two holidays (the database's Thursday is not one).
    EXPECT_EQ(DM_Comun().diasHabiles(div, EncodeDate(2024, 6, 17), EncodeDate(2024, 6, 24)), 3);
    EXPECT_EQ(DM_Comun().Resta_dias_habiles(div, EncodeDate(2024, 6, 19), 1), EncodeDate(2024, 6, 17));
    EXPECT_EQ(DM_Comun().dia_habil_anterior(div, EncodeDate(2024, 6, 24)), fri21);

    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
    EXPECT_EQ(DM_Comun().dia_habil_anterior(div, EncodeDate(2024, 6, 24)), EncodeDate(2024, 6, 20));
    EXPECT_EQ(DM_Comun().dia_habil_antes_despues(div, QStringLiteral("+"), fri21), EncodeDate(2024, 6, 24));
    EXPECT_EQ(DM_Comun().suma_dias_habiles(div, EncodeDate(2024, 6, 17), 1), tue18);
}

TEST(CalendarDemo, ChileanHolidaysOfTheCountryAndTheCompanyCommune) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    for (const QString& division : {QStringLiteral("CL"), QStringLiteral("13114")}) {
        // Independence days 18 to 20 September 2024 (Wed to Fri), then the weekend.
        EXPECT_EQ(DM_Comun().dia_habil_anterior(division, EncodeDate(2024, 9, 23)), EncodeDate(2024, 9, 17));
        // Christmas (every year) and New Year (every year) in 2025.
        EXPECT_EQ(DM_Comun().suma_dias_habiles(division, EncodeDate(2025, 12, 24), 1),
                  EncodeDate(2025, 12, 26));
        EXPECT_EQ(DM_Comun().suma_dias_habiles(division, EncodeDate(2025, 12, 31), 1),
                  EncodeDate(2026, 1, 2));
    }
}

}  // namespace
