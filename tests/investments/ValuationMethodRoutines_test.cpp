// The valuation-method look-up on the database and its in-memory twin: the context filters, the
// two currency sweeps, the pass order, validity, the columns returned, the failures, and the
// points where the twin answers differently by design.

#include <gtest/gtest.h>

#include <QString>
#include <iterator>
#include <string>
#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "core/db/DbError.h"
#include "investments/DM_ComunInversiones.h"
#include "records/ValuationRecords.h"
#include "support/TestEnv.h"

namespace {

using namespace Qt::Literals::StringLiterals;

// One rule of YQ_FIN_MET_VALUAC; nullptr is NULL.
struct Rule {
    const char* proceso = "MERCADO";
    const char* transaccion = nullptr;
    const char* cartera = nullptr;
    const char* pais = nullptr;
    const char* serie = nullptr;
    const char* instrumento = nullptr;
    const char* emisor = nullptr;
    const char* motivo = nullptr;
    const char* moneda = nullptr;
    const char* desde = "2020-01-01";
    const char* hasta = nullptr;
    const char* tipo = "TASAMERC";
};

QString literal(const char* value) {
    return value == nullptr ? u"NULL"_s : u"'%1'"_s.arg(QString::fromUtf8(value));
}

QString insertSql(const Rule& r) {
    return u"INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, "
           "Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC) "
           "VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12)"_s
               .arg(literal(r.proceso), literal(r.transaccion), literal(r.cartera), literal(r.pais),
                    literal(r.serie), literal(r.instrumento), literal(r.emisor), literal(r.motivo),
                    literal(r.moneda))
               .arg(literal(r.desde), literal(r.hasta), literal(r.tipo));
}

constexpr const char* kNotFound = "-";

struct Method {
    QString tipo;
    QString formula;
    double base = 0;
    QString monInd;
    QString origen;
    QString tasaBase;
    QString codigoFormula;
    bool found = false;
};

// The position every case starts from: CMPC's bond H in UF bought by CRF into VIDA01, Chilean,
// held for trading, valued by the market process on 28/06/2024.
TRegistro_Valoriza_In position() {
    TRegistro_Valoriza_In in;
    in.Proceso_Valuacion = u"MERCADO"_s;
    in.Transaccion = u"CRF"_s;
    in.Cartera = u"VIDA01"_s;
    in.Pais_Titulo = u"CL"_s;
    in.sSerie = u"H"_s;
    in.sInstrumento = u"BE"_s;
    in.sEmisor = u"CMPC"_s;
    in.Motivo_Operacion = u"NEG"_s;
    in.sUnidadMonetaria = u"UF"_s;
    in.dFechaCalculo = core::EncodeDate(2024, 6, 28);
    return in;
}

class ValuationMethod : public test::DbTest {
  protected:
    void add(const Rule& rule) { env.exec(insertSql(rule)); }
    void add(const std::vector<Rule>& rules) {
        for (const Rule& rule : rules) {
            add(rule);
        }
    }
    void clearRules() { env.exec(u"DELETE FROM YQ_FIN_MET_VALUAC"_s); }

