// The B1 work row and its one prepared insert over consecutive rows.
#include <gtest/gtest.h>

#include <stdexcept>

#include "circular1835/b1/B1WorkRow.h"
#include "core/db/Query.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using namespace circular1835;

namespace {

const TDateTime kFecha = core::EncodeDate(2024, 6, 28);
const TDateTime kVencimiento = core::EncodeDate(2029, 4, 1);

// A column that repeats, goes back to its empty value or comes back must be stored as each row set
// it, never as the row before left it.
TEST(B1WorkTableInsert, EachRowIsStoredAsItWasSet) {
    test::TestEnv env;
    B1WorkTableInsert insert(env.db());
    B1WorkRow row;

    row.setText(u"Empresa"_s, u"CORDILLERA"_s);
    row.setDate(u"FECHA_PROCESO"_s, kFecha);
    row.setText(u"Folio_interno"_s, u"1"_s);
    row.setText(u"Nemotecnico"_s, u"BCMPC-H"_s);
    row.setNumber(u"Valor_Nominal"_s, 5000);
    row.setDate(u"FECHA_VENCIMIENTO"_s, kVencimiento);
    insert.exec(row);

    row.reset();
    row.setText(u"Empresa"_s, u"CORDILLERA"_s);
    row.setDate(u"FECHA_PROCESO"_s, kFecha);
    row.setText(u"folio_INTERNO"_s, u"2"_s);  // any casing names the column
    insert.exec(row);

    row.reset();
    row.setText(u"Empresa"_s, u"CORDILLERA"_s);
    row.setDate(u"FECHA_PROCESO"_s, kFecha);
    row.setText(u"Folio_interno"_s, u"3"_s);
    row.setText(u"Nemotecnico"_s, u"BCMPC-H"_s);
    row.setNumber(u"Valor_Nominal"_s, 5000);
    row.setDate(u"FECHA_VENCIMIENTO"_s, kVencimiento);
    insert.exec(row);

    core::Query q(env.db());
    q.exec(u"SELECT Folio_interno, Empresa, FECHA_PROCESO, Nemotecnico, Valor_Nominal, FECHA_VENCIMIENTO"
           " FROM YQ_SUP_1835_B1 ORDER BY Folio_interno"_s);
    struct Esperada {
        const char* folio;
        const char* nemotecnico;
        double nominal;
        TDateTime vencimiento;
    };
    const Esperada esperadas[] = {
        {"1", "BCMPC-H", 5000, kVencimiento},
        {"2", "", 0, core::kNullDate},
        {"3", "BCMPC-H", 5000, kVencimiento},
    };
    for (const Esperada& e : esperadas) {
        ASSERT_TRUE(q.next()) << e.folio;
        EXPECT_EQ(q.asString(0).trimmed(), QLatin1String(e.folio));
        EXPECT_EQ(q.asString(1).trimmed(), u"CORDILLERA"_s) << e.folio;
        EXPECT_EQ(q.asDate(2), kFecha) << e.folio;
        EXPECT_EQ(q.asString(3).trimmed(), QLatin1String(e.nemotecnico)) << e.folio;
        EXPECT_EQ(q.asDouble(4), e.nominal) << e.folio;
        EXPECT_EQ(q.asDate(5), e.vencimiento) << e.folio;
    }
    EXPECT_FALSE(q.next());
}

TEST(B1WorkRow, UnknownColumnOrWrongKindThrows) {
    B1WorkRow row;
    EXPECT_THROW(row.setText(u"No_Existe"_s, u"x"_s), std::out_of_range);
    EXPECT_THROW(row.setText(u"Valor_Nominal"_s, u"x"_s), std::logic_error);
}

}  // namespace
