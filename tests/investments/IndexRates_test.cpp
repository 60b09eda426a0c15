// Rates computed from published indices: the ICP accrual (nominal, real and daily) and compounded
// SOFR over a coupon period, and the projection of an index by a term curve. Each index history is
// built here from its daily factors, and each expected rate is the product of those factors over
// the period, counted by hand in the comments.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/DateTime.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "records/SeriesDescriptor.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/Dates.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"

namespace {

using test::dmy;

// Chilean holidays of the period (20/06 a Thursday, 29/06 a Saturday) and the US ones of early 2025.
// The rate codes: ICPNOM (ICP, 4 decimals), ICPUF (ICP-UF, 6 decimals on the fraction), ICPD (ICP2),
// SOFRC (SOFR COMP) and TIR without formula; the SOFR index on 360 actual days in the US calendar.
// The ICP projects by the simple 360-day curve CURVACLP; UFP by the compound 365-day curve CURVAC.
const char* const kDefinitions = R"sql(
INSERT INTO YQ_SYS_PAIS (Cod_Pais, Nacion_Pais) VALUES ('CL', 'N');
INSERT INTO YQ_SYS_PAIS (Cod_Pais, Nacion_Pais) VALUES ('US', 'E');
INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 2024, 6, 20);
INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 2024, 6, 29);
INSERT INTO YQ_SYS_FERIADOS VALUES ('US', 0, 1, 1);
INSERT INTO YQ_SYS_FERIADOS VALUES ('US', 2025, 1, 20);
INSERT INTO YQ_SYS_FERIADOS VALUES ('US', 2025, 2, 17);
INSERT INTO YQ_SYS_PERIODO VALUES ('TIEMPO', 'DIA', 'D');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('CLP', 'M', 'CL', 'CLP', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('UF', 'I', 'CL', 'CLP', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('UFP', 'I', 'CL', 'CLP', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('ICP', 'I', 'CL', 'ICP', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('SOFRINDX', 'I', 'US', 'SOFRINDX', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('ICPNOM', 'T', 'CL', 'ICPNOM', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('ICPUF', 'T', 'CL', 'ICPUF', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('ICPD', 'T', 'CL', 'ICPD', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('CURVACLP', 'T', 'CL', 'CURVACLP', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('CURVAC', 'T', 'CL', 'CURVAC', 'TIEMPO', 'DIA');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('ICPNOM', 360, 'S', 30, 1, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('ICPUF', 360, 'S', 30, 1, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('ICPD', 360, 'S', 30, 1, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('SOFRINDX', 360, 'S', 30, 1, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('CURVACLP', 360, 'S', 30, 1, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('CURVAC', 365, 'C', 30, 1, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_CONVER VALUES ('CURVACLP', 'NOMINAL', 12, 'N', 100, NULL);
INSERT INTO YQ_FIN_TASA_CONVER VALUES ('CURVAC', 'EFECTIVA', 12, 'N', 100, NULL);
INSERT INTO YQ_FIN_TASA_CONVER VALUES ('ICP', 'NOMINAL', 12, 'N', 100, 'CURVACLP');
INSERT INTO YQ_FIN_TASA_CONVER VALUES ('UFP', 'NOMINAL', 12, 'N', 100, 'CURVAC');
INSERT INTO YQ_FIN_TASA_FORMULA VALUES ('ICPNOM', '2020-01-01', NULL, 'ICP');
INSERT INTO YQ_FIN_TASA_FORMULA VALUES ('ICPUF', '2020-01-01', NULL, 'ICP-UF');
INSERT INTO YQ_FIN_TASA_FORMULA VALUES ('ICPD', '2020-01-01', NULL, 'ICP2');
INSERT INTO YQ_FIN_TASA_FORMULA VALUES ('SOFRC', '2020-01-01', NULL, 'SOFR COMP');
INSERT INTO YQ_SYS_MON_REDON VALUES ('ICPNOM', '2000-01-01', 'R', 4);
INSERT INTO YQ_SYS_MON_REDON VALUES ('ICPUF', '2000-01-01', 'R', 6);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor) VALUES ('CURVACLP', '2024-06-14', 'BC', 1, 29, 5.5);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor) VALUES ('CURVACLP', '2024-06-14', 'BC', 30, NULL, 5.9);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor) VALUES ('CURVAC', '2024-06-14', 'BC', 0, 364, 4.0);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor) VALUES ('CURVAC', '2024-06-14', 'BC', 365, NULL, 4.0);
INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('UF', 'BC', 'CLP', '2024-06-17', 37500.00, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('UF', 'BC', 'CLP', '2024-07-17', 37612.50, NULL)
)sql";

// The camera rate: 6.00 % a year on 360 days up to 18/06/2024, 5.75 % from 19/06. The ICP grows
// every calendar day by the day's factor.
const double kF6 = 1 + 6.00 / 36000;
const double kF575 = 1 + 5.75 / 36000;

// SOFR 4.30 % on 360 days, compounded from one US business day to the next over the calendar days
// between them: one day, a weekend (3) or a long weekend (4).
const double kS1 = 1 + 0.043 * 1 / 360;
const double kS3 = 1 + 0.043 * 3 / 360;
const double kS4 = 1 + 0.043 * 4 / 360;

bool usBusinessDay(TDateTime day) {
    return !core::IsWeekend(day) && day != dmy(1, 1, 2025) && day != dmy(20, 1, 2025) &&
           day != dmy(17, 2, 2025);
}

void insertValue(test::TestEnv& env, const char* unit, TDateTime day, double value) {
    env.exec(QStringLiteral("INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('%1', 'BC', '%1', '%2', %3, NULL)")
                 .arg(QLatin1String(unit), core::ToIsoText(day), QString::number(value, 'g', 17)));
}

double round(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

class IndexRates : public ::testing::Test {
  protected:
    IndexRates() {
        env.exec(QString::fromUtf8(kDefinitions));
        DM_Variables_Menu().sPais_Usuario = QStringLiteral("CL");
        DM_Global_Var().dfecha_hora = dmy(31, 7, 2024) + 0.5;
        double icp = 10000;
        for (TDateTime day = dmy(1, 6, 2024); day <= dmy(31, 7, 2024); day += 1) {
            insertValue(env, "ICP", day, icp);
            icp *= day < dmy(19, 6, 2024) ? kF6 : kF575;
        }
        double sofr = 1.2;
        TDateTime last = dmy(2, 1, 2025);
        insertValue(env, "SOFRINDX", last, sofr);
        for (TDateTime day = last + 1; day <= dmy(30, 4, 2025); day += 1) {
            if (usBusinessDay(day)) {
                sofr *= 1 + 0.043 * (day - last) / 360;
                last = day;
                insertValue(env, "SOFRINDX", day, sofr);
            }
        }
    }

    struct Rate {
        QString formula;
        double rate = 0;
        test::Outcome outcome;
    };

    static Rate formulaRate(const char* code, TDateTime start, TDateTime end, TDateTime calculation,
                            const char* method = "") {
        Rate r;
        TReg_descriptor descriptor;
        DM_Leer_Valor_Cambio().leer_valor_formula(
            QString::fromLatin1(code), start, end, QString::fromLatin1(method), true, descriptor, true,
            calculation, calculation, r.formula, r.rate, r.outcome.title, r.outcome.message, r.outcome.ok);
        return r;
    }

    test::TestEnv env;
};

struct RateCase {
    const char* why;
    const char* code;
    TDateTime start;
    TDateTime end;
    TDateTime calculation;
    const char* method;
    double expected;
};

// (product - 1) * 360 / days, in percent.
double annualised(double product, double days) {
    return (product - 1) * 360 / days * 100;
}

}  // namespace

TEST_F(IndexRates, IcpAccruedOverThePeriod) {
    const TDateTime s = dmy(17, 6, 2024);  // a Monday
    const TDateTime e = dmy(17, 7, 2024);
    // The projected index on 21/06 carried to 17/07 (26 days) at the curve's rate between its band
    // starts (1, 5.5) and (30, 5.9), simple interest on 360 days.
    const double curveRate = 5.5 + (26 - 1) * 0.4 / 29;
    const double projected = kF6 * kF6 * kF575 * kF575 * (1 + curveRate / 100 * 26 / 360);
    const std::vector<RateCase> cases = {
        {"matured: the index at the maturity, 17-18/06 at 6 % and 28 days at 5.75 %", "ICPNOM", s, e,
         dmy(20, 7, 2024), "", round(annualised(kF6 * kF6 * std::pow(kF575, 28), 30), 4)},
        {"on the holiday 20/06: the index of Friday 21/06, 4 days", "ICPNOM", s, e, dmy(20, 6, 2024), "",
         round(annualised(kF6 * kF6 * kF575 * kF575, 4), 4)},
        {"on Saturday 22/06: the index of Monday 24/06, 7 days", "ICPNOM", s, e, dmy(22, 6, 2024), "",
         round(annualised(kF6 * kF6 * std::pow(kF575, 5), 7), 4)},
        {"a period starting on Saturday 29/06 (a holiday), calculated Friday 05/07: 6 days", "ICPNOM",
         dmy(29, 6, 2024), dmy(29, 7, 2024), dmy(5, 7, 2024), "",
         round(annualised(std::pow(kF575, 6), 6), 4)},
        {"projected by the curve to the maturity: 30 days", "ICPNOM", s, e, dmy(21, 6, 2024), "CURVAS",
         round(annualised(projected, 30), 4)},
        {"calculated on the start, not projected: no days yet", "ICPNOM", s, e, s, "", -999},
        {"a rate code without formula", "TIR", s, e, dmy(20, 6, 2024), "", 0},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.why);
        const Rate r = formulaRate(c.code, c.start, c.end, c.calculation, c.method);
        EXPECT_TRUE(r.outcome.ok) << r.outcome.message.toStdString();
        EXPECT_NEAR(r.rate, c.expected, 1e-9);
    }
    EXPECT_EQ(formulaRate("ICPNOM", s, e, s).formula, QStringLiteral("ICP"));
    EXPECT_TRUE(formulaRate("TIR", s, e, s).formula.isEmpty());
}

TEST_F(IndexRates, IcpRealRateNetOfTheUf) {
    // N = the nominal fraction to 4 decimals; H = the UF's change 37612.50 / 37500.00 = 1.003.
    const double n = round((kF6 * kF6 * std::pow(kF575, 28) - 1) * 360 / 30, 4);
    const double h = 37612.50 / 37500.00;
    const double real = (n * 30 / 360 - (h - 1)) / h * 360 / 30;
    const Rate r = formulaRate("ICPUF", dmy(17, 6, 2024), dmy(17, 7, 2024), dmy(17, 7, 2024));
    EXPECT_TRUE(r.outcome.ok) << r.outcome.message.toStdString();
    EXPECT_NEAR(r.rate, round(real, 6) * 100, 1e-9);

    // No days: 0, not the sentinel; a UF missing at the end fails with its date.
    EXPECT_EQ(formulaRate("ICPUF", dmy(17, 6, 2024), dmy(17, 7, 2024), dmy(17, 6, 2024)).rate, 0);
    const Rate missing = formulaRate("ICPUF", dmy(17, 6, 2024), dmy(18, 7, 2024), dmy(18, 7, 2024));
    EXPECT_FALSE(missing.outcome.ok);
    EXPECT_EQ(missing.outcome.title, QStringLiteral("Obtención de Valores Tasa"));
    EXPECT_EQ(missing.outcome.message, QStringLiteral("No se encontro Valor para UF. Con Fecha :18/07/2024"));
}

TEST_F(IndexRates, IcpFailuresNameTheDate) {
    const QString title = QStringLiteral("Obtención de Valores Tasa con formula");
    struct Case {
        TDateTime start;
        TDateTime calculation;
        const char* message;
    } const cases[] = {
        {dmy(17, 6, 2024), dmy(14, 6, 2024),
         "No se puede calcular tasa para flujo que vence el 17/07/2024 Inicio flujo mayor que el calculo"},
        {dmy(17, 5, 2024), dmy(20, 6, 2024), "No se encontro Valor para ICP. Con Fecha :17/05/2024"},
    };
    for (const Case& c : cases) {
        const Rate r = formulaRate("ICPNOM", c.start, dmy(17, 7, 2024), c.calculation);
        EXPECT_FALSE(r.outcome.ok);
        EXPECT_EQ(r.outcome.title, title);
        EXPECT_EQ(r.outcome.message, QString::fromUtf8(c.message));
    }
    // An index of the maturity that is not published yet.
    const Rate late = formulaRate("ICPNOM", dmy(17, 7, 2024), dmy(17, 8, 2024), dmy(20, 8, 2024));
    EXPECT_EQ(late.outcome.message, QStringLiteral("No se encontro Valor para ICP. Con Fecha :17/08/2024"));
}

TEST_F(IndexRates, DailyIcpRate) {
    const TDateTime s = dmy(17, 6, 2024);
    const TDateTime e = dmy(17, 7, 2024);
    // The accrual to a day in percent of 360 days, to 2 decimals.
    const auto accrued = [](double product) { return round((product - 1) * 100 * 360, 2); };
    const std::vector<RateCase> cases = {
        {"the first business day after the start: the simple formula over 1 day", "ICPD", s, e,
         dmy(18, 6, 2024), "", round((kF6 - 1) * 100 * 360 / 1, 2)},
        {"Friday 21/06: against Wednesday 19/06 (20/06 a holiday)", "ICPD", s, e, dmy(21, 6, 2024), "",
         (accrued(kF6 * kF6 * kF575 * kF575) - accrued(kF6 * kF6)) / 2},
        {"on the start itself", "ICPD", s, e, s, "", 0},
        {"a calculation before the start", "ICPD", s, e, dmy(14, 6, 2024), "", -999},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.why);
        const Rate r = formulaRate(c.code, c.start, c.end, c.calculation);
        EXPECT_TRUE(r.outcome.ok) << r.outcome.message.toStdString();
        EXPECT_NEAR(r.rate, c.expected, 1e-9);
    }
    DM_Global_Var().dfecha_hora = dmy(20, 6, 2024) + 0.75;
    EXPECT_EQ(formulaRate("ICPD", s, e, dmy(21, 6, 2024)).rate, -999) << "beyond the server date";
}

TEST_F(IndexRates, CompoundedSofrOverThePeriod) {
    const std::vector<RateCase> cases = {
        {"15/01 to 15/04 on 01/03: 13/01 to 27/02, 25 one-day, 4 weekend and 2 long-weekend factors", "SOFRC",
         dmy(15, 1, 2025), dmy(15, 4, 2025), dmy(1, 3, 2025), "",
         annualised(std::pow(kS1, 25) * std::pow(kS3, 4) * std::pow(kS4, 2), 45)},
        {"from 22/01: two days back is the holiday 20/01, so Friday 17/01; 41 days", "SOFRC",
         dmy(22, 1, 2025), dmy(22, 4, 2025), dmy(1, 3, 2025), "",
         annualised(std::pow(kS1, 21) * std::pow(kS3, 4) * std::pow(kS4, 2), 41)},
        {"from Monday 17/03 (back to Friday 14/03) on 01/04 (back to Friday 28/03): 14 days", "SOFRC",
         dmy(17, 3, 2025), dmy(17, 6, 2025), dmy(1, 4, 2025), "",
         annualised(std::pow(kS1, 8) * std::pow(kS3, 2), 14)},
        {"from Saturday 15/02 (13/02) on 19/02 (the holiday 17/02, so 14/02): 1 day", "SOFRC",
         dmy(15, 2, 2025), dmy(15, 5, 2025), dmy(19, 2, 2025), "", annualised(kS1, 1)},
        {"matured: 13/01 to 11/04, 88 days", "SOFRC", dmy(15, 1, 2025), dmy(13, 4, 2025), dmy(20, 4, 2025),
         "", annualised(std::pow(kS1, 50) * std::pow(kS3, 10) * std::pow(kS4, 2), 88)},
        {"calculated before the start", "SOFRC", dmy(15, 1, 2025), dmy(15, 4, 2025), dmy(14, 1, 2025), "",
         -999},
        {"both ends on the same fixing: nothing accrued yet", "SOFRC", dmy(17, 3, 2025), dmy(17, 6, 2025),
         dmy(18, 3, 2025), "", -999},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.why);
        const Rate r = formulaRate(c.code, c.start, c.end, c.calculation);
        EXPECT_EQ(r.formula, QStringLiteral("SOFR COMP"));
        EXPECT_TRUE(r.outcome.ok) << r.outcome.message.toStdString();
        EXPECT_NEAR(r.rate, c.expected, 1e-9);
    }
}

TEST_F(IndexRates, CompoundedSofrFailures) {
    double rate = 0;
    test::Outcome o;
    TDM_Leer_Valor_Cambio& reader = DM_Leer_Valor_Cambio();
    reader.Determina_SOFR_COMP(QStringLiteral("SOFRC"), dmy(15, 1, 2026), dmy(15, 4, 2026), dmy(1, 3, 2026),
                               QStringLiteral("SOFRINDX"), rate, o.title, o.message, o.ok);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, QStringLiteral("Determina Tasa SOFR_COMP"));
    EXPECT_EQ(o.message, QStringLiteral("No se encontró valor para 'SOFRINDX'. Con Fecha :13/01/2026"));

    reader.Determina_SOFR_COMP(QStringLiteral("SOFRC"), dmy(15, 1, 2025), dmy(15, 4, 2025), dmy(1, 3, 2025),
                               QStringLiteral("NOINDEX"), rate, o.title, o.message, o.ok);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message, QStringLiteral("No se pudo obtener país para indice 'NOINDEX'"));

    // An index without a definition has no day base to annualise with.
    env.exec(QStringLiteral("DELETE FROM YQ_FIN_TASA_BASE WHERE cod_tasa_base = 'SOFRINDX'"));
    reader.Determina_SOFR_COMP(QStringLiteral("SOFRC"), dmy(15, 1, 2025), dmy(15, 4, 2025), dmy(1, 3, 2025),
                               QStringLiteral("SOFRINDX"), rate, o.title, o.message, o.ok);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message, QStringLiteral("No se encontro Definición Tasa Base para SOFRINDX"));
}

TEST_F(IndexRates, IndexProjectedByItsCurve) {
    TDM_Leer_Valor_Cambio& reader = DM_Leer_Valor_Cambio();
    double value = 100;
    test::Outcome o;
    // 01/07/2024 to 31/12/2024 is 183 days at 4 % compounded on 365 days.
    reader.Proyecta_Valor_Indice_por_curvas(QStringLiteral("UFP"), dmy(1, 7, 2024), dmy(31, 12, 2024), value,
                                            o.title, o.message, o.ok);
    EXPECT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(value, 100 * std::pow(1.04, 183.0 / 365), 1e-9);

    value = 100;
    reader.Proyecta_Valor_Indice_por_curvas(QStringLiteral("UFP"), dmy(1, 7, 2024), dmy(1, 7, 2024), value,
                                            o.title, o.message, o.ok);
    EXPECT_TRUE(o.ok);
    EXPECT_EQ(value, 100) << "to the calculation date itself: unchanged";

    const QString title = QStringLiteral("Proyección de tasa / indice por curvas");
    reader.Proyecta_Valor_Indice_por_curvas(QStringLiteral("UFP"), dmy(2, 7, 2024), dmy(1, 7, 2024), value,
                                            o.title, o.message, o.ok);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, title);
    EXPECT_EQ(o.message,
              QStringLiteral("Fecha Proyeccion (01/07/2024) es menor que fecha de calculo (02/07/2024)"));

    reader.Proyecta_Valor_Indice_por_curvas(QStringLiteral("UF"), dmy(1, 7, 2024), dmy(2, 7, 2024), value,
                                            o.title, o.message, o.ok);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, title);
    EXPECT_EQ(o.message, QStringLiteral("No esta definida tasa equivalente (curva proyección) para: UF"));

    // Beyond the curve's last band start there is no rate to project with.
    reader.Proyecta_Valor_Indice_por_curvas(QStringLiteral("UFP"), dmy(1, 7, 2024), dmy(2, 7, 2025), value,
                                            o.title, o.message, o.ok);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message,
              QStringLiteral("No se pudo interpolar tasa : CURVAC\nCon Fecha 01/07/2024 para 366 días"));
}
