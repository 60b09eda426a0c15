#include <gtest/gtest.h>

#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "records/ValuationRecords.h"
#include "session/DM_Global_Var.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

namespace {

using test::dmy;

std::string text(TDateTime date) {
    return core::DateTimeToStr(date).toStdString();
}

// Chilean holidays around the cases: Good Friday and Holy Saturday 2024, 20 and 29 June 2024
// (a Thursday and a Saturday), 20 September 2024 (a Friday) and New Year's Day of every year.
const char* const kHolidays = R"(
INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 0, 1, 1);
INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 2024, 3, 29);
INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 2024, 3, 30);
INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 2024, 6, 20);
INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 2024, 6, 29);
INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 2024, 9, 20);
)";

// Every date of the record on the same day, so that the treatment's rule alone decides.
TRegistro_Fechas allDates(TDateTime date) {
    TRegistro_Fechas f;
    f.Fecha_Tasa = f.Fecha_Calculo = f.Fecha_Emision = f.Fecha_Compra = date;
    f.Fecha_Inic_Periodo = f.Fecha_Vcto_Periodo = f.Fecha_Desde = f.Fecha_Hasta = date;
    f.Fecha_Parametro = f.Fecha_Vencimiento = f.Fecha_Pago = f.Fecha_Calculo_Original = date;
    return f;
}

struct Outcome {
    TDateTime date = -1;
    QString title;
    QString message;
    bool result = false;
};

Outcome tratamientoFecha(const QString& code, const TRegistro_Fechas& fechas) {
    Outcome o;
    DM_ComunInversiones().Tratamiento_Fecha(code, fechas, o.date, o.title, o.message, o.result);
    return o;
}

Outcome tratamientoFechaMemory(const QString& code, const TRegistro_Fechas& fechas) {
    Outcome o;
    DM_ComunInversiones().Tratamiento_Fecha_Memory(code, fechas, o.date, o.title, o.message, o.result);
    return o;
}

struct TreatmentCase {
    const char* why;
    double cantidad;
    const char* unidad;
    const char* habiles;
    const char* antesDespues;
    int dia;
    const char* condicion;
    TDateTime reference;
    TDateTime expected;
};

TEST(DateTreatmentRoutines, TratamientoFechaAppliesTheTreatmentsRule) {
    test::TestEnv env;
    env.exec(QString::fromLatin1(kHolidays));
    const std::vector<TreatmentCase> cases = {
        {"2 business days after a Friday", 2, "DIA", "S", "D", 0, "N", dmy(7, 6, 2024), dmy(11, 6, 2024)},
        {"2 business days after, over a Thursday holiday and a weekend", 2, "DIA", "S", "D", 0, "N",
         dmy(19, 6, 2024), dmy(24, 6, 2024)},
        {"2 business days before, over Easter", 2, "DIA", "S", "A", 0, "N", dmy(1, 4, 2024),
         dmy(27, 3, 2024)},
        {"other business flag: 2 calendar days, then off weekends and holidays", 2, "DIA", "X", "D", 0, "N",
         dmy(19, 6, 2024), dmy(21, 6, 2024)},
        {"calendar days land on a holiday and are left there", 1, "DIA", "N", "D", 0, "N", dmy(19, 6, 2024),
         dmy(20, 6, 2024)},
        {"day forced to 31 then one month: end of February", 1, "MES", "N", "D", 31, "N", dmy(15, 1, 2024),
         dmy(29, 2, 2024)},
        {"a month onto a Friday holiday steps forward to Monday", 1, "MES", "S", "D", 0, "N",
         dmy(20, 8, 2024), dmy(23, 9, 2024)},
        {"two months back wraps into the previous year, day cut", 2, "MES", "N", "A", 0, "N",
         dmy(31, 1, 2024), dmy(30, 11, 2023)},
        {"a year after a leap day", 1, "ANO", "N", "D", 0, "N", dmy(29, 2, 2024), dmy(28, 2, 2025)},
        {"a year before a leap day", 1, "ANO", "N", "A", 0, "N", dmy(29, 2, 2024), dmy(28, 2, 2023)},
        {"an unknown unit moves nothing", 3, "SEM", "N", "D", 0, "N", dmy(10, 7, 2024), dmy(10, 7, 2024)},
        {"no move before a Sunday: the Friday", 0, "DIA", "S", "A", 0, "N", dmy(30, 6, 2024),
         dmy(28, 6, 2024)},
        {"no move before a Sunday whose Friday is a holiday: the Thursday", 0, "DIA", "S", "A", 0, "N",
         dmy(31, 3, 2024), dmy(28, 3, 2024)},
        {"next month refused: the business day before the reference", 0, "DIA", "S", "D", 0, "S",
         dmy(30, 11, 2024), dmy(29, 11, 2024)},
        {"next month refused after a forced day: the business day before the unforced reference", 0, "DIA",
         "S", "D", 31, "S", dmy(15, 11, 2024), dmy(14, 11, 2024)},
        {"next month allowed without the condition", 0, "DIA", "S", "D", 0, "N", dmy(30, 11, 2024),
         dmy(2, 12, 2024)},
        {"December into January is no later month", 0, "DIA", "S", "D", 0, "S", dmy(31, 12, 2023),
         dmy(2, 1, 2024)},
        {"the condition holds inside the month", 1, "DIA", "S", "D", 0, "S", dmy(10, 7, 2024),
         dmy(11, 7, 2024)},
        {"a half day rounds to the even neighbour", 2.5, "DIA", "N", "D", 0, "N", dmy(10, 7, 2024),
         dmy(12, 7, 2024)},
        {"the time of day is kept by calendar moves", 1, "MES", "N", "D", 0, "N", dmy(10, 7, 2024) + 0.5,
         dmy(10, 8, 2024) + 0.5},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        env.exec(
            QStringLiteral("INSERT INTO YQ_SYS_TRATAM VALUES ('T%1', %2, '%3', '%4', '%5', 'FECCALC', 'CL', "
                           "%6, '%7');")
                .arg(i)
                .arg(c.cantidad)
                .arg(QString::fromLatin1(c.unidad), QString::fromLatin1(c.habiles),
                     QString::fromLatin1(c.antesDespues))
                .arg(c.dia)
                .arg(QString::fromLatin1(c.condicion)));
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.why);
        const Outcome o = tratamientoFecha(QStringLiteral("T%1").arg(i), allDates(c.reference));
        EXPECT_TRUE(o.result);
        EXPECT_EQ(text(o.date), text(c.expected));
    }
}

