// unity-build: separate (its file-local names repeat those of a file beside it)
// The rate of a floating coupon: fixing in the past, fixing ahead and its projections (last known
// value, previous coupon), formula rates not yet available, factor and operation, and the
// conversion to the series' par form and day base.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "investments/DM_ComunInversiones.h"
#include "records/ValuationRecords.h"
#include "session/DM_Global_Var.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

namespace {

using test::dmy;

// TAB is read as published (daily); TABA is published yearly; ICPX is computed by a formula. The
// series' par rate is TIR, an effective rate on 365 compound days. INIPER fixes at the period start.
const char* const kRows = R"sql(
INSERT INTO YQ_SYS_PERIODO (TIPO_UNIDAD, UNIDAD, Tipo_Variacion) VALUES ('TIEMPO', 'DIA', 'D');
INSERT INTO YQ_SYS_PERIODO (TIPO_UNIDAD, UNIDAD, Tipo_Variacion) VALUES ('TIEMPO', 'ANO', 'A');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('TAB', 'T', 'CL', 'TAB', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('TABA', 'T', 'CL', 'TABA', 'TIEMPO', 'ANO');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('ICPX', 'T', 'CL', 'ICPX', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('TIR', 'T', 'CL', 'TIR', 'TIEMPO', 'DIA');
INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA, VIGENCIA_VALOR, VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('TAB', 360, 'S', 0, 30, 1, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA, VIGENCIA_VALOR, VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('TABA', 360, 'S', 0, 30, 1, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA, VIGENCIA_VALOR, VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('ICPX', 360, 'S', 0, 1, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA, VIGENCIA_VALOR, VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('TIR', 365, 'C', 0, 0, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual, Tasa_Equiv) VALUES ('TAB', 'N', 1, 'N', 100, NULL);
INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual, Tasa_Equiv) VALUES ('TABA', 'N', 1, 'N', 100, NULL);
INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual, Tasa_Equiv) VALUES ('ICPX', 'N', 1, 'N', 100, NULL);
INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual, Tasa_Equiv) VALUES ('TIR', 'E', 12, 'N', 100, NULL);
INSERT INTO YQ_FIN_TASA_FORMULA (Cod_Tasa_Base, Fecha_Desde, Fecha_Hasta, Formula) VALUES ('ICPX', '2020-01-01', NULL, 'ICP');
INSERT INTO YQ_SYS_TRATAM (Codigo_Tratam, Cantidad, Unidad, Habiles, Antes_Despues, Referencia, Codigo_Pais, Dia, Condicion_Mes_Siguiente) VALUES ('INIPER', 0, 'DIA', 'N', 'A', 'FECINIPER', 'CL', 0, 'N');
INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('TAB', 'BC', 'TAB', '2024-03-01', 6.0, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('TAB', 'BC', 'TAB', '2024-05-31', 4.0, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('TAB', 'BC', 'TAB', '2024-06-28', 5.25, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('TABA', 'BC', 'TABA', '2024-05-31', 4.0, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('TABA', 'BC', 'TABA', '2024-06-28', 5.25, NULL)
)sql";

class FloatingRate : public ::testing::Test {
  protected:
    FloatingRate() {
        env.exec(QString::fromUtf8(kRows));
        DM_Global_Var().dfecha_hora = dmy(31, 12, 2024);
        // Four semiannual coupons; coupon 2 runs over the calculation date 28/06/2024.
        table.resize(5);
        table.lastCoupon = 4;
        const TDateTime maturities[] = {dmy(1, 9, 2023), dmy(1, 3, 2024), dmy(1, 9, 2024), dmy(1, 3, 2025),
                                        dmy(1, 9, 2025)};
        for (int i = 1; i <= 4; ++i) {
            table[i].Nro_Cupon = i;
            table[i].Tipo_Tasa = QStringLiteral("TAB");
            table[i].Fecha_Vcto_Anterior = maturities[i - 1];
            table[i].Fecha_Vcto = maturities[i];
        }
        // Par rate in TAB's own form and day base: the rate is the value with the factor applied.
        des.TASA_VALOR_PAR = QStringLiteral("TAB");
        des.TIPO_AJUSTE = QStringLiteral("N");
        des.NRO_CUPONES = 4;
        fechas.Fecha_Calculo = dmy(28, 6, 2024);
        fechas.Fecha_Emision = dmy(1, 9, 2023);
    }

    struct Answer {
        double rate = 0;
        bool allLoaded = false;
        QString title;
        QString message;
        bool ok = false;
    };

    // The rate of one coupon, its period in the dates record as the coupon-table routines set it.
    Answer rateOf(int coupon, const char* code = "TAB", const char* method = "PROYSIMPLE", const char* op = "+",
                  double factor = 0.5) {
        flot.Nro_Cupon = coupon;
        flot.Codigo_Tasa = QString::fromLatin1(code);
        flot.Tratamiento = QStringLiteral("INIPER");
        flot.Operacion = QString::fromLatin1(op);
        flot.Factor = factor;
        fechas.Fecha_Inic_Periodo = table[coupon].Fecha_Vcto_Anterior;
        fechas.Fecha_Vcto_Periodo = table[coupon].Fecha_Vcto;
        Answer a;
        DM_ComunInversiones().Obtiene_Tasa_Flotante(flot, des, fechas, QString::fromLatin1(method), QString(), 360,
                                                    QStringLiteral("S"), table, a.allLoaded, a.rate, a.title,
                                                    a.message, a.ok);
        return a;
    }

    test::TestEnv env;
    TArray_Mem_Desarr table;
    TReg_descriptor des;
    TRegistro_Fechas fechas;
    TRegistro_TasFlot flot;
};

TEST_F(FloatingRate, AFixingDateInThePastTakesThePublishedValue) {
    const Answer a = rateOf(2);  // fixed on 01/03/2024 at 6.0
    ASSERT_TRUE(a.ok) << a.message.toStdString();
    EXPECT_DOUBLE_EQ(a.rate, 6.5);
    EXPECT_DOUBLE_EQ(flot.Tasa_Flujo, 6.0);
    EXPECT_EQ(fechas.Fecha_Tasa, dmy(1, 3, 2024));
    EXPECT_EQ(table[2].Fecha_Tasa_Flotante, dmy(1, 3, 2024));
    EXPECT_FALSE(a.allLoaded);
}

TEST_F(FloatingRate, AFixingDateInThePastWithoutValueIsAnError) {
    env.exec(QStringLiteral("DELETE FROM YQ_SYS_VAL_CAMBIO WHERE Fecha_Paridad = '2024-03-01'"));
    const Answer a = rateOf(2, "TAB", "ULTIMOVCTO");
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.title, QStringLiteral("Obtención de Valores Tasa"));
    EXPECT_EQ(a.message, QStringLiteral("No se encontro Valor para TAB. Con Fecha :01/03/2024"));
    // No projection was tried.
    EXPECT_TRUE(table[3].Real_Estimado.isEmpty());
}

TEST_F(FloatingRate, AFixingDateAheadTakesTheLastValueKnownAtTheEarlierOfCalculationAndNow) {
    Answer a = rateOf(3);  // fixes on 01/09/2024, after the calculation date
    ASSERT_TRUE(a.ok) << a.message.toStdString();
    EXPECT_DOUBLE_EQ(a.rate, 5.75);
    EXPECT_EQ(flot.Real_Estimada, QStringLiteral("PROYSIMPLE"));
    EXPECT_EQ(fechas.Fecha_Tasa, dmy(28, 6, 2024));

    // The server's clock behind the calculation date: nothing after it is known.
    DM_Global_Var().dfecha_hora = dmy(10, 6, 2024);
    a = rateOf(3);
    ASSERT_TRUE(a.ok) << a.message.toStdString();
    EXPECT_DOUBLE_EQ(a.rate, 4.5);
    EXPECT_EQ(fechas.Fecha_Tasa, dmy(31, 5, 2024));
}

TEST_F(FloatingRate, ACouponAfterAProjectedOneTakesItsRateOver) {
    table[3].Real_Estimado = QStringLiteral("PROYSIMPLE");
    table[3].Tasa_Flujo = 4.75;
    table[3].Fecha_Tasa = dmy(27, 6, 2024);
    const Answer a = rateOf(4, "TAB", "ULTIMOVCTO");
    ASSERT_TRUE(a.ok) << a.message.toStdString();
    EXPECT_DOUBLE_EQ(a.rate, 5.25);
    EXPECT_FALSE(a.allLoaded);
    EXPECT_EQ(fechas.Fecha_Tasa, dmy(27, 6, 2024));
    EXPECT_DOUBLE_EQ(table[4].Valor_Tasa, 4.75);
    EXPECT_DOUBLE_EQ(table[4].Tasa_Flujo, 4.75);
    EXPECT_EQ(table[4].Real_Estimado, QStringLiteral("PROYSIMPLE"));
}

TEST_F(FloatingRate, LastMaturityCarriesThePreviousCouponsRateToEveryLaterCoupon) {
    table[2].Valor_Tasa = 6.5;
    table[2].Tasa_Flujo = 6.0;
    table[2].Fecha_Tasa = dmy(1, 3, 2024);
    const Answer a = rateOf(3, "TAB", "ULTIMOVCTO");
    ASSERT_TRUE(a.ok) << a.message.toStdString();
    EXPECT_TRUE(a.allLoaded);
    EXPECT_DOUBLE_EQ(a.rate, 6.5);
    for (int i = 3; i <= 4; ++i) {
        EXPECT_DOUBLE_EQ(table[i].Valor_Tasa, 6.5) << i;
        EXPECT_DOUBLE_EQ(table[i].Tasa_Flujo, 6.0) << i;
        EXPECT_EQ(table[i].Fecha_Tasa, dmy(1, 3, 2024)) << i;
        EXPECT_EQ(table[i].Real_Estimado, QStringLiteral("ULTIMOVCTO")) << i;
    }
    EXPECT_EQ(flot.Real_Estimada, QStringLiteral("ULTIMOVCTO"));
}

TEST_F(FloatingRate, SimpleProjectionOfAYearlyRateIgnoresTheDatesOwnValue) {
    struct Case {
        const char* code;
        double value;
        TDateTime date;
    };
    const std::vector<Case> cases = {{"TAB", 5.25, dmy(28, 6, 2024)}, {"TABA", 4.0, dmy(31, 5, 2024)}};
    for (const Case& c : cases) {
        TDateTime date = 0;
        QString how;
        double value = 0;
        QString title;
        QString message;
        bool ok = false;
        DM_ComunInversiones().Tasa_Proyeccion_Simple(QString::fromLatin1(c.code), dmy(28, 6, 2024), date, how, value,
                                                     title, message, ok);
        ASSERT_TRUE(ok) << c.code;
        EXPECT_DOUBLE_EQ(value, c.value) << c.code;
        EXPECT_EQ(date, c.date) << c.code;
        EXPECT_EQ(how, QStringLiteral("PROYSIMPLE"));
    }

    TDateTime date = 0;
    QString how;
    double value = 0;
    QString title;
    QString message;
    bool ok = true;
    DM_ComunInversiones().Tasa_Proyeccion_Simple(QStringLiteral("NOPE"), dmy(28, 6, 2024), date, how, value, title,
                                                 message, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(title, QStringLiteral("Obtención Valor (PROYECCION SIMPLE)"));
    EXPECT_EQ(message, QStringLiteral("No se encontro el tipo variación (periodos) para NOPE\nCon Fecha : 28/06/2024."));
    DM_ComunInversiones().Tasa_Proyeccion_Simple(QStringLiteral("TAB"), dmy(1, 1, 2024), date, how, value, title,
                                                 message, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(title, QStringLiteral("Obtención Valor Tasa (PROYECCION SIMPLE)"));
    EXPECT_EQ(message, QStringLiteral("No se encontro valor para TAB\nCon Fecha : 01/01/2024."));
}

TEST_F(FloatingRate, WithoutRateCodeTheRateIsTheOperationOnZero) {
    const Answer a = rateOf(2, "", "PROYSIMPLE", "+", 2);
    ASSERT_TRUE(a.ok) << a.message.toStdString();
    EXPECT_DOUBLE_EQ(a.rate, 2);
    EXPECT_DOUBLE_EQ(flot.Tasa_Flujo, 0);
}

TEST_F(FloatingRate, ADivisionByAZeroFactorFails) {
    const Answer a = rateOf(2, "TAB", "PROYSIMPLE", "/", 0);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.message, QStringLiteral("Error en definición. Se produce división por cero."));
}

TEST_F(FloatingRate, TheRateIsConvertedToTheParRatesFormAndDayBase) {
    // Par rate TIR: effective, 365 compound days, rounded to 4 decimals.
    des.TASA_VALOR_PAR = QStringLiteral("TIR");
    des.TIPO_AJUSTE = QStringLiteral("R");
    des.DECIMAL_AJUSTE = 4;
    const auto round4 = [](double x) { return std::round(x * 1e4) / 1e4; };
    // 6.0 + 0.5 as a monthly nominal discount rate, made effective, then from 360 simple days to
    // 365 compound days.
    const double r = 6.5 / 100 / 12;
    const double effective = (std::pow(1 - r, -12) - 1) * 100;
    const double daily = effective / 360;
    const double compound = (std::pow(1 + daily / 100, 365) - 1) * 100;

    // The coupon as the routines see it, for a descriptor on this day base and interest type.
    const auto rateIn = [&](int dayBase, const char* interest) {
        Answer a = rateOf(2);
        DM_ComunInversiones().Obtiene_Tasa_Flotante(flot, des, fechas, QStringLiteral("PROYSIMPLE"), QString(),
                                                    dayBase, QString::fromLatin1(interest), table, a.allLoaded,
                                                    a.rate, a.title, a.message, a.ok);
        return a;
    };
    Answer a = rateIn(365, "C");
    ASSERT_TRUE(a.ok) << a.message.toStdString();
    EXPECT_NEAR(a.rate, round4(compound), 1e-9);

    a = rateIn(360, "S");
    ASSERT_TRUE(a.ok) << a.message.toStdString();
    EXPECT_NEAR(a.rate, round4(effective), 1e-9) << "the rate's own day base: only the form changes";

    flot.Base_TasFlot_Variable = true;
    a = rateIn(365, "C");
    ASSERT_TRUE(a.ok) << a.message.toStdString();
    EXPECT_NEAR(a.rate, round4(effective), 1e-9) << "a variable day base is left to the caller";

    // A compounded factor is neither converted in form nor in base.
    flot.Base_TasFlot_Variable = false;
    a = rateOf(2, "TAB", "PROYSIMPLE", "F*F", 0.5);
    ASSERT_TRUE(a.ok) << a.message.toStdString();
    EXPECT_NEAR(a.rate, round4(100 * ((6.0 / 100 + 1) * (0.5 / 100 + 1) - 1)), 1e-9);
}

// The formula reader's fake: what it was asked and what it answers.
struct FormulaCall {
    int calls = 0;
    TDateTime from = 0;
    TDateTime to = 0;
    TDateTime reference = 0;
    double answer = 0;
};

void fakeFormula(FormulaCall& call) {
    DM_ComunInversiones().setRateReaders(
        nullptr, [&call](const QString&, TDateTime dInicio, TDateTime dFin, const QString&, bool,
                         const TReg_descriptor&, bool, TDateTime dFecha_Referencia, TDateTime, QString&,
                         double& fTasa, QString&, QString&, bool& Result) {
            ++call.calls;
            call.from = dInicio;
            call.to = dFin;
            call.reference = dFecha_Referencia;
            fTasa = call.answer;
            Result = true;
        });
}

TEST_F(FloatingRate, AFormulaRateIsComputedOverTheCouponPeriod) {
    FormulaCall call;
    call.answer = 4.2;
    fakeFormula(call);
    const Answer a = rateOf(2, "ICPX");
    ASSERT_TRUE(a.ok) << a.message.toStdString();
    EXPECT_NEAR(a.rate, 4.7, 1e-12);
    EXPECT_EQ(call.from, dmy(1, 3, 2024));
    EXPECT_EQ(call.to, dmy(1, 9, 2024));
    EXPECT_EQ(call.reference, dmy(1, 3, 2024)) << "fixed at the previous maturity";

    // On the issue date nothing has accrued yet.
    fechas.Fecha_Calculo = fechas.Fecha_Emision;
    table[1].Fecha_Vcto_Anterior = fechas.Fecha_Emision;
    const Answer issue = rateOf(1, "ICPX");
    ASSERT_TRUE(issue.ok) << issue.message.toStdString();
    EXPECT_DOUBLE_EQ(issue.rate, 0.5);
    EXPECT_EQ(call.calls, 1);
}

TEST_F(FloatingRate, AFormulaRateNotYetAvailableIsProjected) {
    FormulaCall call;
    call.answer = -999;
    fakeFormula(call);

    // Projected by the previous coupon's rate.
    table[1].Valor_Tasa = 3.1;
    table[1].Tasa_Flujo = 2.6;
    table[1].Fecha_Tasa = dmy(1, 9, 2023);
    Answer a = rateOf(2, "ICPX", "PROYSIMPLE");
    ASSERT_TRUE(a.ok) << a.message.toStdString();
    EXPECT_TRUE(a.allLoaded);
    EXPECT_DOUBLE_EQ(a.rate, 3.1);
    EXPECT_EQ(table[4].Real_Estimado, QStringLiteral("PROYSIMPLE"));

    // By its last value, which it does not have: the failure says the rate is to be computed.
    table[2].Real_Estimado.clear();
    a = rateOf(2, "ICPX", "SINMETODO");
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.message, QStringLiteral("No se encontro valor para ICPX\nCon Fecha : 28/06/2024.(Calcular)"));
}

TEST_F(FloatingRate, ACouponOutsideTheTableFailsCleanly) {
    const Answer a = rateOf(2);
    ASSERT_TRUE(a.ok);
    flot.Nro_Cupon = 7;
    Answer b;
    DM_ComunInversiones().Obtiene_Tasa_Flotante(flot, des, fechas, QStringLiteral("PROYSIMPLE"), QString(), 360,
                                                QStringLiteral("S"), table, b.allLoaded, b.rate, b.title, b.message,
                                                b.ok);
    EXPECT_FALSE(b.ok);
    EXPECT_EQ(b.message, QStringLiteral("No existe cupón 7 en la tabla de desarrollo"));
}

TEST(FloatingRateDemo, TheDemoNotesFirstCouponTakesItsFixingFromTheDemoRates) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    DM_Global_Var().dfecha_hora = dmy(28, 6, 2024);
    // BEST-G: coupon 1 runs from the issue, 15/01/2024, to 15/07/2024 and fixes two business days
    // before its start.
    TArray_Mem_Desarr table(5);
    table.lastCoupon = 4;
    const TDateTime maturities[] = {dmy(15, 1, 2024), dmy(15, 7, 2024), dmy(15, 1, 2025), dmy(15, 7, 2025),
                                    dmy(15, 1, 2026)};
    for (int i = 1; i <= 4; ++i) {
        table[i].Nro_Cupon = i;
        table[i].Tipo_Tasa = QStringLiteral("TAB180");
        table[i].Fecha_Vcto_Anterior = maturities[i - 1];
        table[i].Fecha_Vcto = maturities[i];
    }
    TReg_descriptor des;
    des.TASA_VALOR_PAR = QStringLiteral("TIR");
    des.TIPO_AJUSTE = QStringLiteral("R");
    des.DECIMAL_AJUSTE = 4;
    des.NRO_CUPONES = 4;
    TRegistro_Fechas fechas;
    fechas.Fecha_Calculo = dmy(28, 6, 2024);
    fechas.Fecha_Emision = maturities[0];
    fechas.Fecha_Inic_Periodo = maturities[0];
    fechas.Fecha_Vcto_Periodo = maturities[1];
    TRegistro_TasFlot flot;
    flot.Nro_Cupon = 1;
    flot.Codigo_Tasa = QStringLiteral("TAB180");
    flot.Tratamiento = QStringLiteral("TABUF-2H");
    flot.Operacion = QStringLiteral("+");
    flot.Factor = 0.40;
    bool allLoaded = false;
    double rate = 0;
    QString title;
    QString message;
    bool ok = false;
    DM_ComunInversiones().Obtiene_Tasa_Flotante(flot, des, fechas, QStringLiteral("CURVAS"), QString(), 365,
                                                QStringLiteral("C"), table, allLoaded, rate, title, message, ok);
    ASSERT_TRUE(ok) << message.toStdString();
    EXPECT_EQ(fechas.Fecha_Tasa, dmy(11, 1, 2024));
    // 7.32 + 0.40 on 360 simple days, as a rate on 365 compound days.
    const double compound = (std::pow(1 + 7.72 / 360 / 100, 365) - 1) * 100;
    EXPECT_NEAR(rate, std::round(compound * 1e4) / 1e4, 1e-9);
}

}  // namespace
