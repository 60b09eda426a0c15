// Credit and prepayment write-offs of the adequacy test, checked against figures computed here:
// on the demo closing through a whole run, and routine by routine on small tables.

#include <gtest/gtest.h>

#include <cmath>

#include "DemoRun.h"
#include "core/db/Query.h"
#include "session/DM_Variables_Menu.h"
#include "support/Dates.h"
#include "tsa/engine/CreditWriteOffs.h"
#include "tsa/engine/PrepaymentSearch.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;
using tsa_test::kFecha;

class TsaWriteOffs : public tsa_test::DemoRun {
  protected:
    void SetUp() override {
        DemoRun::SetUp();
        // Every position in the detail; a 10 % default write-off of AAA bonds and a 2 % delinquency
        // write-off of every BCU; deposits prepay 20 % at any spread.
        env.exec(
            u"UPDATE YQ_SUP_TSA_INCLUYE SET Incluye_en_Detalle = 'S';"
            "INSERT INTO YQ_SUP_CAST_DEFGEN_INST (PROCESO, FECHA_DESDE, FECHA_HASTA, INSTRUMENTO)"
            " VALUES ('PROC-TSA', '2024-01-01', NULL, 'BCU');"
            "UPDATE YQ_SUP_CAS_CLARIESGO_DET SET PTJE_CASTIGO = 10 WHERE CLASIF_RIESGO = 'AAA';"
            "INSERT INTO YQ_SUP_CAST_MOROSIDAD (PROCESO, FECHA_DESDE, INSTRUMENTO, MESES_DESDE, MESES_HASTA,"
            " PTJE_CASTIGO) VALUES ('PROC-TSA', '2024-01-01', 'BCU', 0, NULL, 2);"
            "INSERT INTO YQ_SUP_CAST_PREPAGO_INST (PROCESO, INSTRUMENTO, FECHA_DESDE)"
            " VALUES ('PROC-TSA', 'DPF', '2024-01-01');"
            "INSERT INTO YQ_SUP_CAST_PREPAGO_GRL (PROCESO, FECHA_DESDE, MESES_DESDE, MESES_HASTA, "
            "PTJE_CASTIGO)"
            " VALUES ('PROC-TSA', '2024-01-01', -100, NULL, 20)"_s);
    }
    void corre(bool castigos) {
        tsa::ArgumentosTSA a = argumentos(true);
        a.Castigo_Default = a.Castigo_Prepago = castigos;
        dm.Calcula_TSA(a);
        ASSERT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado)
            << errores().join(u'\n').toStdString();
    }
};

TEST_F(TsaWriteOffs, CreditWriteOffsAreTakenOnTheContractualFlow) {
    corre(true);
    core::Query q(env.db());
    q.exec(
        u"SELECT VALOR_FLUJO_ORIGINAL_MC, PTJE_DEFAULT_GENERAL, MONTO_DEFAULT_GENERAL, PTJE_MOROSIDAD,"
        " MONTO_MOROSIDAD, FLUJO_AJUSTADO FROM YQ_SUP_TSA_FLUJOS_DET WHERE FOLIO_INTERNO = '1001'"_s);
    int filas = 0;
    double defaults = 0;
    for (; q.next(); ++filas) {
        const double o = q.asDouble(0);
        EXPECT_EQ(q.asDouble(1), 10);
        EXPECT_NEAR(q.asDouble(2), o * 0.10, 1e-4);
        EXPECT_EQ(q.asDouble(3), 2);
        EXPECT_NEAR(q.asDouble(4), o * 0.02, 1e-4);
        EXPECT_NEAR(q.asDouble(5), o * 0.88, 1e-4);
        defaults += q.asDouble(2);
    }
    EXPECT_EQ(filas, 24);
    // The aggregate sums what the flows wrote off.
    q.exec(
        u"SELECT SUM(MONTO_DEFAULT_GENERAL) FROM YQ_SUP_TSA_FLUJOS_DET_NEW WHERE INSTRUMENTO_ORIGEN = 'BCU'"_s);
    ASSERT_TRUE(q.next());
    EXPECT_NEAR(q.asDouble(0), defaults, 1e-3);
}

TEST_F(TsaWriteOffs, WithoutTheOptionsNothingIsWrittenOff) {
    corre(false);
    core::Query q(env.db());
    q.exec(
        u"SELECT COUNT(*) FROM YQ_SUP_TSA_FLUJOS_DET WHERE ORIGEN = 'PREPAGO' OR FLUJO_AJUSTADO <> "
        u"VALOR_FLUJO_ORIGINAL_MC"
        " OR MONTO_DEFAULT_GENERAL <> 0 OR MONTO_MOROSIDAD <> 0 OR MONTO_PREPAGO_GENERAL <> 0"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asInt(0), 0);
}

