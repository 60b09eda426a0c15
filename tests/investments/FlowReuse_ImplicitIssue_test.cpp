// unity-build: separate (its file-local names repeat those of a file beside it)
// Implicit issue dates: the element rule, the rules of YQ_FIN_NEM_EMI_DEF read from the database
// and from the cache (both must give the same date), and the maturity that follows.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "DescriptorRows_test.h"
#include "caches/DM_FuncionesMemory.h"
#include "caches/ImplicitIssueCaches.h"
#include "investments/DM_ComunInversiones.h"
#include "records/ValuationRecords.h"
#include "session/DM_Global_Var.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

namespace {

using namespace Qt::Literals::StringLiterals;

using test::dmy;

TRegistro_Fechas purchasedOn(TDateTime date) {
    TRegistro_Fechas fechas;
    fechas.Fecha_Compra = date;
    return fechas;
}

constexpr TDateTime kUndecodable = 3e6;  // past 31/12/9999

// ---- Elemento_Fecha -------------------------------------------------------------------------------

struct ElementCase {
    const char* name;
    const char* reference;
    double offset;
    TDateTime purchase;
    std::uint16_t expected;
};

TEST(ElementoFecha, TakesTheElementOfThePurchaseDateMovedByTheRoundedOffset) {
    test::TestEnv env;
    const std::vector<ElementCase> cases = {
        {"day", "DIA_COMPRA", 0, dmy(17, 6, 2024), 17},
        {"day moved back", "DIA_COMPRA", -2, dmy(17, 6, 2024), 15},
        {"day 0 becomes 1", "DIA_COMPRA", -1, dmy(1, 6, 2024), 1},
        {"month", "MES_COMPRA", 0, dmy(17, 6, 2024), 6},
        {"month 0 becomes 1", "MES_COMPRA", -1, dmy(15, 1, 2024), 1},
        {"month 13: no wrap into the next year", "MES_COMPRA", 1, dmy(15, 12, 2024), 13},
        {"year", "ANO_COMPRA", -1, dmy(15, 12, 2024), 2023},
        {"half rounds to even: 2.5 -> 2", "ANO_COMPRA", 2.5, dmy(15, 12, 2024), 2026},
        {"half rounds to even: 3.5 -> 4", "ANO_COMPRA", 3.5, dmy(15, 12, 2024), 2028},
        {"half rounds to even: -0.5 -> 0", "MES_COMPRA", -0.5, dmy(15, 6, 2024), 6},
        {"year 0 stays 0", "ANO_COMPRA", -2024, dmy(15, 6, 2024), 0},
        {"negative sum wraps as a 16-bit number", "DIA_COMPRA", -20, dmy(15, 6, 2024), 65531},
    };
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint16_t element = 99;
        QString title, message;
        bool result = false;
        DM_ComunInversiones().Elemento_Fecha(QString::fromLatin1(c.reference), c.offset,
                                             purchasedOn(c.purchase), element, title, message, result);
        EXPECT_TRUE(result);
        EXPECT_EQ(element, c.expected);
        EXPECT_EQ(title, u"Elemento Fecha"_s);
    }
}

TEST(ElementoFecha, AnotherCodeLeavesTheElementAndAnUndecodablePurchaseFails) {
    test::TestEnv env;
    std::uint16_t element = 7;
    QString title, message;
    bool result = false;
    DM_ComunInversiones().Elemento_Fecha(u"FECHA_PAGO"_s, 3, purchasedOn(dmy(15, 6, 2024)), element, title,
                                         message, result);
    EXPECT_TRUE(result);
    EXPECT_EQ(element, 7);

    DM_ComunInversiones().Elemento_Fecha(u"DIA_COMPRA"_s, 0, purchasedOn(kUndecodable), element, title,
                                         message, result);
    EXPECT_FALSE(result);
    EXPECT_EQ(title, u"Elemento Fecha"_s);
    EXPECT_EQ(message, u"Error en fecha de compra"_s);
    EXPECT_EQ(element, 7);
}

// ---- Obtiene_Fecha_Emision_Implicita and its cache twin ----------------------------------------

// Values of one YQ_FIN_NEM_EMI_DEF row as SQL literals.
struct RuleRow {
    const char* dia = "NULL";
    const char* mes = "NULL";
    const char* ano = "NULL";
    const char* diaRefer = "NULL";
    const char* mesRefer = "NULL";
    const char* anoRefer = "NULL";
    const char* diaAntDes = "NULL";
    const char* mesAntDes = "NULL";
    const char* anoAntDes = "NULL";
};

