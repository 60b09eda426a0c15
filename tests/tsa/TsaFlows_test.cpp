// The engine's own flow development on the demo company's test of 28/06/2024: the coupons of a
// position are the valuation engine's coupon table for the nominal held, a position that cannot be
// developed is listed and the others go on, and a failure half way leaves the earlier results.

#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>

#include "DemoPortfolios.h"
#include "DemoRun.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/db/Query.h"
#include "records/ValuationRecords.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/DM_Variables_Menu.h"
#include "session/startup/RunId.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TableRows.h"
#include "support/TestEnv.h"
#include "tsa/engine/Tdm_calcula_tsa.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;

using tsa_test::kFecha;

using TsaFlows = tsa_test::DemoRun;

TEST_F(TsaFlows, CouponFlowsAreTheValuationCouponTableForTheNominalHeld) {
    dm.Calcula_TSA(argumentos(true));
    ASSERT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado)
        << errores().join(u'\n').toStdString();

    // The coupon table as the valuation engine builds it, from the coupon in force on.
    TReg_descriptor des;
    QString modulo, texto;
    bool ok = false;
    Valoriza_General::Carga_RegDes(u"S"_s, u"BCU0300130"_s, u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, u"UF"_s,
                                   2.35, des, modulo, texto, ok);
    ASSERT_TRUE(ok) << texto.toStdString();
    TArray_Mem_Desarr tabla;
    TRegistro_Fechas fechas;
    fechas.Fecha_Calculo = kFecha;
    TDateTime vcto = dmy(1, 1, 2030);
    QString metodo;
    Valoriza_General::Carga_TabDesarr(u"S"_s, u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, u"BCU0300130"_s,
                                      u"F"_s, 10000, des.TASA_EMISION, dmy(1, 1, 2020), vcto, kFecha,
                                      des.TASA_VALOR_PAR, false, tabla, des, fechas, metodo, TRegFormulaPAR{},
                                      modulo, texto, ok);
    ASSERT_TRUE(ok) << texto.toStdString();
    int vigente = 0;
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(tabla, des, kFecha, false, vigente, modulo, texto, ok);
    ASSERT_TRUE(ok);

    for (int item : {1, 2}) {
        core::Query q(env.db());
        q.prepare(
            u"SELECT SUM(VALOR_NOMINAL) FROM YQ_RES_MERCADO WHERE Folio_Interno = '1001' AND Item_Omd = :i"
            " AND Fecha_Cierre LIKE '2024-06-28%'"_s);
        q.bind(u":i"_s, item);
        q.exec();
        ASSERT_TRUE(q.next());
        const double nominal = q.asDouble(0);  // the nominal held at the date
        ASSERT_GT(nominal, 0);
        q.prepare(
            u"SELECT substr(FECHA_FLUJO, 1, 10), NRO_CUPON, VALOR_FLUJO_ORIGINAL_UM, FACTOR_CONVERSION,"
            " FLUJO_AJUSTADO, TASA_DESCUENTO, FLUJO_DESCONTADO FROM YQ_SUP_TSA_FLUJOS_DET WHERE "
            "FOLIO_INTERNO = '1001' AND ITEM_OMD = :i"
            " AND ORIGEN = 'FLUJOS_RF' ORDER BY NRO_CUPON"_s);
        q.bind(u":i"_s, item);
        q.exec();
        int cupones = 0;
        for (int i = vigente; i <= tabla.lastCoupon; ++i, ++cupones) {
            const TRegArrayMemDesarr& c = tabla[static_cast<std::size_t>(i)];
            ASSERT_TRUE(q.next()) << "cupón " << i;
            EXPECT_EQ(q.asString(0), core::ToQDate(c.Fecha_Vcto).toString(Qt::ISODate));
            EXPECT_EQ(q.asInt(1), i);
            const double um = nominal * c.Valor_Cupon / des.BASE_ORIGINAL;
            EXPECT_NEAR(q.asDouble(2), um, 1e-6) << i;
            EXPECT_GT(q.asDouble(3), 1000);  // pesos per UF
            EXPECT_NEAR(q.asDouble(4), um * q.asDouble(3), 1e-4) << i;
            // Discounted at the demo's reinvestment rate of its term (3.5 % up to 5 years, 3 % after)
            // with the bond's compound 365-day base rate.
            const double dias = c.Fecha_Vcto - kFecha;
            const double tasa = std::round(dias / 365.25 * 100) / 100 <= 5 ? 3.5 : 3;
            EXPECT_EQ(q.asDouble(5), tasa) << i;
            EXPECT_NEAR(q.asDouble(6), q.asDouble(4) / std::pow(1 + tasa / 100, dias / 365), 0.5) << i;
        }
        EXPECT_FALSE(q.next());
        EXPECT_GT(cupones, 1);
    }
    // The position kept out of the detail is still in the aggregated flows; the buckets are written.
    core::Query q(env.db());
    q.exec(
        u"SELECT COUNT(DISTINCT TRAMO), SUM(FLUJO_AJUSTADO) FROM YQ_SUP_TSA_FLUJOS_DET_NEW"
        " WHERE FECHA_PROCESO LIKE '2024-06-28%' AND TRAMO > 0"_s);
    ASSERT_TRUE(q.next());
    const int tramos = q.asInt(0);
    const double total = q.asDouble(1);
    q.exec(
        u"SELECT COUNT(*), SUM(ACTIVO), SUM(Suficiencia) FROM YQ_SUP_TSA_FLUJOS_RES WHERE TRAMO > 1"
        " OR ACTIVO <> 0"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asInt(0), tramos);
    EXPECT_NEAR(q.asDouble(1), total, 1e-3);
    q.exec(u"SELECT Suficiencia FROM YQ_SUP_TSA_FLUJOS_RES WHERE TRAMO = 1"_s);
    ASSERT_TRUE(q.next());
    EXPECT_GT(q.asDouble(0), 0);
}

