// unity-build: separate (its file-local names repeat those of a file beside it)
// Floating coupons projected ahead: from the term curve of their rate as spot or forward rates, and
// from the futures implied in a rate and its chain of longer rates.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "records/ValuationRecords.h"
#include "session/DM_Global_Var.h"
#include "session/dmBaseDatos.h"
#include "support/Dates.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"

namespace {

using test::dmy;

// TAB (360 simple days) is projected on the curve CURV (365 compound days, 4 decimals); TABX has no
// curve. F30 -> F90 is a chain of rates valid for 30 and 90 days.
const char* const kRows = R"sql(
INSERT INTO YQ_SYS_PERIODO (TIPO_UNIDAD, UNIDAD, Tipo_Variacion) VALUES ('TIEMPO', 'DIA', 'D');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('TAB', 'T', 'CL', 'TAB', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('TABX', 'T', 'CL', 'TABX', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('CURV', 'T', 'CL', 'CURV', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('F30', 'T', 'CL', 'F30', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('F90', 'T', 'CL', 'F90', 'TIEMPO', 'DIA');
INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA, VIGENCIA_VALOR, VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('TAB', 360, 'S', 0, 30, 1, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA, VIGENCIA_VALOR, VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('TABX', 360, 'S', 0, 30, 1, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA, VIGENCIA_VALOR, VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('CURV', 365, 'C', 0, 0, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA, VIGENCIA_VALOR, VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('F30', 360, 'S', 0, 30, 1, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA, VIGENCIA_VALOR, VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('F90', 360, 'S', 0, 90, 3, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual, Tasa_Equiv) VALUES ('TAB', 'N', 1, 'N', 100, 'CURV');
INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual, Tasa_Equiv) VALUES ('TABX', 'N', 1, 'N', 100, NULL);
INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual, Tasa_Equiv) VALUES ('CURV', 'E', 12, 'N', 100, NULL);
INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual, Tasa_Equiv) VALUES ('F30', 'N', 1, 'N', 100, 'F90');
INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual, Tasa_Equiv) VALUES ('F90', 'N', 3, 'N', 100, NULL);
INSERT INTO YQ_SYS_MON_REDON (Cod_Moneda, Fecha_Desde_Ajuste, Tipo_Ajuste_Mon, Decimal_Ajuste) VALUES ('CURV', '2020-01-01', 'R', 4);
INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('F90', 'BC', 'F90', '2024-06-28', 6.0, NULL)
)sql";

// The curve: 5 % plus one point a year of term.
double curveRate(double days) {
    return 5 + days / 365;
}

class CurveProjection : public ::testing::Test {
  protected:
    CurveProjection() {
        env.exec(QString::fromUtf8(kRows));
        DM_Global_Var().dfecha_hora = dmy(31, 12, 2024);
        DM_ComunInversiones().setRateReaders(
            [this](const TRegParamMargen& P, bool bHabiles, TDateTime dFecha, double fDias, double& fTasa1,
                   double& fTasa2, QString&, QString&, bool& Result) {
                EXPECT_EQ(P.Tasa_Base_1, QStringLiteral("CURV"));
                EXPECT_TRUE(P.Tasa_Base_2.isEmpty());
                EXPECT_EQ(P.Interpolacion_1, QStringLiteral("I"));
                EXPECT_FALSE(bHabiles);
                EXPECT_EQ(dFecha, d0);
                terms.push_back(fDias);
                fTasa1 = curveRate(fDias);
                fTasa2 = 0;
                Result = true;
            },
            nullptr);
        // Four semiannual coupons at TAB + 0.5; the first matured before the calculation date.
        table.resize(5);
        table.lastCoupon = 4;
        for (int i = 1; i <= 4; ++i) {
            table[i].Nro_Cupon = i;
            table[i].Tipo_Tasa = QStringLiteral("TAB");
            table[i].Operacion = QStringLiteral("+");
            table[i].Factor = 0.5;
            table[i].Fecha_Vcto_Anterior = maturities[i - 1];
            table[i].Fecha_Vcto = maturities[i];
            table[i].Valor_Tasa = -1;  // untouched marker
        }
        fechas.Fecha_Calculo = d0;
    }

    test::Outcome project(int first, const char* method) {
        test::Outcome o;
        DM_ComunInversiones().Proyecta_Flujos_por_Curvas(des, fechas, first, QString::fromLatin1(method), table,
                                                         o.title, o.message, o.ok);
        return o;
    }

    double daysTo(int coupon) const {
        return std::max(0.0, maturities[coupon] - d0);
    }

    const TDateTime d0 = dmy(28, 6, 2024);
    const TDateTime maturities[5] = {dmy(1, 9, 2023), dmy(1, 3, 2024), dmy(1, 9, 2024), dmy(1, 3, 2025),
                                     dmy(1, 9, 2025)};
    test::TestEnv env;
    TArray_Mem_Desarr table;
    TReg_descriptor des;
    TRegistro_Fechas fechas;
    std::vector<double> terms;
};

TEST_F(CurveProjection, AFixedCurveGivesEachCouponTheSpotRateToItsMaturity) {
    const test::Outcome o = project(1, "CURVA_FIJA");
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    for (int i = 1; i <= 4; ++i) {
        const double spot = curveRate(daysTo(i));
        EXPECT_DOUBLE_EQ(table[i].Dias_Proyeccion, daysTo(i)) << i;
        EXPECT_DOUBLE_EQ(table[i].Tasa_Proyeccion, spot) << i;
        EXPECT_DOUBLE_EQ(table[i].Tasa_Flujo, spot) << i;
        EXPECT_DOUBLE_EQ(table[i].Valor_Tasa, spot + 0.5) << i << ": the spread is added, not rounded";
        EXPECT_EQ(table[i].Real_Estimado, QStringLiteral("CURVA_FIJA")) << i;
    }
    EXPECT_EQ(table[1].Curva_Proy_utilizada, QStringLiteral("CURV"));
    EXPECT_EQ(terms.size(), 4U);
}

TEST_F(CurveProjection, CurvesGiveEachCouponTheForwardRateBetweenItsDiscountFactors) {
    const test::Outcome o = project(2, "CURVAS");
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    // Coupon 1 matured before the calculation date: no days, a discount factor of 1, its rates kept.
    EXPECT_DOUBLE_EQ(table[1].Dias_Proyeccion, 0);
    EXPECT_DOUBLE_EQ(table[1].FD_Proyeccion_fin, 1);
    EXPECT_DOUBLE_EQ(table[1].Valor_Tasa, -1);
    double previous = 1;
    for (int i = 2; i <= 4; ++i) {
        const double discount = std::pow(1 + curveRate(daysTo(i)) / 100, -daysTo(i) / 365);
        const double periodDays = maturities[i] - maturities[i - 1];
        const double forward = (previous / discount - 1) / (periodDays / 360) * 100;
        EXPECT_NEAR(table[i].FD_Proyeccion_fin, discount, 1e-14) << i;
        EXPECT_NEAR(table[i].FD_Proyeccion_Inicio, previous, 1e-14) << i;
        EXPECT_NEAR(table[i].Tasa_Flujo, forward, 1e-10) << i;
        EXPECT_NEAR(table[i].Valor_Tasa, forward + 0.5, 1e-10) << i;
        EXPECT_EQ(table[i].Real_Estimado, QStringLiteral("CURVAS")) << i;
        EXPECT_EQ(table[i].Curva_Proy_utilizada, QStringLiteral("CURV")) << i;
        previous = discount;
    }
}

TEST_F(CurveProjection, ACompoundedFactorIsAdjustedToTheCurvesDecimals) {
    table[3].Operacion = QStringLiteral("F*F");
    const test::Outcome o = project(3, "CURVA_FIJA");
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    const double spot = curveRate(daysTo(3));
    const double compounded = 100 * ((spot / 100 + 1) * (0.5 / 100 + 1) - 1);
    EXPECT_NEAR(table[3].Valor_Tasa, std::round(compounded * 1e4) / 1e4, 1e-12);
    EXPECT_DOUBLE_EQ(table[2].Valor_Tasa, -1) << "coupons before the first to project are not touched";
}

TEST_F(CurveProjection, TheLoopStopsAtTheFirstSlotOutOfOrder) {
    table[4].Nro_Cupon = 0;
    ASSERT_TRUE(project(2, "CURVA_FIJA").ok);
    EXPECT_NE(table[3].Valor_Tasa, -1);
    EXPECT_DOUBLE_EQ(table[4].Valor_Tasa, -1);
}

TEST_F(CurveProjection, RefusalsOfTheCurveProjection) {
    test::Outcome o = project(1, "CURVAS");
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, QStringLiteral("Proyección de flujos por curvas"));
    EXPECT_EQ(o.message, QStringLiteral("No se puede proyectar el primer flujo"));

    for (int i = 1; i <= 4; ++i) {
        table[i].Tipo_Tasa = QStringLiteral("TABX");
    }
    o = project(2, "CURVA_FIJA");
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message, QStringLiteral("No esta definida tasa equivalente (curva proyección) para: TABX"));
    EXPECT_TRUE(terms.empty());
    EXPECT_DOUBLE_EQ(table[2].Valor_Tasa, -1);
}

TEST_F(CurveProjection, AFloatingRateAheadIsProjectedFromItsCurve) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_TRATAM (Codigo_Tratam, Cantidad, Unidad, Habiles, Antes_Despues, Referencia, "
        "Codigo_Pais, Dia, Condicion_Mes_Siguiente) VALUES ('INIPER', 0, 'DIA', 'N', 'A', 'FECINIPER', 'CL', 0, 'N')"));
    des.TASA_VALOR_PAR = QStringLiteral("TAB");
    TRegistro_TasFlot flot;
    flot.Nro_Cupon = 3;
    flot.Codigo_Tasa = QStringLiteral("TAB");
    flot.Tratamiento = QStringLiteral("INIPER");
    fechas.Fecha_Inic_Periodo = maturities[2];
    fechas.Fecha_Vcto_Periodo = maturities[3];
    bool allLoaded = false;
    double rate = 0;
    test::Outcome o;
    DM_ComunInversiones().Obtiene_Tasa_Flotante(flot, des, fechas, QStringLiteral("CURVA_FIJA"), QString(), 360,
                                                QStringLiteral("S"), table, allLoaded, rate, o.title, o.message, o.ok);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_TRUE(allLoaded);
    EXPECT_DOUBLE_EQ(rate, curveRate(daysTo(3)) + 0.5);
    EXPECT_EQ(table[4].Real_Estimado, QStringLiteral("CURVA_FIJA"));
}

