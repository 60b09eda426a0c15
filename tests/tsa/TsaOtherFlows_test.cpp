// Flows the adequacy test takes besides the fixed income it develops (equities, other assets,
// liabilities) and the adjusted rate of return of each item, on the demo closing of 28/06/2024.

#include <gtest/gtest.h>

#include <cmath>

#include "DemoRun.h"
#include "core/db/Query.h"
#include "support/FaultInjection.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using TsaOtherFlows = tsa_test::DemoRun;

QStringList filas(test::TestEnv& env, const QString& sql) {
    core::Query q(env.db());
    q.exec(sql);
    QStringList r;
    while (q.next()) {
        QStringList c;
        for (int i = 0; i < q.columnNames().size(); ++i)
            c << q.asString(i);
        r << c.join(u'|');
    }
    return r;
}

TEST_F(TsaOtherFlows, EquitiesEnterTheFirstBucketAtTheirSelectedShareOfMarketValue) {
    tsa::ArgumentosTSA a = argumentos(true);
    a.Incorpora_RV = true;
    dm.Calcula_TSA(a);
    ASSERT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado)
        << errores().join(u'\n').toStdString();
    // Both tickers are shares of one portfolio: one aggregated row, two detail rows.
    EXPECT_EQ(filas(env,
                    u"SELECT CARTERA, INSTRUMENTO, INSTRUMENTO_ORIGEN, TRAMO, CAST(VALOR_FLUJO_ORIGINAL_MC "
                    u"AS INTEGER),"
                    " CAST(FLUJO_AJUSTADO AS INTEGER),"
                    " TIPO_INCORPORACION FROM YQ_SUP_TSA_FLUJOS_DET_NEW WHERE ORIGEN = 'FLUJOS_RV'"_s),
              QStringList{u"VIDA01|ACC|ACC|1|47435000|47435000|V"_s});  // 18,935,000 + half of 57,000,000
    EXPECT_EQ(filas(env,
                    u"SELECT NEMOTECNICO, TRANSACCION, FOLIO_INTERNO, CAST(NOMINALES AS INTEGER),"
                    " CAST(FLUJO_AJUSTADO AS INTEGER), TRAMO"
                    " FROM YQ_SUP_TSA_FLUJOS_DET WHERE ORIGEN = 'FLUJOS_RV' ORDER BY FOLIO_INTERNO"_s),
              (QStringList{u"FALAB|CRV|1|10000|28500000|1"_s,  // half of its 20,000 shares
                           u"SQM-B|CRV|2|10000|18935000|1"_s}));

    // A run without equities removes those of an earlier run of the date.
    tsa::Tdm_calcula_tsa otro;
    otro.Calcula_TSA(argumentos(true));
    EXPECT_TRUE(filas(env,
                      u"SELECT 1 FROM YQ_SUP_TSA_FLUJOS_DET_NEW WHERE ORIGEN = 'FLUJOS_RV'"
                      " UNION ALL SELECT 1 FROM YQ_SUP_TSA_FLUJOS_DET WHERE ORIGEN = 'FLUJOS_RV'"_s)
                    .isEmpty());
}

TEST_F(TsaOtherFlows, TheSelectedShareOfWholeNumbersKeepsItsFraction) {
    // 20,001 shares of FALAB worth 57,000,001, half of them selected: 10,000.5 shares worth
    // 28,500,000.5, whole numbers on both sides of each division; the flow in whole pesos, 28,500,001.
    env.exec(
        u"UPDATE YQ_RES_VALORIZA_RV SET Cantidad = 20001, Valor_Mercado = 57000001, Valor_Mercado_MC = "
        u"57000001"
        " WHERE Fecha_Cierre = '2024-06-28' AND Nemotecnico = 'FALAB'"_s);
    tsa::ArgumentosTSA a = argumentos(true);
    a.Incorpora_RV = true;
    dm.Calcula_TSA(a);
    ASSERT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado)
        << errores().join(u'\n').toStdString();
    EXPECT_EQ(filas(env,
                    u"SELECT CAST(NOMINALES * 10 AS INTEGER), CAST(FLUJO_AJUSTADO AS INTEGER)"
                    " FROM YQ_SUP_TSA_FLUJOS_DET WHERE ORIGEN = 'FLUJOS_RV' AND NEMOTECNICO = 'FALAB'"_s),
              QStringList{u"100005|28500001"_s});
}

