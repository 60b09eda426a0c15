// Amounts converted between CLP, UF and USD on the demo data, from the database and from the run's
// value cache, with the business-day rule of the demo ("MON-HABIL": back to the previous business
// day of the user's division) and the failure texts.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/DateTime.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/TestEnv.h"

namespace {

TDateTime day(int y, int m, int d) {
    return core::EncodeDate(y, m, d);
}

struct Conversion {
    double result = -1;
    QString kind;
    QString title;
    QString message;
    bool ok = false;
};

Conversion convert(const QString& from, const QString& to, TDateTime date, double amount) {
    Conversion c;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(from, to, QStringLiteral("BC"), date, amount, c.result,
                                                 c.title, c.message, c.ok);
    return c;
}

Conversion convertWithKind(const QString& from, const QString& to, TDateTime date, double amount) {
    Conversion c;
    DM_Leer_Valor_Cambio().conversion_unidad_mon_con_Tipo(from, to, QStringLiteral("BC"), date, amount,
                                                          c.result, c.kind, c.title, c.message, c.ok);
    return c;
}

void expectAmount(double actual, double expected) {
    EXPECT_NEAR(actual, expected, 1e-12 * std::abs(expected));
}

// Demo values (050 and 510 exchange values): UF and the observed dollar in CLP.
const double kUf1906 = 37530.62;
const double kUsd1906 = 936.40;
const double kUf2806 = 37564.36;
const double kUsd2806 = 943.17;
const double kUf3006 = 37571.86;

struct AmountCase {
    const char* from;
    const char* to;
    double amount;
    double expected28;  // with the values of Friday 28/06/2024
    double expected19;  // with the values of Wednesday 19/06/2024
};

const std::vector<AmountCase> kAmounts = {
    {"CLP", "UF", 1000000, 1000000 / kUf2806, 1000000 / kUf1906},
    {"UF", "CLP", 1000, 1000 * kUf2806, 1000 * kUf1906},
    {"USD", "UF", 1000, 1000 * kUsd2806 / kUf2806, 1000 * kUsd1906 / kUf1906},
    {"UF", "USD", 1000, 1000 * kUf2806 / kUsd2806, 1000 * kUf1906 / kUsd1906},  // CLP to USD reversed
    {"CLP", "USD", 1000000, 1000000 / kUsd2806, 1000000 / kUsd1906},            // reversed
    {"USD", "CLP", 1000, 1000 * kUsd2806, 1000 * kUsd1906},
    {" UF ", "UF", 12.5, 12.5, 12.5},
    {"CLP", "CLP", 7, 7, 7},
};

class CurrencyConversion : public ::testing::Test {
  protected:
    CurrencyConversion() : env(test::TestEnv::WithDemoData) {
        DM_Variables_Menu().sCodigo_Div_Geo_Usuario = QStringLiteral("13114");
    }
    test::TestEnv env;
};

}  // namespace

// Friday 28/06; Saturday 29/06 (also a holiday) and Sunday 30/06 go back to it. Thursday 20/06 is
// a holiday: Wednesday 19/06. The same answers from the database and from the run's value cache.
TEST_F(CurrencyConversion, AmountTableWithTheBusinessDayRule) {
    struct DateCase {
        TDateTime date;
        bool uses19;
    };
    const std::vector<DateCase> dates = {
        {day(2024, 6, 28), false},
        {day(2024, 6, 29), false},
        {day(2024, 6, 30), false},
        {day(2024, 6, 20), true},
    };
    for (bool fromCaches : {false, true}) {
        DM_Global_Var().sValorizacion_Proceso = fromCaches ? QStringLiteral("SI") : QString();
        for (int pass = 0; pass < 2; ++pass) {  // the second pass is answered from the value cache
            for (const DateCase& d : dates) {
                for (const AmountCase& c : kAmounts) {
                    SCOPED_TRACE(std::string(c.from) + " -> " + c.to + " " +
                                 core::DateToStr(d.date).toStdString() + (fromCaches ? " SI" : ""));
                    const Conversion r =
                        convert(QString::fromLatin1(c.from), QString::fromLatin1(c.to), d.date, c.amount);
                    EXPECT_TRUE(r.ok);
                    expectAmount(r.result, d.uses19 ? c.expected19 : c.expected28);
                }
            }
        }
    }
    EXPECT_FALSE(DM_Global_Var().Reg_Monedas.COD_MONEDA.empty());
    EXPECT_TRUE(env.ui().messages().isEmpty());
}

