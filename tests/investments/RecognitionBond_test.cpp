// Recognition-bond tickers decoded on every branch, and their TIR MRA rates from the database,
// from the cache, and on the demo bond.

#include <gtest/gtest.h>

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

namespace {

using test::dmy;

const QString kTitle = QStringLiteral("Decodificación Nemotécnico Bono Reconocimiento");

struct Decoded {
    QString kind;
    TDateTime issue = -1;
    TDateTime maturity = -1;
    QString title;
    QString message;
    bool result = false;
};

Decoded decode(const QString& ticker) {
    Decoded d;
    DM_ComunInversiones().Decodifica_Nemotecnico_Br(ticker, d.kind, d.issue, d.maturity, d.title, d.message,
                                                    d.result);
    return d;
}

TEST(RecognitionBondTicker, ValidTickers) {
    test::TestEnv env;
    struct Case {
        const char* ticker;
        const char* kind;
        TDateTime issue;
        TDateTime maturity;
    } cases[] = {
        {"CBR-150325", "C", dmy(30, 6, 1979), dmy(15, 3, 2025)},
        {"CB12150381", "C", dmy(30, 6, 1979), dmy(15, 3, 1981)},
        // Position 2 a letter: year codes 1..9 are 1981..1989, 0 is 1990, A..U are 1991..2011.
        {"AL65150330", "B", dmy(1, 6, 1985), dmy(15, 3, 2030)},
        {"BM11010190", "B", dmy(1, 1, 1981), dmy(1, 1, 1990)},
        {"CX90010199", "B", dmy(1, 9, 1990), dmy(1, 1, 1999)},
        {"DAAA010120", "B", dmy(1, 11, 1991), dmy(1, 1, 2020)},
        {"EUBS010120", "B", dmy(1, 12, 2009), dmy(1, 1, 2020)},
        {"AE0U010120", "B", dmy(1, 10, 2011), dmy(1, 1, 2020)},
        // Position 2 a digit: 1..9 are 2017..2025, 0 is 2026, A..Z are 2027..2052.
        {"A2B1280224", "B", dmy(1, 12, 2017), dmy(28, 2, 2024)},
        {"B3190101" "30", "B", dmy(1, 1, 2025), dmy(1, 1, 2030)},
        {"A110290224", "B", dmy(1, 1, 2026), dmy(29, 2, 2024)},  // a leap day
        {"A21A010150", "B", dmy(1, 1, 2027), dmy(1, 1, 2050)},
        {"A21S010179", "B", dmy(1, 1, 2045), dmy(1, 1, 2079)},  // 79 is 2079
        {"A21Z010180", "B", dmy(1, 1, 2052), dmy(1, 1, 1980)},  // 80 is 1980
    };
    for (const Case& c : cases) {
        const Decoded d = decode(QString::fromLatin1(c.ticker));
        EXPECT_TRUE(d.result) << c.ticker << " " << d.message.toStdString();
        EXPECT_EQ(d.kind, QString::fromLatin1(c.kind)) << c.ticker;
        EXPECT_EQ(d.issue, c.issue) << c.ticker;
        EXPECT_EQ(d.maturity, c.maturity) << c.ticker;
        EXPECT_EQ(d.title, kTitle);
    }
}

// The decoder's own messages are checked with the caches; here the branches they leave out and
// what the routine hands its caller.
TEST(RecognitionBondTicker, InvalidTickers) {
    test::TestEnv env;
    struct Case {
        const char* ticker;
        const char* message;
    } cases[] = {
        {"AL651503301", "¡Código Nemotécnico: 'AL651503301'.No tiene largo valido"},
        {"AF65150330", "¡Caractér Nro.2 No es Valido! (AF65150330)"},  // a letter between E and L
        {"A1*0150330", "¡Caractér Nro.3 (Mes Emisión). No es Valido! (A1*0150330)"},
        {"A11*150330", ""},  // no year code: no message
        {"AL65X50330", "¡Caractér Nro.5debe ser numerico! (AL65X50330)"},
        {"CBR-15032A", "¡Caractér Nro.10debe ser numerico! (CBR-15032A)"},  // kind C checks the maturity too
        {"AL65290225", "¡Día de Vencimiento (29).No es valido! (AL65290225)"},  // 2025 is no leap year
        {"AL65000325", "¡Día de Vencimiento (0).No es valido! (AL65000325)"},
    };
    for (const Case& c : cases) {
        const Decoded d = decode(QString::fromUtf8(c.ticker));
        EXPECT_FALSE(d.result) << c.ticker;
        EXPECT_EQ(d.message, QString::fromUtf8(c.message)) << c.ticker;
        EXPECT_EQ(d.title, kTitle);
        EXPECT_EQ(d.maturity, -1) << c.ticker;  // the caller's maturity stays
    }
}

// Two month-end curves of TIRMRA by days, a second source on May's, one TIRMRA2 curve, and a
// curve of 1997 by years.
const char* const kCurves = R"(
INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('TIRMRA', '2024-05-31', 'BOLSA', 0, 365, 2.95, 'T');
INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('TIRMRA', '2024-05-31', 'BOLSA', 366, 9999, 2.71, 'T');
INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('TIRMRA', '2024-05-31', 'RISK', 0, 9999, 2.50, 'R');
INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('TIRMRA', '2024-06-30', 'BOLSA', 0, 9999, 2.60, 'T');
INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('TIRMRA2', '2024-05-31', 'BOLSA', 0, 9999, 1.90, 'T');
INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('TIRMRA', '1997-05-31', 'BOLSA', 0, 1, 5.10, 'T');
INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('TIRMRA', '1997-05-31', 'BOLSA', 1.01, 99, 5.40, 'T');
)";