// ---- Implied futures --------------------------------------------------------------------------

class ImpliedFutures : public CurveProjection {
  protected:
    ImpliedFutures() {
        DM_FuncionesMemory().Crea_Tablas_Temporales_Tasa_Flotante();
        name = TDM_FuncionesMemory::futuresTableName();
    }

    struct Row {
        double desde;
        double hasta;
        double valor;
        double implicito;
    };
    std::vector<Row> futures() {
        std::vector<Row> rows;
        core::Query q(dmBaseDatos().SQLLITEConnexion);
        q.exec(QStringLiteral("SELECT Dias_Desde, Dias_Hasta, Valor, Valor_Implicito FROM \"%1\" ORDER BY Item").arg(name));
        while (q.next()) {
            rows.push_back({q.asDouble(0), q.asDouble(1), q.asDouble(2), q.asDouble(3)});
        }
        return rows;
    }

    // The rate of an F30 coupon fixed at its period's start (or, with the reference "FECVCTPER", at
    // its end) by the implied futures, F30 being worth 5 on valueDate.
    test::Outcome rateOfCoupon(int coupon, const char* valueDate, double& rate, bool& allLoaded,
                               const char* reference = "FECINIPER") {
        env.exec(QStringLiteral(
                     "INSERT INTO YQ_SYS_TRATAM (Codigo_Tratam, Cantidad, Unidad, Habiles, Antes_Despues, Referencia, "
                     "Codigo_Pais, Dia, Condicion_Mes_Siguiente) VALUES ('FIJACION', 0, 'DIA', 'N', 'A', '%2', "
                     "'CL', 0, 'N');"
                     "INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('F30', 'BC', 'F30', '%1', 5.0, NULL)")
                     .arg(QString::fromLatin1(valueDate), QString::fromLatin1(reference)));
        des.TASA_VALOR_PAR = QStringLiteral("F30");
        TRegistro_TasFlot flot;
        flot.Nro_Cupon = coupon;
        flot.Codigo_Tasa = QStringLiteral("F30");
        flot.Tratamiento = QStringLiteral("FIJACION");
        fechas.Fecha_Inic_Periodo = maturities[coupon - 1];
        fechas.Fecha_Vcto_Periodo = maturities[coupon];
        test::Outcome o;
        DM_ComunInversiones().Obtiene_Tasa_Flotante(flot, des, fechas, QStringLiteral("FUTUROIMP"), name, 360,
                                                    QStringLiteral("S"), table, allLoaded, rate, o.title, o.message,
                                                    o.ok);
        return o;
    }

