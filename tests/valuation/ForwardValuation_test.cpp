// The valuation of the currency forwards alive at a closing date, checked against figures computed
// here from the demo's rates: the dollar of 28 June 2024 (943.17) plus the forward points of the
// risk vendor for 31 to 90 days (6.40), and of 31 May 2024 (921.40) plus points added by the test.
// The demo's forward (folio 9604) buys 1,000,000 dollars for 940,000,000 pesos (940 a dollar) on 3
// June, for 27 August: 60 days after the closing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Progress.h"
#include "core/db/Database.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"
#include "valuation/forwards/ForwardValuation.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;
using Valorizacion_Forwards::ForwardErrors;
using Valorizacion_Forwards::ForwardRunEnd;

const TDateTime kCierre = dmy(28, 6, 2024);
const TDateTime kAnterior = dmy(31, 5, 2024);

class ForwardValuation : public ::testing::Test {
  protected:
    test::TestEnv env{test::TestEnv::WithDemoData};
    ForwardErrors errores;
    void SetUp() override { test::startDemoUserSession(); }

    ForwardRunEnd run(core::Progress* progress = nullptr) {
        return Valorizacion_Forwards::Valoriza_Forwards(kCierre, kAnterior, {u"VIDA01"_s}, {u"CORDILLERA"_s},
                                                        errores, progress);
    }
    // A plain forward of the demo's company and portfolio.
    void contract(const QString& folio, const QString& operacion, const QString& vcto,
                  const QString& transaccion = u"FWDC"_s, const QString& origen = u"USD"_s,
                  const QString& conversion = u"CLP"_s) {
        env.exec(
            u"INSERT INTO YQ_TRA_FWD (Empresa, Transaccion, Folio_Interno, Cartera, Fecha_Operacion, "
            "Contraparte, Moneda_Origen, Moneda_Conversion, Fecha_Vcto, Fecha_de_Pago, Monto_Ope_UM, "
            "Monto_Ope_MC, Tipo_Cambio_FWD) VALUES ('CORDILLERA', '%1', '%2', 'VIDA01', '%3', 'BESTADO', "
            "'%5', '%6', '%4', '%4', 1000000, 940000000, 940)"_s.arg(transaccion, folio, operacion, vcto,
                                                                     origen, conversion));
    }
    double column(const QString& folio, const QString& name) {
        core::Query q = env.db().query();
        q.prepare(u"SELECT "_s + name + u" FROM YQ_RES_VALORIZA_FORWARD WHERE Folio_Interno = :f"_s);
        q.bind(u":f"_s, folio);
        q.exec();
        EXPECT_TRUE(q.next()) << folio.toStdString() << " not valued";
        return q.asDouble(0);
    }
    QString text(const QString& folio, const QString& name) {
        core::Query q = env.db().query();
        q.prepare(u"SELECT "_s + name + u" FROM YQ_RES_VALORIZA_FORWARD WHERE Folio_Interno = :f"_s);
        q.bind(u":f"_s, folio);
        q.exec();
        return q.next() ? q.asString(0) : QString();
    }
    QStringList folios() {
        core::Query q = env.db().query();
        q.exec(u"SELECT Folio_Interno FROM YQ_RES_VALORIZA_FORWARD ORDER BY Folio_Interno"_s);
        QStringList out;
        while (q.next())
            out << q.asString(0);
        return out;
    }
};

