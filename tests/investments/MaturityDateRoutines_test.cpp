#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "investments/DM_ComunInversiones.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

namespace {

using test::dmy;

std::string text(TDateTime date) {
    return core::DateTimeToStr(date).toStdString();
}

struct CalendarCase {
    const char* why;
    const char* tipo;
    std::uint16_t dia;
    std::uint16_t periodo;
    TDateTime from;
    TDateTime expected;
};

// Next maturities by calendar rule: the month moved by the period, then the day of the type.
TEST(MaturityDateRoutines, ProximoVencimientoFollowsTheCalendarTypes) {
    test::TestEnv env;
    const std::vector<CalendarCase> cases = {
        {"UD: the last day of the next month, not the start's day", "UD", 0, 1, dmy(30, 4, 2024),
         dmy(31, 5, 2024)},
        {"UD: six months from mid-January is the end of July", "UD", 0, 6, dmy(15, 1, 2024),
         dmy(31, 7, 2024)},
        {"UD: February of a leap year", "UD", 0, 1, dmy(31, 1, 2024), dmy(29, 2, 2024)},
        {"UD: a year from a leap day ends February on the 28th", "UD", 0, 12, dmy(29, 2, 2024),
         dmy(28, 2, 2025)},
        {"SD 31: cut to the leap February", "SD", 31, 1, dmy(15, 1, 2024), dmy(29, 2, 2024)},
        {"SD 31: cut to a common February", "SD", 31, 1, dmy(15, 1, 2023), dmy(28, 2, 2023)},
        {"SD 31: from February's end back to the 31st", "SD", 31, 1, dmy(29, 2, 2024), dmy(31, 3, 2024)},
        {"SD 31: April has 30 days", "SD", 31, 1, dmy(31, 3, 2024), dmy(30, 4, 2024)},
        {"SD 15: six months into the next year", "SD", 15, 6, dmy(15, 11, 2023), dmy(15, 5, 2024)},
        {"SD 40: beyond any month, its last day", "SD", 40, 1, dmy(10, 10, 2024), dmy(30, 11, 2024)},
        // 31 (rest of January) + 29 (February 2024) + 31 (March) = 91 days to 1 April.
        {"CD 91 over a leap February, the period ignored", "CD", 91, 6, dmy(1, 1, 2024), dmy(1, 4, 2024)},
        {"CD 90 over a common February", "CD", 90, 0, dmy(1, 1, 2023), dmy(1, 4, 2023)},
    };
    for (const CalendarCase& c : cases) {
        SCOPED_TRACE(c.why);
        TDateTime date = c.from;
        bool result = false;
        DM_ComunInversiones().Proximo_vencimiento("NEM", c.tipo, 3, c.dia, c.periodo, "N", date, result);
        EXPECT_TRUE(result);
        EXPECT_EQ(text(date), text(c.expected));

        // The dated routine applies the same calendar rules and reads no table.
        TDateTime dated = c.from;
        QString title;
        QString message;
        result = false;
        DM_ComunInversiones().Proximo_vencimiento_Vig("NEM", c.tipo, 3, c.dia, c.periodo, "N", dated,
                                                      dmy(1, 1, 2020), title, message, result);
        EXPECT_TRUE(result);
        EXPECT_EQ(text(dated), text(c.expected));
    }
}

TEST(MaturityDateRoutines, APaymentDayOfZeroFormsNoSdMaturity) {
    test::TestEnv env;
    TDateTime date = dmy(15, 1, 2024);
    bool result = false;
    EXPECT_THROW(DM_ComunInversiones().Proximo_vencimiento("NEM", "SD", 1, 0, 1, "N", date, result),
                 std::invalid_argument);
}

// The period's day comes from the start month for "UD" (unlike the next-maturity routine).
TEST(MaturityDateRoutines, SiguientePeriodoTakesTheStartMonthsLastDay) {
    test::TestEnv env;
    const std::vector<CalendarCase> cases = {
        {"UD: 30 April gives 30 May", "UD", 0, 1, dmy(30, 4, 2024), dmy(30, 5, 2024)},
        {"UD: 31 January cut to a leap February", "UD", 0, 1, dmy(31, 1, 2024), dmy(29, 2, 2024)},
        {"UD: 31 January cut to a common February", "UD", 0, 1, dmy(31, 1, 2023), dmy(28, 2, 2023)},
        {"UD: 28 February 2023 a year on stays the 28th", "UD", 0, 12, dmy(28, 2, 2023), dmy(28, 2, 2024)},
        {"SD 10, three months on", "SD", 10, 3, dmy(31, 1, 2024), dmy(10, 4, 2024)},
        {"SD 0 is the month's last day", "SD", 0, 1, dmy(5, 2, 2024), dmy(31, 3, 2024)},
    };
    for (const CalendarCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_TRUE(DM_ComunInversiones().siguiente_periodo("NEM", c.tipo, 1, c.dia, c.periodo, "N", c.from));
        EXPECT_EQ(text(DM_ComunInversiones().dFecha_Siguiente_Periodo), text(c.expected));
    }
}

// Coupon 1 has a date, coupon 2 a row without one, coupon 3 no row.
const char* const kOneVariableDate = R"(
INSERT INTO YQ_FIN_NEM_FECHAS VALUES ('NEMVAR', NULL, 1, '2024-03-18');
INSERT INTO YQ_FIN_NEM_FECHAS VALUES ('NEMVAR', NULL, 2, NULL);
INSERT INTO YQ_FIN_NEM_FECHAS VALUES ('OTRO', NULL, 3, '2030-01-01');
)";