void insertRule(test::TestEnv& env, const QString& ticker, const RuleRow& r) {
    env.exec(
        u"INSERT INTO YQ_FIN_NEM_EMI_DEF (Codigo_Nemotecnico, Dia, Mes, Ano, Dia_Refer, Mes_Refer, "
        u"Ano_Refer, Dia_Ant_Des, Mes_Ant_Des, Ano_Ant_Des) VALUES ('%1', %2, %3, %4, %5, %6, %7, %8, %9, %10);"_s
            .arg(ticker, QLatin1String(r.dia), QLatin1String(r.mes), QLatin1String(r.ano),
                 QLatin1String(r.diaRefer), QLatin1String(r.mesRefer), QLatin1String(r.anoRefer),
                 QLatin1String(r.diaAntDes), QLatin1String(r.mesAntDes))
            .arg(QLatin1String(r.anoAntDes)));
}

struct Answer {
    bool result = false;
    TDateTime date = -1;  // stays -1 when not written
    QString message;
};

Answer fromDatabase(const QString& ticker, TDateTime purchase) {
    Answer a;
    QString title;
    DM_ComunInversiones().Obtiene_Fecha_Emision_Implicita(ticker, purchasedOn(purchase), a.date, title,
                                                          a.message, a.result);
    return a;
}

Answer fromCache(ImplicitIssueCaches& cache, const QString& ticker, TDateTime purchase) {
    Answer a;
    QString title;
    cache.Obtiene_Fecha_Emision_Implicita_Mem(ticker, purchasedOn(purchase), a.date, title, a.message,
                                              a.result);
    return a;
}

struct IssueCase {
    const char* name;
    RuleRow rule;
    TDateTime purchase;
    TDateTime expected;  // -1: fails with kNoDate
};

const QString kNoDate = u"Error en obtención fecha emisión implicita"_s;

const std::vector<IssueCase>& issueCases() {
    static const std::vector<IssueCase> cases = {
        {"all fixed", {.dia = "15", .mes = "3", .ano = "2020"}, dmy(20, 6, 2024), dmy(15, 3, 2020)},
        {"first day of the purchase month",
         {.dia = "1",
          .mesRefer = "'MES_COMPRA'",
          .anoRefer = "'ANO_COMPRA'",
          .mesAntDes = "0",
          .anoAntDes = "0"},
         dmy(20, 6, 2024),
         dmy(1, 6, 2024)},
        {"day before the purchase",
         {.diaRefer = "'DIA_COMPRA'",
          .mesRefer = "'MES_COMPRA'",
          .anoRefer = "'ANO_COMPRA'",
          .diaAntDes = "-1"},
         dmy(15, 6, 2024),
         dmy(14, 6, 2024)},
        {"month before a January purchase: month 0 becomes 1",
         {.dia = "1", .mesRefer = "'MES_COMPRA'", .anoRefer = "'ANO_COMPRA'", .mesAntDes = "-1"},
         dmy(15, 1, 2024),
         dmy(1, 1, 2024)},
        {"a month later than the purchase month gives the previous year",
         {.dia = "1", .mes = "9", .anoRefer = "'ANO_COMPRA'"},
         dmy(20, 6, 2024),
         dmy(1, 9, 2023)},
        {"the purchase month itself keeps the year",
         {.dia = "1", .mes = "6", .anoRefer = "'ANO_COMPRA'"},
         dmy(20, 6, 2024),
         dmy(1, 6, 2024)},
        {"a fixed year also moves back under ANO_COMPRA",
         {.dia = "1", .mes = "12", .ano = "2022", .anoRefer = "'ANO_COMPRA'"},
         dmy(20, 6, 2024),
         dmy(1, 12, 2021)},
        {"the year without ANO_COMPRA does not move",
         {.dia = "1", .mes = "12", .ano = "2022"},
         dmy(20, 6, 2024),
         dmy(1, 12, 2022)},
        {"offset 1.5 rounds to 2 months back",
         {.dia = "1", .mesRefer = "'MES_COMPRA'", .anoRefer = "'ANO_COMPRA'", .mesAntDes = "-1.5"},
         dmy(20, 6, 2024),
         dmy(1, 4, 2024)},
        {"31 February cannot be encoded", {.dia = "31", .mes = "2", .ano = "2024"}, dmy(20, 6, 2024), -1},
        {"month 13 cannot be encoded",
         {.dia = "1", .ano = "2024", .mesRefer = "'MES_COMPRA'", .mesAntDes = "1"},
         dmy(20, 12, 2024),
         -1},
        {"a negative day cannot be encoded",
         {.mes = "6", .ano = "2024", .diaRefer = "'DIA_COMPRA'", .diaAntDes = "-40"},
         dmy(20, 6, 2024),
         -1},
    };
    return cases;
}