TEST(DateTreatmentRoutines, TratamientoFechaTakesTheFieldOfItsReferenceCode) {
    test::TestEnv env;
    TRegistro_Fechas f;
    f.Fecha_Tasa = dmy(1, 1, 2020);  // no code refers to these two
    f.Fecha_Calculo_Original = dmy(2, 1, 2020);
    f.Fecha_Calculo = dmy(3, 1, 2020);
    f.Fecha_Emision = dmy(4, 1, 2020);
    f.Fecha_Compra = dmy(5, 1, 2020);
    f.Fecha_Inic_Periodo = dmy(6, 1, 2020);
    f.Fecha_Vcto_Periodo = dmy(7, 1, 2020);
    f.Fecha_Parametro = dmy(8, 1, 2020);
    f.Fecha_Vencimiento = dmy(9, 1, 2020);
    f.Fecha_Pago = dmy(10, 1, 2020);
    struct Case {
        const char* referencia;
        TDateTime expected;
    };
    const Case cases[] = {
        {"FECCALC", f.Fecha_Calculo},        {"FECOPERAC", f.Fecha_Compra},
        {"FECCOMP", f.Fecha_Compra},         {"FECEMIS", f.Fecha_Emision},
        {"FECVCTPER", f.Fecha_Vcto_Periodo}, {"FECINIPER", f.Fecha_Inic_Periodo},
        {"FECVCTO", f.Fecha_Vencimiento},    {"FECHA", f.Fecha_Parametro},
        {"FECPAGO", f.Fecha_Pago},
    };
    for (const auto& c : cases) {
        env.exec(
            QStringLiteral("INSERT INTO YQ_SYS_TRATAM VALUES ('%1', 0, 'DIA', 'N', 'D', '%1', 'CL', 0, 'N');")
                .arg(QString::fromLatin1(c.referencia)));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.referencia);
        const Outcome o = tratamientoFecha(QString::fromLatin1(c.referencia), f);
        EXPECT_TRUE(o.result);
        EXPECT_EQ(text(o.date), text(c.expected));
    }
}