TEST_F(TsaWriteOffs, ADepositPrepaysItsShareTheDayAfterTheProcessDate) {
    corre(true);
    core::Query q(env.db());
    q.exec(
        u"SELECT ORIGEN, NRO_CUPON, TRAMO, substr(FECHA_FLUJO, 1, 10), VALOR_FLUJO_ORIGINAL_MC, "
        u"FLUJO_AJUSTADO,"
        " MONTO_PREPAGO, PTJE_PREPAGO_GENERAL, MONTO_PREPAGO_GENERAL, CLASIF_RIESGO"
        " FROM YQ_SUP_TSA_FLUJOS_DET WHERE FOLIO_INTERNO = '1002' ORDER BY ORIGEN DESC"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asString(0), u"PREPAGO"_s);
    EXPECT_EQ(q.asInt(1), 0);
    EXPECT_EQ(q.asInt(2), 1);
    EXPECT_EQ(q.asString(3), u"2024-06-29"_s);
    EXPECT_EQ(q.asDouble(6), 150000000 * 0.20);
    EXPECT_EQ(q.asString(9), QString());  // a prepayment row carries no rating
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asString(0), u"FLUJOS_RF"_s);
    const double o = q.asDouble(4);
    EXPECT_EQ(o, 150000000);
    EXPECT_NEAR(q.asDouble(5), o * 0.80, 1e-4);  // the balance left after the event
    EXPECT_EQ(q.asDouble(7), 20);
    EXPECT_NEAR(q.asDouble(8), o * 0.20, 1e-4);
    EXPECT_FALSE(q.next());
}

TEST_F(TsaWriteOffs, AFullyPrepaidFlowWithADefaultWriteOffStoresNoNegativeFlow) {
    env.exec(
        u"UPDATE YQ_SUP_CAST_PREPAGO_GRL SET PTJE_CASTIGO = 100;"
        "UPDATE YQ_SUP_CAS_CLARIESGO_DET SET CLASIF_RIESGO = 'N-1' WHERE CLASIF_RIESGO = 'AAA';"
        "UPDATE YQ_SUP_CAST_DEFGEN_INST SET INSTRUMENTO = 'DPF' WHERE INSTRUMENTO = 'BCU'"_s);
    corre(true);
    core::Query q(env.db());
    q.exec(
        u"SELECT MONTO_DEFAULT_GENERAL, FLUJO_AJUSTADO FROM YQ_SUP_TSA_FLUJOS_DET"
        " WHERE FOLIO_INTERNO = '1002' AND ORIGEN = 'FLUJOS_RF'"_s);
    ASSERT_TRUE(q.next());
    EXPECT_NEAR(q.asDouble(0), 150000000 * 0.10, 1e-4);
    EXPECT_EQ(q.asDouble(1), 0);  // -10 % of the contractual flow, kept out
}

TEST_F(TsaWriteOffs, ADepositsContributionHoldsItsPrepaymentRowInTheRunsOwnTables) {
    const struct {
        const char* contexto;
        bool proceso;
        QString detalle, aporte;
    } casos[] = {{"NCG188", false, u"YQ_SUP_TSA_FLUJOS_DET"_s, u"YQ_SUP_TSA_APORTE"_s},
                 {"SUPERINTENDENCIA CBR", true, u"YQ_RES_FLUJOS_PROCDET"_s, u"YQ_RES_PROC_APORTE"_s}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contexto);
        DM_Variables_Menu().sLlamado_Desde = QString::fromLatin1(c.contexto);
        tsa::ArgumentosTSA a = argumentos(true);
        a.Castigo_Default = a.Castigo_Prepago = a.bAporte = true;
        a.bEjecuta_Proceso = c.proceso;
        if (c.proceso) {
            a.sOrigen_Llamada = u"TSA_CBR"_s;
            a.sProceso = u"CBR-BASE"_s;
        }
        tsa::Tdm_calcula_tsa corrida;
        corrida.Calcula_TSA(a);
        ASSERT_EQ(corrida.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado)
            << errores().join(u'\n').toStdString();
        core::Query q(env.db());
        q.exec(u"SELECT APORTE, VALOR_PRESENTE_TSA, TASA_AJUSTADA FROM %1 WHERE FOLIO_INTERNO = '1002'"_s.arg(
            c.aporte));
        ASSERT_TRUE(q.next());
        // 30,000,000 prepaid the day after the closing (a term under the reinvestment table's first
        // year: not discounted) and 120,000,000 at maturity 202 days on, discounted at 3.5 %.
        EXPECT_NEAR(q.asDouble(0), 150000000, 1e-4);
        EXPECT_NEAR(q.asDouble(1), 30000000 + std::round(120000000 / std::pow(1.035, 202.0 / 365)), 1e-4);
        // The adjusted rate discounts both contributions to that present value.
        const double r = 1 + q.asDouble(2) / 100;
        EXPECT_NEAR(30000000 / std::pow(r, 1.0 / 365) + 120000000 / std::pow(r, 202.0 / 365), q.asDouble(1),
                    1e-3);
        EXPECT_EQ(
            env.db()
                .scalar(u"SELECT SUM(FLUJO_DESCONTADO) FROM %1 WHERE FOLIO_INTERNO = '1002'"_s.arg(c.detalle))
                .toDouble(),
            q.asDouble(1));
        EXPECT_FALSE(q.next());
    }
}