    QString name;
};

TEST_F(ImpliedFutures, TheChainOfRatesFillsItsGapsAndGivesTheImpliedRateOfEachBand) {
    test::Outcome o;
    DM_ComunInversiones().Almacena_Valores_Futuros_Implicitos(name, QStringLiteral("F30"), d0, 5, 0, 0, o.title,
                                                              o.message, o.ok);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    const std::vector<Row> rows = futures();
    ASSERT_EQ(rows.size(), 3U);
    // 60 days is missing between the 30-day and the 90-day rate: the mean of the two.
    EXPECT_DOUBLE_EQ(rows[1].hasta, 60);
    EXPECT_DOUBLE_EQ(rows[1].valor, 5.5);
    EXPECT_NEAR(rows[0].implicito, 5, 1e-12);
    EXPECT_NEAR(rows[1].implicito, (std::pow(1.055, 2) / 1.05 - 1) * 100, 1e-10);
    EXPECT_NEAR(rows[2].implicito, (std::pow(1.06, 3) / std::pow(1.055, 2) - 1) * 100, 1e-10);
    EXPECT_DOUBLE_EQ(rows[2].desde, 60);

    env.exec(QStringLiteral("UPDATE YQ_FIN_TASA_BASE SET VIGENCIA_VALOR = 0 WHERE cod_tasa_base = 'F90'"));
    DM_ComunInversiones().Almacena_Valores_Futuros_Implicitos(name, QStringLiteral("F30"), d0, 5, 0, 0, o.title,
                                                              o.message, o.ok);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, QStringLiteral("Metodo Obtención de Tasa \"Futuros Implicitos\""));
    EXPECT_EQ(o.message, QStringLiteral("No existe definición de Vigencia\nPara tasa : F30"));
}

