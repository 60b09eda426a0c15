// unity-build: separate (its file-local names repeat those of a file beside it)
// Term curves: base-rate curves by band (interpolated between band starts or band ends), a ticker's
// own bands, rates by residual capital and exchange values by term. Expected rates are worked out
// by hand in the comments from the bands each test stores.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/DateTime.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "records/ValuationRecords.h"
#include "support/Dates.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"

namespace {

using test::dmy;

// Two curves of 28/06/2024 (and an older one of STARTS that must not be read):
// STARTS bands start at 30 (2.0) and 90 (3.0); ENDS is 0-30 (2.0), 31-90 (3.0), 91-open (4.0).
// FIJA is a rate published only as a single value.
const char* const kCurves = R"sql(
INSERT INTO YQ_SYS_PERIODO VALUES ('TIEMPO', 'DIA', 'D');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('FIJA', 'T', 'CL', 'FIJA', 'TIEMPO', 'DIA');
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor) VALUES ('STARTS', '2024-06-28', 'BC', 30, 89, 2.0);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor) VALUES ('STARTS', '2024-06-28', 'BC', 90, 180, 3.0);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor) VALUES ('STARTS', '2024-05-31', 'BC', 0, NULL, 9.0);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor) VALUES ('ENDS', '2024-06-28', 'BC', 91, NULL, 4.0);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor) VALUES ('ENDS', '2024-06-28', 'BC', 0, 30, 2.0);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor) VALUES ('ENDS', '2024-06-28', 'BC', 31, 90, 3.0);
INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('FIJA', 'BC', 'FIJA', '2024-06-27', 5.25, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('FIJA', 'BC', 'FIJA', '2024-07-01', 5.5, NULL)
)sql";

class TermCurves : public ::testing::Test {
  protected:
    TermCurves() { env.exec(QString::fromUtf8(kCurves)); }

    struct Rates {
        double rate1 = -1;
        double rate2 = -1;
        test::Outcome outcome;
    };

    // Lee_Tasa_Tramos on the legs given (an empty code: the leg is not asked).
    static Rates baseRates(const QString& code1, const QString& interpolation1, const QString& code2,
                           const QString& interpolation2, TDateTime date, double days) {
        TRegParamMargen margin;
        margin.Tasa_Base_1 = code1;
        margin.Interpolacion_1 = interpolation1;
        margin.Tasa_Base_2 = code2;
        margin.Interpolacion_2 = interpolation2;
        Rates r;
        DM_Leer_Valor_Cambio().Lee_Tasa_Tramos(margin, false, date, days, r.rate1, r.rate2, r.outcome.title,
                                               r.outcome.message, r.outcome.ok);
        return r;
    }

    test::TestEnv env;
};

const QString kStarts = QStringLiteral("STARTS");
const QString kEnds = QStringLiteral("ENDS");
const QString kI = QStringLiteral("I");
const QString kBand = QStringLiteral("N");

struct CurveCase {
    bool secondLeg;
    const QString* code;
    const QString* interpolation;
    double days;
    bool ok;
    double rate;
    const char* why;
};