// ---- Routines on small tables -------------------------------------------------------------------

TArray_Mem_Desarr cuatroCupones() {
    // A bullet-free paper of 100: 25 amortised and 5 of interest a coupon.
    TArray_Mem_Desarr t(5);
    t.lastCoupon = 4;
    double saldo = 100;
    for (int i = 1; i <= 4; ++i) {
        TRegArrayMemDesarr& c = t[static_cast<std::size_t>(i)];
        c.Nro_Cupon = i;
        c.Fecha_Vcto = dmy(1, 1, 2024 + i);
        c.Interes = c.Interes_Original = 5;
        c.Amortizacion = c.Amortizacion_Original = 25;
        saldo -= 25;
        c.Saldo_Insoluto = c.Saldo_Insoluto_Original = saldo;
        c.Valor_Cupon = 30;
    }
    return t;
}

TEST(TsaCouponRescaling, LaterCouponsShrinkWithTheBalanceLeft) {
    test::TestEnv env;
    TReg_descriptor des;
    des.NRO_CUPONES = 4;
    des.TIPO_AJUSTE = u"N"_s;
    struct Caso {
        double saldoAntes;  // balance left by coupon 1 after the prepayment
        double interes2, amort2, interes4, amort4;
    };
    // 30 % prepaid out of the 75 left: every later coupon is 70 % of its original, the last
    // amortises exactly what the one before left.
    for (const Caso& k : {Caso{52.5, 3.5, 17.5, 3.5, 17.5}, Caso{0, 0, 0, 0, 0}}) {
        TArray_Mem_Desarr t = cuatroCupones();
        t[1].Saldo_Insoluto = k.saldoAntes;
        QString modulo, texto;
        bool ok = false;
        tsa::recalcula_Cupones({}, {}, {}, dmy(15, 6, 2025), 0, 100, u"PROPORCIONAL"_s, 0, t, des, modulo,
                               texto, ok);
        ASSERT_TRUE(ok) << texto.toStdString();
        EXPECT_DOUBLE_EQ(t[2].Interes, k.interes2);
        EXPECT_DOUBLE_EQ(t[2].Amortizacion, k.amort2);
        EXPECT_DOUBLE_EQ(t[4].Interes, k.interes4);
        EXPECT_DOUBLE_EQ(t[4].Amortizacion, k.amort4);
        EXPECT_DOUBLE_EQ(t[4].Saldo_Insoluto, 0);
        EXPECT_DOUBLE_EQ(t[1].Interes, 5);  // the coupon before the date is left alone
    }
    // A previous original balance of 1 zeroes the coupon; a date after the last coupon fails unchanged.
    TArray_Mem_Desarr t = cuatroCupones();
    t[2].Saldo_Insoluto_Original = 1;
    QString modulo, texto;
    bool ok = false;
    tsa::recalcula_Cupones({}, {}, {}, dmy(15, 6, 2026), 0, 100, u"PROPORCIONAL"_s, 0, t, des, modulo, texto,
                           ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(t[3].Valor_Cupon, 0);
    t = cuatroCupones();
    tsa::recalcula_Cupones({}, {}, {}, dmy(2, 1, 2030), 0, 100, u"PROPORCIONAL"_s, 0, t, des, modulo, texto,
                           ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(t[4].Valor_Cupon, 30);
}

class TsaGuarantees : public tsa_test::DemoRun {
  protected:
    void SetUp() override {
        DemoRun::SetUp();
        dm.dFecha_Proceso = kFecha;
        dm.sEscenario_Cre = u"PROC-TSA"_s;
        Mensajes_Procesos::FrmMensajesProcesos = new TFrmMensajesProcesos;  // the run's error list
    }
};

TEST_F(TsaGuarantees, TheCapitalFactorIsSearchedByDebtToAppraisalInOneCurrency) {
    dm.sMon_Proces = u"CLP"_s;
    dm.Reg_CastigosMorosidadDeuGtia.filas = {{u"MH"_s, 0, 0.5, 0, 2, 1}, {u"MH"_s, 0.5, 0.8, 0, 2, 7}};
    struct Caso {
        double tasacion;
        const char* moneda;
        double saldoEnPesos, razon, factor;
    };
    const Caso casos[] = {
        {1000, "CLP", 600, 0.6, 7},
        {1000, "", 600, 0.6, 7},  // an appraisal without currency is taken as in pesos
        // UF 25 at $37.564,36 the UF of 28/06/2024 is $939.109: 375.643,60 / 939.109 = 0,4.
        {25, "UF", 375643.60, 0.4, 1},
    };
    for (const Caso& k : casos) {
        tsa::CastigosPosicion c;
        ASSERT_TRUE(tsa::factorCapitalDeudaGarantia(dm, u"MH"_s, u"MH"_s, k.tasacion, QLatin1String(k.moneda),
                                                    k.saldoEnPesos, 1, u"ref"_s, c))
            << k.moneda;
        EXPECT_NEAR(c.fPorcDeudaGtia, k.razon, 1e-9) << k.moneda;
        EXPECT_EQ(c.fPtje_castigo_Morosidad_DeuGTia, k.factor) << k.moneda;
        EXPECT_TRUE(c.bResult_castigo_Morosidad_DeuGtia) << k.moneda;
    }

    // An instrument the scenario's matrix does not list keeps 0; a listed one without appraisal is skipped.
    tsa::CastigosPosicion otro;
    ASSERT_TRUE(tsa::factorCapitalDeudaGarantia(dm, u"BCU"_s, u"BCU"_s, 1000, u"CLP"_s, 600, 1, u"ref"_s, otro));
    EXPECT_EQ(otro.fPtje_castigo_Morosidad_DeuGTia, 0);
    EXPECT_FALSE(otro.bResult_castigo_Morosidad_DeuGtia);
    tsa::CastigosPosicion sinTasacion;
    EXPECT_FALSE(tsa::factorCapitalDeudaGarantia(dm, u"MH"_s, u"MH"_s, 0, u"UF"_s, 600, 1, u"ref"_s, sinTasacion));
    EXPECT_EQ(errores(), QStringList{u"ref | Valor de Retasacion en 0, verifique.."_s});
    // An appraisal in a currency without value at the date cannot be compared: listed and skipped.
    tsa::CastigosPosicion sinValor;
    EXPECT_FALSE(tsa::factorCapitalDeudaGarantia(dm, u"MH"_s, u"MH"_s, 25, u"ZZZ"_s, 600, 1, u"ref"_s, sinValor));
    EXPECT_FALSE(sinValor.bResult_castigo_Morosidad_DeuGtia);
    EXPECT_EQ(errores().size(), 2);
}

TEST_F(TsaGuarantees, ALeasedPropertyIsWorthNinetyPercentOfItsLowerAppraisalOfTheYear) {
    env.exec(
        u"INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde, Tipo_Instrumento, Folio_Interno, "
        u"Item_Omd)"
        " VALUES ('CORDILLERA', 'VIDA01', 'R-9', '2020-01-01', 'CLEAS', '7001', 1);"
        "INSERT INTO YQ_SUP_BRAIZ_TAS (Cartera, Rol, Fecha_Desde_Master, Fecha_Desde, Tasacion_1, Tasacion_2,"
        " Fecha_Tasacion_1, Fecha_Tasacion_2) VALUES ('VIDA01', 'R-9', '2020-01-01', '2023-01-01', 1000, 800,"
        " '2023-06-15', '2024-02-28')"_s);
    // Both bounds of the year are inside; 29 February looks back to 28 February; an appraisal
    // outside the year reads as 0, the lower of the two.
    const auto valorA = [&](TDateTime fecha, const QString& fechaTasacion1, double& valor) {
        env.exec(u"UPDATE YQ_SUP_BRAIZ_TAS SET Fecha_Tasacion_1 = '"_s + fechaTasacion1 + u"'"_s);
        bool hay = false;
        valor = -1;
        tsa::Valor_Tasacion(u"CORDILLERA"_s, u"7001"_s, 1, u"CLEAS"_s, fecha, valor, hay);
        return hay;
    };
    struct Caso {
        TDateTime fecha;
        QString fechaTasacion1;
        bool hay;
        double valor;
    };
    for (const Caso& k : {Caso{dmy(15, 6, 2024), u"2023-06-15"_s, true, 720},
                          Caso{dmy(16, 6, 2024), u"2023-06-15"_s, false, 0},
                          Caso{dmy(29, 2, 2024), u"2023-02-28"_s, true, 720},
                          Caso{dmy(29, 2, 2024), u"2023-02-27"_s, false, 0}}) {
        double valor = 0;
        EXPECT_EQ(valorA(k.fecha, k.fechaTasacion1, valor), k.hay) << k.fechaTasacion1.toStdString();
        EXPECT_DOUBLE_EQ(valor, k.valor) << k.fechaTasacion1.toStdString();
    }
}

TEST_F(TsaGuarantees, AMortgageLoanCountsItsArrearsFromItsOldestUnpaidCoupon) {
    env.exec(
        u"INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, "
        u"Tasacion_1,"
        " Moneda_Tas) VALUES ('CORDILLERA', 'CRF', '8001', 1, '2024-01-01', 2000, 'UF')"_s);
    dm.Reg_TasaDeudaGarantia.filas = {{u"MH"_s, 0, 0, 0, 0, 60, 3}, {u"MH"_s, 0, 0, 0, 60, 0, 9}};
    TReg_descriptor des;
    des.NRO_CUPONES = 4;
    const tsa::OperacionDeterioro op{u"CORDILLERA"_s, u"CRF"_s,     u"8001"_s, 1,      u"BANCO"_s, u"MH"_s,
                                     u"S1"_s,         u"MH-8001"_s, u"UF"_s,   kFecha, 1500};
    double valor = 0, ratio = 0, dias = 0, tasa = 0;
    bool hay = false;
    tsa::Obtencion_Dato_Deterioro(dm, op, cuatroCupones(), des, valor, ratio, dias, tasa, hay);
    EXPECT_EQ(valor, 2000);
    EXPECT_DOUBLE_EQ(ratio, 75);  // no unpaid coupons: the balance alone against the appraisal
    EXPECT_EQ(dias, 0);
    EXPECT_TRUE(hay);
    EXPECT_EQ(tasa, 9);

    // Without an appraisal the loan is listed and keeps what it was given.
    const tsa::OperacionDeterioro sin{u"CORDILLERA"_s, u"CRF"_s,     u"8002"_s, 1,      u"BANCO"_s, u"MH"_s,
                                      u"S1"_s,         u"MH-8002"_s, u"UF"_s,   kFecha, 1500};
    ratio = dias = tasa = 0;
    tsa::Obtencion_Dato_Deterioro(dm, sin, cuatroCupones(), des, valor, ratio, dias, tasa, hay);
    EXPECT_TRUE(hay);
    EXPECT_EQ(tasa, 0);
    EXPECT_EQ(errores(), QStringList{u"BANCO-MH-S1//MH-8002 (8002-1) | 99"_s});
}

TEST_F(TsaGuarantees, CommercialMortgageLoansHaveTheirOwnKeyInTheMatrices) {
    env.exec(
        u"INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo)"
        " VALUES ('X', 'NEMOTECNIC', 'MH-8001', 'INST-CONTA', 4)"_s);
    struct Caso {
        double nodo;
        QString instrumento, nemotecnico, clave;
    };
    for (const Caso& k : {Caso{4, u"MH"_s, u"MH-8001"_s, u"MHC"_s}, Caso{5, u"MH"_s, u"MH-8001"_s, u"MH"_s},
                          Caso{4, u"MH"_s, u"MH-8002"_s, u"MH"_s}, Caso{0, u"MH"_s, u"MH-8001"_s, u"MH"_s},
                          Caso{4, u"BE"_s, u"MH-8001"_s, u"BE"_s}}) {
        dm.fNodo_MH_Comercial = k.nodo;
        EXPECT_EQ(tsa::instrumentoCastigo(dm, k.instrumento, k.nemotecnico), k.clave) << k.nodo;
    }
}

}  // namespace