    static Method fromDatabase(const TRegistro_Valoriza_In& in, Method m = {}) {
        DM_ComunInversiones().Busca_Valuacion(in, m.tipo, m.formula, m.base, m.monInd, m.origen, m.tasaBase,
                                              m.codigoFormula, m.found);
        return m;
    }
    // The rules are read again first: cases change them between look-ups.
    static Method fromCache(const TRegistro_Valoriza_In& in, Method m = {}) {
        DM_FuncionesMemory().Carga_Metodos_Valuacion_Mem();
        DM_FuncionesMemory().Busca_Valuacion_Mem(in, m.tipo, m.formula, m.base, m.monInd, m.origen,
                                                 m.tasaBase, m.codigoFormula, m.found);
        return m;
    }
    // The type, or "-" for "not found"; std::string so that a failure prints it.
    static std::string type(const Method& m) { return m.found ? m.tipo.toStdString() : kNotFound; }
};

// The rule shapes of the passes, most specific first as the cache searches them: series,
// instrument, issuer and motive named (S I E M) or empty (-). The database has no pass for -I-M:
// with a motive such a rule is never reached there.
struct Shape {
    const char* keys;
    bool databaseReachesIt;
};
constexpr Shape kShapes[] = {
    {"SIEM", true},  {"SIE-", true}, {"-IEM", true}, {"-IE-", true}, {"--EM", true},
    {"-I-M", false}, {"--E-", true}, {"-I--", true}, {"---M", true}, {"----", true},
};

Rule ruleOfShape(const char* keys, const char* moneda) {
    Rule r;
    r.serie = keys[0] == 'S' ? "H" : nullptr;
    r.instrumento = keys[1] == 'I' ? "BE" : nullptr;
    r.emisor = keys[2] == 'E' ? "CMPC" : nullptr;
    r.motivo = keys[3] == 'M' ? "NEG" : nullptr;
    r.moneda = moneda;
    r.tipo = keys;  // the shape names the rule
    return r;
}

TEST_F(ValuationMethod, WithinASweepTheMostSpecificShapeWins) {
    // Both sweeps follow the same pass order: the first on the position's currency, the second on
    // rules that leave the currency empty. Each round removes the rule that won the round before.
    for (const char* moneda : {"UF", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(moneda == nullptr ? "empty currency" : moneda);
        clearRules();
        for (const Shape& s : kShapes) {
            add(ruleOfShape(s.keys, moneda));
        }
        for (size_t removed = 0; removed < std::size(kShapes); ++removed) {
            const char* cacheExpects = kShapes[removed].keys;
            const char* databaseExpects = kNotFound;
            for (size_t i = removed; i < std::size(kShapes); ++i) {
                if (kShapes[i].databaseReachesIt) {
                    databaseExpects = kShapes[i].keys;
                    break;
                }
            }
            EXPECT_EQ(type(fromDatabase(position())), databaseExpects) << cacheExpects;
            EXPECT_EQ(type(fromCache(position())), cacheExpects);
            env.exec(u"DELETE FROM YQ_FIN_MET_VALUAC WHERE TIPO_VALUAC = '%1'"_s.arg(cacheExpects));
        }
        EXPECT_EQ(type(fromDatabase(position())), kNotFound);
    }
}

TEST_F(ValuationMethod, TheCurrencySweepsComeBeforeThePasses) {
    struct Case {
        const char* what;
        std::vector<Rule> rules;
        const char* database;
        const char* cache;
    };
    const Case cases[] = {
        {"the position's currency at the last pass beats an empty currency at the first",
         {{.serie = "H", .instrumento = "BE", .emisor = "CMPC", .motivo = "NEG", .tipo = "EMPTY"},
          {.moneda = "UF", .tipo = "UF"}},
         "UF",
         "UF"},
        {"an empty currency beats another currency",
         {{.serie = "H",
           .instrumento = "BE",
           .emisor = "CMPC",
           .motivo = "NEG",
           .moneda = "USD",
           .tipo = "USD"},
          {.tipo = "EMPTY"}},
         "EMPTY",
         "EMPTY"},
        {"another currency is never found by a pass that names a key",
         {{.instrumento = "BE", .moneda = "USD", .tipo = "USD"}},
         kNotFound,
         kNotFound},
        // The database's last pass takes any currency; the cache's asks an empty one.
        {"another currency with every key empty: only the database's last pass",
         {{.moneda = "USD", .tipo = "USD"}},
         "USD",
         kNotFound},
        {"the same when a rule names the position's country",
         {{.pais = "CL", .moneda = "USD", .tipo = "USD"}},
         "USD",
         kNotFound},
    };
    for (const Case& c : cases) {
        clearRules();
        add(c.rules);
        EXPECT_EQ(type(fromDatabase(position())), c.database) << c.what;
        EXPECT_EQ(type(fromCache(position())), c.cache) << c.what;
    }
}

TEST_F(ValuationMethod, TheContextIsThePositionsWhereverARuleNamesIt) {
    // "SPECIFIC" rules fit the position's keys better than "ANY" ones: when "ANY" wins, the
    // context filter ruled "SPECIFIC" out.
    struct Case {
        const char* what;
        std::vector<Rule> rules;
        const char* transaccion;  // the position's, when not CRF
        const char* database;
        const char* cache;
    };
    const Case cases[] = {
        {"a rule of the position's process wins over one with an empty process",
         {{.tipo = "ANY"}, {.proceso = nullptr, .instrumento = "BE", .tipo = "SPECIFIC"}},
         "CRF",
         "ANY",
         "ANY"},
        // The database falls back to rules with an empty process; the cache gives up.
        {"no rule names the process",
         {{.proceso = "PRESENTE", .tipo = "OTHER"}, {.proceso = nullptr, .tipo = "ANY"}},
         "CRF",
         "ANY",
         kNotFound},
        {"a rule names the transaction",
         {{.transaccion = "CRF", .tipo = "ANY"}, {.instrumento = "BE", .tipo = "SPECIFIC"}},
         "CRF",
         "ANY",
         "ANY"},
        {"no rule names the transaction: rules with an empty one",
         {{.transaccion = "VRF", .instrumento = "BE", .tipo = "SPECIFIC"}, {.tipo = "ANY"}},
         "CRF",
         "ANY",
         "ANY"},
        {"the transaction is named only under another process",
         {{.proceso = "PRESENTE", .transaccion = "CRF", .tipo = "OTHER"},
          {.transaccion = "VRF", .instrumento = "BE", .tipo = "SPECIFIC"},
          {.tipo = "ANY"}},
         "CRF",
         "ANY",
         "ANY"},
        // Were the blank taken as named, only the rule with a blank transaction would be searched.
        {"a blank transaction never counts as named",
         {{.transaccion = "", .tipo = "BLANK"}, {.instrumento = "BE", .tipo = "SPECIFIC"}},
         "",
         "SPECIFIC",
         "SPECIFIC"},
        {"a rule names the portfolio: the rules without one are not searched",
         {{.cartera = "VIDA01", .instrumento = "BCU", .tipo = "BCU"}, {.tipo = "ANY"}},
         "CRF",
         kNotFound,
         kNotFound},
        {"no rule names the portfolio: rules with an empty one",
         {{.cartera = "PATRIM01", .instrumento = "BE", .tipo = "SPECIFIC"}, {.tipo = "ANY"}},
         "CRF",
         "ANY",
         "ANY"},
        // The portfolio is counted within the process only, whatever the transaction.
        {"the portfolio is named under another transaction",
         {{.transaccion = "VRF", .cartera = "VIDA01", .tipo = "VRF"}, {.tipo = "ANY"}},
         "CRF",
         kNotFound,
         kNotFound},
        {"a rule names the country",
         {{.pais = "CL", .tipo = "ANY"}, {.instrumento = "BE", .tipo = "SPECIFIC"}},
         "CRF",
         "ANY",
         "ANY"},
        {"no rule names the country: rules with an empty one",
         {{.pais = "US", .instrumento = "BE", .tipo = "SPECIFIC"}, {.tipo = "ANY"}},
         "CRF",
         "ANY",
         "ANY"},
        {"the country is named under another process",
         {{.proceso = "PRESENTE", .pais = "CL", .tipo = "OTHER"}, {.instrumento = "BE", .tipo = "SPECIFIC"}},
         "CRF",
         "SPECIFIC",
         "SPECIFIC"},
    };
    for (const Case& c : cases) {
        clearRules();
        add(c.rules);
        TRegistro_Valoriza_In in = position();
        in.Transaccion = QString::fromUtf8(c.transaccion);
        EXPECT_EQ(type(fromDatabase(in)), c.database) << c.what;
        EXPECT_EQ(type(fromCache(in)), c.cache) << c.what;
    }
}

TEST_F(ValuationMethod, ARuleIsValidFromItsStartToItsEndBothIncluded) {
    // The specific rule is tried first; when it is not valid on 28/06/2024 the general one answers.
    struct Case {
        const char* desde;
        const char* hasta;
        const char* expected;
    } cases[] = {
        {"2024-06-28", nullptr, "SPECIFIC"},       // starts that day, open end
        {"2024-06-29", nullptr, "ANY"},            // starts the next day
        {"2020-01-01", "2024-06-28", "SPECIFIC"},  // ends that day
        {"2020-01-01", "2024-06-27", "ANY"},       // ended the day before
    };
    for (const Case& c : cases) {
        clearRules();
        add({{.instrumento = "BE", .desde = c.desde, .hasta = c.hasta, .tipo = "SPECIFIC"}, {.tipo = "ANY"}});
        EXPECT_EQ(type(fromDatabase(position())), c.expected)
            << c.desde << " to " << (c.hasta == nullptr ? "open" : c.hasta);
        EXPECT_EQ(type(fromCache(position())), c.expected)
            << c.desde << " to " << (c.hasta == nullptr ? "open" : c.hasta);
    }
}

TEST_F(ValuationMethod, ANullTypeIsNoRuleButAnEmptyTypeIsAMethod) {
    add({{.serie = "H",
          .instrumento = "BE",
          .emisor = "CMPC",
          .motivo = "NEG",
          .moneda = "UF",
          .tipo = nullptr},
         {.tipo = "ANY"}});
    EXPECT_EQ(type(fromDatabase(position())), "ANY");
    EXPECT_EQ(type(fromCache(position())), "ANY");

    // An empty type is the plain present value: found, with an empty type.
    env.exec(u"UPDATE YQ_FIN_MET_VALUAC SET TIPO_VALUAC = '' WHERE TIPO_VALUAC IS NULL"_s);
    for (const Method& m : {fromDatabase(position()), fromCache(position())}) {
        EXPECT_TRUE(m.found);
        EXPECT_EQ(m.tipo, QString());
    }
}

TEST_F(ValuationMethod, TheSevenColumnsOfTheRuleComeBack) {
    env.exec(
        u"INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Instrumento, Fecha_Desde, TIPO_VALUAC, FORMULA_PTE, "
        "BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR) "
        "VALUES ('MERCADO', 'BE', '2020-01-01', 'PRESENTE', 'PTEMARG', 100, 'USD', 'RISKAM', 'TAB30', "
        "'PARFIJA');"
        "INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Instrumento, Fecha_Desde, TIPO_VALUAC) "
        "VALUES ('MERCADO', 'BCU', '2020-01-01', 'TASAMERC')"_s);
    const Method stale{u"x"_s, u"x"_s, 7, u"x"_s, u"x"_s, u"x"_s, u"x"_s, false};
    for (const Method& m : {fromDatabase(position(), stale), fromCache(position(), stale)}) {
        EXPECT_TRUE(m.found);
        EXPECT_EQ(m.tipo, u"PRESENTE"_s);
        EXPECT_EQ(m.formula, u"PTEMARG"_s);
        EXPECT_EQ(m.base, 100);
        EXPECT_EQ(m.monInd, u"USD"_s);
        EXPECT_EQ(m.origen, u"RISKAM"_s);
        EXPECT_EQ(m.tasaBase, u"TAB30"_s);
        EXPECT_EQ(m.codigoFormula, u"PARFIJA"_s);
    }

    // NULL columns give empty texts and a base of 0.
    TRegistro_Valoriza_In bcu = position();
    bcu.sInstrumento = u"BCU"_s;
    for (const Method& m : {fromDatabase(bcu, stale), fromCache(bcu, stale)}) {
        EXPECT_TRUE(m.found);
        EXPECT_EQ(m.tipo, u"TASAMERC"_s);
        EXPECT_EQ(m.formula, QString());
        EXPECT_EQ(m.base, 0);
        EXPECT_EQ(m.monInd, QString());
        EXPECT_EQ(m.origen, QString());
        EXPECT_EQ(m.tasaBase, QString());
        EXPECT_EQ(m.codigoFormula, QString());
    }

    // The short form gives the same five.
    QString tipo, formula, monInd, origen;
    double base = 0;
    bool found = false;
    DM_ComunInversiones().Busca_Valuacion(position(), tipo, formula, base, monInd, origen, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(tipo, u"PRESENTE"_s);
    EXPECT_EQ(formula, u"PTEMARG"_s);
    EXPECT_EQ(base, 100);
    EXPECT_EQ(monInd, u"USD"_s);
    EXPECT_EQ(origen, u"RISKAM"_s);
}

TEST_F(ValuationMethod, NotFoundKeepsTheCallersOutputsOnlyOnTheDatabase) {
    add({.instrumento = "BCU"});
    const Method stale{u"x"_s, u"f"_s, 7, u"m"_s, u"o"_s, u"t"_s, u"c"_s, true};
    const Method database = fromDatabase(position(), stale);
    EXPECT_FALSE(database.found);
    EXPECT_EQ(database.tipo, u"x"_s);
    EXPECT_EQ(database.formula, u"f"_s);
    EXPECT_EQ(database.base, 7);
    EXPECT_EQ(database.monInd, u"m"_s);
    EXPECT_EQ(database.origen, u"o"_s);
    EXPECT_EQ(database.tasaBase, u"t"_s);
    EXPECT_EQ(database.codigoFormula, u"c"_s);

    // The cache clears every output on entry.
    const Method cache = fromCache(position(), stale);
    EXPECT_FALSE(cache.found);
    EXPECT_EQ(cache.tipo, QString());
    EXPECT_EQ(cache.formula, QString());
    EXPECT_EQ(cache.base, 0);
    EXPECT_EQ(cache.monInd, QString());
    EXPECT_EQ(cache.origen, QString());
    EXPECT_EQ(cache.tasaBase, QString());
    EXPECT_EQ(cache.codigoFormula, QString());
}

TEST_F(ValuationMethod, TheCacheTrimsThePositionAndTheRules) {
    add({{.transaccion = "CRF", .cartera = "VIDA01 ", .tipo = "VIDA01"}, {.tipo = "ANY"}});
    TRegistro_Valoriza_In in = position();
    in.Transaccion = u" CRF "_s;
    in.Cartera = u"VIDA01"_s;
    // The database compares the values as they are: neither the transaction nor the portfolio
    // is named, so only the rule without both answers.
    EXPECT_EQ(type(fromDatabase(in)), "ANY");
    EXPECT_EQ(type(fromCache(in)), "VIDA01");
}

TEST_F(ValuationMethod, TheCacheHoldsAnEndOn30December1899AsOpen) {
    add({{.instrumento = "BE", .hasta = "1899-12-30", .tipo = "SPECIFIC"}, {.tipo = "ANY"}});
    EXPECT_EQ(type(fromDatabase(position())), "ANY");  // ended long ago
    EXPECT_EQ(type(fromCache(position())), "SPECIFIC");
}

TEST(ValuationMethodErrors, ThoseOfTheTransactionAndCountryCountsAreShownAndStopTheSearch) {
    // Renaming a column makes the one count that reads it fail.
    struct Case {
        const char* column;
        bool shown;  // else the error reaches the caller
    } cases[] = {{"Transaccion", true}, {"Pais", true}, {"Cartera", false}};
    for (const Case& c : cases) {
        test::TestEnv fresh;
        fresh.exec(insertSql({.tipo = "ANY"}));
        fresh.exec(
            u"ALTER TABLE YQ_FIN_MET_VALUAC RENAME COLUMN %1 TO Otra"_s.arg(QString::fromUtf8(c.column)));
        const Method stale{u"x"_s, u"f"_s, 7, u"m"_s, u"o"_s, u"t"_s, u"c"_s, false};
        Method m = stale;
        if (!c.shown) {
            EXPECT_THROW(
                DM_ComunInversiones().Busca_Valuacion(position(), m.tipo, m.formula, m.base, m.monInd,
                                                      m.origen, m.tasaBase, m.codigoFormula, m.found),
                core::DbError)
                << c.column;
            EXPECT_TRUE(fresh.ui().messages().isEmpty()) << c.column;
            continue;
        }
        DM_ComunInversiones().Busca_Valuacion(position(), m.tipo, m.formula, m.base, m.monInd, m.origen,
                                              m.tasaBase, m.codigoFormula, m.found);
        // The flag was set on entry and nothing else was touched.
        EXPECT_TRUE(m.found) << c.column;
        EXPECT_EQ(m.tipo, u"x"_s) << c.column;
        EXPECT_EQ(m.base, 7) << c.column;
        EXPECT_EQ(m.codigoFormula, u"c"_s) << c.column;
        ASSERT_EQ(fresh.ui().messages().size(), 1) << c.column;
        EXPECT_EQ(fresh.ui().messages().front().kind, core::UiMessageKind::Error);
        EXPECT_EQ(fresh.ui().messages().front().title, u"Error SQL"_s);
    }
}

}  // namespace