TEST_F(ImpliedFutures, EachCouponTakesTheImpliedRateInterpolatedWithinItsBand) {
    // Monthly coupons maturing 20, 50 and 80 days after the calculation date.
    for (int i = 1; i <= 3; ++i) {
        table[i].Fecha_Vcto = d0 + 20 + 30 * (i - 1);
        table[i].Fecha_Vcto_Anterior = table[i].Fecha_Vcto - 30;
    }
    table[4].Fecha_Vcto = d0 + 110;
    fechas.Fecha_Emision = dmy(1, 1, 2024);
    des.TASA_VALOR_PAR = QStringLiteral("F30");
    dmBaseDatos().SQLLITEConnexion.execute(QStringLiteral("INSERT INTO \"%1\" (Item, Dias_Desde, Dias_Hasta, Valor, Valor_Implicito, Base_Porcentual) "
                            "VALUES (1, 0, 30, 5, 5, 100), (2, 30, 60, 5, 6, 100), (3, 60, 90, 5, 7, 100)")
                 .arg(name));
    des.NRO_CUPONES = 4;
    TRegistro_TasFlot flot;
    flot.Nro_Cupon = 1;
    flot.Codigo_Tasa = QStringLiteral("F30");
    bool allLoaded = false;
    test::Outcome o;
    DM_ComunInversiones().Tasa_Futuros_Implicitos(name, fechas, 360, QStringLiteral("S"), des, table, flot, allLoaded,
                                                  o.title, o.message, o.ok);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_TRUE(allLoaded);
    // Band (0, 20]: inside the first row. (20, 50]: 20 days into the second row's 30. (50, 80]:
    // 20 days into the third's. (80, 110]: no row holds 110 days, so the last implied value.
    const double expected[] = {5, 5 + 20.0 / 30, 6 + 20.0 / 30, 7};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(table[i].Tasa_Flujo, expected[i - 1], 1e-12) << i;
        EXPECT_NEAR(table[i].Valor_Tasa, expected[i - 1] + 0.5, 1e-12) << i;
        EXPECT_EQ(table[i].Real_Estimado, QStringLiteral("FUTUROIMP")) << i;
    }

    env.exec(QStringLiteral("UPDATE YQ_FIN_TASA_BASE SET VIGENCIA_VALOR = 0 WHERE cod_tasa_base = 'F30'"));
    DM_ComunInversiones().Tasa_Futuros_Implicitos(name, fechas, 360, QStringLiteral("S"), des, table, flot, allLoaded,
                                                  o.title, o.message, o.ok);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message, QStringLiteral("Vigencia Tasa no puede ser cero (F30)."));
}

