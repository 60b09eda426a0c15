#pragma once
// The demo company's portfolios chosen for a consolidated adequacy-test run under the run id.

#include "core/db/Query.h"
#include "session/startup/RunId.h"
#include "support/TestEnv.h"

namespace tsa_test {

inline void eligeCarterasDemo(test::TestEnv& env) {
    for (const char* cartera : {"VIDA01", "PATRIM01", "CUI01"}) {
        core::Query q(env.db());
        q.prepare(QStringLiteral(
            "INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (:pid, 'CORDILLERA', :c)"));
        q.bind(QStringLiteral(":pid"), session::RunId());
        q.bind(QStringLiteral(":c"), QString::fromLatin1(cartera));
        q.exec();
    }
}

// The demo's marks without BEST-D and BCMPC-H, which the demo run takes: tests that tick them start
// with both unmarked.
inline void sinBonosDeLaCorrida(test::TestEnv& env) {
    env.exec(QStringLiteral("DELETE FROM YQ_SUP_TSA_INCLUYE WHERE Folio_Interno IN ('8501', '8502')"));
}

// The run of folios 1001 and 1002 against the first three months of liabilities only, for tests
// whose figures are counted on that smaller run.
inline void corridaDeTresMeses(test::TestEnv& env) {
    sinBonosDeLaCorrida(env);
    env.exec(QStringLiteral(
        "DELETE FROM YQ_SUP_TSA_FLUJOS_PASIVOS WHERE FECHA_PROCESO = '2024-06-28' AND TRAMO > 3"));
}

}  // namespace tsa_test