TEST(MaturityDateRoutines, VariableDatesAreReadPerCoupon) {
    test::TestEnv env;
    env.exec(kOneVariableDate);
    auto& routines = DM_ComunInversiones();
    const TDateTime start = dmy(1, 1, 2024);

    // "CD" is no calendar type for the period routine: it reads the table too.
    EXPECT_TRUE(routines.siguiente_periodo("NEMVAR", "CD", 1, 91, 6, "N", start));
    EXPECT_EQ(text(routines.dFecha_Siguiente_Periodo), text(dmy(18, 3, 2024)));
    EXPECT_FALSE(routines.siguiente_periodo("NEMVAR", "CD", 2, 91, 6, "N", start));
    EXPECT_FALSE(routines.siguiente_periodo("NEMVAR", "VA", 3, 91, 6, "N", start));

    struct Read {
        int coupon;
        bool found;
        TDateTime date;
    };
    for (const Read& r : {Read{1, true, dmy(18, 3, 2024)}, Read{2, false, start}, Read{3, false, start}}) {
        SCOPED_TRACE(r.coupon);
        TDateTime date = start;
        bool result = !r.found;
        routines.Proximo_vencimiento("NEMVAR", "VA", r.coupon, 0, 6, "N", date, result);
        EXPECT_EQ(result, r.found);
        EXPECT_EQ(text(date), text(r.date));

        date = start;
        result = !r.found;
        routines.leer_fecha_variable("NEMVAR", r.coupon, date, result);
        EXPECT_EQ(result, r.found);
        EXPECT_EQ(text(date), text(r.date));
    }
    EXPECT_TRUE(env.ui().messages().isEmpty());
}

// A database error is shown and leaves the date and the flag as a success left them.
TEST(MaturityDateRoutines, ADatabaseErrorIsShownAndKeepsTheDate) {
    test::TestEnv env;
    env.exec("DROP TABLE YQ_FIN_NEM_FECHAS;");
    TDateTime date = dmy(1, 1, 2024);
    bool result = false;
    DM_ComunInversiones().Proximo_vencimiento("NEMVAR", "VA", 1, 0, 6, "N", date, result);
    EXPECT_TRUE(result);
    EXPECT_EQ(text(date), text(dmy(1, 1, 2024)));
    ASSERT_EQ(env.ui().messages().size(), 1);
    EXPECT_EQ(env.ui().lastMessage().title, QStringLiteral("Error SQL"));
}

// Two versions of the ticker's dates; the 2021 one was recorded during its day.
const char* const kVersions = R"(
INSERT INTO YQ_FIN_NEM_FECHAS VALUES ('NEMVAR', '2020-03-15', 1, '2020-09-30');
INSERT INTO YQ_FIN_NEM_FECHAS VALUES ('NEMVAR', '2020-03-15', 2, '2021-03-31');
INSERT INTO YQ_FIN_NEM_FECHAS VALUES ('NEMVAR', '2021-06-01 10:30:00', 1, '2021-12-15');
INSERT INTO YQ_FIN_NEM_FECHAS VALUES ('NEMVAR', '2021-06-01 10:30:00', 2, '2022-06-15');
INSERT INTO YQ_FIN_NEM_FECHAS VALUES ('NEMVAR', '2021-06-01 10:30:00', 3, NULL);
)";