// A1B0150325: kind "B", maturing on 15/03/2025 (273 days after 15/06/2024, 258 after 30/06/2024).
const QString kBond = QStringLiteral("A1B0150325");

struct Rate {
    double value;
    QString origin;
    QString type;
};

Rate tirMra(const QString& ticker, TDateTime day, bool searchBack, const char* origin, bool second = false) {
    Rate r{0, QString::fromLatin1(origin), QStringLiteral("none")};
    auto& dm = DM_ComunInversiones();
    r.value = second ? dm.Leer_Tir_Mra_2(ticker, day, searchBack, r.origin, r.type)
                     : dm.Leer_Tir_Mra(ticker, day, searchBack, r.origin, r.type);
    return r;
}

TEST(RecognitionBondRate, BandOfTheMonthEndCurve) {
    test::TestEnv env;
    env.exec(QString::fromLatin1(kCurves));
    struct Case {
        const char* ticker;
        TDateTime day;
        bool searchBack;
        const char* origin;
        double rate;
        const char* foundOrigin;  // with the type, untouched when no rate
        const char* type;
    } cases[] = {
        {"A1B0150325", dmy(15, 6, 2024), false, "BOLSA", 2.95, "BOLSA", "T"},  // mid-month: 31 May's curve
        {"A1B0150325", dmy(30, 6, 2024), false, "BOLSA", 2.60, "BOLSA", "T"},  // month end: its own
        {"AL65150330", dmy(15, 6, 2024), false, "BOLSA", 2.71, "BOLSA", "T"},  // a longer term
        {"A1B0150325", dmy(15, 6, 2024), false, "RISK", 2.50, "RISK", "R"},
        {"A1B0150325", dmy(15, 6, 2024), false, "MUL-ORIGEN", 2.95, "BOLSA", "T"},
        {"A1B0150325", dmy(15, 6, 2024), false, "OTRO", 0, "OTRO", "none"},
        {"A1B0150325", dmy(15, 7, 2024), false, "BOLSA", 2.60, "BOLSA", "T"},
        {"A1B0150325", dmy(15, 8, 2024), false, "BOLSA", 0, "BOLSA", "none"},  // no curve of 31 July
        {"A1B0150325", dmy(15, 8, 2024), true, "BOLSA", 2.60, "BOLSA", "T"},   // the latest before
        {"A1B0150325", dmy(15, 8, 2024), true, "RISK", 2.50, "RISK", "R"},     // latest of that source
        {"A1B0150325", dmy(15, 8, 2024), true, "MUL-ORIGEN", 2.60, "BOLSA", "T"},
        {"A1B0150325", dmy(15, 4, 2024), true, "RISK", 0, "RISK", "none"},     // nothing before
        {"A1B0150325", dmy(15, 4, 2025), false, "BOLSA", 0, "BOLSA", "none"},  // no curve
        {"A1B0150325", dmy(15, 6, 1997), false, "BOLSA", 5.40, "BOLSA", "T"},  // 27.75 years: by years
        {"CB01010797", dmy(15, 6, 1997), false, "BOLSA", 5.10, "BOLSA", "T"},  // 16 days: 0.04 years
        {"CB01010597", dmy(15, 6, 1997), false, "BOLSA", 5.10, "BOLSA", "T"},  // matured: term 0
        {"A1B01503", dmy(15, 6, 2024), false, "BOLSA", 0, "BOLSA", "none"},    // does not decode
    };
    for (const Case& c : cases) {
        const Rate r = tirMra(QString::fromLatin1(c.ticker), c.day, c.searchBack, c.origin);
        const std::string label = std::string(c.ticker) + " " + core::DateToStr(c.day).toStdString() + " " + c.origin;
        EXPECT_EQ(r.value, c.rate) << label;
        EXPECT_EQ(r.origin, QString::fromLatin1(c.foundOrigin)) << label;
        EXPECT_EQ(r.type, QString::fromLatin1(c.type)) << label;
    }
    EXPECT_EQ(tirMra(kBond, dmy(15, 6, 2024), false, "BOLSA", true).value, 1.90);
    EXPECT_EQ(tirMra(kBond, dmy(15, 6, 2024), false, "RISK", true).value, 0);
}

