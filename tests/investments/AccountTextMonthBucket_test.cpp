// Account texts split at their separator, account digits, whole-number texts and month buckets.

#include <gtest/gtest.h>

#include "investments/DM_ComunInversiones.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

namespace {

using test::dmy;

class AccountTextMonthBucket : public test::DbTest {
  protected:
    TdmComunInversiones& dm = DM_ComunInversiones();
};

TEST_F(AccountTextMonthBucket, AccountAndDescriptionAtTheSeparator) {
    struct Case {
        const char* text;
        const char* account;
        const char* description;
    } cases[] = {
        {"1101 - Inversiones", "1101", "- Inversiones"},  // the blank comes first
        {"1101-Inversiones varias", "1101", "Inversiones varias"},
        {"1101_Caja Moneda", "1101", "Caja Moneda"},
        {"11_01-Caja Moneda", "11_01", "Caja Moneda"},  // the hyphen wins over an earlier underscore
        {"-100 Bonos", "-100", "Bonos"},                // a leading hyphen is no separator
        {"_100 Bonos", "_100", "Bonos"},
        {"1101", "1101", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        QString account = QStringLiteral("old"), description = QStringLiteral("old");
        EXPECT_TRUE(dm.Obtiene_Cuenta(QString::fromUtf8(c.text), account));
        EXPECT_TRUE(dm.Obtiene_Descripcion_Cuenta(QString::fromUtf8(c.text), description));
        EXPECT_EQ(account, QString::fromUtf8(c.account)) << c.text;
        EXPECT_EQ(description, QString::fromUtf8(c.description)) << c.text;
    }
    // No separator in a long text: the first 120 characters, the description from the 122nd.
    const QString longText = QString(130, u'9');
    QString account, description;
    dm.Obtiene_Cuenta(longText, account);
    dm.Obtiene_Descripcion_Cuenta(longText, description);
    EXPECT_EQ(account.size(), 120);
    EXPECT_EQ(description.size(), 9);
}

TEST_F(AccountTextMonthBucket, AccountDigitsAndWholeNumbers) {
    QString digits = QStringLiteral("old");
    dm.Obtiene_Cuenta_Contable(QStringLiteral("1.01.02.003"), digits);
    EXPECT_EQ(digits, QStringLiteral("10102003"));
    dm.Obtiene_Cuenta_Contable(QStringLiteral("Caja"), digits);
    EXPECT_EQ(digits, QString());

    struct Case {
        const char* text;
        bool number;
    } cases[] = {{"7", true},           {"-12", true},          {"2147483647", true}, {"2147483648", false},
                 {"-2147483648", true}, {"A", false},           {"1.5", false},       {"", false},
                 {"12a", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(dm.EsNumero(QString::fromLatin1(c.text)), c.number) << c.text;
    }
}

TEST_F(AccountTextMonthBucket, MonthBuckets) {
    struct Case {
        TDateTime from;
        TDateTime to;
        double bucket;
    } cases[] = {
        {dmy(31, 12, 2024), dmy(15, 1, 2025), 1},  // the base is 01/01/2025
        {dmy(31, 12, 2024), dmy(1, 3, 2025), 3},
        {dmy(30, 12, 2024), dmy(31, 12, 2024), 1},  // the base is 31/12/2024
        {dmy(15, 6, 2024), dmy(30, 6, 2024), 1},
        {dmy(15, 6, 2024), dmy(1, 7, 2024), 2},
        {dmy(15, 6, 2024), dmy(31, 5, 2024), 0},
        {dmy(15, 6, 2024), dmy(15, 6, 2023), -11},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dm.Calcula_Tramo_Por_Mes(c.from, c.to), c.bucket)
            << core::DateToStr(c.from).toStdString() << " " << core::DateToStr(c.to).toStdString();
    }
}

}  // namespace