TEST(MaturityDateRoutines, TheDatedReadsUseTheVersionValidAtTheDay) {
    test::TestEnv env;
    env.exec(kVersions);
    struct VersionCase {
        const char* why;
        TDateTime vigencia;
        int coupon;
        TDateTime expected;
    };
    const std::vector<VersionCase> cases = {
        {"end of 2021: the 2021 version", dmy(31, 12, 2021), 2, dmy(15, 6, 2022)},
        {"the version's own day, before its time of day", dmy(1, 6, 2021), 1, dmy(15, 12, 2021)},
        {"the day before: the 2020 version", dmy(31, 5, 2021), 1, dmy(30, 9, 2020)},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.why);
        TDateTime date = dmy(1, 1, 2020);
        QString title;
        QString message;
        bool result = false;
        DM_ComunInversiones().Proximo_vencimiento_Vig("NEMVAR", "VA", c.coupon, 0, 6, "N", date, c.vigencia,
                                                      title, message, result);
        EXPECT_TRUE(result);
        EXPECT_EQ(text(date), text(c.expected));
        EXPECT_EQ(title, QStringLiteral("Proximo Vencimiento Vigente"));
    }

    // The 2021 version has no date for coupon 3, and nothing is valid before 2020.
    for (const auto& [coupon, vigencia] : {std::pair{3, dmy(31, 12, 2021)}, std::pair{1, dmy(1, 1, 2019)}}) {
        TDateTime date = dmy(1, 1, 2020);
        QString title;
        QString message;
        bool result = true;
        DM_ComunInversiones().Proximo_vencimiento_Vig("NEMVAR", "XX", coupon, 0, 6, "N", date, vigencia,
                                                      title, message, result);
        EXPECT_FALSE(result);
        EXPECT_EQ(text(date), text(dmy(1, 1, 2020)));
        EXPECT_EQ(title, QStringLiteral("Proximo Vencimiento Vigente"));
        EXPECT_EQ(message, QStringLiteral("No se encontraron fechas variables para nemotecnico: NEMVAR al ") +
                               core::DateToStr(vigencia));
    }
}

TEST(MaturityDateRoutines, CargaFechasVariablesVigLoadsTheValidVersion) {
    test::TestEnv env;
    env.exec(kVersions);
    TArray_Mem_Desarr table(4);
    QString title;
    QString message;
    bool result = true;
    DM_ComunInversiones().Carga_Fechas_Variables_Vig("NEMVAR", dmy(31, 12, 2021), table, title, message,
                                                     result);
    EXPECT_TRUE(result);
    EXPECT_EQ(text(table[1].Fecha_Vcto), text(dmy(15, 12, 2021)));
    EXPECT_EQ(text(table[2].Fecha_Vcto), text(dmy(15, 6, 2022)));
    EXPECT_EQ(table[3].Fecha_Vcto, 0);  // the row without a date is not read

    // No version at the date is no error: nothing is loaded.
    TArray_Mem_Desarr untouched(3);
    DM_ComunInversiones().Carga_Fechas_Variables_Vig("NEMVAR", dmy(1, 1, 2019), untouched, title, message,
                                                     result);
    EXPECT_TRUE(result);
    EXPECT_EQ(untouched[1].Fecha_Vcto, 0);
}

TEST(MaturityDateRoutines, CargaFechasVariablesVigStopsAtAGapInTheCoupons) {
    test::TestEnv env;
    env.exec(R"(
INSERT INTO YQ_FIN_NEM_FECHAS VALUES ('NEMGAP', '2021-01-01', 1, '2021-06-30');
INSERT INTO YQ_FIN_NEM_FECHAS VALUES ('NEMGAP', '2021-01-01', 2, '2021-12-31');
INSERT INTO YQ_FIN_NEM_FECHAS VALUES ('NEMGAP', '2021-01-01', 4, '2022-12-31');
)");
    TArray_Mem_Desarr table(5);
    QString title;
    QString message;
    bool result = true;
    DM_ComunInversiones().Carga_Fechas_Variables_Vig("NEMGAP", dmy(31, 12, 2021), table, title, message,
                                                     result);
    EXPECT_FALSE(result);
    EXPECT_EQ(title, QStringLiteral("Carga_Fechas_Variables_Vig"));
    EXPECT_EQ(message,
              QStringLiteral("Error en secuencia fechas variables para nemotecnico: NEMGAP al 31/12/2021"));
    EXPECT_EQ(text(table[1].Fecha_Vcto), text(dmy(30, 6, 2021)));
    EXPECT_EQ(text(table[2].Fecha_Vcto), text(dmy(31, 12, 2021)));
    EXPECT_EQ(table[3].Fecha_Vcto, 0);
    EXPECT_EQ(table[4].Fecha_Vcto, 0);
}

TEST(MaturityDateRoutines, CargaFechasVariablesVigGrowsATableTooShort) {
    test::TestEnv env;
    env.exec(R"(
INSERT INTO YQ_FIN_NEM_FECHAS VALUES ('NEMVAR', '2021-01-01', 1, '2021-06-30');
INSERT INTO YQ_FIN_NEM_FECHAS VALUES ('NEMVAR', '2021-01-01', 2, '2021-12-31');
INSERT INTO YQ_FIN_NEM_FECHAS VALUES ('NEMVAR', '2021-01-01', 3, '2022-06-30');
)");
    TArray_Mem_Desarr table(2);
    QString title;
    QString message;
    bool result = true;
    DM_ComunInversiones().Carga_Fechas_Variables_Vig("NEMVAR", dmy(1, 1, 2022), table, title, message,
                                                     result);
    EXPECT_TRUE(result);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(text(table[3].Fecha_Vcto), text(dmy(30, 6, 2022)));
}

}  // namespace