TEST(DateTreatmentRoutines, TratamientoFechaFailsWithoutAReferenceDate) {
    test::TestEnv env;
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_TRATAM VALUES ('VCTO', 1, 'DIA', 'N', 'D', 'FECVCTO', 'CL', 0, 'N');"
        "INSERT INTO YQ_SYS_TRATAM VALUES ('RARA', 1, 'DIA', 'N', 'D', 'FECRARA', 'CL', 0, 'N');"));
    TRegistro_Fechas f = allDates(dmy(10, 7, 2024));
    f.Fecha_Vencimiento = core::kNullDate;
    // The zero date, a reference code nobody knows, and a treatment that does not exist (named as
    // the caller wrote it).
    for (const QString& code :
         {QStringLiteral("VCTO"), QStringLiteral("RARA"), QStringLiteral(" NOEXISTE ")}) {
        SCOPED_TRACE(code.toStdString());
        const Outcome o = tratamientoFecha(code, f);
        EXPECT_FALSE(o.result);
        EXPECT_EQ(o.date, core::kNullDate);
        EXPECT_EQ(o.title, QStringLiteral("Tratamiento Fecha (Modulo Comun Inversiones)"));
        EXPECT_EQ(o.message, QStringLiteral("No existe fecha para: ") + code);
    }
    // The code is trimmed for the look-up.
    EXPECT_TRUE(tratamientoFecha(QStringLiteral(" VCTO "), allDates(dmy(10, 7, 2024))).result);
}

// ---- The treatment of the global record ------------------------------------------------------------

void setTreatment(double cantidad, const char* unidad, const char* habiles, const char* antesDespues,
                  const char* referencia, double dia = 0) {
    TReg_Tratam& t = DM_Global_Var().Reg_Tratam;
    t.Codigo_Tratam = QStringLiteral("MEM");
    t.Cantidad = cantidad;
    t.Unidad = QString::fromLatin1(unidad);
    t.Habiles = QString::fromLatin1(habiles);
    t.Antes_Despues = QString::fromLatin1(antesDespues);
    t.Referencia = QString::fromLatin1(referencia);
    t.Codigo_Pais = QStringLiteral("CL");
    t.Dia = dia;
}

