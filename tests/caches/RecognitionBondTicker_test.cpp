// The decoding of recognition-bond tickers, with the cases the valuation relies on.

#include <gtest/gtest.h>

#include "caches/RecognitionBondTicker.h"
#include "core/DateTime.h"

namespace {

using caches::decodeRecognitionBondTicker;
using core::EncodeDate;

TEST(RecognitionBondTicker, DecodesKindAndDates) {
    struct Case {
        const char* ticker;
        const char* kind;
        TDateTime issue;
        TDateTime maturity;
    } cases[] = {
        {"CBR-150325", "C", EncodeDate(1979, 6, 30), EncodeDate(2025, 3, 15)},
        {"CB12150381", "C", EncodeDate(1979, 6, 30), EncodeDate(1981, 3, 15)},  // 80-99 are the 1900s
        {"A2BS150379", "B", EncodeDate(2045, 12, 1), EncodeDate(2079, 3, 15)},  // "S" after a digit: 2045
        {"AL1S150380", "B", EncodeDate(2009, 1, 1), EncodeDate(1980, 3, 15)},   // "S" after a letter: 2009
        {"E3011010125", "", 0, 0},  // eleven characters: never decoded
    };
    for (const Case& c : cases) {
        const auto bond = decodeRecognitionBondTicker(QString::fromUtf8(c.ticker));
        if (*c.kind == '\0') {
            EXPECT_FALSE(bond.Result) << c.ticker;
            continue;
        }
        EXPECT_TRUE(bond.Result) << c.ticker << " " << bond.sString_Err.toStdString();
        EXPECT_EQ(bond.sTipo_Bono, QString::fromUtf8(c.kind)) << c.ticker;
        EXPECT_EQ(bond.dFecha_Emision, c.issue) << c.ticker;
        EXPECT_EQ(bond.dFecha_Vencimiento, c.maturity) << c.ticker;
    }
}

TEST(RecognitionBondTicker, TheFirstFailingCheckGivesItsMessage) {
    struct Case {
        const char* ticker;
        const char* message;
    } cases[] = {
        {"A1B015032", "¡Código Nemotécnico: 'A1B015032'.No tiene largo valido"},
        {"F1B0150325", "¡Caractér inicial Nemotécnico: 'F1B0150325'.No es valido"},
        {"A4B0150325", "¡Caractér Nro.2 No es Valido! (A4B0150325)"},
        {"A1C0150325", "¡Caractér Nro.3 (Mes Emisión). No es Valido! (A1C0150325)"},
        {"ALBV150325", ""},  // "V" is past the last year code after a letter: no message
        {"A1B01503X5", "¡Caractér Nro.9debe ser numerico! (A1B01503X5)"},
        {"A2B1130025", "¡Mes de Vencimiento (0).No es valido! (A2B1130025)"},
        {"A2B1311325", "¡Mes de Vencimiento (13).No es valido! (A2B1311325)"},
        {"A2B1310225", "¡Día de Vencimiento (31).No es valido! (A2B1310225)"},  // 31/02/2025
    };
    for (const Case& c : cases) {
        const auto bond = decodeRecognitionBondTicker(QString::fromUtf8(c.ticker));
        EXPECT_FALSE(bond.Result) << c.ticker;
        EXPECT_EQ(bond.sString_Err, QString::fromUtf8(c.message)) << c.ticker;
        EXPECT_EQ(bond.sModulo_Err, QStringLiteral("Decodificación Nemotécnico Bono Reconocimiento"));
    }
}

}  // namespace