TEST_F(TsaOtherFlows, ATickerAboveSixtyPercentAbroadIsReportedWithTheForeignCode) {
    env.exec(
        u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
        u"Codigo_Equiv)"
        " VALUES ('SVS-1835', 'B5', 'ACC', '2000-01-01', 'ACE');"
        "INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Precio) VALUES"
        " ('FALAB', 'PART-EXT', '2024-05-31', 75), ('SQM-B', 'PART-EXT', '2024-05-31', 75),"
        " ('SQM-B', 'PART-EXT', '2024-06-28', 60)"_s);
    EXPECT_TRUE(dm.Busca_Precio_Part_Ext(tsa_test::kFecha, u"FALAB"_s));
    EXPECT_FALSE(dm.Busca_Precio_Part_Ext(tsa_test::kFecha, u"SQM-B"_s));  // its latest price is 60
    EXPECT_FALSE(dm.Busca_Precio_Part_Ext(test::dmy(30, 5, 2024), u"FALAB"_s));
    tsa::ArgumentosTSA a = argumentos(true);
    a.Incorpora_RV = true;
    dm.Calcula_TSA(a);
    EXPECT_EQ(filas(env,
                    u"SELECT INSTRUMENTO, CAST(FLUJO_AJUSTADO AS INTEGER) FROM YQ_SUP_TSA_FLUJOS_DET_NEW "
                    u"WHERE ORIGEN = 'FLUJOS_RV'"
                    " ORDER BY INSTRUMENTO"_s),
              (QStringList{u"ACC|18935000"_s, u"ACE|28500000"_s}));
}

TEST_F(TsaOtherFlows, ExternalAssetsAndLiabilitiesEnterTheBucketsAndTheSufficiency) {
    // Another company's liabilities of the date are replaced too: the deletion is by date and origin.
    env.exec(
        u"INSERT INTO YQ_SUP_TSA_FLUJOS_DET_NEW (EMPRESA, CARTERA, INSTRUMENTO, INSTRUMENTO_ORIGEN, "
        u"FECHA_PROCESO,"
        " TRAMO, ORIGEN, FLUJO_AJUSTADO) VALUES ('OTRA', 'PASIVOS', 'PASIVOS', 'PASIVOS', '2024-06-28', 7,"
        " 'PASIVOS', 99)"_s);
    tsa::ArgumentosTSA a = argumentos(true);
    a.Incorpora_Flujos_Externos = true;
    dm.Calcula_TSA(a);
    ASSERT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado)
        << errores().join(u'\n').toStdString();
    EXPECT_EQ(
        filas(
            env,
            u"SELECT EMPRESA, CARTERA, INSTRUMENTO, TRAMO, ORIGEN, CAST(FLUJO_AJUSTADO AS INTEGER),"
            " CAST(VALOR_FLUJO_ORIGINAL_MC AS INTEGER)"
            " FROM YQ_SUP_TSA_FLUJOS_DET_NEW WHERE ORIGEN IN ('PASIVOS', 'BRAIZ') AND TRAMO <= 4 ORDER BY ORIGEN, TRAMO"_s),
        (QStringList{u"CORDILLERA|BRAIZ|ARRIENDO|2|BRAIZ|4800000|5000000"_s,
                     u"CORDILLERA|PASIVOS|PASIVOS|1|PASIVOS|41000000|"_s,
                     u"CORDILLERA|PASIVOS|PASIVOS|2|PASIVOS|41000000|"_s,
                     u"CORDILLERA|PASIVOS|PASIVOS|3|PASIVOS|40500000|"_s,
                     u"CORDILLERA|PASIVOS|PASIVOS|4|PASIVOS|7800000|"_s}));
    // Asset and liability detail rows each number their folios from 1.
    EXPECT_EQ(filas(env,
                    u"SELECT ORIGEN, FOLIO_INTERNO, TRANSACCION FROM YQ_SUP_TSA_FLUJOS_DET"
                    " WHERE ORIGEN IN ('PASIVOS', 'BRAIZ') AND TRAMO <= 4 ORDER BY ORIGEN, TRAMO"_s),
              (QStringList{u"BRAIZ|1|BRAIZ"_s, u"PASIVOS|1|PASIVOS"_s, u"PASIVOS|2|PASIVOS"_s,
                           u"PASIVOS|3|PASIVOS"_s, u"PASIVOS|4|PASIVOS"_s}));
    // The buckets count them: liabilities as such, real estate with the assets.
    EXPECT_EQ(
        filas(
            env,
            u"SELECT TRAMO, CAST(PASIVO AS INTEGER) FROM YQ_SUP_TSA_FLUJOS_RES WHERE PASIVO <> 0 AND TRAMO <= 4 ORDER BY TRAMO"_s),
        (QStringList{u"1|41000000"_s, u"2|41000000"_s, u"3|40500000"_s, u"4|7800000"_s}));
}