TEST(DateTreatmentRoutines, TratamientoFechaMemoryMovesByCalendarOnlyAndOnlyWithAQuantity) {
    test::TestEnv env;
    env.exec(QString::fromLatin1(kHolidays));
    DM_FuncionesMemory().Carga_Dias_Feriados_Mem();
    const std::vector<TreatmentCase> cases = {
        {"no quantity: a Sunday stays", 0, "DIA", "S", "D", 0, "", dmy(30, 6, 2024), dmy(30, 6, 2024)},
        {"no quantity: a holiday stays", 0, "DIA", "S", "A", 0, "", dmy(20, 6, 2024), dmy(20, 6, 2024)},
        {"business flag: 2 calendar days, not 2 business days", 2, "DIA", "S", "D", 0, "", dmy(19, 6, 2024),
         dmy(21, 6, 2024)},
        {"a day onto a Saturday holiday steps forward to Monday", 1, "DIA", "S", "D", 0, "", dmy(28, 6, 2024),
         dmy(1, 7, 2024)},
        {"a day back onto a Sunday steps back over the Saturday holiday", 1, "DIA", "S", "A", 0, "",
         dmy(1, 7, 2024), dmy(28, 6, 2024)},
        {"calendar days land on a holiday and are left there", 1, "DIA", "N", "D", 0, "", dmy(19, 6, 2024),
         dmy(20, 6, 2024)},
        {"day forced to 31 then one month", 1, "MES", "N", "D", 31, "", dmy(15, 1, 2024), dmy(29, 2, 2024)},
        {"day forced without a quantity", 0, "MES", "S", "D", 31, "", dmy(15, 6, 2024), dmy(30, 6, 2024)},
        {"a year back", 1, "ANO", "N", "A", 0, "", dmy(29, 2, 2024), dmy(28, 2, 2023)},
        {"2.5 days round to 2", 2.5, "DIA", "N", "D", 0, "", dmy(10, 7, 2024), dmy(12, 7, 2024)},
        {"3.5 days round to 4", 3.5, "DIA", "N", "D", 0, "", dmy(10, 7, 2024), dmy(14, 7, 2024)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        setTreatment(c.cantidad, c.unidad, c.habiles, c.antesDespues, "FECPAGO", c.dia);
        const Outcome o = tratamientoFechaMemory(QStringLiteral("MEM"), allDates(c.reference));
        EXPECT_TRUE(o.result);
        EXPECT_EQ(text(o.date), text(c.expected));
    }
}

TEST(DateTreatmentRoutines, TratamientoFechaMemoryKnowsSixReferenceCodes) {
    test::TestEnv env;
    TRegistro_Fechas f = allDates(dmy(10, 7, 2024));
    f.Fecha_Inic_Periodo = dmy(1, 7, 2024);
    setTreatment(0, "DIA", "N", "D", "FECINIPER");
    EXPECT_EQ(text(tratamientoFechaMemory(QStringLiteral("X"), f).date), text(dmy(1, 7, 2024)));

    for (const char* referencia : {"FECOPERAC", "FECVCTO", "FECHA", "FECCALCX"}) {
        SCOPED_TRACE(referencia);
        setTreatment(1, "DIA", "N", "D", referencia);
        const Outcome o = tratamientoFechaMemory(QStringLiteral("MEM"), f);
        EXPECT_FALSE(o.result);
        EXPECT_EQ(o.title, QStringLiteral("Tratamiento Fecha (ComunInversiones)"));
        EXPECT_EQ(o.message, QStringLiteral("No existe fecha para: MEM"));
    }
    setTreatment(1, "DIA", "N", "D", "FECCALC");
    f.Fecha_Calculo = core::kNullDate;
    EXPECT_FALSE(tratamientoFechaMemory(QStringLiteral("MEM"), f).result);
}

TEST(DateTreatmentRoutines, FeriadoMemoryReadsEveryCachedRowWhateverItsDivision) {
    test::TestEnv env;
    TReg_Feriados& f = DM_Global_Var().Reg_Feriados;
    f.Codigo_Division = {QStringLiteral("CL"), QStringLiteral("US")};
    f.Ano_Feriado = {0, 2024};
    f.Mes_Feriado = {9, 7};
    f.Dia_Feriado = {18, 4};
    auto& comun = DM_ComunInversiones();
    EXPECT_TRUE(comun.Feriado_Memory(QStringLiteral("CL"), dmy(18, 9, 2024)));
    EXPECT_TRUE(comun.Feriado_Memory(QStringLiteral("CL"), dmy(18, 9, 1999)));  // year 0: every year
    EXPECT_TRUE(comun.Feriado_Memory(QStringLiteral("CL"), dmy(4, 7, 2024)));   // a row of another division
    EXPECT_FALSE(comun.Feriado_Memory(QStringLiteral("CL"), dmy(4, 7, 2023)));  // that row's year only
    EXPECT_FALSE(comun.Feriado_Memory(QStringLiteral("CL"), dmy(19, 9, 2024)));
    EXPECT_FALSE(comun.Feriado_Memory(QString(), dmy(18, 9, 2024)));
}

// The global-record routine and the holiday cache's own test agree for the division that was
// loaded; they differ for another division, which only the cache compares.
TEST(DateTreatmentRoutines, FeriadoMemoryAndTheCacheLookUpAgreeForTheLoadedDivision) {
    test::TestEnv env;
    env.exec(QString::fromLatin1(kHolidays));
    DM_FuncionesMemory().Carga_Dias_Feriados_Mem();
    auto& comun = DM_ComunInversiones();
    for (TDateTime day = dmy(25, 12, 2023); day <= dmy(5, 1, 2025); day += 1) {
        ASSERT_EQ(comun.Feriado_Memory(QStringLiteral("CL"), day),
                  DM_FuncionesMemory().Feriado_Mem("CL", day))
            << text(day);
    }
    EXPECT_TRUE(comun.Feriado_Memory(QStringLiteral("US"), dmy(1, 1, 2024)));
    EXPECT_FALSE(DM_FuncionesMemory().Feriado_Mem(QStringLiteral("US"), dmy(1, 1, 2024)));
}

// The demo's treatments on the demo calendars: the Chilean one, and the US one of the SOFR fixings.
TEST(DateTreatmentRoutines, DemoTreatmentsFollowTheirCalendars) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    TRegistro_Fechas f;
    f.Fecha_Calculo = dmy(15, 6, 2024);
    f.Fecha_Compra = dmy(27, 6, 2024);
    f.Fecha_Inic_Periodo = dmy(1, 7, 2024);
    f.Fecha_Vcto_Periodo = dmy(8, 7, 2024);
    f.Fecha_Vencimiento = dmy(31, 3, 2025);
    struct Case {
        const char* code;
        TDateTime expected;
    };
    const Case cases[] = {
        // 30/06/2024 is a Sunday and 29/06 a holiday Saturday.
        {"FINMESH", dmy(28, 6, 2024)},
        // Two business days from Thursday 27/06: Friday 28/06, then Monday 01/07, a later month.
        {"COMP+2H", dmy(26, 6, 2024)},
        // Back from Monday 01/07 over the weekend and the Saturday holiday: Friday 28/06, Thursday 27/06.
        {"TABUF-2H", dmy(27, 6, 2024)},
        // Five US business days back from Monday 08/07, over Independence Day (Thursday 04/07).
        {"SOFR-5H", dmy(28, 6, 2024)},
        {"VCTO-1M", dmy(28, 2, 2025)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const Outcome o = tratamientoFecha(QString::fromLatin1(c.code), f);
        EXPECT_TRUE(o.result);
        EXPECT_EQ(text(o.date), text(c.expected));
    }
}

}  // namespace