TEST_F(ImpliedFutures, AValueFoundIsKeptForTheFuturesOfLaterCoupons) {
    double rate = 0;
    bool allLoaded = false;
    const test::Outcome o = rateOfCoupon(2, "2024-03-01", rate, allLoaded);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_DOUBLE_EQ(rate, 5.0);

    core::Query q(dmBaseDatos().SQLLITEConnexion);
    q.exec(QStringLiteral("SELECT Codigo_Tasa, Fecha_Calculo, ValorTasa FROM \"%1_Aux\"").arg(name));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asString(0), QStringLiteral("F30"));
    EXPECT_EQ(q.asDate(1), dmy(1, 3, 2024));
    EXPECT_DOUBLE_EQ(q.asDouble(2), 5.0);
    EXPECT_FALSE(q.next());
}

TEST_F(ImpliedFutures, AFixingAheadIsProjectedByTheFuturesOfTheDaysValue) {
    // F30 is worth 5 on the calculation date and F90 6: implied rows (0, 30] 5, (30, 60] and (60, 90].
    des.NRO_CUPONES = 4;
    double rate = 0;
    bool allLoaded = false;
    const test::Outcome o = rateOfCoupon(3, "2024-06-28", rate, allLoaded);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_TRUE(allLoaded);
    EXPECT_EQ(fechas.Fecha_Tasa, d0);
    EXPECT_EQ(table[3].Fecha_Tasa_Flotante, maturities[2]);
    // Coupon 3's band starts at coupon 2's maturity, before the calculation date, where no row of
    // the table starts: it and every later band take the table's last implied value.
    const double lastImplied = (std::pow(1.06, 3) / std::pow(1.055, 2) - 1) * 100;
    EXPECT_NEAR(rate, lastImplied + 0.5, 1e-10);
    for (int i = 3; i <= 4; ++i) {
        EXPECT_NEAR(table[i].Tasa_Flujo, lastImplied, 1e-10) << i;
        EXPECT_NEAR(table[i].Valor_Tasa, lastImplied + 0.5, 1e-10) << i;
        EXPECT_EQ(table[i].Real_Estimado, QStringLiteral("FUTUROIMP")) << i;
    }
    EXPECT_DOUBLE_EQ(table[2].Valor_Tasa, -1) << "coupons before the rate's own are left alone";
    ASSERT_EQ(futures().size(), 3U);
}

// Coupon 2 runs from 01/03/2024 to 01/09/2024 and is fixed in arrears: on 28/06/2024 it has 65 days
// left, so its band is (0, 65], whose start lies in the first row: 5. So on a fresh table and on
// one developed from coupon 1, whose slot keeps its -119 days.
TEST_F(ImpliedFutures, ARunningCouponsBandStartsOnTheCalculationDate) {
    des.NRO_CUPONES = 4;
    const TArray_Mem_Desarr fresh = table;
    for (const double previousDays : {0.0, maturities[1] - d0}) {
        SCOPED_TRACE(previousDays);
        table = fresh;
        table[1].Dias_Al_Vcto = previousDays;
        double rate = 0;
        bool allLoaded = false;
        const test::Outcome o = rateOfCoupon(2, "2024-06-28", rate, allLoaded, "FECVCTPER");
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_EQ(table[2].Real_Estimado, QStringLiteral("FUTUROIMP"));
        EXPECT_NEAR(table[2].Tasa_Flujo, 5.0, 1e-10);
        EXPECT_NEAR(rate, 5.0 + 0.5, 1e-10);
        env.exec(QStringLiteral(
            "DELETE FROM YQ_SYS_TRATAM; DELETE FROM YQ_SYS_VAL_CAMBIO WHERE Cod_Moneda = 'F30'"));
    }
}

}  // namespace