TEST_F(TsaOtherFlows, EachItemsAdjustedRateDiscountsItsContributionsToItsPresentValue) {
    tsa::ArgumentosTSA a = argumentos(true);
    a.bAporte = true;
    dm.Calcula_TSA(a);
    ASSERT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado)
        << errores().join(u'\n').toStdString();
    core::Query q(env.db());
    q.exec(
        u"SELECT FOLIO_INTERNO, ITEM_OMD, APORTE, VALOR_PRESENTE_TSA, TASA_AJUSTADA FROM YQ_SUP_TSA_APORTE"
        " WHERE FOLIO_INTERNO = '1001' ORDER BY ITEM_OMD"_s);
    int items = 0;
    while (q.next()) {
        ++items;
        const double r = q.asDouble(4);
        core::Query d(env.db());
        d.prepare(
            u"SELECT julianday(FECHA_FLUJO) - julianday('2024-06-28'), FLUJO_AJUSTADO + MONTO_PREPAGO,"
            " FLUJO_DESCONTADO FROM YQ_SUP_TSA_FLUJOS_DET WHERE FOLIO_INTERNO = '1001' AND ITEM_OMD = :i"_s);
        d.bind(u":i"_s, q.asInt(1));
        d.exec();
        double aporte = 0, descontado = 0, vp = 0;
        while (d.next()) {
            aporte += d.asDouble(1);
            descontado += d.asDouble(1) /
                          std::pow(1 + r / 100, d.asDouble(0) / 365);  // the bond's compound 365-day base
            vp += d.asDouble(2);
        }
        EXPECT_NEAR(q.asDouble(2), aporte, 1e-4);
        EXPECT_NEAR(q.asDouble(3), vp, 1e-4);
        EXPECT_NEAR(descontado, vp, 1e-4) << r;
        EXPECT_GT(r, 0);
    }
    EXPECT_EQ(items, 2) << errores().join(u'\n').toStdString();
}

class TsaOtherFlowsFaults : public TsaOtherFlows, public ::testing::WithParamInterface<test::Fault> {};

TEST_P(TsaOtherFlowsFaults, AFailureInTheLaterStagesLeavesTheEarlierResults) {
    tsa::ArgumentosTSA a = argumentos(true);
    a.Incorpora_RV = a.Incorpora_Flujos_Externos = a.bAporte = true;
    dm.Calcula_TSA(a);
    ASSERT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado)
        << errores().join(u'\n').toStdString();
    const QStringList tablas{u"YQ_SUP_TSA_FLUJOS_DET"_s, u"YQ_SUP_TSA_FLUJOS_DET_NEW"_s,
                             u"YQ_SUP_TSA_FLUJOS_RES"_s, u"YQ_SUP_TSA_APORTE"_s};
    const test::TableSnapshot antes(env, tablas);
    test::inject(env, GetParam());
    tsa::Tdm_calcula_tsa otro;
    otro.Calcula_TSA(a);
    EXPECT_EQ(otro.resultado, tsa::Tdm_calcula_tsa::Resultado::Fallido);
    EXPECT_EQ(test::TableSnapshot(env, tablas), antes);
    EXPECT_GE(test::databaseErrorBoxes(env), 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, TsaOtherFlowsFaults,
                         ::testing::Values(test::Fault::raise(u"YQ_SUP_TSA_APORTE"_s, 2),
                                           test::Fault::raise(u"YQ_SUP_TSA_FLUJOS_DET_NEW"_s, 1,
                                                              u"UPDATE"_s)));

}  // namespace