TEST(ObtieneFechaEmisionImplicita, DatabaseAndCacheDeriveTheSameDateFromEachRule) {
    test::TestEnv env;
    const auto& cases = issueCases();
    for (size_t i = 0; i < cases.size(); ++i) {
        insertRule(env, u"NEM%1"_s.arg(i), cases[i].rule);
    }
    ImplicitIssueCaches cache;
    for (size_t i = 0; i < cases.size(); ++i) {
        const IssueCase& c = cases[i];
        SCOPED_TRACE(c.name);
        const QString ticker = u"NEM%1"_s.arg(i);
        for (const Answer& a : {fromDatabase(ticker, c.purchase), fromCache(cache, ticker, c.purchase)}) {
            if (c.expected < 0) {
                EXPECT_FALSE(a.result);
                EXPECT_EQ(a.message, kNoDate);
                EXPECT_EQ(a.date, -1);  // left as it was
            } else {
                EXPECT_TRUE(a.result);
                EXPECT_EQ(core::DateToStr(a.date).toStdString(), core::DateToStr(c.expected).toStdString());
            }
        }
    }
}

TEST(ObtieneFechaEmisionImplicita, FailuresOfTheDatabaseAndTheCache) {
    test::TestEnv env;
    insertRule(env, u"FIJO"_s, {.dia = "1", .mes = "6", .ano = "2024", .anoRefer = "'ANO_COMPRA'"});
    insertRule(env, u"DERIVADO"_s, {.dia = "1", .mes = "6", .anoRefer = "'ANO_COMPRA'"});
    ImplicitIssueCaches cache;

    // A ticker without a rule.
    EXPECT_EQ(fromDatabase(u"SINREGLA"_s, dmy(20, 6, 2024)).message, kNoDate);
    EXPECT_EQ(fromCache(cache, u"SINREGLA"_s, dmy(20, 6, 2024)).message, kNoDate);

    // An undecodable purchase date caught when the year is moved back: each side has its own text.
    const Answer database = fromDatabase(u"FIJO"_s, kUndecodable);
    EXPECT_FALSE(database.result);
    EXPECT_EQ(database.message, u"Fecha de Compra no valida, para en emisión implicita"_s);
    const Answer cached = fromCache(cache, u"FIJO"_s, kUndecodable);
    EXPECT_FALSE(cached.result);
    EXPECT_EQ(cached.message, u"Fecha de Compra no valida"_s);

    // ... and caught first by the element rule when an element is derived.
    QString title, message;
    TDateTime date = -1;
    bool result = true;
    DM_ComunInversiones().Obtiene_Fecha_Emision_Implicita(u"DERIVADO"_s, purchasedOn(kUndecodable), date,
                                                          title, message, result);
    EXPECT_FALSE(result);
    EXPECT_EQ(title, u"Elemento Fecha"_s);
    EXPECT_EQ(message, u"Error en fecha de compra"_s);
    result = true;
    cache.Obtiene_Fecha_Emision_Implicita_Mem(u"DERIVADO"_s, purchasedOn(kUndecodable), date, title, message,
                                              result);
    EXPECT_FALSE(result);
    EXPECT_EQ(title, u"Elemento Fecha"_s);
    EXPECT_EQ(message, u"Error en fecha de compra"_s);
}

TEST(EmisionImplicitaMem, LoadsTheRulesOnceAndForgetsThemOnRequest) {
    test::TestEnv env;
    insertRule(env, u"LHBES-**"_s, {.dia = "1", .mes = "3", .ano = "2020"});
    ImplicitIssueCaches cache;
    cache.Carga_Emision_Implicita_Mem();
    env.exec(u"UPDATE YQ_FIN_NEM_EMI_DEF SET Ano = 2021;"_s);
    // A padded ticker finds its rule; the rule is the one loaded.
    EXPECT_EQ(fromCache(cache, u"LHBES-**  "_s, dmy(20, 6, 2024)).date, dmy(1, 3, 2020));
    cache.Carga_Emision_Implicita_Mem();
    EXPECT_EQ(fromCache(cache, u"LHBES-**"_s, dmy(20, 6, 2024)).date, dmy(1, 3, 2020));
    cache.forgetImplicitIssueRules();
    EXPECT_EQ(fromCache(cache, u"LHBES-**"_s, dmy(20, 6, 2024)).date, dmy(1, 3, 2021));
}

// ---- Emision_Implicita ---------------------------------------------------------------------------

struct Issue {
    bool result = false;
    TDateTime issue = -1;
    TDateTime maturity = -1;
    TReg_descriptor descriptor;
    QString title;
    QString message;
};

