// unity-build: separate (its file-local names repeat those of a file beside it)
// Storing a limits run's outcome: what each table receives, how a rerun replaces the earlier one,
// and that a database failure half way keeps the stored runs as they were.

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "limits/LimitResults.h"
#include "limits/LimitsRun.h"
#include "session/dmBaseDatos.h"
#include "support/FaultInjection.h"
#include "support/TableRows.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const TDateTime kCierre = core::EncodeDate(2024, 6, 28);

struct Memory {
    core::MemTable outcomes, positions;
    Memory() {
        limits::defineOutcome(outcomes);
        limits::defineCountedPositions(positions);
    }
    void outcome(const QString& limite, const QString& emisor, double valor, double maximo) {
        outcomes.append();
        outcomes.setValue(u"Codigo_Limite"_s, limite);
        outcomes.setValue(u"Emisor"_s, emisor);
        outcomes.setValue(u"Valor_Pte_Cartera"_s, valor);
        outcomes.setValue(u"Maximo_Permitido"_s, maximo);
        outcomes.post();
    }
    void position(const QString& cartera, const QString& limite, const QString& transaccion, const QVariant& folio,
                  const QString& grupo, double valor) {
        positions.append();
        positions.setValue(u"Cartera"_s, cartera);
        positions.setValue(u"Codigo_Limite"_s, limite);
        positions.setValue(u"Transaccion"_s, transaccion);
        positions.setValue(u"Folio_interno"_s, folio);
        positions.setValue(u"Item_OMD"_s, 3);
        positions.setValue(u"Grupo_Emisor"_s, grupo);
        positions.setValue(u"Valor_Pte_mc_Cpa"_s, valor);
        positions.post();
    }
};

limits::StoredRun run(const QString& label = u"CONSOLIDA"_s) {
    limits::StoredRun r;
    r.empresa = u"CORDILLERA"_s;
    r.cartera = label;
    r.proceso = u"TLIM"_s;
    r.fechaProceso = kCierre;
    r.carteras = {u"PATRIM01"_s, u"VIDA01"_s};
    r.monedaInforme = u"CLP"_s;
    return r;
}

// Columns joined by '|', rows by ','.
QString joined(const QStringList& rows) { return rows.join(u','); }

}  // namespace

TEST(LimitResults, WhatEachTableReceives) {
    struct Case {
        const char* name;
        bool bSBS;
        QStringList outcomes;   // Codigo_Limite|Emisor|Valor_Pte_Cartera|Maximo_Permitido
        QStringList positions;  // Cartera|Codigo_Limite|Transaccion|Folio_Interno|Item_Omd|Valor_Pte_MC_Cpa
    };
    const Case cases[] = {
        // Folio " " reads back trimmed. Blank limit codes stand for nothing to report, except in closing-date runs.
        {"by process date", false, {u"L1|BCENTRAL|150|100"_s},
         {u"PATRIM01|L1|CRV||0|150"_s, u"VIDA01|L1|CPA||3|0"_s, u"VIDA01|L1|CPA|F9|3|0"_s}},
        {"by closing date", true, {u"|BANCO1|5|10"_s, u"L1|BCENTRAL|150|100"_s},
         {u"PATRIM01|L1|CRV||0|150"_s, u"VIDA01|L1|CPA||3|0"_s, u"VIDA01|L1|CPA|F9|3|0"_s, u"VIDA01||CPA|F1|3|7"_s}},
    };
    for (const Case& c : cases) {
        test::TestEnv env;
        Memory m;
        m.outcome(u"L1"_s, u"BCENTRAL"_s, 150, 100);
        m.outcome(u""_s, u"BANCO1"_s, 5, 10);
        m.position(u"PATRIM01"_s, u"L1"_s, u""_s, u"X"_s, u"G1"_s, 150);  // no operation: a stock position
        m.position(u"VIDA01"_s, u"L1"_s, u"CPA"_s, QVariant(), u"G1"_s, 0);
        m.position(u"VIDA01"_s, u"L1"_s, u"CPA"_s, u"F9"_s, u"G1"_s, 0);
        m.position(u"VIDA01"_s, u""_s, u"CPA"_s, u"F1"_s, u"SIN GRUPO"_s, 7);
        limits::StoredRun r = run();
        r.bSBS = c.bSBS;
        limits::storeResults(r, m.outcomes, m.positions);
        EXPECT_EQ(test::tableRows(env, u"SELECT Codigo_Limite, Emisor, Valor_Pte_Cartera, Maximo_Permitido FROM YQ_SUP_251"
                       " WHERE Empresa = 'CORDILLERA' AND Cartera = 'CONSOLIDA' AND Proceso = 'TLIM'"
                       " AND Fecha_Proceso = '2024-06-28' ORDER BY Codigo_Limite"_s),
                  joined(c.outcomes))
            << c.name;
        EXPECT_EQ(test::tableRows(env, u"SELECT Cartera, Codigo_Limite, Transaccion, Folio_Interno, Item_Omd, Valor_Pte_MC_Cpa"
                       " FROM YQ_SUP_251_DET ORDER BY Cartera, Codigo_Limite DESC, Folio_Interno"_s),
                  joined(c.positions))
            << c.name;
        EXPECT_EQ(test::tableRows(env, u"SELECT Grupo_Cartera, Proceso, Fecha_de_Cierre, Fecha_cierre_anterior, Tipo_conversion,"
                       " Moneda_Conversion_Informe FROM YQ_SUP_251_PROCESO"_s),
                  c.bSBS ? u"CONSOLIDA|TLIM|2024-06-28|null|null|CLP"_s : QString())
            << c.name;
        EXPECT_TRUE(test::tableRows(env, u"SELECT * FROM YQ_TRA_251"_s).isEmpty()) << c.name;
    }
}

