// The common routines that ask the caches: transaction implications always, holidays while a run
// works from the caches.

#include <gtest/gtest.h>

#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "support/TestEnv.h"

namespace {

using core::EncodeDate;

TEST(SessionHooks, TransactionImplicationsAnswerFromTheCache) {
    test::TestEnv env;
    env.exec(QStringLiteral("INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('CRF', 'COMPRA')"));
    EXPECT_TRUE(DM_Comun().transaccion_implica(QStringLiteral("CRF"), QStringLiteral("COMPRA")));
    env.exec(QStringLiteral("INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('PACTO', 'PACTO')"));
    EXPECT_FALSE(DM_Comun().transaccion_implica(QStringLiteral("PACTO"), QStringLiteral("PACTO")));
    DM_FuncionesMemory().clearAll();
    EXPECT_TRUE(DM_Comun().transaccion_implica(QStringLiteral("PACTO"), QStringLiteral("PACTO")));
}

TEST(SessionHooks, ARunWorkingFromTheCachesTakesItsHolidaysFromThem) {
    test::TestEnv env;
    const TDateTime friday = EncodeDate(2024, 6, 21);
    const TDateTime monday = EncodeDate(2024, 6, 24);
    env.exec(QStringLiteral("INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 2024, 6, 20)"));
    DM_FuncionesMemory().Carga_Dias_Feriados_Mem();
    env.exec(QStringLiteral("INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 2024, 6, 21)"));

    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
    EXPECT_EQ(DM_Comun().dia_habil_anterior(QStringLiteral("CL"), monday),
              friday);  // the cache knows no 21 June
    DM_Global_Var().sValorizacion_Proceso.clear();
    EXPECT_EQ(DM_Comun().dia_habil_anterior(QStringLiteral("CL"), monday), EncodeDate(2024, 6, 19));
}

}  // namespace