const std::vector<CurveCase> kCurveCases = {
    // First leg, between band starts: (0, 0), (30, 2.0), (90, 3.0).
    {false, &kStarts, &kI, 60, true, 2.5, "between starts: 2.0 + 30 * 1.0 / 60"},
    {false, &kStarts, &kI, 15, true, 1.0, "below the first start: from (0, 0), 15 * 2.0 / 30"},
    {false, &kStarts, &kI, 30, true, 2.0, "on a start"},
    {false, &kStarts, &kI, 0, true, 0.0, "no days: the origin"},
    {false, &kStarts, &kI, 120, false, 0, "beyond the last start"},
    // Second leg, between band ends: (30, 2.0), (90, 3.0), flat first and open bands.
    {true, &kEnds, &kI, 20, true, 2.0, "inside the first band, flat"},
    {true, &kEnds, &kI, 60, true, 2.5, "2.0 + (60 - 30) * 1.0 / 60"},
    {true, &kEnds, &kI, 90, true, 3.0, "on a band end"},
    {true, &kEnds, &kI, 200, true, 4.0, "the open band, flat"},
    {true, &kEnds, &kI, 30.5, false, 0, "between two bands: none contains the days"},
    // The band that contains the days, either leg.
    {false, &kEnds, &kBand, 45, true, 3.0, "inside 31-90"},
    {true, &kStarts, &kBand, 180, true, 3.0, "the last day of a closed band"},
    {false, &kStarts, &kBand, 0, true, 0.0, "first leg, no days and no band from 0: rate 0"},
    {true, &kStarts, &kBand, 0, false, 0, "second leg, no days and no band from 0"},
    {false, &kStarts, &kBand, 181, false, 0, "after the last closed band"},
};

}  // namespace

TEST_F(TermCurves, RateForAnyTermByTheLegsScheme) {
    const TDateTime date = dmy(15, 7, 2024);  // reads the latest curve, of 28/06
    for (const CurveCase& c : kCurveCases) {
        SCOPED_TRACE(c.why);
        const Rates r = c.secondLeg
                            ? baseRates(QString(), QString(), *c.code, *c.interpolation, date, c.days)
                            : baseRates(*c.code, *c.interpolation, QString(), QString(), date, c.days);
        EXPECT_EQ(r.outcome.ok, c.ok);
        EXPECT_EQ(r.outcome.title, QStringLiteral("Valor Tasa Tramo : "));
        const double rate = c.secondLeg ? r.rate2 : r.rate1;
        const double untouched = c.secondLeg ? r.rate1 : r.rate2;
        EXPECT_EQ(untouched, -1) << "the leg not asked keeps its rate";
        if (c.ok) {
            EXPECT_NEAR(rate, c.rate, 1e-12);
        } else {
            EXPECT_EQ(rate, -1) << "a failed leg keeps its rate";
        }
    }
}

TEST_F(TermCurves, FailureMessagesNameTheCodeDateAndDays) {
    Rates r = baseRates(kStarts, kI, QString(), QString(), dmy(15, 7, 2024), 120);
    EXPECT_EQ(r.outcome.message,
              QStringLiteral("No se pudo interpolar tasa : STARTS\nCon Fecha 15/07/2024 para 120 días"));

    r = baseRates(kStarts, kBand, QString(), QString(), dmy(15, 7, 2024), 181);
    EXPECT_EQ(r.outcome.message,
              QStringLiteral("No se encontro valor para: STARTS\nCon Fecha 15/07/2024 para 181 días"));

    // The second leg's interpolation fails without a message of its own.
    r = baseRates(QString(), QString(), kEnds, kI, dmy(15, 7, 2024), 30.5);
    EXPECT_FALSE(r.outcome.ok);
    EXPECT_TRUE(r.outcome.message.isEmpty());
}

TEST_F(TermCurves, CurveOfTheLatestDateOnOrBeforeTheDay) {
    // 10/06 sees only the curve of 31/05 (one open band at 9.0); 28/06 itself sees its own.
    EXPECT_EQ(baseRates(kStarts, kBand, QString(), QString(), dmy(10, 6, 2024), 60).rate1, 9.0);
    EXPECT_EQ(baseRates(kStarts, kBand, QString(), QString(), dmy(28, 6, 2024), 60).rate1, 2.0);
    // Before any curve and any value: the leg fails and the routine stops before the second leg.
    const Rates none = baseRates(kStarts, kBand, kEnds, kBand, dmy(1, 5, 2024), 60);
    EXPECT_FALSE(none.outcome.ok);
    EXPECT_EQ(none.rate2, -1);
    EXPECT_EQ(none.outcome.message,
              QStringLiteral("No se encontro valor para: STARTS\nCon Fecha 01/05/2024 para 60 días"));
}

