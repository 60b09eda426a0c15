#include <gtest/gtest.h>

#include <QLocale>
#include <limits>

#include "session/common/GeneralRoutines.h"
#include "support/LocaleGuard.h"

TEST(GeneralNumbers, RedondeoAndRoundDHalfAwayFromZero) {
    struct Case {
        int decimals;
        double value, expected;
        const char* why;
    };
    // Halves chosen exact in binary, so the rule and not representation noise decides.
    const Case cases[] = {
        {0, 2.5, 3, "half up"},
        {0, -2.5, -3, "negative half away from zero"},
        {0, 0.5, 1, "half"},
        {0, -0.5, -1, "negative half"},
        {2, 0.125, 0.13, "c = 12.5"},
        {2, -0.125, -0.13, "c = -12.5"},
        {0, 2.4375, 2, "Frac(c) * 2 = 0.875 adds nothing"},
        {1, -2.4375, -2.4, "c = -24.375: Int(-0.375 * 2) = 0"},
        {2, 1234.5678, 1234.57, "c = 123456.78"},
        {-2, 1250, 1300, "hundreds: c = 12.5"},
    };
    CommonGeneralRoutines g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_DOUBLE_EQ(g.Redondeo(c.decimals, c.value), c.expected);
        EXPECT_DOUBLE_EQ(g.RoundD(c.decimals, c.value), c.expected);
    }
    // "0 when the rounding raises"
    EXPECT_EQ(g.Redondeo(2, std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_EQ(g.Redondeo(2, std::numeric_limits<double>::infinity()), 0.0);
}

TEST(GeneralNumbers, TruncadoAndAjustaDecimales) {
    CommonGeneralRoutines g;
    EXPECT_DOUBLE_EQ(g.Truncado(2.5, 0), 2);
    EXPECT_DOUBLE_EQ(g.Truncado(-2.5, 0), -2);  // toward zero
    EXPECT_DOUBLE_EQ(g.Truncado(0.875, 2), 0.87);
    EXPECT_DOUBLE_EQ(g.Truncado(-0.875, 2), -0.87);

    EXPECT_DOUBLE_EQ(g.ajusta_decimales(QStringLiteral("N"), 2, 0.125), 0.125);
    EXPECT_DOUBLE_EQ(g.ajusta_decimales(QStringLiteral("R"), 2, 0.125), 0.13);
    EXPECT_DOUBLE_EQ(g.ajusta_decimales(QStringLiteral("T"), 2, 0.125), 0.12);
    EXPECT_DOUBLE_EQ(g.ajusta_decimales(QString(), 2, -0.125), -0.12);  // any other type truncates
}

TEST(GeneralNumbers, AplicaOperacionEachOperator) {
    struct Case {
        const char* op;
        double first, second, expected;
    };
    const Case cases[] = {
        {"+", 3, 2, 5},   {"-", 3, 2, 1},     {"*", 3, 2, 6},
        {"/", 3, 2, 1.5}, {"%", 200, 10, 20},  // 200 + 200 * 10 / 100 - 200
        {">", 3, 7, 7},   {"<", 3, 7, 3},
    };
    CommonGeneralRoutines g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        double result = -1;
        QString title, message = QStringLiteral("old");
        bool ok = false;
        g.aplica_operacion(c.first, c.second, QString::fromLatin1(c.op), 100, QStringLiteral("R"), 2, result,
                           title, message, ok);
        EXPECT_TRUE(ok);
        EXPECT_DOUBLE_EQ(result, c.expected);
        EXPECT_EQ(title, QStringLiteral("Aplica Operación"));
        EXPECT_TRUE(message.isEmpty());
    }
}

TEST(GeneralNumbers, AplicaOperacionCompoundsAndAdjustsOnlyFxF) {
    CommonGeneralRoutines g;
    double result = 0;
    QString title, message;
    bool ok = false;
    // 100 * ((5/100 + 1) * (3/100 + 1) - 1) = 100 * (1.0815 - 1) = 8.15; decimals 1.9 -> 1, truncated.
    g.aplica_operacion(5, 3, QStringLiteral("F*F"), 100, QStringLiteral("T"), 1.9, result, title, message,
                       ok);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(result, 8.1);
    g.aplica_operacion(5, 3, QStringLiteral("F*F"), 100, QStringLiteral("R"), 2, result, title, message, ok);
    EXPECT_DOUBLE_EQ(result, 8.15);
    // Other operators are never adjusted.
    g.aplica_operacion(1, 3, QStringLiteral("/"), 100, QStringLiteral("T"), 2, result, title, message, ok);
    EXPECT_DOUBLE_EQ(result, 1.0 / 3.0);
}