TEST(LimitResults, ARerunReplacesTheEarlierOneAndTheSecondCopyMatches) {
    test::TestEnv env;
    Memory first;
    first.outcome(u"L1"_s, u"BCENTRAL"_s, 100, 200);
    first.position(u"VIDA01"_s, u"L1"_s, u"CPA"_s, u"F1"_s, u"G1"_s, 100);
    // Stored under another label, but of a portfolio of the rerun: replaced too.
    limits::storeResults(run(u"VIDA"_s), first.outcomes, first.positions);
    // Another date stays.
    limits::StoredRun other = run();
    other.fechaProceso = core::EncodeDate(2024, 5, 31);
    limits::storeResults(other, first.outcomes, first.positions);

    Memory second;
    second.outcome(u"L1"_s, u"BCENTRAL"_s, 120, 200);
    second.position(u"VIDA01"_s, u"L1"_s, u"CPA"_s, u"F2"_s, u"G1"_s, 120);
    limits::StoredRun rerun = run();
    rerun.mirror = true;
    limits::storeResults(rerun, second.outcomes, second.positions);
    limits::storeResults(rerun, second.outcomes, second.positions);

    EXPECT_EQ(test::tableRows(env, u"SELECT Cartera, Fecha_Proceso, Valor_Pte_Cartera FROM YQ_SUP_251 ORDER BY Fecha_Proceso, Cartera"_s),
              joined({u"CONSOLIDA|2024-05-31|100"_s, u"CONSOLIDA|2024-06-28|120"_s, u"VIDA|2024-06-28|100"_s}));
    EXPECT_EQ(test::tableRows(env, u"SELECT Fecha_Proceso, Folio_Interno FROM YQ_SUP_251_DET ORDER BY Fecha_Proceso"_s),
              joined({u"2024-05-31|F1"_s, u"2024-06-28|F2"_s}));
    EXPECT_EQ(test::tableRows(env, u"SELECT * FROM YQ_TRA_251"_s),
              test::tableRows(env, u"SELECT * FROM YQ_SUP_251 WHERE Cartera = 'CONSOLIDA' AND Fecha_Proceso = '2024-06-28'"_s));
    EXPECT_EQ(test::tableRows(env, u"SELECT * FROM YQ_TRA_251_DET"_s),
              test::tableRows(env, u"SELECT * FROM YQ_SUP_251_DET WHERE Fecha_Proceso = '2024-06-28'"_s));

    // Found again by date.
    const QList<limits::StoredRunKey> found = limits::storedRuns(u"CORDILLERA"_s, kCierre);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].cartera, u"CONSOLIDA"_s);
    EXPECT_EQ(found[1].cartera, u"VIDA"_s);
    EXPECT_EQ(found[0].fechaProceso, kCierre);
    EXPECT_EQ(limits::storedRuns(u"CORDILLERA"_s).size(), 3);
    EXPECT_TRUE(limits::storedRuns(u"OTRA"_s).isEmpty());
}

TEST(LimitResults, AFailureHalfWayKeepsTheStoredRunsAsTheyWere) {
    const test::Fault faults[] = {
        test::Fault::raise(u"YQ_SUP_251_DET"_s, 2),
        test::Fault::raise(u"YQ_TRA_251"_s, 1),
        test::Fault::raise(u"YQ_SUP_251_PROCESO"_s, 1),
        test::Fault::raise(u"YQ_SUP_251_DET"_s, 1, u"DELETE"_s),
    };
    for (const test::Fault& f : faults) {
        test::TestEnv env;
        Memory earlier;
        earlier.outcome(u"L1"_s, u"BCENTRAL"_s, 100, 200);
        earlier.position(u"VIDA01"_s, u"L1"_s, u"CPA"_s, u"F1"_s, u"G1"_s, 100);
        limits::StoredRun r = run();
        r.bSBS = true;
        r.mirror = true;
        limits::storeResults(r, earlier.outcomes, earlier.positions);
        const QStringList tables{u"YQ_SUP_251"_s, u"YQ_SUP_251_DET"_s, u"YQ_TRA_251"_s, u"YQ_TRA_251_DET"_s,
                                 u"YQ_SUP_251_PROCESO"_s};
        const test::TableSnapshot before(env, tables);
        test::inject(env, f);
        Memory now;
        now.outcome(u"L1"_s, u"BCENTRAL"_s, 300, 200);
        now.position(u"PATRIM01"_s, u"L1"_s, u"CPA"_s, u"F7"_s, u"G1"_s, 150);
        now.position(u"VIDA01"_s, u"L1"_s, u"CPA"_s, u"F8"_s, u"G1"_s, 150);
        EXPECT_THROW(limits::storeResults(r, now.outcomes, now.positions), core::DbError) << f.name().toStdString();
        EXPECT_EQ(test::TableSnapshot(env, tables), before) << f.name().toStdString();
    }
}