class EmisionImplicita : public test::DbTest {
  protected:
    void SetUp() override {
        // Issued on the first day of the purchase month; 20 semiannual coupons on day 1.
        insertRule(env, u"BCMPC-H"_s,
                   {.dia = "1", .mesRefer = "'MES_COMPRA'", .anoRefer = "'ANO_COMPRA'", .mesAntDes = "0"});
        env.exec(test::insertSql(test::DescriptorRow{}));
    }

    Issue plain(const QString& descriptorLoaded, TReg_descriptor descriptor = {}) {
        Issue r;
        r.descriptor = std::move(descriptor);
        DM_ComunInversiones().Emision_Implicita(u"BCMPC-H"_s, u"CMPC"_s, u"BE"_s, u"H"_s,
                                                purchasedOn(dmy(20, 6, 2024)), descriptorLoaded, r.issue,
                                                r.maturity, r.descriptor, r.title, r.message, r.result);
        return r;
    }

    Issue atVersion(TDateTime version) {
        Issue r;
        DM_ComunInversiones().Emision_Implicita_Vig(u"BCMPC-H"_s, u"CMPC"_s, u"BE"_s, u"H"_s, version,
                                                    purchasedOn(dmy(20, 6, 2024)), u"NO"_s, r.issue,
                                                    r.maturity, r.descriptor, r.title, r.message, r.result);
        return r;
    }
};

TEST_F(EmisionImplicita, IssueFromTheRuleAndMaturityOneWholeTermLater) {
    const Issue r = plain(u"NO"_s);
    ASSERT_TRUE(r.result) << r.message.toStdString();
    EXPECT_EQ(r.issue, dmy(1, 6, 2024));
    EXPECT_EQ(r.maturity, dmy(1, 6, 2034));  // 20 coupons x 6 months on day 1
    EXPECT_EQ(r.descriptor.SERIE, u"H"_s);
}

TEST_F(EmisionImplicita, BatchValuationReadsTheCaches) {
    DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
    // The descriptor cache never loads itself: without it the series has no descriptor.
    const Issue missing = plain(u"NO"_s);
    EXPECT_FALSE(missing.result);
    EXPECT_EQ(missing.title, u"Lectura de Descriptor"_s);
    EXPECT_EQ(missing.message, u"No existe descriptor para: CMPC - BE - H"_s);
    EXPECT_EQ(missing.issue, dmy(1, 6, 2024));  // the issue date was found first

    DM_FuncionesMemory().Carga_Descriptores_Mem(dmy(20, 6, 2024));
    const Issue r = plain(u"NO"_s);
    ASSERT_TRUE(r.result) << r.message.toStdString();
    EXPECT_EQ(r.issue, dmy(1, 6, 2024));
    EXPECT_EQ(r.maturity, dmy(1, 6, 2034));
}

TEST_F(EmisionImplicita, ALoadedDescriptorIsUsedAsItIs) {
    TReg_descriptor held;
    held.TIPO_VENCIMIENTO = u"UD"_s;
    held.NRO_CUPONES = 13;
    held.PERIODO_PAGO = 1;
    env.exec(u"UPDATE YQ_FIN_NEM_EMI_DEF SET Dia = 31, Mes = 1, Ano = 2024;"_s);
    const Issue r = plain(u"SI"_s, held);
    ASSERT_TRUE(r.result) << r.message.toStdString();
    EXPECT_EQ(r.issue, dmy(31, 1, 2024));
    // Month end of January, 13 months on: the last day of February 2025.
    EXPECT_EQ(r.maturity, dmy(28, 2, 2025));
    EXPECT_TRUE(r.descriptor.SERIE.isEmpty());  // not reloaded
}

TEST_F(EmisionImplicita, TheVersionValidAtTheDateGivesTheTerm) {
    env.exec(u"UPDATE YQ_FIN_DESCRIPTOR SET Fecha_Vig = '2019-04-01';"_s);
    test::DescriptorRow quarterly;
    quarterly.fechaVigSql = u"'2023-10-01'"_s;
    quarterly.periodoPago = 3;
    env.exec(test::insertSql(quarterly));
    EXPECT_EQ(atVersion(dmy(30, 9, 2023)).maturity, dmy(1, 6, 2034));  // 20 x 6 months
    EXPECT_EQ(atVersion(dmy(1, 10, 2023)).maturity, dmy(1, 6, 2029));  // 20 x 3 months
}