TEST_F(CurrencyConversion, FailureTexts) {
    struct Case {
        const char* from;
        const char* to;
        TDateTime date;
        const char* title;
        const char* message;
    };
    // No values after 05/07/2024. Saturday 13/07 goes back to Friday 12/07 and the holiday of
    // Tuesday 16/07 to Monday 15/07: the messages show the day that was read.
    const std::vector<Case> cases = {
        {"UF", "CLP", day(2024, 7, 10), "Conversión de Unidad Monetaria (1)",
         "No se registra valor de UF\ncon fecha: 10/07/2024"},
        {"USD", "CLP", day(2024, 7, 10), "Conversión de Unidad Monetaria",
         "No se registra paridad BC de USD a CLP\ncon fecha: 10/07/2024"},
        {"USD", "UF", day(2024, 7, 10), "Conversión de Unidad Monetaria",
         "No se registra paridad de USD\na CLP con fecha: 10/07/2024"},
        {"CLP", "UF", day(2024, 7, 10), "Conversión de Unidad Monetaria (2)",
         "No se registra valor de UF\ncon fecha: 10/07/2024"},
        {"UF", "CLP", day(2024, 7, 13), "Conversión de Unidad Monetaria (1)",
         "No se registra valor de UF\ncon fecha: 12/07/2024"},
        {"CLP", "USD", day(2024, 7, 16), "Conversión de Unidad Monetaria",
         "No se registra paridad BC de CLP a USD\ncon fecha: 15/07/2024"},
    };
    for (bool fromCaches : {false, true}) {
        DM_Global_Var().sValorizacion_Proceso = fromCaches ? QStringLiteral("SI") : QString();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.from) + " -> " + c.to + (fromCaches ? " SI" : ""));
            const Conversion r = convert(QString::fromLatin1(c.from), QString::fromLatin1(c.to), c.date, 100);
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.result, 0);
            EXPECT_EQ(r.title, QString::fromUtf8(c.title));
            EXPECT_EQ(r.message, QString::fromUtf8(c.message));
        }
    }
    EXPECT_TRUE(env.ui().messages().isEmpty());
}

TEST_F(CurrencyConversion, WithoutTheRuleTheDateStands) {
    env.exec(QStringLiteral("DELETE FROM YQ_FIN_PROY_PRECIOS WHERE Tipo_Proceso = 'MON-HABIL'"));
    expectAmount(convert(QStringLiteral("UF"), QStringLiteral("CLP"), day(2024, 6, 30), 1000).result,
                 1000 * kUf3006);
}

TEST_F(CurrencyConversion, RuleForwardMovesToTheNextBusinessDay) {
    env.exec(QStringLiteral(
        "UPDATE YQ_FIN_PROY_PRECIOS SET Antes_Despues = 'D' WHERE Tipo_Proceso = 'MON-HABIL'"));
    // Thursday 20/06 (holiday) reads Friday 21/06 (UF 37538.11).
    expectAmount(convert(QStringLiteral("UF"), QStringLiteral("CLP"), day(2024, 6, 20), 1000).result,
                 1000 * 37538.11);
}

TEST_F(CurrencyConversion, IndexFixedForTheRunStaysInItsValue) {
    TReg_Tipo_Cambio_Fijo& fixed = DM_Global_Var().Reg_Tipo_Cambio_Fijo;
    fixed.Mon_Origen = {QStringLiteral("UF")};
    fixed.Mon_Paridad = {QStringLiteral("UF")};
    fixed.Fecha = {day(2024, 6, 28)};
    fixed.Tipo_Cambio = {37000};
    const Conversion r = convert(QStringLiteral("UF"), QStringLiteral("USD"), day(2024, 6, 28), 10);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.result, 10 * 37000.0);
}

TEST_F(CurrencyConversion, TargetIndexWorthZeroGivesZero) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, Unidad_Conversion, TIPO_UNI_VARIACION, "
        "UNIDAD_MEDIDA_MON) VALUES ('IDX', 'I', 'CLP', 'TIEMPO', 'DIA');"
        "INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('IDX', 'BC', 'CLP', '2024-06-28', 0, NULL)"));
    const Conversion r = convert(QStringLiteral("USD"), QStringLiteral("IDX"), day(2024, 6, 28), 10);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.result, 0);
}