TEST_F(ForwardValuation, ThePurchaseOfDollarsIsWorthItsForwardLegLessThePesosAgreed) {
    ASSERT_EQ(run(), ForwardRunEnd::Terminado);
    EXPECT_TRUE(errores.empty()) << errores.front().Error.toStdString();
    const QString f = u"9604"_s;
    const double spot = 943.17;
    const double forward = spot + 6.40;
    const double longLeg = std::round(1000000 * forward);  // pesos have no decimals
    const double fair = longLeg - 940000000;
    EXPECT_EQ(text(f, u"Instrumento"_s), u"FW-USD-CLP"_s);
    EXPECT_EQ(text(f, u"Tipo_Libro"_s), u"MERCADO"_s);
    EXPECT_EQ(text(f, u"Metodo_Valor_Razonable"_s), u"FW TC+FX"_s);
    EXPECT_EQ(text(f, u"Motivo_Inversion"_s), u"COBERTURA"_s);
    EXPECT_EQ(column(f, u"Plazo"_s), 60);
    // The purchase: the dollars are the long side, the pesos the short one.
    EXPECT_EQ(text(f, u"Moneda_Pos_Larga"_s), u"USD"_s);
    EXPECT_EQ(text(f, u"Moneda_Pos_Corta"_s), u"CLP"_s);
    EXPECT_EQ(column(f, u"Posicion_Larga"_s), 1000000);
    EXPECT_EQ(column(f, u"Posicion_Corta"_s), 940000000);
    EXPECT_EQ(column(f, u"TC_FWD_Pos_Larga_Contrato"_s), 940);
    EXPECT_EQ(column(f, u"Valor_Contrato_Pos_Larga"_s), 940000000);
    EXPECT_NEAR(column(f, u"TC_Spot_Cierre_Pos_Larga"_s), spot, 1e-9);
    EXPECT_EQ(column(f, u"TC_Spot_Cierre_Pos_Corta"_s), 1);
    EXPECT_EQ(column(f, u"Valor_Mdo_Pos_Larga"_s), 943170000);
    EXPECT_NEAR(column(f, u"TC_FWD_Pos_Larga_Act"_s), forward, 1e-9);
    EXPECT_EQ(column(f, u"Valor_Mdo_Fut_Pos_Larga"_s), longLeg);
    EXPECT_EQ(column(f, u"Valor_Razonable_Pos_Larga"_s), longLeg);
    EXPECT_EQ(column(f, u"Valor_Razonable_Pos_Corta"_s), 940000000);
    EXPECT_EQ(column(f, u"Valor_Razonable"_s), fair);
    EXPECT_EQ(column(f, u"Diferencia_por_Cobrar"_s), fair);
    EXPECT_EQ(column(f, u"Diferencia_por_Pagar"_s), 0);
    // Made after the previous closing: nothing then, and the currency part measured from the
    // contract's own rate.
    EXPECT_EQ(column(f, u"Valor_Razonable_Ant"_s), 0);
    EXPECT_EQ(column(f, u"Variacion_Mes_VR"_s), fair);
    const double moneda = 1000000 * (spot - 940);
    EXPECT_NEAR(column(f, u"Variacion_Moneda"_s), moneda, 1e-3);
    EXPECT_NEAR(column(f, u"Variacion_Financiera"_s), fair - moneda, 1e-3);
    EXPECT_EQ(column(f, u"Variacion_Indice"_s), 0);
}

TEST_F(ForwardValuation, AContractOfThePreviousClosingDayIsValuedThenToo) {
    // The vendor's points of 31 May for 61 to 120 days: the contract has 88 days to run then.
    env.exec(
        u"INSERT INTO YQ_SYS_VAL_TRAMO (Cod_Moneda, Tipo_Paridad, Moneda_Paridad, Origen, Fecha, Dias_Desde, "
        "Dias_Hasta, Valor) VALUES ('USD', 'BC', 'CLP', 'VALORIZA', '2024-05-31', 61, 120, 5)"_s);
    contract(u"9610"_s, u"2024-05-31"_s, u"2024-08-27"_s);
    ASSERT_EQ(run(), ForwardRunEnd::Terminado);
    const double previous = std::round(1000000 * (921.40 + 5)) - 940000000;
    const double fair = std::round(1000000 * (943.17 + 6.40)) - 940000000;
    EXPECT_EQ(column(u"9610"_s, u"Valor_Razonable_Ant"_s), previous);
    // Then the dollar was worth less than agreed: a payable.
    EXPECT_EQ(column(u"9610"_s, u"Diferencia_por_Cobrar_Ant"_s), 0);
    EXPECT_EQ(column(u"9610"_s, u"Diferencia_por_Pagar_Ant"_s), -previous);
    EXPECT_EQ(column(u"9610"_s, u"Variacion_Mes_VR"_s), fair - previous);
    // The currency part from the previous closing's spot.
    EXPECT_NEAR(column(u"9610"_s, u"Variacion_Moneda"_s), 1000000 * (943.17 - 921.40), 1e-3);
}

TEST_F(ForwardValuation, ALiabilityForwardTakesTheOppositeSign) {
    env.exec(
        u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('FWDP', 'FORWARD');"
        "INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('FWDP', 'PASIVO')"_s);
    contract(u"9611"_s, u"2024-06-03"_s, u"2024-08-27"_s, u"FWDP"_s);
    ASSERT_EQ(run(), ForwardRunEnd::Terminado);
    const double fair = std::round(1000000 * (943.17 + 6.40)) - 940000000;
    EXPECT_EQ(column(u"9611"_s, u"Valor_Razonable"_s), -fair);
    EXPECT_EQ(column(u"9611"_s, u"Diferencia_por_Cobrar"_s), 0);
    EXPECT_EQ(column(u"9611"_s, u"Diferencia_por_Pagar"_s), fair);
    EXPECT_NEAR(column(u"9611"_s, u"Variacion_Moneda"_s), -1000000 * (943.17 - 940), 1e-3);
    // The dollars owed are the short side.
    EXPECT_EQ(text(u"9611"_s, u"Moneda_Pos_Corta"_s), u"USD"_s);
    EXPECT_EQ(text(u"9611"_s, u"Moneda_Pos_Larga"_s), u"CLP"_s);
}