TEST_F(TsaFlows, APositionInACurrencyNeitherProjectedNorAdditionalEntersWithItsMarketValue) {
    env.exec(u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Parametro = 'MON_ADIC'"_s);
    dm.Calcula_TSA(argumentos(true));
    core::Query q(env.db());
    q.exec(
        u"SELECT ITEM_OMD, NRO_CUPON, TRAMO, substr(FECHA_FLUJO, 1, 10), TIPO_INCORPORACION FROM "
        u"YQ_SUP_TSA_FLUJOS_DET"
        " WHERE FOLIO_INTERNO = '1001' ORDER BY ITEM_OMD"_s);
    for (int item : {1, 2}) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.asInt(0), item);
        EXPECT_EQ(q.asInt(1), 0);
        EXPECT_EQ(q.asInt(2), 1);
        EXPECT_EQ(q.asString(3), u"2024-06-29"_s);  // the day after the process date
        EXPECT_EQ(q.asString(4), u"V"_s);
    }
    EXPECT_FALSE(q.next());
}

TEST_F(TsaFlows, APositionThatCannotBeDevelopedIsListedAndTheRunGoesOn) {
    env.exec(u"UPDATE YQ_FIN_DESCRIPTOR SET BASE_ORIGINAL = 0 WHERE Serie = 'BCU0300130'"_s);
    dm.Calcula_TSA(argumentos(false));
    EXPECT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado);
    const QStringList e = errores();
    EXPECT_EQ(e.filter(u"Base original del descriptor en 0, verifique.."_s).size(), 2)
        << e.join(u'\n').toStdString();
    EXPECT_TRUE(e.filter(u"BCENTRAL-BCU-BCU0300130//BCU0300130 (1001-1)"_s).size() == 1)
        << e.join(u'\n').toStdString();
    core::Query q(env.db());
    EXPECT_EQ(test::tableRows(env,
                              u"SELECT DISTINCT INSTRUMENTO_ORIGEN FROM YQ_SUP_TSA_FLUJOS_DET_NEW"
                              " WHERE ORIGEN = 'FLUJOS_RF' ORDER BY 1"_s),
              u"BB,BE,DPF"_s);
}

