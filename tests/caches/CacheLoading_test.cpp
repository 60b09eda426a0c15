// What every cache shares: load on first use, a loader asked again for the load it holds does
// nothing, another date reloads, clear-all forgets, the bulk load reads the tables again, and a run
// that forgets the exchange values reads each of them as it is now.

#include <gtest/gtest.h>

#include <functional>

#include "DatabaseQuestions.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "session/DM_Global_Var.h"
#include "support/TestEnv.h"

namespace {

using core::EncodeDate;

class CacheLoading : public test::DbTest {
  protected:
    TDM_FuncionesMemory& m = DM_FuncionesMemory();

    QString equivalence(const char* sistema, TDateTime date, bool& found) {
        QString code = QStringLiteral("unchanged");
        m.Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("MONEDA"),
                                 QString::fromUtf8(sistema), date, code, found);
        return code;
    }
};

TEST_F(CacheLoading, ALoaderAskedForTheDateItHoldsDoesNothingAndAnotherDateReloads) {
    const TDateTime june = EncodeDate(2024, 6, 28);
    const TDateTime july = EncodeDate(2024, 7, 1);
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'MONEDA', 'CLP', '2000-01-01', NULL, '$$')"));
    m.Carga_Valores_Equivalencia(june);
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'MONEDA', 'USD', '2000-01-01', NULL, 'US$')"));

    m.Carga_Valores_Equivalencia(june);  // holds June: the new row is not read
    bool found = true;
    EXPECT_EQ(equivalence("USD", june, found), QStringLiteral("unchanged"));
    EXPECT_FALSE(found);
    EXPECT_EQ(equivalence("CLP", june, found), QStringLiteral("$$"));
    EXPECT_TRUE(found);

    // The look-up itself reloads for another date.
    EXPECT_EQ(equivalence("USD", july, found), QStringLiteral("US$"));
    EXPECT_TRUE(found);
}

TEST_F(CacheLoading, ALookupLoadsItsCacheOnFirstUseAndThenAnswersFromMemory) {
    env.exec(QStringLiteral("INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 0, 9, 18)"));
    EXPECT_TRUE(m.Feriado_Mem(QStringLiteral("CL"), EncodeDate(2024, 9, 18)));
    EXPECT_EQ(cacheRecords().Reg_Feriados.Codigo_Division.size(), 1u);

    env.exec(QStringLiteral("INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 0, 9, 19)"));
    EXPECT_FALSE(m.Feriado_Mem(QStringLiteral("CL"), EncodeDate(2024, 9, 19)));
}

TEST_F(CacheLoading, ClearAllForgetsEveryCacheAndRecord) {
    env.exec(
        QStringLiteral("INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 0, 9, 18);"
                       "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('CRF', 'COMPRA')"));
    EXPECT_TRUE(m.Feriado_Mem(QStringLiteral("CL"), EncodeDate(2024, 9, 18)));
    EXPECT_TRUE(m.transaccion_implica_Mem(QStringLiteral("CRF"), QStringLiteral("COMPRA")));
    auto& records = cacheRecords();
    records.Reg_Tipo_Cambio_Fijo.Mon_Origen.push_back(QStringLiteral("USD"));
    records.Reg_Monedas.COD_MONEDA.push_back(QStringLiteral("USD"));
    records.bCierre_VarMem_Cargadas = true;

    env.exec(
        QStringLiteral("INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 0, 9, 19);"
                       "DELETE FROM YQ_SYS_TRAN_IMPLIC"));
    m.clearAll();

    EXPECT_TRUE(records.Reg_Feriados.Codigo_Division.empty());
    EXPECT_TRUE(records.Reg_Tipo_Cambio_Fijo.Mon_Origen.empty());
    EXPECT_TRUE(records.Reg_Monedas.COD_MONEDA.empty());
    EXPECT_FALSE(records.bCierre_VarMem_Cargadas);
    EXPECT_TRUE(m.Feriado_Mem(QStringLiteral("CL"), EncodeDate(2024, 9, 19)));
    EXPECT_FALSE(m.transaccion_implica_Mem(QStringLiteral("CRF"), QStringLiteral("COMPRA")));
}