TEST(GeneralNumbers, AplicaOperacionErrors) {
    CommonGeneralRoutines g;
    double result = 42;
    QString title, message;
    bool ok = true;
    g.aplica_operacion(3, 0, QStringLiteral("/"), 100, QStringLiteral("N"), 2, result, title, message, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(title, QStringLiteral("Aplica Operación"));
    EXPECT_EQ(message, QStringLiteral("Error en definición. Se produce división por cero."));
    EXPECT_EQ(result, 42);

    ok = true;
    g.aplica_operacion(3, 2, QStringLiteral("F*F"), 0, QStringLiteral("N"), 2, result, title, message, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(message,
              QStringLiteral("Error en base porcentual de factorización. Se produce división por cero."));

    // An unknown operator leaves result and ok alone, both ways.
    for (const bool before : {true, false}) {
        ok = before;
        result = 42;
        g.aplica_operacion(3, 2, QStringLiteral("^"), 100, QStringLiteral("N"), 2, result, title, message,
                           ok);
        EXPECT_EQ(ok, before);
        EXPECT_EQ(result, 42);
    }
}

TEST(GeneralNumbers, AplicaOperacionLim) {
    struct Case {
        const char* op;
        double x, y;
        bool expected;
    };
    const Case cases[] = {
        {"=", 2, 2, true},   {"=", 2, 3, false},  {"<", 2, 3, true},  {"<", 3, 3, false},
        {"<=", 3, 3, true},  {"<=", 4, 3, false}, {">", 4, 3, true},  {">", 3, 3, false},
        {">=", 3, 3, true},  {">=", 2, 3, false}, {"<>", 2, 3, true}, {"<>", 3, 3, false},
        {"!=", 2, 3, false}, {"", 2, 3, false},
    };
    CommonGeneralRoutines g;
    for (const Case& c : cases) {
        EXPECT_EQ(g.Aplica_Operacion_lim(QString::fromLatin1(c.op), c.x, c.y), c.expected)
            << c.x << " " << c.op << " " << c.y;
    }
}

TEST(GeneralNumbers, MascaraDecimales) {
    struct Case {
        const char* mask;
        int decimals;
        const char* fill;
        const char* expected;
    };
    const Case cases[] = {
        {"###,###,###,##0", 2, "0", "###,###,###,##0.00"},
        {"#,##0.0000", 0, "0", "#,##0"},  // cut at the ".", nothing appended
        {"#,##0.00", 3, "#", "#,##0.###"},
        {"0", 14, "0", "0.00000000000000"},
        {"0", 20, "0", "0.000000000000000"},  // above 14: 15
    };
    CommonGeneralRoutines g;
    for (const Case& c : cases) {
        QString mask = QString::fromLatin1(c.mask);
        g.mascara_decimales(mask, c.decimals, QString::fromLatin1(c.fill));
        EXPECT_EQ(mask, QString::fromLatin1(c.expected)) << c.mask << " " << c.decimals;
    }
}

TEST(GeneralNumbers, ConvierteAPuntoTakesEitherMarkInEitherLocale) {
    CommonGeneralRoutines g;
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Spanish, QLocale::Chile)}) {
        test::LocaleGuard guard(locale);
        SCOPED_TRACE(locale.name().toStdString());
        EXPECT_DOUBLE_EQ(g.Convierte_a_punto(QStringLiteral("1.5")), 1.5);
        EXPECT_DOUBLE_EQ(g.Convierte_a_punto(QStringLiteral("1,5")), 1.5);
        EXPECT_DOUBLE_EQ(g.Convierte_a_punto(QStringLiteral("-3,25")), -3.25);
        EXPECT_DOUBLE_EQ(g.Convierte_a_punto(QStringLiteral(" 12 ")), 12);
        EXPECT_EQ(g.Convierte_a_punto(QString()), 0);
        EXPECT_EQ(g.Convierte_a_punto(QStringLiteral("   ")), 0);
        EXPECT_EQ(g.Convierte_a_punto(QStringLiteral("-")), 0);
        // Ten characters after the mark are kept: the eleventh decimal 5 is dropped.
        EXPECT_DOUBLE_EQ(g.Convierte_a_punto(QStringLiteral("0.12345678905")), 0.123456789);
        EXPECT_THROW(g.Convierte_a_punto(QStringLiteral("1.234,5")), NumberConversionError);
        EXPECT_THROW(g.Convierte_a_punto(QStringLiteral("1,234.5")), NumberConversionError);
        EXPECT_THROW(g.Convierte_a_punto(QStringLiteral("abc")), NumberConversionError);
        EXPECT_THROW(g.Convierte_a_punto(QStringLiteral("--")), NumberConversionError);
    }
}

TEST(GeneralNumbers, StrIsNum) {
    CommonGeneralRoutines g;
    EXPECT_TRUE(g.Str_Is_Num(QStringLiteral("0123")));
    EXPECT_FALSE(g.Str_Is_Num(QString()));
    EXPECT_FALSE(g.Str_Is_Num(QStringLiteral("12a")));
    EXPECT_FALSE(g.Str_Is_Num(QStringLiteral(" 12")));
    EXPECT_FALSE(g.Str_Is_Num(QStringLiteral("-1")));
    EXPECT_FALSE(g.Str_Is_Num(QStringLiteral("1.5")));
    EXPECT_FALSE(g.Str_Is_Num(QString::fromUtf8("١٢")));  // other scripts' digits are not 0-9
}

TEST(GeneralNumbers, CastigaMonedaTsaStopsAtTheFirstEmptyEntryAndAfter100) {
    CommonGeneralRoutines g;
    StringArray200 list;
    list[0] = QStringLiteral("USD");
    list[1] = QStringLiteral("EUR");
    list[3] = QStringLiteral("CLP");  // after the empty entry 2: not compared
    EXPECT_FALSE(g.CastigaMoneda_Tsa(QStringLiteral("USD"), list));
    EXPECT_FALSE(g.CastigaMoneda_Tsa(QStringLiteral("EUR"), list));
    EXPECT_TRUE(g.CastigaMoneda_Tsa(QStringLiteral("CLP"), list));
    EXPECT_TRUE(g.CastigaMoneda_Tsa(QStringLiteral("JPY"), list));

    StringArray200 full;
    full.fill(QStringLiteral("XXX"));
    full[99] = QStringLiteral("GBP");
    full[100] = QStringLiteral("JPY");
    EXPECT_FALSE(g.CastigaMoneda_Tsa(QStringLiteral("GBP"), full));  // the 100th entry is compared
    EXPECT_TRUE(g.CastigaMoneda_Tsa(QStringLiteral("JPY"), full));   // the 101st is not
}