TEST_F(EmisionImplicita, Failures) {
    const Issue noRule = [] {
        Issue r;
        DM_ComunInversiones().Emision_Implicita(u"BCMPC-U"_s, u"CMPC"_s, u"BE"_s, u"U"_s,
                                                purchasedOn(dmy(20, 6, 2024)), u"NO"_s, r.issue, r.maturity,
                                                r.descriptor, r.title, r.message, r.result);
        return r;
    }();
    EXPECT_FALSE(noRule.result);
    EXPECT_EQ(noRule.message, kNoDate);
    EXPECT_EQ(noRule.issue, -1);

    const Issue noSeries = [] {
        Issue r;
        DM_ComunInversiones().Emision_Implicita(u"BCMPC-H"_s, u"CMPC"_s, u"BE"_s, u"Z"_s,
                                                purchasedOn(dmy(20, 6, 2024)), u"NO"_s, r.issue, r.maturity,
                                                r.descriptor, r.title, r.message, r.result);
        return r;
    }();
    EXPECT_FALSE(noSeries.result);
    EXPECT_EQ(noSeries.title, u"Lectura de Descriptor"_s);
    EXPECT_EQ(noSeries.message, u"No existe descriptor para: CMPC - BE - Z"_s);

    // Variable maturity dates: the ticker has none listed.
    env.exec(u"UPDATE YQ_FIN_DESCRIPTOR SET Tipo_Vencimiento = 'CD';"_s);
    const Issue noMaturity = plain(u"NO"_s);
    EXPECT_FALSE(noMaturity.result);
    EXPECT_EQ(noMaturity.title, u"Fecha de Emisión Implicita"_s);
    EXPECT_EQ(noMaturity.message, u"Error en determinación de fecha vencimiento"_s);
    EXPECT_EQ(noMaturity.maturity, -1);
}

}  // namespace

namespace {

// The demo's mortgage letters: the issue implied by the purchase date, the maturity one whole term
// later, the same from the database and from the caches; then the ticker of series B gets its
// issue year.
TEST(ImplicitIssueDemo, MortgageLettersIssuedFromThePurchaseDate) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    struct Letter {
        QString ticker;
        QString series;
        TDateTime purchase;
        TDateTime issue;
        TDateTime maturity;
    };
    const std::vector<Letter> letters = {
        {u"LHBESA**"_s, u"A"_s, dmy(20, 6, 2024), dmy(1, 6, 2024), dmy(1, 6, 2034)},    // 40 x 3 months
        {u"LHBESB &04"_s, u"B"_s, dmy(20, 2, 2024), dmy(1, 3, 2023), dmy(1, 3, 2033)},  // 20 x 6 months
        {u"LHBESB &04"_s, u"B"_s, dmy(20, 6, 2024), dmy(1, 3, 2024), dmy(1, 3, 2034)},
    };
    DM_FuncionesMemory().Carga_Descriptores_Mem(dmy(28, 6, 2024));
    for (const char* mode : {"", "SI"}) {
        DM_Global_Var().sValorizacion_Proceso = QString::fromLatin1(mode);
        for (const Letter& l : letters) {
            SCOPED_TRACE(
                (l.ticker + u" bought "_s + core::DateToStr(l.purchase) + u" mode "_s + mode).toStdString());
            Issue r;
            DM_ComunInversiones().Emision_Implicita(l.ticker, u"BESTADO"_s, u"LH"_s, l.series,
                                                    purchasedOn(l.purchase), u"NO"_s, r.issue, r.maturity,
                                                    r.descriptor, r.title, r.message, r.result);
            ASSERT_TRUE(r.result) << r.message.toStdString();
            EXPECT_EQ(core::DateToStr(r.issue).toStdString(), core::DateToStr(l.issue).toStdString());
            EXPECT_EQ(core::DateToStr(r.maturity).toStdString(), core::DateToStr(l.maturity).toStdString());
        }
    }

    // Series B bought in February 2024 belongs to the 2023 issue: its semiannual coupons from there.
    TArray_Mem_Desarr table(21);
    table.lastCoupon = 20;
    for (int n = 1; n <= 20; ++n) {
        table[n].Fecha_Vcto = core::IncMonth(dmy(1, 3, 2023), 6 * n);
    }
    TReg_descriptor descriptor;
    descriptor.NRO_CUPONES = 20;
    QString ticker = u"LHBESB &04"_s;
    QString title, message;
    bool result = false;
    DM_ComunInversiones().Cambia_Nemotecnico(table, dmy(20, 2, 2024), dmy(1, 3, 2023), false, descriptor,
                                             ticker, title, message, result);
    ASSERT_TRUE(result);
    EXPECT_EQ(ticker.toStdString(), "LHBESB0423");
}

}  // namespace