TEST_F(ForwardValuation, OnlyContractsAliveAtTheClosingAreValued) {
    contract(u"9620"_s, u"2024-06-03"_s, u"2024-06-28"_s);  // matures on the closing
    contract(u"9621"_s, u"2024-06-28"_s, u"2024-08-27"_s);  // made on the closing
    contract(u"9622"_s, u"2024-06-03"_s, u"2024-08-27"_s);  // annulled
    contract(u"9623"_s, u"2024-06-03"_s, u"2024-08-27"_s);  // prepaid before the closing
    contract(u"9624"_s, u"2024-06-03"_s, u"2024-08-27"_s);  // its prepayment annulled
    contract(u"9625"_s, u"2024-06-03"_s, u"2024-08-27"_s);  // prepaid after the closing
    env.exec(
        u"INSERT INTO YQ_CTR_ANULACION (Empresa, Transaccion, Folio) VALUES ('CORDILLERA', 'FWDC', '9622');"
        "INSERT INTO YQ_TRA_OMD_PREPAGO_PACTO (Empresa, Transaccion, Folio_Interno, Empresa_Rel, "
        "Transaccion_Rel, "
        "Folio_Interno_Rel, Fecha_Prepago) VALUES ('CORDILLERA', 'PPG', '1', 'CORDILLERA', 'FWDC', '9623', "
        "'2024-06-20');"
        "INSERT INTO YQ_TRA_OMD_PREPAGO_PACTO (Empresa, Transaccion, Folio_Interno, Empresa_Rel, "
        "Transaccion_Rel, "
        "Folio_Interno_Rel, Fecha_Prepago) VALUES ('CORDILLERA', 'PPG', '2', 'CORDILLERA', 'FWDC', '9624', "
        "'2024-06-20');"
        "INSERT INTO YQ_CTR_ANULACION (Empresa, Transaccion, Folio) VALUES ('CORDILLERA', 'PPG', '2');"
        "INSERT INTO YQ_TRA_OMD_PREPAGO_PACTO (Empresa, Transaccion, Folio_Interno, Empresa_Rel, "
        "Transaccion_Rel, "
        "Folio_Interno_Rel, Fecha_Prepago) VALUES ('CORDILLERA', 'PPG', '3', 'CORDILLERA', 'FWDC', '9625', '2024-07-01')"_s);
    ASSERT_EQ(run(), ForwardRunEnd::Terminado);
    EXPECT_EQ(folios(), (QStringList{u"9604"_s, u"9621"_s, u"9624"_s, u"9625"_s}));
    // Running again replaces the run's rows.
    ASSERT_EQ(run(), ForwardRunEnd::Terminado);
    EXPECT_EQ(folios(), (QStringList{u"9604"_s, u"9621"_s, u"9624"_s, u"9625"_s}));
}

// A dollar corrected between two runs of the session counts in the second: at 950 the long leg is
// 1,000,000 x (950 + 6.40) = 956,400,000 pesos, 16,400,000 over the 940,000,000 agreed.
TEST_F(ForwardValuation, ARerunTakesTheDollarAsCorrectedSinceTheLastRun) {
    ASSERT_EQ(run(), ForwardRunEnd::Terminado);
    ASSERT_NEAR(column(u"9604"_s, u"TC_Spot_Cierre_Pos_Larga"_s), 943.17, 1e-9);
    env.exec(u"UPDATE YQ_SYS_VAL_CAMBIO SET Valor_Moneda = 950 WHERE Cod_Moneda = 'USD'"
             " AND Moneda_Paridad = 'CLP' AND Fecha_Paridad = '2024-06-28'"_s);
    ASSERT_EQ(run(), ForwardRunEnd::Terminado);
    EXPECT_NEAR(column(u"9604"_s, u"TC_Spot_Cierre_Pos_Larga"_s), 950, 1e-9);
    EXPECT_EQ(column(u"9604"_s, u"Valor_Mdo_Pos_Larga"_s), 950000000);
    EXPECT_EQ(column(u"9604"_s, u"Valor_Razonable"_s), 16400000);
}

// A forward point corrected between two runs of the session counts in the second: at 7.00 for 31
// to 90 days the dollar is 943.17 + 7.00 = 950.17 at 60 days, and the long leg 950,170,000 pesos,
// 10,170,000 over the 940,000,000 agreed.
TEST_F(ForwardValuation, ARerunTakesTheForwardPointsAsCorrectedSinceTheLastRun) {
    ASSERT_EQ(run(), ForwardRunEnd::Terminado);
    ASSERT_NEAR(column(u"9604"_s, u"TC_FWD_Pos_Larga_Act"_s), 943.17 + 6.40, 1e-9);
    env.exec(u"UPDATE YQ_SYS_VAL_TRAMO SET Valor = 7 WHERE Cod_Moneda = 'USD' AND Moneda_Paridad = 'CLP'"
             " AND Origen = 'VALORIZA' AND Fecha = '2024-06-28' AND Dias_Desde = 31"_s);
    ASSERT_EQ(run(), ForwardRunEnd::Terminado);
    EXPECT_NEAR(column(u"9604"_s, u"TC_FWD_Pos_Larga_Act"_s), 950.17, 1e-9);
    EXPECT_EQ(column(u"9604"_s, u"Valor_Mdo_Fut_Pos_Larga"_s), 950170000);
    EXPECT_EQ(column(u"9604"_s, u"Valor_Razonable"_s), 10170000);
}