TEST_F(TsaFlows, ARiskBasedCapitalScenarioPricesByItsOwnSourceOfMarketRates) {
    DM_Variables_Menu().sLlamado_Desde = u"SUPERINTENDENCIA CBR"_s;
    tsa_test::sinBonosDeLaCorrida(env);
    env.exec(
        u"UPDATE YQ_SUP_ESCENARIOS_TSA SET ORIGEN_TASA_MERCADO = 'RIESGO' WHERE PROCESO = 'CBR-BASE';"
        "INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo)"
        " VALUES ('BCU0300130', '2024-06-28', 'RIESGO', 4.25, 'TIR')"_s);
    tsa::ArgumentosTSA a = argumentos(true);
    a.sOrigen_Llamada = u"TSA_CBR"_s;
    a.bEjecuta_Proceso = true;
    a.sProceso = u"CBR-BASE"_s;
    dm.Calcula_TSA(a);
    ASSERT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado)
        << errores().join(u'\n').toStdString();
    core::Query q(env.db());
    q.exec(
        u"SELECT NEMOTECNICO, MIN(TASA_MERCADO), MAX(TASA_MERCADO), COUNT(*) FROM YQ_RES_FLUJOS_PROCDET"
        " WHERE ORIGEN = 'FLUJOS_RF' GROUP BY NEMOTECNICO"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asString(0), u"BCU0300130"_s);
    EXPECT_EQ(q.asDouble(1), 4.25);
    EXPECT_EQ(q.asDouble(2), 4.25);
    EXPECT_GT(q.asInt(3), 1);
    EXPECT_FALSE(q.next());

    // A source without a rate for the ticker leaves the valuation's.
    env.exec(u"DELETE FROM YQ_FIN_TASA_MERCAD WHERE Origen = 'RIESGO'"_s);
    DM_FuncionesMemory().clearAll();  // the rates of the date stay cached for the session
    tsa::Tdm_calcula_tsa otro;
    otro.Calcula_TSA(a);
    q.exec(
        u"SELECT DISTINCT d.TASA_MERCADO - m.TASA_MERCADO_MDO FROM YQ_RES_FLUJOS_PROCDET d JOIN "
        u"YQ_RES_MERCADO m"
        " ON m.Folio_Interno = d.FOLIO_INTERNO AND m.Item_Omd = d.ITEM_OMD AND m.Fecha_Cierre LIKE "
        "'2024-06-28%'"
        " WHERE d.ORIGEN = 'FLUJOS_RF'"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asDouble(0), 0);
    EXPECT_FALSE(q.next());
}

class TsaFlowsFaults : public TsaFlows, public ::testing::WithParamInterface<test::Fault> {};

TEST_P(TsaFlowsFaults, AFailureHalfWayLeavesTheEarlierResults) {
    dm.Calcula_TSA(argumentos(true));  // the earlier results of the date
    ASSERT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado);
    const QStringList tablas{u"YQ_SUP_TSA_FLUJOS_DET"_s, u"YQ_SUP_TSA_FLUJOS_DET_NEW"_s,
                             u"YQ_SUP_TSA_FLUJOS_RES"_s, u"YQ_SUP_TSA_FLUJOS_DET_INCLUYE"_s};
    const test::TableSnapshot antes(env, tablas);
    test::inject(env, GetParam());
    tsa::Tdm_calcula_tsa otro;
    otro.Calcula_TSA(argumentos(true));
    EXPECT_EQ(otro.resultado, tsa::Tdm_calcula_tsa::Resultado::Fallido);
    EXPECT_EQ(test::TableSnapshot(env, tablas), antes);
    EXPECT_GE(test::databaseErrorBoxes(env), 1);
    EXPECT_NE(env.ui().lastMessage().text, u"Cálculo del TSA Finalizado"_s);
}

INSTANTIATE_TEST_SUITE_P(Faults, TsaFlowsFaults,
                         ::testing::Values(test::Fault::raise(u"YQ_SUP_TSA_FLUJOS_DET"_s, 3),
                                           test::Fault::raise(u"YQ_SUP_TSA_FLUJOS_RES"_s, 2),
                                           test::Fault::raise(u"YQ_SUP_TSA_FLUJOS_RES"_s, 1, u"DELETE"_s)));

}  // namespace

namespace {

// The demo's funds without a price currency cannot be converted into pesos: the risk-based capital
// run lists each one and shows no box of its own to close.
TEST_F(TsaFlows, AFailedConversionIsARowOfTheErrorListNotABox) {
    DM_Variables_Menu().sLlamado_Desde = u"SUPERINTENDENCIA CBR"_s;
    tsa::ArgumentosTSA a = argumentos(false);
    a.sOrigen_Llamada = u"TSA_CBR"_s;
    a.bEjecuta_Proceso = true;
    a.sProceso = u"CBR-BASE"_s;
    a.Incorpora_RV = true;
    dm.Calcula_TSA(a);
    EXPECT_FALSE(env.ui().contains(u"Valor Paridad"_s));
    // Two funds, CFMGLOBAL and CFMRENTA, both of instrument CFM.
    EXPECT_EQ(
        errores()
            .filter(u"CFM(MONEDA PRECIO MDO) | No se registra paridad BC de  a CLP con fecha: 28/06/2024"_s)
            .size(),
        2);
    EXPECT_EQ(env.ui().lastMessage().text, u"Cálculo del TSA Finalizado"_s);
}

}  // namespace
