#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "session/DM_Comun.h"
#include "support/TestEnv.h"

namespace {

using core::EncodeDate;

// CLP rounds to units until 30/06/2024 and truncates to one decimal from 01/07/2024; UF rounds to
// four decimals until 31/07/2024 and to two from 01/08/2024; USD truncates to two decimals; the
// rules of BLK and NUL have a blank and a NULL type, which truncate like any type other than "R".
class CurrencyRules : public test::DbTest {
  protected:
    void SetUp() override {
        env.exec(
            QStringLiteral("INSERT INTO YQ_SYS_MON_REDON VALUES ('CLP', '2000-01-01', 'R', 0);"
                           "INSERT INTO YQ_SYS_MON_REDON VALUES ('CLP', '2024-07-01', 'T', 1);"
                           "INSERT INTO YQ_SYS_MON_REDON VALUES ('UF', '2000-01-01', 'R', 4);"
                           "INSERT INTO YQ_SYS_MON_REDON VALUES ('UF', '2024-08-01', 'R', 2);"
                           "INSERT INTO YQ_SYS_MON_REDON VALUES ('USD', '2000-01-01', 'T', 2);"
                           "INSERT INTO YQ_SYS_MON_REDON VALUES ('BLK', '2000-01-01', ' ', 2);"
                           "INSERT INTO YQ_SYS_MON_REDON VALUES ('NUL', '2000-01-01', NULL, 2);"));
    }
};

TEST_F(CurrencyRules, ValueAdjustedByTheRuleInForceAtTheDate) {
    struct Case {
        const char* code;
        double value;
        TDateTime date;
        double expected;
    } cases[] = {
        {"CLP", 1234.5, EncodeDate(2024, 6, 30), 1235},  // R: half away from zero
        {"CLP", -2.5, EncodeDate(2024, 6, 30), -3},
        {"CLP", 1234.56, EncodeDate(2024, 7, 1), 1234.5},  // the new rule from its own day: truncation
        {"CLP", 1234.56, EncodeDate(2024, 7, 1) + 0.5, 1234.5},
        {"CLP", -1234.56, EncodeDate(2024, 7, 2), -1234.5},  // truncation goes toward zero
        {"USD", 1.239, EncodeDate(2024, 6, 28), 1.23},
        {"UF", 37000.12346, EncodeDate(2024, 6, 28), 37000.1235},
        {"UF", 37000.12346, EncodeDate(2024, 8, 1), 37000.12},
        {"CLP", 1234.56, EncodeDate(1999, 12, 31), 1234.56},     // before any rule: unchanged
        {"EUR", 1234.5678, EncodeDate(2024, 6, 28), 1234.5678},  // no rule: unchanged
        {"BLK", 1.239, EncodeDate(2024, 6, 28), 1.23},           // a blank type truncates
        {"NUL", -1.239, EncodeDate(2024, 6, 28), -1.23},         // so does a NULL one
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(DM_Comun().redondeo_moneda(QString::fromUtf8(c.code), c.value, c.date), c.expected)
            << c.code << " " << c.value << " " << core::DateToStr(c.date).toStdString();
    }
}

TEST_F(CurrencyRules, RuleAndDecimalsAtTheDate) {
    QString type = QStringLiteral("?");
    int decimals = -1;
    DM_Comun().Leer_MonRedon(QStringLiteral("CLP"), EncodeDate(2024, 7, 1), type, decimals);
    EXPECT_EQ(type, QStringLiteral("T"));
    EXPECT_EQ(decimals, 1);
    DM_Comun().Leer_MonRedon(QStringLiteral("EUR"), EncodeDate(2024, 7, 1), type, decimals);
    EXPECT_EQ(type, QString());
    EXPECT_EQ(decimals, 0);

    EXPECT_EQ(DM_Comun().decimales_moneda(QStringLiteral("CLP"), EncodeDate(2024, 6, 30)), 0);
    EXPECT_EQ(DM_Comun().decimales_moneda(QStringLiteral("CLP"), EncodeDate(2024, 7, 15)), 1);
    EXPECT_EQ(DM_Comun().decimales_moneda(QStringLiteral("UF"), EncodeDate(2024, 7, 15)), 4);
    EXPECT_EQ(DM_Comun().decimales_moneda(QStringLiteral("EUR"), EncodeDate(2024, 7, 15)), 0);
}

// A blank code asks for the most decimals among the rules in force of every currency: on 15/07
// CLP 1, UF 4, USD 2; on 15/08 UF has dropped to 2.
TEST_F(CurrencyRules, BlankCodeTakesTheLargestDecimalsInForce) {
    EXPECT_EQ(DM_Comun().decimales_moneda(QString(), EncodeDate(2024, 7, 15)), 4);
    EXPECT_EQ(DM_Comun().decimales_moneda(QStringLiteral(" "), EncodeDate(2024, 8, 15)), 2);
    EXPECT_EQ(DM_Comun().decimales_moneda(QString(), EncodeDate(1999, 1, 1)), 0);
}

TEST_F(CurrencyRules, RoundingCacheReplacesTheTableWhileInstalled) {
    DM_Comun().setCurrencyRoundingCache(
        [](const QString& code, double value, TDateTime) -> std::optional<double> {
            if (code == QLatin1String("CLP")) {
                return value * 10;
            }
            return std::nullopt;
        });
    EXPECT_DOUBLE_EQ(DM_Comun().redondeo_moneda(QStringLiteral("CLP"), 1.5, EncodeDate(2024, 6, 30)), 15);
    // No answer from the cache (not loaded): the table's rule answers, USD truncated to 2.
    EXPECT_DOUBLE_EQ(DM_Comun().redondeo_moneda(QStringLiteral("USD"), 1.239, EncodeDate(2024, 6, 30)), 1.23);
}

class Countries : public test::DbTest {
  protected:
    void SetUp() override {
        env.exec(QStringLiteral(
            "INSERT INTO YQ_SYS_PAIS (Cod_Pais, Nacion_Pais) VALUES ('CL', 'N');"
            "INSERT INTO YQ_SYS_PAIS (Cod_Pais, Nacion_Pais) VALUES ('US', 'E');"
            "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('UF', 'I', 'CL');"
            "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('CLP', 'M', 'CL');"
            "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('USD', 'M', 'US');"
            "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('TAB', 'T', "
            "NULL);"));
    }
};

TEST_F(Countries, NationalCurrencyIsTheMoneyOfTheNationalCountry) {
    QString code;
    DM_Comun().moneda_nacional(code);
    EXPECT_EQ(code, QStringLiteral("CLP"));
    EXPECT_EQ(DM_Comun().moneda_nacional(), QStringLiteral("CLP"));
    EXPECT_EQ(DM_Comun().moneda_nacional_pais_Usuario(QStringLiteral("US")), QStringLiteral("USD"));
    DM_Comun().moneda_nacional_pais_Usuario(QStringLiteral("CL"), code);
    EXPECT_EQ(code, QStringLiteral("CLP"));
    EXPECT_TRUE(env.ui().messages().isEmpty());
}

TEST_F(Countries, MissingNationalCurrencyIsReportedAndNotAvailable) {
    env.exec(QStringLiteral("UPDATE YQ_SYS_PAIS SET Nacion_Pais = 'E'"));
    QString code = QStringLiteral("CLP");
    DM_Comun().moneda_nacional(code);
    EXPECT_EQ(code, QStringLiteral("NO DISPONIBLE"));
    EXPECT_EQ(DM_Comun().moneda_nacional(), QStringLiteral("NO DISPONIBLE"));
    ASSERT_EQ(env.ui().messages().size(), 2);
    const core::UiMessage message = env.ui().lastMessage();
    EXPECT_EQ(message.kind, core::UiMessageKind::Information);
    EXPECT_EQ(message.title, QStringLiteral("Moneda Nacional"));
    EXPECT_EQ(message.text, QStringLiteral("No se encontro definición de moneda nacional"));

    env.ui().clear();
    EXPECT_EQ(DM_Comun().moneda_nacional_pais_Usuario(QStringLiteral("AR")), QStringLiteral("NO DISPONIBLE"));
    EXPECT_EQ(env.ui().lastMessage().title, QStringLiteral("Moneda Nacional"));
    EXPECT_EQ(env.ui().lastMessage().text,
              QStringLiteral("No se encontro definición de moneda nacional para país: AR"));
}

TEST_F(Countries, CountryOfACurrencyRateOrIndex) {
    QString country;
    QString title = QStringLiteral("old");
    QString message = QStringLiteral("old");
    bool found = false;
    DM_Comun().Pais_MonInd(QStringLiteral("UF"), country, title, found, message);
    EXPECT_TRUE(found);
    EXPECT_EQ(country, QStringLiteral("CL"));

    for (const QString& code : {QStringLiteral("TAB"), QStringLiteral("XXX")}) {
        DM_Comun().Pais_MonInd(code, country, title, found, message);
        EXPECT_FALSE(found) << code.toStdString();
        EXPECT_EQ(title, QStringLiteral("Busca país Moneda / Tasa / Indice"));
        EXPECT_EQ(message, QStringLiteral("Error en definición de país para: ") + code + QStringLiteral("."));
    }
}

}  // namespace