TEST_F(TermCurves, FailedFirstLegStillReadsTheSecond) {
    const Rates r = baseRates(kStarts, kI, kEnds, kI, dmy(15, 7, 2024), 120);
    EXPECT_FALSE(r.outcome.ok);
    EXPECT_EQ(r.rate1, -1);
    EXPECT_EQ(r.rate2, 4.0) << "120 days: the open band";
}

TEST_F(TermCurves, SingleValueRateIsReadAtTheDateAskedWhateverTheDays) {
    for (const double days : {0.0, 45.0, 3650.0}) {
        const Rates r = baseRates(QStringLiteral("FIJA"), kI, QString(), QString(), dmy(1, 7, 2024), days);
        EXPECT_TRUE(r.outcome.ok);
        EXPECT_EQ(r.rate1, 5.5);
    }
    // A later day without a value of its own: the latest date (01/07) exists, the read at 02/07 fails.
    const Rates r = baseRates(QStringLiteral("FIJA"), kBand, kEnds, kBand, dmy(2, 7, 2024), 10);
    EXPECT_FALSE(r.outcome.ok);
    EXPECT_EQ(r.rate2, -1) << "the routine stops at once";
    EXPECT_EQ(r.outcome.title, QStringLiteral("Conversión de Unidad Monetaria"));
    EXPECT_EQ(r.outcome.message,
              QStringLiteral("No se registra paridad de FIJA a FIJA\ncon fecha: 01/07/2024"));
}

TEST_F(TermCurves, SecondLegDaysRoundedByTheCodesRule) {
    // 30.04 days fall between the bands 0-30 and 31-90; one decimal makes them 30.0, in the first.
    env.exec(QStringLiteral("INSERT INTO YQ_SYS_MON_REDON VALUES ('ENDS', '2000-01-01', 'R', 1)"));
    const Rates second = baseRates(QString(), QString(), kEnds, kBand, dmy(15, 7, 2024), 30.04);
    EXPECT_TRUE(second.outcome.ok);
    EXPECT_EQ(second.rate2, 2.0);
    // The first leg keeps the days as given.
    EXPECT_FALSE(baseRates(kEnds, kBand, QString(), QString(), dmy(15, 7, 2024), 30.04).outcome.ok);
}

// ---- A ticker's own bands -------------------------------------------------------------------------

TEST(TickerBands, OnlyTheBandsOfThatVeryDate) {
    test::TestEnv env;
    env.exec(QStringLiteral(
        "INSERT INTO YQ_FIN_NEM_VALOR_TRAMO VALUES ('BONO-A', '2024-06-28', 'T', 0, 30, 2.0);"
        "INSERT INTO YQ_FIN_NEM_VALOR_TRAMO VALUES ('BONO-A', '2024-06-28', 'T', 31, 90, 3.0);"
        "INSERT INTO YQ_FIN_NEM_VALOR_TRAMO VALUES ('BONO-A', '2024-06-28', 'P', 0, NULL, 7.0)"));
    TRegParamMargen margin;
    margin.Cod_Valor1 = QStringLiteral("X");
    margin.Cod_Valor2 = QStringLiteral("Y");
    margin.Interpolacion_2 = QStringLiteral("I");
    double rate1 = -1;
    double rate2 = -1;
    test::Outcome o;
    DM_Leer_Valor_Cambio().Lee_Valores_Tramos(margin, QStringLiteral("T"), QStringLiteral("BONO-A"),
                                              dmy(28, 6, 2024), 60, false, rate1, rate2, o.title, o.message,
                                              o.ok);
    EXPECT_TRUE(o.ok);
    EXPECT_EQ(rate1, 3.0);           // the band 31-90
    EXPECT_NEAR(rate2, 2.5, 1e-12);  // 2.0 + (60 - 30) * 1.0 / 60
    EXPECT_EQ(o.title, QStringLiteral("Valor Tasa Tramo : "));

    rate1 = rate2 = -1;
    DM_Leer_Valor_Cambio().Lee_Valores_Tramos(margin, QStringLiteral("T"), QStringLiteral("BONO-A"),
                                              dmy(1, 7, 2024), 60, false, rate1, rate2, o.title, o.message,
                                              o.ok);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(rate1, -1);
    EXPECT_EQ(rate2, -1);
    EXPECT_EQ(o.message,
              QStringLiteral("No se encontro valor para: BONO-A\nCon Fecha 01/07/2024 para 60 días"));
}

