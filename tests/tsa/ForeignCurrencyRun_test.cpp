// The demo's adequacy test of a position in dollars (process PROC-USD, 30/01/2026), as a newcomer
// runs it: the Treasury note marked in the selection of operations, then the run, which converts it
// at the dollar of the date and takes it at its market value in month 1; a rerun after the dollar
// is corrected takes the corrected one.

#include "DemoRun.h"
#include "session/startup/RunId.h"
#include "support/TableRows.h"
#include "tsa/selection/OperationList.h"

namespace {

using namespace Qt::Literals::StringLiterals;

class ForeignCurrencyRun : public tsa_test::DemoRun {
  protected:
    void corre() {
        tsa::AssetSelectionScope alcance;
        alcance.empresa = u"CORDILLERA"_s;
        alcance.cartera = u"VIDA01"_s;
        alcance.pid = session::RunId();
        alcance.fechaCierre = alcance.fechaMarcas = test::dmy(30, 1, 2026);
        alcance.proceso = u"PROC-USD"_s;
        tsa::OperationList marcas(tsa::OperationListKind::Incluye);
        ASSERT_TRUE(marcas.select(alcance, env.ui()));
        ASSERT_EQ(marcas.table().rowCount(), 1);  // the note is the closing's only fixed income
        marcas.markAll(true);
        marcas.detailAll(true);  // the run keeps the flows of each operation
        ASSERT_TRUE(marcas.save(alcance, env.ui(), u"Incluye OMD."_s));

        tsa::ArgumentosTSA a = argumentos(true);
        a.dFecha_Cierre = test::dmy(30, 1, 2026);
        a.sProceso = u"PROC-USD"_s;
        a.Castigo_Default = a.Castigo_Prepago = true;
        a.Incorpora_Flujos_Externos = a.Incorpora_RV = true;
        tsa::Tdm_calcula_tsa motor;  // a fresh engine per run, as the process window makes
        motor.Calcula_TSA(a);
        ASSERT_EQ(motor.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado)
            << errores().join(u'\n').toStdString();
    }
    std::string rows(const QString& sql) { return test::tableRows(env, sql).toStdString(); }
    const QString nota =
        u"SELECT TRAMO, TIPO_INCORPORACION, date(FECHA_FLUJO), VALOR_FLUJO_ORIGINAL_UM,"
        " ROUND(VALOR_FLUJO_ORIGINAL_MC, 2), ROUND(FLUJO_AJUSTADO, 2) FROM YQ_SUP_TSA_FLUJOS_DET"
        " WHERE FOLIO_INTERNO = '90301'"_s;
};

// USD 499,110 of market value at 924.05 the dollar is 461,202,595.50 (the valuation's own pesos,
// 461,201,832, are at another rate): one row in month 1, dated the next day, and no coupons.
TEST_F(ForeignCurrencyRun, TheNoteEntersAtItsMarketValueInPesosAtTheDollarOfTheDate) {
    corre();
    EXPECT_TRUE(errores().isEmpty()) << errores().join(u'\n').toStdString();
    EXPECT_EQ(rows(nota), "1|V|2026-01-31|0|461202595.5|461202595.5");
    // Month 1 holds the note, month 12 the liability.
    EXPECT_EQ(rows(u"SELECT TRAMO, ROUND(ACTIVO, 2), CAST(PASIVO AS INTEGER) FROM YQ_SUP_TSA_FLUJOS_RES"
                   " WHERE ACTIVO <> 0 OR PASIVO <> 0"_s),
              "1|461202595.5|0,12|0|480000000");
}

// A parity corrected after a run counts in the next run of the same session: the second run reads
// the dollar of the date afresh (USD 499,110 at 930 is 464,172,300).
TEST_F(ForeignCurrencyRun, ARerunTakesTheDollarAsCorrectedSinceTheLastRun) {
    corre();
    EXPECT_EQ(rows(nota), "1|V|2026-01-31|0|461202595.5|461202595.5");
    env.exec(
        u"UPDATE YQ_SYS_VAL_CAMBIO SET Valor_Moneda = 930"
        " WHERE Cod_Moneda = 'USD' AND Fecha_Paridad = '2026-01-30'"_s);
    corre();
    EXPECT_TRUE(errores().isEmpty()) << errores().join(u'\n').toStdString();
    EXPECT_EQ(rows(nota), "1|V|2026-01-31|0|464172300|464172300");
    EXPECT_EQ(rows(u"SELECT TRAMO, ROUND(ACTIVO, 2) FROM YQ_SUP_TSA_FLUJOS_RES WHERE TRAMO = 1"_s),
              "1|464172300");
}

// Without a dollar at the date the note is left out with the reason, not taken at par.
TEST_F(ForeignCurrencyRun, WithoutTheDollarOfTheDateTheNoteIsLeftOutAndListed) {
    env.exec(u"DELETE FROM YQ_SYS_VAL_CAMBIO WHERE Cod_Moneda = 'USD' AND Fecha_Paridad = '2026-01-30'"_s);
    corre();
    EXPECT_EQ(rows(nota), "");
    QStringList e = errores();
    e.removeDuplicates();  // the position's factor and its market value each list the failure
    EXPECT_EQ(e,
              QStringList{u"USTREASURY-BEXT-4.25-34//UST4.25-34 (90301-1) | No se registra paridad BC de USD"
                          " a CLP con fecha: 30/01/2026"_s});
}

}  // namespace
