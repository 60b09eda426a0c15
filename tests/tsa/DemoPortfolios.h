#pragma once
// The demo company's portfolios chosen for a consolidated adequacy-test run under the run id.

#include "core/db/Query.h"
#include "session/startup/RunId.h"
#include "support/TestEnv.h"

namespace tsa_test {

inline void eligeCarterasDemo(test::TestEnv& env) {
    for (const char* cartera : {"VIDA01", "PATRIM01", "CUI01"}) {
        core::Query q(env.db());
        q.prepare(QStringLiteral("INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (:pid, 'CORDILLERA', :c)"));
        q.bind(QStringLiteral(":pid"), session::RunId());
        q.bind(QStringLiteral(":c"), QString::fromLatin1(cartera));
        q.exec();
    }
}

}  // namespace tsa_test