TEST_F(CacheLoading, TheBulkLoadReadsTheTablesAgainAndKeepsTheFixedRates) {
    const TDateTime day = EncodeDate(2024, 6, 28);
    env.exec(QStringLiteral("INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 0, 9, 18)"));
    EXPECT_FALSE(m.Feriado_Mem(QStringLiteral("CL"), EncodeDate(2024, 9, 19)));
    auto& fixed = cacheRecords().Reg_Tipo_Cambio_Fijo;
    fixed.Mon_Origen.push_back(QStringLiteral("USD"));
    fixed.Mon_Paridad.push_back(QStringLiteral("CLP"));
    fixed.Fecha.push_back(day);
    fixed.Tipo_Cambio.push_back(900);

    env.exec(QStringLiteral("INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 0, 9, 19)"));
    m.Carga_Valores_Memoria_Libros_Contables(day - 31, day, day, false, false, false, QString(), QString());

    EXPECT_TRUE(m.Feriado_Mem(QStringLiteral("CL"), EncodeDate(2024, 9, 19)));
    EXPECT_TRUE(cacheRecords().bCierre_VarMem_Cargadas);
    double rate = 0;
    bool found = false;
    m.Buscar_Tipo_Cambio_Fijo_Mem(QStringLiteral("USD"), QStringLiteral("CLP"), QStringLiteral("BC"), day,
                                  rate, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(rate, 900);
}

TEST_F(CacheLoading, TheRoundingCacheKeepsTheRulesOfItsFirstDate) {
    env.exec(
        QStringLiteral("INSERT INTO YQ_SYS_MON_REDON VALUES ('CLP', '2000-01-01', 'R', 0);"
                       "INSERT INTO YQ_SYS_MON_REDON VALUES ('CLP', '2024-07-01', 'T', 1)"));
    EXPECT_FALSE(m.roundingWhileLoaded(QStringLiteral("CLP"), 10.56, EncodeDate(2024, 6, 30)).has_value());
    // In a valuation run, loaded at 30 June: the rule of July is not read for a later date, by the
    // cache or by the general routine.
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
    EXPECT_EQ(m.Redondeo_moneda_Mem(QStringLiteral("CLP"), EncodeDate(2024, 6, 30), 10.56), 11);
    EXPECT_EQ(m.Redondeo_moneda_Mem(QStringLiteral("CLP"), EncodeDate(2024, 7, 2), 10.56), 11);
    EXPECT_EQ(m.roundingWhileLoaded(QStringLiteral("CLP"), 10.56, EncodeDate(2024, 7, 2)).value_or(-1), 11);
    // An explicit load for July does reload.
    m.Carga_Valores_Redondeo_Monedas_Mem(EncodeDate(2024, 7, 2));
    EXPECT_DOUBLE_EQ(m.Redondeo_moneda_Mem(QStringLiteral("CLP"), EncodeDate(2024, 7, 2), 10.56), 10.5);

    // Outside a run the load of another date is no answer: the general routine asks the database
    // and the cache reloads for the date asked, as a fresh session would.
    DM_Global_Var().sValorizacion_Proceso.clear();
    EXPECT_FALSE(m.roundingWhileLoaded(QStringLiteral("CLP"), 10.56, EncodeDate(2024, 6, 30)).has_value());
    EXPECT_EQ(m.Redondeo_moneda_Mem(QStringLiteral("CLP"), EncodeDate(2024, 6, 30), 10.56), 11);
    QString type;
    int decimals = -1;
    m.Leer_MonRedon_Mem(QStringLiteral("CLP"), EncodeDate(2024, 7, 2), type, decimals);
    EXPECT_EQ(type, QStringLiteral("T"));
    EXPECT_EQ(decimals, 1);
}

// Each exchange-value cache answers from its load until the values are forgotten: then the value
// corrected in the database since, as a run that starts by forgetting them must see it.
TEST_F(CacheLoading, ForgettingTheExchangeValuesReadsEachOfThemAgain) {
    const TDateTime day = EncodeDate(2024, 6, 28);
    env.exec(QStringLiteral("INSERT INTO YQ_SYS_PERIODO VALUES ('TIEMPO', 'DIA', 'D');"
                            "INSERT INTO YQ_SYS_PERIODO VALUES ('TIEMPO', 'MES', 'M');") +
             test::periodicUnits({{"CLP", "M", "CLP", "DIA"},
                                  {"USD", "M", "USD", "DIA"},
                                  {"UF", "I", "CLP", "DIA"},
                                  {"IPC", "I", "IPC", "MES"}}) +
             QStringLiteral(
                 "INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('USD', 'BC', 'CLP', '2024-06-28', 943.17, NULL);"
                 "INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('UF', 'BC', 'CLP', '2024-06-28', 37564.36, NULL);"
                 "INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('IPC', 'BC', 'IPC', '2024-05-31', 136.88, NULL);"
                 "INSERT INTO YQ_SYS_VAL_TRAMO VALUES ('USD', 'BC', 'CLP', 'VALORIZA', '2024-06-28', 31, 90, 6.4)"));
    // The CPI of a month is read at the last day of the month before.
    m.setPeriodReference(
        [](const QString&, const QString&, const QString&, TDateTime date, TDateTime& reference) {
            reference = core::StartOfMonth(date) - 1;
            return true;
        });
    const auto value = [this, day](const char* unit, const char* parity) {
        double v = -1;
        m.leer_valor_cambio2_Mem(QString::fromUtf8(unit), QString::fromUtf8(parity), QStringLiteral("BC"), day, v);
        return v;
    };
    const auto points = [this, day] {
        double v = -1;
        bool found = false;
        m.leer_valor_cambio_tramo_Mem(QStringLiteral("USD"), QStringLiteral("CLP"), QStringLiteral("VALORIZA"),
                                      QStringLiteral("BC"), day, 60, v, found);
        return v;
    };
    struct Case {
        const char* what;
        std::function<double()> read;
        double before, after;
    } cases[] = {
        {"dollar", [&] { return value("USD", "CLP"); }, 943.17, 950},
        {"UF", [&] { return value("UF", "CLP"); }, 37564.36, 40000},
        {"CPI", [&] { return value("IPC", "IPC"); }, 136.88, 140},
        {"forward points", points, 6.4, 7},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.read(), c.before) << c.what;
    }
    auto& conversions = cacheRecords().Reg_Monedas;
    conversions.COD_MONEDA.push_back(QStringLiteral("USD"));
    env.exec(QStringLiteral(
        "UPDATE YQ_SYS_VAL_CAMBIO SET Valor_Moneda = 950 WHERE Cod_Moneda = 'USD';"
        "UPDATE YQ_SYS_VAL_CAMBIO SET Valor_Moneda = 40000 WHERE Cod_Moneda = 'UF';"
        "UPDATE YQ_SYS_VAL_CAMBIO SET Valor_Moneda = 140 WHERE Cod_Moneda = 'IPC';"
        "UPDATE YQ_SYS_VAL_TRAMO SET Valor = 7"));
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.read(), c.before) << c.what << " read again from its load";
    }
    m.forgetExchangeValues();
    EXPECT_TRUE(conversions.COD_MONEDA.empty());
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.read(), c.after) << c.what << " after forgetting";
    }
}

}  // namespace