// ---- Rates by residual capital --------------------------------------------------------------------

TEST(ResidualCapitalRates, BandsIncludeBothBoundsWithinTheValidity) {
    test::TestEnv env;
    env.exec(QStringLiteral(
        "INSERT INTO YQ_FIN_VALTRA_CAPRES VALUES ('2024-01-01', '2024-06-30', 'MHE', 'UF');"
        "INSERT INTO YQ_FIN_VALTRA_CAPRES_DET VALUES ('2024-01-01', 'MHE', 'UF', 0, 1000, 4.1);"
        "INSERT INTO YQ_FIN_VALTRA_CAPRES_DET VALUES ('2024-01-01', 'MHE', 'UF', 1000.01, 5000, 3.9);"
        "INSERT INTO YQ_FIN_VALTRA_CAPRES VALUES ('2024-07-01', NULL, 'MHE', 'UF');"
        "INSERT INTO YQ_FIN_VALTRA_CAPRES_DET VALUES ('2024-07-01', 'MHE', 'UF', 0, 5000, 3.5)"));
    struct Case {
        TDateTime date;
        double capital;
        double incoming;
        bool ok;
        double rate;
    } const cases[] = {
        {dmy(30, 6, 2024), 1000, 0, true, 4.1},     // the upper bound of the first band
        {dmy(30, 6, 2024), 1000.01, 0, true, 3.9},  // the lower bound of the second
        {dmy(1, 7, 2024), 1000, 0, true, 3.5},      // the next definition, open
        {dmy(30, 6, 2024), 5000.5, 0, false, 0},    // beyond every band
        {dmy(30, 6, 2024), 1000, 2.0, false, 2.0},  // a rate already given is not looked up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capital);
        double rate = c.incoming;
        test::Outcome o;
        DM_Leer_Valor_Cambio().Lee_Tasa_CapRes(QStringLiteral("MHE"), QStringLiteral("UF"), c.date, c.capital,
                                               rate, o.title, o.message, o.ok);
        EXPECT_EQ(o.ok, c.ok);
        EXPECT_EQ(rate, c.rate);
    }
    double rate = 0;
    test::Outcome o;
    DM_Leer_Valor_Cambio().Lee_Tasa_CapRes(QStringLiteral("MHE"), QStringLiteral("UF"), dmy(30, 6, 2024),
                                           6000, rate, o.title, o.message, o.ok);
    EXPECT_EQ(o.title, QStringLiteral("Valor Tasa Tramo : "));
    EXPECT_EQ(o.message,
              QStringLiteral(
                  "No se encontro tasa para: MHE - UF\nCon Fecha 30/06/2024 para Capital Residual 6000"));
}

// ---- Exchange values by term ----------------------------------------------------------------------

