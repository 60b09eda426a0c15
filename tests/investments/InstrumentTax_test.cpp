// unity-build: separate (its file-local names repeat those of a file beside it)
#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Global_Var.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

namespace {

using test::dmy;

// The Santiago region CL13 belongs to Chile, whose parent is the top of the tree. Percentages of
// 10 % on each kind of amount are defined for Chile only; the region has one definition that ended
// in 2023 and one row without a definition. A fixed amount, two annual rates (one also a valid base
// rate) and a definition of an unknown kind complete the set.
const char* const kRows = R"(
INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_PAIS, IN__COD_DESC_DIVIS) VALUES ('CL', 'CL', NULL, 'TOP');
INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_PAIS, IN__COD_DESC_DIVIS) VALUES ('CL', 'CL13', 'CL', 'CL');
INSERT INTO YQ_SYS_IMPUESTOS VALUES ('PP1', 'CL', '2024-01-01', NULL, 'PP', '1', 10, 0);
INSERT INTO YQ_SYS_IMPUESTOS VALUES ('PP2', 'CL', '2024-01-01', NULL, 'PP', '2', 10, 0);
INSERT INTO YQ_SYS_IMPUESTOS VALUES ('PP2', 'CL13', '2020-01-01', '2023-12-31', 'PP', '1', 50, 0);
INSERT INTO YQ_SYS_IMPUESTOS VALUES ('PP2', 'CL13', '2024-01-01', NULL, NULL, NULL, 50, 0);
INSERT INTO YQ_SYS_IMPUESTOS VALUES ('PP3', 'CL', '2024-01-01', NULL, 'PP', '3', 10, 0);
INSERT INTO YQ_SYS_IMPUESTOS VALUES ('PP4', 'CL', '2024-01-01', NULL, 'PP', '4', 10, 0);
INSERT INTO YQ_SYS_IMPUESTOS VALUES ('PP9', 'CL', '2024-01-01', NULL, 'PP', '9', 10, 0);
INSERT INTO YQ_SYS_IMPUESTOS VALUES ('MP', 'CL', '2024-01-01', NULL, 'MP', '1', 10, 7.5);
INSERT INTO YQ_SYS_IMPUESTOS VALUES ('TAX', 'CL', '2024-01-01', NULL, 'TA', '4', 36, 0);
INSERT INTO YQ_SYS_IMPUESTOS VALUES ('TANO', 'CL', '2024-01-01', NULL, 'TA', '4', 36, 0);
INSERT INTO YQ_SYS_IMPUESTOS VALUES ('XX', 'CL', '2024-01-01', NULL, 'XX', '1', 10, 0);
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('TAX', 'T', 'CL');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('TAX', 360, 'S', 30, 0, 0, 'EXACTOS');
)";

struct Tax {
    double value = -1;
    QString title;
    QString message;
    bool result = false;
};

// The amounts 100 (base), 200 (balance), 300 (interest) and 400 (capital).
Tax taxOf(const char* code, const char* division = "CL13", Tax start = {}) {
    DM_Global_Var().sCodigo_Impuesto_Instrumento = QString::fromLatin1(code);
    TRegistro_Montos montos;
    montos.fBase = 100;
    montos.fSaldo = 200;
    montos.fIntereses = 300;
    montos.fCapital = 400;
    montos.fValor_Cartera = 500;
    Tax t = start;
    DM_ComunInversiones().Impuesto_Instrumento_Memory(QStringLiteral("DPF"), QString::fromLatin1(division),
                                                      dmy(10, 6, 2024), montos, t.value, t.title, t.message,
                                                      t.result);
    return t;
}

class InstrumentTax : public test::DbTest {
  protected:
    void SetUp() override { env.exec(QString::fromLatin1(kRows)); }
};

TEST_F(InstrumentTax, ThePercentageAppliesToTheAmountItsCalculationNames) {
    // Asked for the region, every code is found in Chile; "PP2" skips the region's expired row and
    // its row without a definition.
    struct Case {
        const char* code;
        double expected;
    };
    const Case cases[] = {{"PP1", 10}, {"PP2", 20}, {"PP3", 30}, {"PP4", 40}, {"PP9", 0}, {"MP", 7.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const Tax t = taxOf(c.code);
        EXPECT_TRUE(t.result);
        EXPECT_DOUBLE_EQ(t.value, c.expected);
    }
}

TEST_F(InstrumentTax, AnAnnualRateMustBeABaseRateAndTakesADayOf360) {
    const Tax valid = taxOf("TAX");
    EXPECT_TRUE(valid.result);
    EXPECT_DOUBLE_EQ(valid.value, 36.0 / 100 / 360 * 400);  // 0.4 of the capital's 400

    const Tax invalid = taxOf("TANO");
    EXPECT_FALSE(invalid.result);
    EXPECT_EQ(invalid.title, QStringLiteral("Obtener Tasa Base"));
    EXPECT_EQ(invalid.message, QStringLiteral("Definición incorrecta para Tasa Base: TANO"));
}

TEST_F(InstrumentTax, NoCodeOrAnUnknownKindChangesNothing) {
    Tax start;
    start.value = 3;
    start.result = false;
    const Tax none = taxOf("", "CL13", start);
    EXPECT_EQ(none.value, 0);
    EXPECT_FALSE(none.result);  // untouched

    const Tax unknown = taxOf("XX", "CL13", start);
    EXPECT_EQ(unknown.value, 3);
    EXPECT_FALSE(unknown.result);
    EXPECT_TRUE(unknown.message.isEmpty());
}

TEST_F(InstrumentTax, ACodeDefinedNowhereUpTheTreeFails) {
    const Tax t = taxOf("NADA");
    EXPECT_FALSE(t.result);
    EXPECT_EQ(t.title, QStringLiteral("Impuestos por Instrumento"));
    EXPECT_EQ(t.message, QStringLiteral("No se encontro definición para código de impuesto: \"NADA\""));

    // An unknown division has no parent to climb to.
    EXPECT_FALSE(taxOf("PP1", "ZZ").result);
}

}  // namespace
