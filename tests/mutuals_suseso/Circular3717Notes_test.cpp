// unity-build: separate (its file-local names repeat those of a file beside it)
// The notes engine of Circular 3717 on positions of the demo company whose valuations at the start
// of the period the tests set: the amounts of a row worked out by hand, the current and non-current
// split, the positions it leaves out, and how a rerun, a stop and a database failure leave the table.

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "mutual_runs/PinnedOutput.h"
#include "mutuals_suseso/Circular3717Rows.h"
#include "mutuals_suseso/TDM_Circular3717.h"
#include "session/DM_Global_Var.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using mutuals_suseso::Sup3717Row;
using mutuals_suseso::TDM_Circular3717;

namespace {

const TDateTime kCierre = core::EncodeDate(2024, 6, 28);

class Circular3717Notes : public ::testing::Test {
  protected:
    Circular3717Notes() { test::startDemoUserSession(); }

    void exec(const QString& sql, const core::Params& params = {}) {
        core::Query q(env.db());
        q.prepare(sql);
        q.bindAll(params);
        q.exec();
    }
    // The position's closing row with its operation date, term and issue rate.
    void closing(const QString& folio, int item, const QString& operacion, double plazo) {
        exec(
            u"UPDATE YQ_RES_MERCADO SET Fecha_Operacion = :o, Plazo_al_Vcto = :p WHERE Fecha_Cierre = "
            u"'2024-06-28'"
            " AND Folio_Interno = :f AND Item_Omd = :i"_s,
            {{u":o"_s, operacion}, {u":p"_s, plazo}, {u":f"_s, folio}, {u":i"_s, item}});
    }
    // A valuation of the position at an earlier date, copied from its closing row.
    void valuation(const QString& folio, int item, const QString& fecha, double nominal, double pteCpa,
                   double pteMdo) {
        exec(
            u"INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, "
            u"Item_Omd,"
            " Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Valor_Nominal, Valor_Pte_UM_Cpa,"
            " Valor_Pte_UM_Mdo) SELECT :fecha, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, "
            "Emisor,"
            " Instrumento, Serie, Nemotecnico, Moneda_Instrum, :n, :c, :m FROM YQ_RES_MERCADO"
            " WHERE Fecha_Cierre = '2024-06-28' AND Folio_Interno = :f AND Item_Omd = :i"_s,
            {{u":fecha"_s, fecha},
             {u":n"_s, nominal},
             {u":c"_s, pteCpa},
             {u":m"_s, pteMdo},
             {u":f"_s, folio},
             {u":i"_s, item}});
    }
    std::vector<Sup3717Row> rows(const QString& nota) {
        core::WorkTableReader reader(env.db(), u"SELECT "_s + core::selectColumns(Sup3717Row::table()) +
                                                   u" FROM YQ_SUP_3717 WHERE NOTA = '"_s + nota +
                                                   u"' ORDER BY CARTERA, FOLIO_INTERNO"_s);
        std::vector<Sup3717Row> out;
        while (reader.next()) {
            Sup3717Row r;
            reader.read(r);
            out.push_back(r);
        }
        return out;
    }
    QStringList errors() const {
        QStringList out;
        for (int r : dm.T_Errores.rows())
            out << dm.T_Errores.at(r, u"DESCRIPCION"_s).asString();
        return out;
    }
    TDM_Circular3717::Fin run(const QString& nota, const QString& cartera) {
        return dm.Genera_Notas(nota, false, cartera, kCierre, progress);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    TDM_Circular3717 dm;
    core::NullProgress progress;
};

}  // namespace

TEST(Circular3717Split, NoteSevenSplitsAtOneYearNoteEightNever) {
    const struct {
        const char* nota;
        double plazo;
        bool corriente;
    } cases[] = {{"7", 0.99, true}, {"7", 1.0, false}, {"7", 7.5, false}, {"8", 1.0, true}, {"8", 7.5, true}};
    for (const auto& c : cases)
        EXPECT_EQ(mutuals_suseso::esCorriente(QString::fromLatin1(c.nota), c.plazo), c.corriente)
            << c.nota << " " << c.plazo;
    EXPECT_EQ(mutuals_suseso::inicioPeriodo(kCierre), core::EncodeDate(2023, 12, 31));
    EXPECT_EQ(mutuals_suseso::inicioPeriodo(core::EncodeDate(2024, 1, 1)), core::EncodeDate(2023, 12, 31));
}

// The peso deposit of portfolio CUI01, bought on 10/05/2024 for 150,000,000: a single payment at
// its maturity in 2025, so no coupon falls in the period and both exchange values are 1.
TEST_F(Circular3717Notes, APesoDepositBoughtInTheYearStartsAtItsPurchase) {
    closing(u"1002"_s, 1, u"2024-05-10"_s, 0.55);
    valuation(u"1002"_s, 1, u"2024-05-10"_s, 150000000, 150000000, 149900000);
    ASSERT_EQ(run(u"7"_s, u"CUI01"_s), TDM_Circular3717::Fin::Terminado)
        << errors().join(u"; "_s).toStdString();
    EXPECT_TRUE(errors().isEmpty()) << errors().join(u"; "_s).toStdString();
    auto r7 = rows(u"7"_s);
    ASSERT_EQ(r7.size(), 1u);
    const Sup3717Row& r = r7[0];
    EXPECT_EQ(r.FOLIO_INTERNO.str(), u"1002"_s);
    EXPECT_DOUBLE_EQ(r.TASA, 5.64);                        // the purchase rate
    EXPECT_DOUBLE_EQ(r.PLAZO_AL_VCTO, 0.55 * 365.25);      // current: under a year
    EXPECT_DOUBLE_EQ(r.CAPITAL_RESIDUAL_CORR, 150000000);  // 150,000,000 x 150,000,000 / 150,000,000
    EXPECT_DOUBLE_EQ(r.INTERES_DEVENGADO_CORR, 1065000);   // 151,065,000 at purchase rate - capital
    EXPECT_DOUBLE_EQ(r.REAJUSTE_CORR, 0);
    EXPECT_DOUBLE_EQ(r.VARIACION_TC_CORR, 0);
    EXPECT_DOUBLE_EQ(r.VALOR_PTE_ACT_CORR, 151065000);
    EXPECT_DOUBLE_EQ(r.VALOR_PTE_TOTAL, 151065000);
    EXPECT_DOUBLE_EQ(r.CAPITAL_RESIDUAL_NOCORR + r.VALOR_PTE_ACT_NOCORR + r.PLAZO_AL_VCTO_NOCORR, 0);

    // Note 8 takes the market values: 150,000,000 x 149,900,000 / 150,000,000 at the start.
    ASSERT_EQ(run(u"8"_s, u"CUI01"_s), TDM_Circular3717::Fin::Terminado);
    auto r8 = rows(u"8"_s);
    ASSERT_EQ(r8.size(), 1u);
    EXPECT_DOUBLE_EQ(r8[0].TASA, 5.66);
    EXPECT_DOUBLE_EQ(r8[0].CAPITAL_RESIDUAL_CORR, 149900000);
    EXPECT_DOUBLE_EQ(r8[0].INTERES_DEVENGADO_CORR, 151035000.0 - 149900000.0);
    EXPECT_DOUBLE_EQ(r8[0].VALOR_PTE_TOTAL, 151035000);
}

// The UF bond of portfolio VIDA01 held since 2020: its period starts on 31/12/2023, where the test
// sets the UF at 36,800.00; at the closing the UF is 37,564.36.
TEST_F(Circular3717Notes, AnIndexedBondHeldSinceBeforeTheYearIsAdjustedFromTheYearStart) {
    exec(
        u"INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, "
        u"Valor_Moneda)"
        " VALUES ('UF', 'BC', 'CLP', '2023-12-31', 36800.00)"_s);
    closing(u"1001"_s, 1, u"2020-01-02"_s, 5.5);
    valuation(u"1001"_s, 1, u"2023-12-31"_s, 6000, 6180, 6190);
    ASSERT_EQ(run(u"7"_s, u"VIDA01"_s), TDM_Circular3717::Fin::Terminado);
    const auto filas = rows(u"7"_s);
    const Sup3717Row* bcu = nullptr;
    for (const Sup3717Row& r : filas)
        if (r.FOLIO_INTERNO.str() == u"1001"_s)
            bcu = &r;
    ASSERT_NE(bcu, nullptr) << errors().join(u"; "_s).toStdString();
    // Non-current: 5.5 years to maturity.
    EXPECT_DOUBLE_EQ(bcu->PLAZO_AL_VCTO, 0);
    EXPECT_DOUBLE_EQ(bcu->PLAZO_AL_VCTO_NOCORR, 5.5 * 365.25);
    EXPECT_DOUBLE_EQ(bcu->CAPITAL_RESIDUAL_CORR, 0);
    // The present value at purchase rate is 6,201 UF: adjusted by the UF's change in the period.
    EXPECT_NEAR(bcu->REAJUSTE_NOCORR, 6201 * (37564.36 - 36800.00), 1e-4);
    EXPECT_NEAR(bcu->VALOR_PTE_ACT_NOCORR, 6201 * 37564.36, 1e-4);
    EXPECT_NEAR(bcu->VALOR_PTE_TOTAL, 6201 * 37564.36, 1e-4);
    EXPECT_NEAR(bcu->CAPITAL_RESIDUAL_NOCORR + bcu->INTERES_DEVENGADO_NOCORR, 6201 * 36800.00, 1e-4);
    // The coupon of 01/01/2024 fell in the period: the capital is below the 6,180 UF of the start.
    EXPECT_LT(bcu->CAPITAL_RESIDUAL_NOCORR, 6180 * 36800.00);
    EXPECT_DOUBLE_EQ(bcu->VARIACION_TC_NOCORR, 0);
}

// Every column of both notes of both portfolios and their error lists, with the bond and the
// deposit above valued at their starts and the other positions not.
TEST_F(Circular3717Notes, BothNotesKeepTheirWholeOutput) {
    exec(
        u"INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, "
        u"Valor_Moneda) VALUES ('UF', 'BC', 'CLP', '2023-12-31', 36800.00)"_s);
    closing(u"1001"_s, 1, u"2020-01-02"_s, 5.5);
    valuation(u"1001"_s, 1, u"2023-12-31"_s, 6000, 6180, 6190);
    closing(u"1002"_s, 1, u"2024-05-10"_s, 0.55);
    valuation(u"1002"_s, 1, u"2024-05-10"_s, 150000000, 150000000, 149900000);
    QString texto;
    for (const QString& nota : {u"7"_s, u"8"_s})
        for (const QString& cartera : {u"VIDA01"_s, u"CUI01"_s}) {
            ASSERT_EQ(run(nota, cartera), TDM_Circular3717::Fin::Terminado);
            texto += u"[errores "_s + nota + u" "_s + cartera + u"]\n"_s + test::pinnedRows(dm.T_Errores) +
                     u"\n"_s;
        }
    texto +=
        u"[YQ_SUP_3717]\n"_s +
        test::pinnedRows(env, u"SELECT * FROM YQ_SUP_3717 ORDER BY NOTA, CARTERA, FOLIO_INTERNO, ITEM_OMD"_s);
    test::expectPinned(texto, u"tests/mutuals_suseso/data/Circular3717Notes.txt"_s);
}

// The UF of the year start corrected between two runs of the session counts in the second, though
// an earlier valuation left the conversions reading through their value cache: 36,800.00 becomes
// 36,900.00, and the bond's 6,201 UF are adjusted by 37,564.36 - 36,900.00.
TEST_F(Circular3717Notes, ARerunTakesTheUfAsCorrectedSinceTheLastRun) {
    DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
    exec(
        u"INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, "
        u"Valor_Moneda) VALUES ('UF', 'BC', 'CLP', '2023-12-31', 36800.00)"_s);
    closing(u"1001"_s, 1, u"2020-01-02"_s, 5.5);
    valuation(u"1001"_s, 1, u"2023-12-31"_s, 6000, 6180, 6190);
    const auto reajuste = [&] {
        for (const Sup3717Row& r : rows(u"7"_s))
            if (r.FOLIO_INTERNO.str() == u"1001"_s)
                return r.REAJUSTE_NOCORR;
        ADD_FAILURE() << errors().join(u"; "_s).toStdString();
        return 0.0;
    };
    ASSERT_EQ(run(u"7"_s, u"VIDA01"_s), TDM_Circular3717::Fin::Terminado);
    ASSERT_NEAR(reajuste(), 6201 * (37564.36 - 36800.00), 1e-4);
    exec(
        u"UPDATE YQ_SYS_VAL_CAMBIO SET Valor_Moneda = 36900.00 WHERE Cod_Moneda = 'UF'"
        " AND Fecha_Paridad = '2023-12-31'"_s);
    ASSERT_EQ(run(u"7"_s, u"VIDA01"_s), TDM_Circular3717::Fin::Terminado);
    EXPECT_NEAR(reajuste(), 6201 * (37564.36 - 36900.00), 1e-4);
}

TEST_F(Circular3717Notes, PositionsWithoutAValuationAtTheirStartAreListedAndLeftOut) {
    closing(u"1002"_s, 1, u"2024-05-10"_s, 0.55);  // bought in the year, no valuation on 10/05/2024
    ASSERT_EQ(run(u"7"_s, u"CUI01"_s), TDM_Circular3717::Fin::Terminado);
    EXPECT_TRUE(rows(u"7"_s).empty());
    EXPECT_EQ(errors(), QStringList{u"Operacion no se encuentra valorizada al 10/05/2024"_s});
    EXPECT_EQ(dm.T_Errores.at(0, u"PROCESO"_s).asString(), u"Genera Nota 7"_s);
    EXPECT_TRUE(
        dm.T_Errores.at(0, u"REGISTRO"_s).asString().startsWith(u" Folio : 1002 -  Item : 1 - BESTADO"_s));
    EXPECT_EQ(progress.record(), 1);  // a skipped position advances the bar too

    // Held since before the year and not valued on 31/12/2023.
    closing(u"1002"_s, 1, u"2023-06-30"_s, 0.55);
    ASSERT_EQ(run(u"7"_s, u"CUI01"_s), TDM_Circular3717::Fin::Terminado);
    EXPECT_EQ(errors(), QStringList{u"Operacion no se encuentra valorizada al 31/12/2023"_s});
}

TEST_F(Circular3717Notes, ARerunReplacesTheSelectionsRowsOnly) {
    closing(u"1002"_s, 1, u"2024-05-10"_s, 0.55);
    valuation(u"1002"_s, 1, u"2024-05-10"_s, 150000000, 150000000, 149900000);
    // A row of another portfolio and one of an earlier note run of this portfolio.
    exec(
        u"INSERT INTO YQ_SUP_3717 (NOTA, EMPRESA, CARTERA, TRANSACCION, FOLIO_INTERNO, ITEM_OMD, "
        u"FECHA_CIERRE)"
        " VALUES ('7', 'CORDILLERA', 'PATRIM01', 'CRF', '77', 1, '2024-06-28'),"
        " ('7', 'CORDILLERA', 'CUI01', 'CRF', '78', 1, '2024-06-28')"_s);
    run(u"7"_s, u"CUI01"_s);
    run(u"7"_s, u"CUI01"_s);
    QStringList folios;
    for (const Sup3717Row& r : rows(u"7"_s))
        folios << r.CARTERA.str() + u"/"_s + r.FOLIO_INTERNO.str();
    EXPECT_EQ(folios, (QStringList{u"CUI01/1002"_s, u"PATRIM01/77"_s}));
}

TEST_F(Circular3717Notes, AStopOrADatabaseFailureLeavesTheEarlierRows) {
    closing(u"1002"_s, 1, u"2024-05-10"_s, 0.55);
    valuation(u"1002"_s, 1, u"2024-05-10"_s, 150000000, 150000000, 149900000);
    run(u"7"_s, u"CUI01"_s);
    exec(u"UPDATE YQ_SUP_3717 SET TASA = 99"_s);  // marks the earlier run's row
    const test::TableSnapshot before(env, {u"YQ_SUP_3717"_s});

    progress.cancel();
    EXPECT_EQ(run(u"7"_s, u"CUI01"_s), TDM_Circular3717::Fin::Abortado);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_3717"_s}), before);

    core::NullProgress otro;
    test::inject(env, test::Fault::raise(u"YQ_SUP_3717"_s, 1));
    EXPECT_THROW(dm.Genera_Notas(u"7"_s, false, u"CUI01"_s, kCierre, otro), core::DbError);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_3717"_s}), before);
}
