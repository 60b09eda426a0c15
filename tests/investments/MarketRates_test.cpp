// unity-build: separate (its file-local names repeat those of a file beside it)
// Market rates, market and unit prices and their fallbacks, from the database and from the caches.

#include <gtest/gtest.h>

#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/Dates.h"
#include "support/TestEnv.h"
#include "records/ValuationRecords.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;

// BONO-A is quoted by BOLSA and RISKAM on Friday 10 May 2024 and by BOLSA alone on Wednesday 8 May;
// BONO-X only by RISKAM on the 10th; BONO-C carries a rate of 0 on the 10th. The instrument BE
// has a curve of BOLSA by days to maturity; the management rule looks three business days back.
const char* const kRows = R"(
INSERT INTO YQ_FIN_TASA_MERCAD VALUES ('BONO-A', '2024-05-08', 'BOLSA', 3.10, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD VALUES ('BONO-A', '2024-05-10', 'BOLSA', 3.20, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD VALUES ('BONO-A', '2024-05-10', 'RISKAM', 3.25, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD VALUES ('BONO-X', '2024-05-10', 'RISKAM', 4.40, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD VALUES ('BONO-C', '2024-05-10', 'BOLSA', 0, 'TIR');
INSERT INTO YQ_FIN_FECHA_TRAMO VALUES ('BE', 'BOLSA', '2024-04-30', 'DIA');
INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('BE', '2024-04-30', 'BOLSA', 0, 365, 5.50, 'TIR');
INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('BE', '2024-04-30', 'BOLSA', 366, 9999, 5.90, 'TIR');
INSERT INTO YQ_FIN_PROY_PRECIOS VALUES ('GESTION', 3, 'DIA', 'A');
)";

struct Rate {
    bool found = false;
    double rate = -1;
    QString origin;
};

class MarketRates : public test::DbTest {
  protected:
    void SetUp() override { env.exec(QString::fromLatin1(kRows)); }

    // A ticker of instrument BE maturing on 10 May 2026 (more than a year away).
    Rate read(const char* ticker, TDateTime date, const char* origin, const char* kind = "S",
              const char* rateCode = "TASAMERC") {
        TRegistro_Fechas fechas;
        fechas.Fecha_Vencimiento = dmy(10, 5, 2026);
        Rate r;
        r.origin = QString::fromLatin1(origin);
        QString type;
        r.found = DM_ComunInversiones().lee_tasa_mercado(QString::fromLatin1(ticker), QString::fromLatin1(kind),
                                                         u"BE"_s, fechas, QString::fromLatin1(rateCode), date,
                                                         r.origin, r.rate, type);
        return r;
    }
};

TEST_F(MarketRates, FoundAtTheDateThenBackWithinTheRuleThenOnTheInstrumentCurve) {
    struct Case {
        const char* why;
        const char* ticker;
        TDateTime date;
        const char* origin;
        bool found;
        double rate;
        const char* originOut;
    };
    const Case cases[] = {
        {"exact date and origin", "BONO-A", dmy(10, 5, 2024), "RISKAM", true, 3.25, "RISKAM"},
        {"any origin takes the lowest code", "BONO-A", dmy(10, 5, 2024), "MUL-ORIGEN", true, 3.20, "BOLSA"},
        {"any origin returns the one found", "BONO-X", dmy(10, 5, 2024), "MUL-ORIGEN", true, 4.40, "RISKAM"},
        // Monday 13 May: the window reaches back to Wednesday the 8th, whose latest date is the 10th.
        {"latest quote in the window", "BONO-A", dmy(13, 5, 2024), "BOLSA", true, 3.20, "BOLSA"},
        // Another origin at the exact date: the window takes any origin.
        {"window ignores the origin", "BONO-X", dmy(10, 5, 2024), "BOLSA", true, 4.40, "RISKAM"},
        // Thursday 16 May: the window starts on the 13th and holds nothing; the curve answers for
        // the 724 days to maturity.
        {"curve after an empty window", "BONO-A", dmy(16, 5, 2024), "BOLSA", true, 5.90, "BOLSA"},
        {"a stored 0 is a row", "BONO-C", dmy(10, 5, 2024), "BOLSA", true, 0, "BOLSA"},
        {"no curve of that origin", "BONO-Z", dmy(16, 5, 2024), "RISKAM", false, 0, "RISKAM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Rate r = read(c.ticker, c.date, c.origin);
        EXPECT_EQ(r.found, c.found);
        EXPECT_DOUBLE_EQ(r.rate, c.rate);
        EXPECT_EQ(r.origin, QString::fromLatin1(c.originOut));
    }
}

TEST_F(MarketRates, WindowOfTheRuleCountsBusinessDays) {
    env.exec(u"DELETE FROM YQ_FIN_TASA_MERCAD WHERE Fecha = '2024-05-10'"_s);
    // Wednesday the 8th is three business days before Monday the 13th, four before Tuesday the 14th.
    EXPECT_DOUBLE_EQ(read("BONO-A", dmy(13, 5, 2024), "BOLSA").rate, 3.10);
    EXPECT_DOUBLE_EQ(read("BONO-A", dmy(14, 5, 2024), "BOLSA").rate, 5.90);
    // A rule that looks forward starts its window after the date: nothing but the curve.
    env.exec(u"UPDATE YQ_FIN_PROY_PRECIOS SET Antes_Despues = 'D'"_s);
    EXPECT_DOUBLE_EQ(read("BONO-A", dmy(13, 5, 2024), "BOLSA").rate, 5.90);
}

TEST_F(MarketRates, CachesAgreeWithTheDatabaseOnTheSameQuestions) {
    struct Case {
        const char* ticker;
        TDateTime date;
        const char* origin;
    };
    // Questions answered at the date, by the latest earlier quote (the window's and the latest
    // cached rate coincide here) and by the curve.
    const Case cases[] = {
        {"BONO-A", dmy(10, 5, 2024), "RISKAM"},     {"BONO-A", dmy(10, 5, 2024), "MUL-ORIGEN"},
        {"BONO-X", dmy(10, 5, 2024), "MUL-ORIGEN"}, {"BONO-A", dmy(10, 5, 2024), "BOLSA"},
        {"BONO-A", dmy(13, 5, 2024), "BOLSA"},      {"BONO-Z", dmy(10, 5, 2024), "BOLSA"},
        {"BONO-Z", dmy(10, 5, 2024), "RISKAM"},     {"BONO-C", dmy(10, 5, 2024), "BOLSA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ticker) + " " + c.origin + " " + core::DateToStr(c.date).toStdString());
        DM_Global_Var().sValorizacion_Proceso.clear();
        const Rate db = read(c.ticker, c.date, c.origin);
        DM_FuncionesMemory().clearAll();
        DM_FuncionesMemory().Carga_Last_Tasas_Mercado_Mem(u"GESTION"_s, c.date);
        DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
        const Rate mem = read(c.ticker, c.date, c.origin);
        EXPECT_EQ(mem.found, db.found);
        EXPECT_DOUBLE_EQ(mem.rate, db.rate);
        EXPECT_EQ(mem.origin, db.origin);
    }
    DM_Global_Var().sValorizacion_Proceso.clear();
}

TEST_F(MarketRates, CachesFallBackToTheLatestRateAndTheCurveUnlessNomem) {
    DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
    // Differs by design: the latest cached rate is not bounded by the management rule's window.
    DM_FuncionesMemory().Carga_Last_Tasas_Mercado_Mem(u"GESTION"_s, dmy(31, 5, 2024));
    EXPECT_DOUBLE_EQ(read("BONO-A", dmy(31, 5, 2024), "BOLSA").rate, 3.20);
    EXPECT_DOUBLE_EQ(read("BONO-Z", dmy(31, 5, 2024), "BOLSA").rate, 5.90);
    DM_Variables_Menu().sImplica_NOMEM = u"S"_s;
    const Rate r = read("BONO-Z", dmy(31, 5, 2024), "BOLSA");
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.rate, 0);
    DM_Global_Var().sValorizacion_Proceso.clear();
}

TEST_F(MarketRates, RecognitionBondsReadTheirCurveInTheCaches) {
    // CBR-150326 matures on 15 March 2026; on 12 May 2024 the April curve is read.
    env.exec(
        u"INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('TIRMRA', '2024-04-30', 'BOLSA', 0, 9999, 2.71, 'TIR');"
        u"INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('TIRMRA2', '2024-04-30', 'BOLSA', 0, 9999, 2.49, 'TIR');"
        u"INSERT INTO YQ_FIN_TASA_MERCAD VALUES ('CBR-150326', '2024-05-12', 'BOLSA', 2.60, 'TIR')"_s);
    DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
    EXPECT_DOUBLE_EQ(read("CBR-150326", dmy(12, 5, 2024), "BOLSA", "B", "TASAMERC").rate, 2.71);
    EXPECT_DOUBLE_EQ(read("CBR-150326", dmy(12, 5, 2024), "BOLSA", "B", "TASMERBRTR").rate, 2.49);
    // "BRTASAMERC" reads the bond's own quotes like any ticker.
    EXPECT_DOUBLE_EQ(read("CBR-150326", dmy(12, 5, 2024), "BOLSA", "B", "BRTASAMERC").rate, 2.60);
    DM_Global_Var().sValorizacion_Proceso.clear();
}

// ---- Prices ----------------------------------------------------------------------------------------

class Prices : public test::DbTest {};

TEST_F(Prices, MarketPriceSearchesBackNinetyDatesAtMost) {
    const TDateTime day = dmy(28, 6, 2024);
    struct Case {
        const char* why;
        int daysBefore;
        const char* origin;
        bool search;
        bool found;
    };
    const Case cases[] = {
        {"at the date", 0, "RISKAM", false, true},
        {"earlier, without search", 1, "RISKAM", false, false},
        {"89 days before", 89, "RISKAM", true, true},
        {"90 days before", 90, "RISKAM", true, false},
        {"another origin", 0, "BOLSA", true, false},
        {"any origin", 5, "MUL-ORIGEN", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        env.exec(u"DELETE FROM YQ_FIN_PREC_MERCAD"_s);
        env.exec(u"INSERT INTO YQ_FIN_PREC_MERCAD VALUES ('BCMPC-U', '%1', 'RISKAM', 98.4, 'PRECIO')"_s.arg(
            core::ToIsoText(day - c.daysBefore)));
        double price = -1;
        QString type;
        const bool found = DM_ComunInversiones().lee_precio_mercado(u"BCMPC-U"_s, day, c.search,
                                                                   QString::fromLatin1(c.origin), price, type);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(price, c.found ? 98.4 : 0);
        EXPECT_EQ(type, c.found ? u"PRECIO"_s : QString());
    }
}

TEST_F(Prices, UnitPricePassesOverZeroes) {
    env.exec(
        u"INSERT INTO YQ_FIN_PREC_TITULO VALUES ('CMPC', '2024-06-26', 'CIERRE', 1850.1);"
        u"INSERT INTO YQ_FIN_PREC_TITULO VALUES ('CMPC', '2024-06-27', 'CIERRE', 0);"
        u"INSERT INTO YQ_FIN_PREC_TITULO VALUES ('CMPC', '2024-06-28', 'OTRO', 1900)"_s);
    auto& comun = DM_ComunInversiones();
    EXPECT_EQ(comun.lee_precio_titulo(u"CMPC"_s, dmy(28, 6, 2024), u"CIERRE"_s, true), 1850.1);
    EXPECT_EQ(comun.lee_precio_titulo(u"CMPC"_s, dmy(27, 6, 2024), u"CIERRE"_s, false), 0);
    EXPECT_EQ(comun.lee_precio_titulo(u"CMPC"_s, dmy(28, 6, 2024), u"MUL-ORIGEN"_s, false), 1900);
}

TEST_F(Prices, ProjectedPriceWalksToTheRuleLimitIncluded) {
    // Two months after: 30-day months, so 10 May + 60 days = 9 July is the last date tried.
    env.exec(u"INSERT INTO YQ_FIN_PROY_PRECIOS VALUES ('RI', 2, 'MES', 'D')"_s);
    const TDateTime day = dmy(10, 5, 2024);
    struct Case {
        const char* why;
        int offset;
        const char* table;
        const char* origin;
        bool found;
    };
    const Case cases[] = {
        {"the last date tried", 60, "YQ_FIN_PREC_MERCAD", "RISKAM", true},
        {"past the limit", 61, "YQ_FIN_PREC_MERCAD", "RISKAM", false},
        {"before the date", -1, "YQ_FIN_PREC_MERCAD", "RISKAM", false},
        {"always by origin", 0, "YQ_FIN_PREC_MERCAD", "MUL-ORIGEN", false},
        {"unit prices", 30, "YQ_FIN_PREC_TITULO", "RISKAM", true},
        {"no other table", 0, "YQ_FIN_TASA_MERCAD", "RISKAM", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        env.exec(u"DELETE FROM YQ_FIN_PREC_MERCAD; DELETE FROM YQ_FIN_PREC_TITULO;"
                 u"INSERT INTO YQ_FIN_PREC_MERCAD VALUES ('BCMPC-U', '%1', 'RISKAM', 98.4, 'PRECIO');"
                 u"INSERT INTO YQ_FIN_PREC_TITULO VALUES ('BCMPC-U', '%1', 'RISKAM', 98.4)"_s.arg(
                     core::ToIsoText(day + c.offset)));
        double value = -1;
        QString type;
        bool result = true;
        DM_ComunInversiones().lee_proy_precio(u"RI"_s, u"BCMPC-U"_s, QString::fromLatin1(c.table), day,
                                              QString::fromLatin1(c.origin), value, type, result);
        EXPECT_EQ(result, c.found);
        if (c.found) {
            EXPECT_EQ(value, 98.4);
        }
    }
}

TEST_F(Prices, ProjectedPriceBackwardsAndRulesThatCannotEnd) {
    const TDateTime day = dmy(10, 5, 2024);
    env.exec(u"INSERT INTO YQ_FIN_PREC_MERCAD VALUES ('BCMPC-U', '2024-05-07', 'RISKAM', 98.1, 'PRECIO');"
             u"INSERT INTO YQ_FIN_PREC_MERCAD VALUES ('BCMPC-U', '2024-05-08', 'RISKAM', 98.2, 'PRECIO');"
             u"INSERT INTO YQ_FIN_PROY_PRECIOS VALUES ('ATRAS', 3, 'DIA', 'A');"
             u"INSERT INTO YQ_FIN_PROY_PRECIOS VALUES ('SEMANA', 1, 'SEM', 'A');"
             u"INSERT INTO YQ_FIN_PROY_PRECIOS VALUES ('MEDIO', 2.5, 'DIA', 'A')"_s);
    struct Case {
        const char* process;
        bool found;
        double value;
    };
    // The nearest day back wins; an unknown unit or a fractional quantity finds nothing.
    for (const Case c : {Case{"ATRAS", true, 98.2}, Case{"SEMANA", false, 0}, Case{"MEDIO", false, 0},
                         Case{"NINGUNO", false, 0}}) {
        SCOPED_TRACE(c.process);
        // Only SQLite keeps 2.5 in the INTEGER column; SQLite's ODBC driver reads it as 2.
        if (test::testsRunThroughOdbc() && c.process == std::string_view("MEDIO")) {
            continue;
        }
        double value = 0;
        QString type;
        bool result = true;
        DM_ComunInversiones().lee_proy_precio(QString::fromLatin1(c.process), u"BCMPC-U"_s,
                                              u"YQ_FIN_PREC_MERCAD"_s, day, u"RISKAM"_s, value, type, result);
        EXPECT_EQ(result, c.found);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(type, c.found ? u"PRECIO"_s : QString());
    }
}

TEST_F(Prices, TypeOfSecuritiesInForceUntilTheDayBeforeItsEnd) {
    env.exec(u"INSERT INTO YQ_FIN_TIP_VALORES VALUES ('CORDILLERA', 'CRF', '2020-01-01', '2024-06-30', 'RF1');"
             u"INSERT INTO YQ_FIN_TIP_VALORES VALUES ('CORDILLERA', 'CRF', '2024-06-30', NULL, 'RF2')"_s);
    auto& comun = DM_ComunInversiones();
    EXPECT_EQ(comun.Tipo_Valores(u"CORDILLERA"_s, u"CRF"_s, dmy(29, 6, 2024)), u"RF1"_s);
    EXPECT_EQ(comun.Tipo_Valores(u"CORDILLERA"_s, u"CRF"_s, dmy(30, 6, 2024)), u"RF2"_s);
    EXPECT_EQ(comun.Tipo_Valores(u"CORDILLERA"_s, u"CRF"_s, dmy(1, 1, 2019)), QString());
    EXPECT_EQ(comun.Tipo_Valores(u"CORDGEN"_s, u"CRF"_s, dmy(30, 6, 2024)), QString());
}

TEST(MarketRatesDemo, GapAnsweredByTheRuleWindowAndPricesSearchedBack) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    TRegistro_Fechas fechas;
    fechas.Fecha_Vencimiento = dmy(1, 4, 2029);
    QString origin = u"BOLSA"_s;
    double rate = 0;
    QString type;
    // BCMPC-H was last quoted on Wednesday 26 June.
    ASSERT_TRUE(DM_ComunInversiones().lee_tasa_mercado(u"BCMPC-H"_s, u"S"_s, u"BE"_s, fechas, u"TASAMERC"_s,
                                                       dmy(28, 6, 2024), origin, rate, type));
    EXPECT_DOUBLE_EQ(rate, 3.02);
    double price = 0;
    ASSERT_TRUE(DM_ComunInversiones().lee_precio_mercado(u"BCMPC-U"_s, dmy(28, 6, 2024), true, u"RISKAM"_s,
                                                         price, type));
    EXPECT_DOUBLE_EQ(price, 98.40);
    EXPECT_DOUBLE_EQ(DM_ComunInversiones().lee_precio_titulo(u"CMPC"_s, dmy(25, 6, 2024), u"CIERRE"_s, true),
                     1841.30);
}

}  // namespace