// No business-day rule: Sunday 30/06 reads its own UF. The kind is the last one stored.
TEST_F(CurrencyConversion, WithKind) {
    env.exec(QStringLiteral("UPDATE YQ_SYS_VAL_CAMBIO SET Tipo = 'OBS' WHERE Cod_Moneda = 'USD'"));
    const Conversion uf =
        convertWithKind(QStringLiteral("UF"), QStringLiteral("CLP"), day(2024, 6, 30), 1000);
    EXPECT_TRUE(uf.ok);
    expectAmount(uf.result, 1000 * kUf3006);
    EXPECT_TRUE(uf.kind.isEmpty());

    const Conversion usd =
        convertWithKind(QStringLiteral("USD"), QStringLiteral("UF"), day(2024, 6, 28), 1000);
    EXPECT_TRUE(usd.ok);
    expectAmount(usd.result, 1000 * kUsd2806 / kUf2806);
    EXPECT_EQ(usd.kind, QStringLiteral("OBS"));

    const Conversion missing =
        convertWithKind(QStringLiteral("USD"), QStringLiteral("UF"), day(2024, 7, 9), 1000);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, QStringLiteral("No se registra paridad de USD\na CLP con fecha: 09/07/2024"));
    EXPECT_TRUE(missing.kind.isEmpty());
}

// ---- Conversion with a date projection ---------------------------------------------------------------

namespace {

struct ProjectionFixture : ::testing::Test {
    ProjectionFixture() {
        env.exec(QStringLiteral(
            "INSERT INTO YQ_SYS_PERIODO VALUES ('TIEMPO', 'DIA', 'D');"
            "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, Unidad_Conversion, TIPO_UNI_VARIACION, "
            "UNIDAD_MEDIDA_MON) VALUES ('CLP', 'M', 'CLP', 'TIEMPO', 'DIA');"
            "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, Unidad_Conversion, TIPO_UNI_VARIACION, "
            "UNIDAD_MEDIDA_MON) VALUES ('USD', 'M', 'USD', 'TIEMPO', 'DIA')"));
    }
    // The projection rule of the origin unit's process type, in calendar days.
    void ruleOf(int days, const QString& direction) {
        env.exec(QStringLiteral("INSERT INTO YQ_FIN_PROY_PRECIOS VALUES ('USD', %1, 'DIA', '%2')")
                     .arg(days)
                     .arg(direction));
    }
    void usdAt(TDateTime date, double value) {
        env.exec(QStringLiteral("INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('USD', 'BC', 'CLP', '%1', %2, NULL)")
                     .arg(core::ToIsoText(date))
                     .arg(value));
    }
    Conversion project(TDateTime date) {
        Conversion c;
        DM_Leer_Valor_Cambio().conversion_unidad_mon_con_proyeccion(
            QStringLiteral("USD"), QStringLiteral("CLP"), QStringLiteral("BC"), date, 10, c.result, c.title,
            c.message, c.ok);
        return c;
    }

    test::TestEnv env;
    const TDateTime d = core::EncodeDate(2024, 6, 10);
};

}  // namespace

TEST_F(ProjectionFixture, WalksToTheLimitIncluded) {
    ruleOf(3, QStringLiteral("D"));
    usdAt(d + 3, 950);
    const Conversion r = project(d);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.result, 10 * 950.0);
}

TEST_F(ProjectionFixture, StopsPastTheLimitWithTheLastFailure) {
    ruleOf(3, QStringLiteral("D"));
    usdAt(d + 4, 950);
    const Conversion r = project(d);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, QStringLiteral("No se registra paridad BC de USD a CLP\ncon fecha: 13/06/2024"));
}

TEST_F(ProjectionFixture, WalksBackForABeforeRuleAndTakesTheNearestDay) {
    ruleOf(5, QStringLiteral("A"));
    usdAt(d - 2, 940);
    usdAt(d - 4, 930);
    const Conversion r = project(d);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.result, 10 * 940.0);
}

TEST_F(ProjectionFixture, WithoutARuleTheFirstFailureStands) {
    // A rule of another unit's process type does not apply.
    env.exec(QStringLiteral("INSERT INTO YQ_FIN_PROY_PRECIOS VALUES ('UF', 3, 'DIA', 'D')"));
    usdAt(d + 1, 950);
    const Conversion r = project(d);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, QStringLiteral("No se registra paridad BC de USD a CLP\ncon fecha: 10/06/2024"));
}