TEST(RecognitionBondRate, CacheAgreesWithDatabase) {
    test::TestEnv env;
    env.exec(QString::fromLatin1(kCurves));
    TDM_FuncionesMemory& m = DM_FuncionesMemory();
    // A batch run loads the curves up to its own date's once.
    m.Carga_Valores_Tirmra_Mem(dmy(1, 7, 2024));
    m.Carga_Valores_Tirmra_2_Mem(dmy(1, 7, 2024));
    for (const char* ticker : {"A1B0150325", "AL65150330", "CBR-150325", "A1B01503"}) {
        for (TDateTime day : {dmy(15, 6, 2024), dmy(30, 6, 2024), dmy(1, 7, 2024), dmy(15, 4, 2024)}) {
            for (const char* origin : {"BOLSA", "RISK", "MUL-ORIGEN"}) {
                for (bool second : {false, true}) {
                    const Rate db = tirMra(QString::fromLatin1(ticker), day, false, origin, second);
                    Rate mem{0, QString::fromLatin1(origin), QStringLiteral("none")};
                    mem.value = second ? m.Leer_Tir_Mra_2_Mem(QString::fromLatin1(ticker), day, mem.origin, mem.type)
                                       : m.Leer_Tir_Mra_Mem(QString::fromLatin1(ticker), day, mem.origin, mem.type);
                    const std::string label = std::string(ticker) + " " + core::DateToStr(day).toStdString() + " " +
                                              origin + (second ? " TIRMRA2" : " TIRMRA");
                    EXPECT_EQ(mem.value, db.value) << label;
                    EXPECT_EQ(mem.origin, db.origin) << label;
                    EXPECT_EQ(mem.type, db.type) << label;
                }
            }
        }
    }
}

TEST(RecognitionBondRate, DemoBond) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    // AL65150330 matures on 15/03/2030: more than 1826 days after the demo week.
    const Decoded d = decode(QStringLiteral("AL65150330"));
    ASSERT_TRUE(d.result);
    EXPECT_EQ(d.maturity, dmy(15, 3, 2030));
    EXPECT_EQ(tirMra(QStringLiteral("AL65150330"), dmy(28, 6, 2024), false, "BOLSA").value, 2.58);
    EXPECT_EQ(tirMra(QStringLiteral("AL65150330"), dmy(30, 6, 2024), false, "BOLSA").value, 2.55);
    EXPECT_EQ(tirMra(QStringLiteral("AL65150330"), dmy(28, 6, 2024), false, "BOLSA", true).value, 2.52);
    QString origin = QStringLiteral("BOLSA"), type;
    EXPECT_EQ(DM_FuncionesMemory().Leer_Tir_Mra_Mem(QStringLiteral("AL65150330"), dmy(28, 6, 2024), origin, type),
              2.58);
}

}  // namespace