TEST(TermExchangeValues, InterpolatedBetweenBandStartsOfDailyUnits) {
    test::TestEnv env;
    // USD forward points against CLP: bands starting at 1 (2.0), 60 (5.0) and 180 (8.0) on 28/06,
    // and one band of 1.0 on 27/06; MENS is a unit published monthly with the same bands.
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_PERIODO VALUES ('TIEMPO', 'DIA', 'D');"
        "INSERT INTO YQ_SYS_PERIODO VALUES ('TIEMPO', 'MES', 'M');"
        "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES "
        "('USD', 'M', 'TIEMPO', 'DIA');"
        "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES "
        "('MENS', 'I', 'TIEMPO', 'MES');"
        "INSERT INTO YQ_SYS_VAL_TRAMO VALUES ('USD', 'PF', 'CLP', 'VALORIZA', '2024-06-28', 1, 59, 2.0);"
        "INSERT INTO YQ_SYS_VAL_TRAMO VALUES ('USD', 'PF', 'CLP', 'VALORIZA', '2024-06-28', 60, 179, 5.0);"
        "INSERT INTO YQ_SYS_VAL_TRAMO VALUES ('USD', 'PF', 'CLP', 'VALORIZA', '2024-06-28', 180, NULL, 8.0);"
        "INSERT INTO YQ_SYS_VAL_TRAMO VALUES ('USD', 'PF', 'CLP', 'OTRO', '2024-06-28', 1, NULL, 99.0);"
        "INSERT INTO YQ_SYS_VAL_TRAMO VALUES ('USD', 'PF', 'CLP', 'VALORIZA', '2024-06-27', 1, NULL, 1.0);"
        "INSERT INTO YQ_SYS_VAL_TRAMO VALUES ('MENS', 'PF', 'CLP', 'VALORIZA', '2024-06-28', 1, 59, 2.0);"
        "INSERT INTO YQ_SYS_VAL_TRAMO VALUES ('MENS', 'PF', 'CLP', 'VALORIZA', '2024-06-28', 60, NULL, 5.0);"
        "INSERT INTO YQ_SYS_COD_DEFAULT (Cod_General, Sistema, Transaccion, Cod_Detail) VALUES ('ORIGEN', "
        "'FI', ' ', 'VALORIZA')"));
    TDM_Leer_Valor_Cambio& reader = DM_Leer_Valor_Cambio();
    const auto exact = [&](const char* unit, TDateTime date, double days, double& value) {
        bool found = false;
        value = -1;
        reader.Buscar_valor_cambio_tramo_interpola(QString::fromLatin1(unit), QStringLiteral("VALORIZA"),
                                                   QStringLiteral("PF"), QStringLiteral("CLP"),
                                                   QStringLiteral("M"), date, days, value, found);
        return found;
    };
    const auto latest = [&](TDateTime date, double days, double& value) {
        bool found = false;
        value = -1;
        reader.Buscar_Lastvalor_cambio_tramo_interpola(QStringLiteral("USD"), QStringLiteral("PF"),
                                                       QStringLiteral("CLP"), QStringLiteral("M"), date, days,
                                                       value, found);
        return found;
    };
    double value = 0;
    EXPECT_TRUE(exact("USD", dmy(28, 6, 2024), 90, value));
    EXPECT_NEAR(value, 5.0 + 30.0 * 3.0 / 120.0, 1e-12);  // (60, 5.0) to (180, 8.0)
    EXPECT_TRUE(exact("USD", dmy(28, 6, 2024), 60, value));
    EXPECT_EQ(value, 5.0);
    EXPECT_FALSE(exact("USD", dmy(28, 6, 2024), 180, value)) << "the last start: nothing above";
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(exact("USD", dmy(28, 6, 2024), 0.5, value)) << "below the first start";
    EXPECT_FALSE(exact("USD", dmy(29, 6, 2024), 90, value)) << "no curve of that very date";
    EXPECT_FALSE(exact("MENS", dmy(28, 6, 2024), 30, value)) << "a unit not published daily";

    EXPECT_TRUE(latest(dmy(30, 6, 2024), 120, value)) << "the curve of 28/06, default origin";
    EXPECT_NEAR(value, 5.0 + 60.0 * 3.0 / 120.0, 1e-12);
    EXPECT_FALSE(latest(dmy(30, 6, 2024), 180, value));
    EXPECT_FALSE(latest(dmy(27, 6, 2024), 30, value)) << "one band on 27/06: no upper point";
}