// The run loads no market register and no separate latest curves: nothing it values reads them. The
// latest curve of the vendor up to the closing is the closing day's, which the run reads through the
// day's curves: with a mid-June curve of 9.99 points besides, the forward at 60 days is still
// 943.17 + 6.40 = 949.57 and the long leg 949,570,000 pesos, 9,570,000 over the 940,000,000 agreed.
TEST_F(ForwardValuation, TheRunLoadsOnlyTheCachesItReads) {
    struct Texts : core::NullProgress {
        QStringList shown;
        void setText(const QString& text) override { shown << text; }
    } progress;
    env.exec(
        u"INSERT INTO YQ_SYS_VAL_TRAMO (Cod_Moneda, Tipo_Paridad, Moneda_Paridad, Origen, Fecha, Dias_Desde, "
        "Dias_Hasta, Valor) VALUES ('USD', 'BC', 'CLP', 'VALORIZA', '2024-06-14', 31, 90, 9.99)"_s);
    ASSERT_EQ(run(&progress), ForwardRunEnd::Terminado);
    const qsizetype from = progress.shown.indexOf(u"Borrando proceso anterior..."_s);
    const qsizetype to = progress.shown.indexOf(u"Seleccionando registros ..."_s);
    ASSERT_TRUE(from >= 0 && to > from) << progress.shown.join(u" | "_s).toStdString();
    EXPECT_EQ(progress.shown.mid(from + 1, to - from - 1),
              (QStringList{u"Carga valores de cambio por tramo ..."_s, u"Carga tasas instrumento ..."_s,
                           u"Carga Instrumentos unicos ..."_s, u"Cargando Ultimas Tasas de Mercado ..."_s}));
    EXPECT_NEAR(column(u"9604"_s, u"TC_FWD_Pos_Larga_Act"_s), 949.57, 1e-9);
    EXPECT_EQ(column(u"9604"_s, u"Valor_Razonable"_s), 9570000);
}

TEST_F(ForwardValuation, AContractWithoutExchangeValuesIsAnErrorRowAndTheOthersAreValued) {
    // Settled in euros, which the demo has no value for.
    contract(u"9630"_s, u"2024-06-03"_s, u"2024-08-27"_s, u"FWDC"_s, u"USD"_s, u"EUR"_s);
    contract(u"9631"_s, u"2024-05-31"_s, u"2024-08-27"_s, u"FWDC"_s, u"USD"_s, u"EUR"_s);
    ASSERT_EQ(run(), ForwardRunEnd::Terminado);
    EXPECT_EQ(folios(), QStringList{u"9604"_s});
    ASSERT_EQ(errores.size(), 2u);
    std::sort(errores.begin(), errores.end(), [](const auto& a, const auto& b) { return a.Error > b.Error; });
    EXPECT_EQ(errores[0].Modulo, u"Cálculo Forward"_s);
    EXPECT_EQ(errores[0].Error, u"No se encontró valor de cambio de 'USD' a 'EUR' Con fecha : 03/06/2024"_s);
    EXPECT_EQ(errores[1].Error, u"No se encontró valor de cambio de 'EUR' a 'CLP' Con fecha : 31/05/2024"_s);
}

TEST_F(ForwardValuation, ADatabaseFailureLeavesTheEarlierRunAsItWas) {
    contract(u"9640"_s, u"2024-06-03"_s, u"2024-08-27"_s);
    ASSERT_EQ(run(), ForwardRunEnd::Terminado);
    const test::TableSnapshot before(env, {u"YQ_RES_VALORIZA_FORWARD"_s});
    test::inject(env, test::Fault::raise(u"YQ_RES_VALORIZA_FORWARD"_s, 2));
    EXPECT_EQ(run(), ForwardRunEnd::Fallido);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_RES_VALORIZA_FORWARD"_s}), before);
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_FALSE(env.db().InTransaction());
}

TEST_F(ForwardValuation, ACancelledRunKeepsNothing) {
    core::NullProgress progress;
    progress.cancel();
    EXPECT_EQ(run(&progress), ForwardRunEnd::Cancelado);
    EXPECT_TRUE(folios().isEmpty());
    EXPECT_FALSE(env.db().InTransaction());
}

}  // namespace
