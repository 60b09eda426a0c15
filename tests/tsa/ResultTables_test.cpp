// The result tables of both families take the inserts the run prepares, and the family decides
// which tables and whether the rows carry the process code.

#include <gtest/gtest.h>

#include "core/db/Query.h"
#include "support/TestEnv.h"
#include "tsa/engine/TsaResultTables.h"

namespace {

using namespace Qt::Literals::StringLiterals;

TEST(TsaResultTables, EveryInsertOfBothFamiliesPreparesOnTheSchema) {
    test::TestEnv env;
    for (bool proceso : {false, true}) {
        const tsa::TsaFamily f{proceso};
        const std::pair<QString, QStringList> inserts[] = {{f.flujos(), f.columnasFlujos()},
                                                           {f.detalle(), f.columnasDetalle()},
                                                           {f.incluye(), f.columnasIncluye()},
                                                           {f.aporte(), f.columnasAporte()}};
        for (const auto& [tabla, columnas] : inserts) {
            core::Query q(env.db());
            EXPECT_NO_THROW(q.prepare(tsa::TsaFamily::insertSql(tabla, columnas))) << tabla.toStdString();
            EXPECT_EQ(columnas.contains(u"PROCESO"_s), proceso) << tabla.toStdString();
        }
    }
}

TEST(TsaResultTables, DetailRowsHaveTheirColumnCountPerFamily) {
    EXPECT_EQ(tsa::TsaFamily{false}.columnasDetalle().size(), 67);
    const QStringList proceso = tsa::TsaFamily{true}.columnasDetalle();
    EXPECT_EQ(proceso.size(), 71);
    EXPECT_EQ(proceso.indexOf(u"PROCESO"_s) + 1, proceso.indexOf(u"FECHA_PROCESO"_s));
    EXPECT_EQ(proceso.indexOf(u"RANGO_CASTIGO"_s) + 4, proceso.indexOf(u"IDENTIFICACION_PREPAGO"_s));
}

}  // namespace
