// The look-ups that try several keys in turn, each as a table of cases whose expected answer is
// the rule that should win.

#include <gtest/gtest.h>

#include "DatabaseQuestions.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "support/TestEnv.h"

namespace {

using core::EncodeDate;

class PrecedenceRules : public test::DbTest {
  protected:
    TDM_FuncionesMemory& m = DM_FuncionesMemory();
};

TEST_F(PrecedenceRules, DiscountLimitOfTheSeriesThenOfTheIssuerAndInstrument) {
    // BESTADO's default address is in Las Condes, Chile; the Chilean limits apply to it.
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_PAIS, IN__COD_DESC_DIVIS)"
        " VALUES ('CL', 'CL', 'CL', 'TOP');"
        "INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_PAIS, IN__COD_DESC_DIVIS)"
        " VALUES ('CL', '13114', 'CL', 'CL');"
        "INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Codigo_Geo, Fecha_Desde) VALUES ('BESTADO', "
        "1, "
        "'13114', '2000-01-01');"
        "INSERT INTO YQ_FIN_DESAGIO VALUES ('CL', 'BESTADO', 'DPF', 'SERIE-A', '2024-01-01', '2024-03-31', "
        "'TIR', 7, '>');"
        "INSERT INTO YQ_FIN_DESAGIO VALUES ('CL', 'BESTADO', 'DPF', NULL, '2023-01-01', NULL, 'TIR', 9, '>');"
        "INSERT INTO YQ_FIN_DESAGIO VALUES ('US', 'BESTADO', 'DPF', NULL, '2023-01-01', NULL, 'TIR', 4, '<');"
        "INSERT INTO YQ_FIN_DESAGIO VALUES ('CL', 'BESTADO', 'LH', 'SERIE-B', '2025-01-01', NULL, 'TIR', 6, "
        "'>')"));
    struct Case {
        const char* instrument;
        const char* series;
        TDateTime from;
        TDateTime to;
        bool found;
        double limit;
    } cases[] = {
        {"DPF", "SERIE-A", EncodeDate(2024, 3, 1), EncodeDate(2024, 6, 30), true,
         7},  // the series' own limit
        {"DPF", "SERIE-A", EncodeDate(2024, 4, 1), EncodeDate(2024, 6, 30), true,
         9},  // it ended: without series
        {"DPF", "SERIE-Z", EncodeDate(2024, 4, 1), EncodeDate(2024, 6, 30), true, 9},  // no series limit
        {"DPF", "", EncodeDate(2024, 4, 1), EncodeDate(2024, 6, 30), true, 9},
        {"LH", "SERIE-B", EncodeDate(2024, 4, 1), EncodeDate(2024, 12, 31), false,
         0},  // starts after the period
        {"LH", "SERIE-B", EncodeDate(2024, 4, 1), EncodeDate(2025, 1, 1), true, 6},  // in force its last day
    };
    for (const Case& c : cases) {
        QString rate, op;
        double limit = 0;
        TDateTime from = 0, to = 0;
        bool found = !c.found;
        m.Busca_Desagio_Mem(QStringLiteral("BESTADO"), QString::fromUtf8(c.instrument),
                            QString::fromUtf8(c.series), c.from, c.to, rate, limit, op, from, to, found);
        EXPECT_EQ(found, c.found) << c.instrument << " " << c.series << " "
                                  << core::DateToStr(c.from).toStdString();
        if (c.found) {
            EXPECT_EQ(limit, c.limit) << c.series;
            EXPECT_EQ(rate, QStringLiteral("TIR"));
        }
    }
}

TEST_F(PrecedenceRules, EffectivePaymentDaysFromTheTickerToTheInstrumentInTheCountry) {
    env.exec(
        QStringLiteral("INSERT INTO YQ_FIN_DIAS_EFEC_PAGO VALUES ('CL', NULL, 'BCU', NULL, NULL, "
                       "'2020-01-01', NULL, 0, 'DIA', 'S', "
                       "'D', 'PAGO');"
                       "INSERT INTO YQ_FIN_DIAS_EFEC_PAGO VALUES (NULL, 'BCENTRAL', 'BCU', 'S1', NULL, "
                       "'2020-01-01', NULL, 1, 'DIA', "
                       "'S', 'A', 'PAGO');"
                       "INSERT INTO YQ_FIN_DIAS_EFEC_PAGO VALUES (NULL, NULL, NULL, NULL, 'BCU-S1-X', "
                       "'2020-01-01', '2023-12-31', 2, "
                       "'DIA', 'S', 'A', 'TIPOCAMBIO');"
                       "INSERT INTO YQ_FIN_DIAS_EFEC_PAGO VALUES (NULL, NULL, NULL, NULL, 'BCU-S1-X', "
                       "'2024-01-01', NULL, 3, 'DIA', "
                       "'S', 'A', 'TIPOCAMBIO')"));
    struct Case {
        const char* series;
        const char* ticker;
        const char* country;
        TDateTime date;
        bool found;
        double quantity;
    } cases[] = {
        {"S1", "BCU-S1-X", "CL", EncodeDate(2024, 6, 28), true, 3},  // the ticker's rule in force
        {"S1", "BCU-S1-X", "CL", EncodeDate(2022, 6, 28), true, 2},  // the ticker's older rule
        {"S1", "OTRO", "CL", EncodeDate(2024, 6, 28), true, 1},      // the series' rule
        {"S2", "", "CL", EncodeDate(2024, 6, 28), true, 0},          // the instrument's in Chile
        {"S2", "", "US", EncodeDate(2024, 6, 28), false, 0},         // no rule for another country
        {"S2", "", "CL", EncodeDate(2019, 6, 28), false, 0},         // before every rule
    };
    for (const Case& c : cases) {
        bool found = !c.found;
        const EffectivePaymentDayRule rule = m.Determina_Dias_Efectivos_Pago_Mem(
            QStringLiteral("BCENTRAL"), QStringLiteral("BCU"), QString::fromUtf8(c.series),
            QString::fromUtf8(c.ticker), QString::fromUtf8(c.country), c.date, found);
        EXPECT_EQ(found, c.found) << c.series << " " << c.ticker << " " << c.country;
        EXPECT_EQ(rule.Cantidad, c.quantity) << c.series << " " << c.ticker;
    }
}

// Fixed rate first, then a currency against itself, then the stored value, then the reversed pair;
// a periodic unit reads its value at the period's reference date given by the hook.
TEST_F(PrecedenceRules, ExchangeValueSources) {
    env.exec(QStringLiteral("INSERT INTO YQ_SYS_PERIODO VALUES ('TIEMPO', 'DIA', 'D');"
                            "INSERT INTO YQ_SYS_PERIODO VALUES ('TIEMPO', 'MES', 'M');") +
             test::periodicUnits({{"CLP", "M", "CLP", "DIA"},
                                  {"USD", "M", "USD", "DIA"},
                                  {"UF", "I", "CLP", "DIA"},
                                  {"IPC", "I", "IPC", "MES"},
                                  {"TAB", "T", "TAB", "DIA"}}) +
             QStringLiteral(
                 "INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('USD', 'BC', 'CLP', '2024-06-28', 943.17, NULL);"
                 "INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('UF', 'BC', 'CLP', '2024-06-28', 37564.36, NULL);"
                 "INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('IPC', 'BC', 'IPC', '2024-05-31', 136.88, NULL);"
                 "INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('TAB', 'BC', 'TAB', '2024-06-28', 0, NULL)"));
    const TDateTime day = EncodeDate(2024, 6, 28);
    m.Carga_Valores_de_Cambio_Mem(QString(), day, day);
    auto& fixed = cacheRecords().Reg_Tipo_Cambio_Fijo;
    fixed.Mon_Origen = {QStringLiteral("USD")};
    fixed.Mon_Paridad = {QStringLiteral("EUR")};
    fixed.Fecha = {day};
    fixed.Tipo_Cambio = {1.08};
    // The CPI of a month is read at the last day of the month before (a stand-in for the period rule).
    m.setPeriodReference(
        [](const QString&, const QString&, const QString&, TDateTime date, TDateTime& reference) {
            reference = core::StartOfMonth(date) - 1;
            return true;
        });
    struct Case {
        const char* unit;
        const char* parity;
        bool found;
        double value;
    } cases[] = {
        {"USD", "EUR", true, 1.08},        // the fixed rate, no stored value needed
        {"USD", "USD", true, 1},           // a currency against itself
        {"USD", "CLP", true, 943.17},      // stored
        {"CLP", "USD", true, 1 / 943.17},  // reversed pair
        {"UF", "CLP", true, 37564.36},     // the UF cache
        {"IPC", "IPC", true, 136.88},      // periodic: at 31 May
        {"TAB", "TAB", true, 0},           // a rate's stored zero is a value
        {"EUR", "CLP", false, 0},          // nothing stored either way
        {"UF", "UF", true, 37564.36},      // an index is read whatever the parity currency
    };
    for (const Case& c : cases) {
        double value = -1;
        EXPECT_EQ(m.leer_valor_cambio2_Mem(QString::fromUtf8(c.unit), QString::fromUtf8(c.parity),
                                           QStringLiteral("BC"), day, value),
                  c.found)
            << c.unit << " " << c.parity;
        if (c.found) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.unit << " " << c.parity;
        }
    }
}

TEST_F(PrecedenceRules, TermExchangeValuesBandThenInterpolationWhenForwardsInterpolate) {
    env.exec(
        QStringLiteral("INSERT INTO YQ_SYS_PERIODO VALUES ('TIEMPO', 'DIA', 'D');") +
        test::periodicUnits({{"USD", "M", "USD", "DIA"}}) +
        QStringLiteral(
            "INSERT INTO YQ_SYS_VAL_TRAMO VALUES ('USD', 'BC', 'CLP', 'VALORIZA', '2024-06-28', 1, 30, 2.0);"
            "INSERT INTO YQ_SYS_VAL_TRAMO VALUES ('USD', 'BC', 'CLP', 'VALORIZA', '2024-06-28', 60, 90, 5.0);"
            "INSERT INTO YQ_SYS_VAL_TRAMO VALUES ('USD', 'BC', 'CLP', 'VALORIZA', '2024-06-28', 120, NULL, "
            "8.0);"
            "INSERT INTO YQ_SYS_VAL_TRAMO VALUES ('USD', 'BC', 'CLP', 'OTRO', '2024-06-28', 1, 400, 1.0)"));
    const TDateTime day = EncodeDate(2024, 6, 28);
    struct Case {
        double days;
        bool interpolates;
        bool found;
        double value;
    } cases[] = {
        {15, false, true, 2.0},                     // inside the first band
        {30, false, true, 2.0},                     // its last day
        {45, false, false, 0},                      // between bands, no interpolation
        {45, true, true, 2.0 + 44.0 * 3.0 / 59.0},  // on the line through the band starts (1, 2) and (60, 5)
        {500, false, true, 8.0},                    // the open last band
        {0, true, false, 0},  // before the first band start: nothing below to interpolate from
    };
    for (const Case& c : cases) {
        m.clearAll();
        if (c.interpolates) {
            env.exec(
                QStringLiteral("INSERT OR IGNORE INTO YQ_SYS_TRAN_IMPLIC VALUES ('FORWARD', 'INTERPOLAC')"));
        } else {
            env.exec(QStringLiteral("DELETE FROM YQ_SYS_TRAN_IMPLIC"));
        }
        double value = -1;
        bool found = !c.found;
        m.leer_valor_cambio_tramo_Mem(QStringLiteral("USD"), QStringLiteral("CLP"),
                                      QStringLiteral("VALORIZA"), QStringLiteral("BC"), day, c.days, value,
                                      found);
        EXPECT_EQ(found, c.found) << c.days << " " << c.interpolates;
        if (c.found) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.days;
        }
    }
}

TEST_F(PrecedenceRules, RateDefinitionChecksInTheirOrder) {
    env.exec(
        QStringLiteral("INSERT INTO YQ_FIN_TASA_CONVER VALUES ('OK', 'EFECTIVA', 12, 'N', 100, NULL);"
                       "INSERT INTO YQ_FIN_TASA_CONVER VALUES ('SINBASE', 'EFECTIVA', 0, 'N', 0, NULL);"
                       "INSERT INTO YQ_FIN_TASA_CONVER VALUES ('SINPER', 'EFECTIVA', 0, 'N', 100, NULL);"
                       "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, nacion_moneda) VALUES ('OK', 'CL');"
                       "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, nacion_moneda) VALUES ('SINDIAS', 'CL');"
                       "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, nacion_moneda) VALUES ('SININT', 'CL');"
                       "INSERT INTO YQ_FIN_TASA_BASE VALUES ('OK', 360, 'S', 30, 0, 0, 'EXACTOS');"
                       "INSERT INTO YQ_FIN_TASA_BASE VALUES ('SINDIAS', NULL, ' ', 30, 0, 0, 'EXACTOS');"
                       "INSERT INTO YQ_FIN_TASA_BASE VALUES ('SININT', 365, ' ', 30, 0, 0, NULL)"));
    struct Conversion {
        const char* code;
        bool ok;
        const char* title;
        const char* message;
    } conversions[] = {
        {"OK", true, "", ""},
        {"NADA", false, " Base Conversion Tasa", " No se encontro Base de Conversión para : NADA"},
        {"SINBASE", false, " Base Conversion Tasa",
         " Error en definición de base porcentual para tasa : SINBASE\nBase no puede ser igual a 0"},
        {"SINPER", false, "Base Conversion Tasa",
         "Error en definición de periodo para tasa : SINPER\nPeriodo no puede ser igual a 0"},
    };
    for (const Conversion& c : conversions) {
        QString type, annuity, title, message;
        double period = -1, base = -1;
        bool ok = !c.ok;
        m.Obtener_Base_Conversion_Mem(QString::fromUtf8(c.code), type, period, annuity, base, title, message,
                                      ok);
        EXPECT_EQ(ok, c.ok) << c.code;
        EXPECT_EQ(title, QString::fromUtf8(c.title)) << c.code;
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.code;
    }
    struct Base {
        const char* code;
        bool ok;
        const char* message;
    } bases[] = {
        {" OK ", true, ""},
        {"NADA", false, " Tasa Base NADA No Existe"},
        {"SINDIAS", false,
         " Definición incorrecta Tasa Base: SINDIAS Dias_Base"},  // before the interest type
        {"SININT", false, "Definición Incorrecta de Tipo Interés, Tasa Base: SININT"},
    };
    for (const Base& c : bases) {
        int days = 0, monthly = 0, validity = 0, months = 0;
        QString interest, convention, country, title, message;
        bool ok = !c.ok;
        m.Obtener_Tasa_base_Mem(QString::fromUtf8(c.code), days, interest, monthly, convention, validity,
                                months, country, title, message, ok);
        EXPECT_EQ(ok, c.ok) << c.code;
        EXPECT_EQ(title, QStringLiteral("Obtener Tasa Base"));
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.code;
    }
}

TEST_F(PrecedenceRules, TreatmentsVariableBasesAndDatedRules) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_TRATAM VALUES ('CALC+2H', 2, 'DIA', 'S', 'D', 'FECCALC', 'CL', 0, 'N');"
        "INSERT INTO YQ_FIN_TASA_BASE_VARIABLE VALUES ('TAB30', '2020-01-01', NULL, 'EXACTOS', 'I', 'T', "
        "'N', 'N');"
        "INSERT INTO YQ_FIN_TASA_FORMULA VALUES ('ICPNOM', '2020-01-01', '2023-12-31', 'ICP');"
        "INSERT INTO YQ_FIN_TASA_FORMULA VALUES ('ICPNOM', '2024-01-01', NULL, 'ICP2');"
        "INSERT INTO YQ_FIN_MET_TASA_BASICA VALUES ('F1', '2024-01-01', NULL, 'FUTUROIMP');"
        "INSERT INTO YQ_FIN_RANGO_CUPON VALUES ('F1', '2024-01-01', NULL, 'CALC', 'CALC+1A');"
        "INSERT INTO YQ_FIN_DURATION_FIJA VALUES ('DPF', '2024-01-01', '2024-12-31', 0.45)"));
    double quantity = -1, day = -1;
    QString unit = QStringLiteral("x"), business, when, reference, country, nextMonth;
    EXPECT_TRUE(m.Busca_Tratamiento_Fechas_Mem(QStringLiteral(" CALC+2H "), quantity, unit, business, when,
                                               reference, country, day, nextMonth));
    EXPECT_EQ(quantity, 2);
    EXPECT_EQ(reference, QStringLiteral("FECCALC"));
    EXPECT_FALSE(m.Busca_Tratamiento_Fechas_Mem(QStringLiteral("NADA"), quantity, unit, business, when,
                                                reference, country, day, nextMonth));
    EXPECT_EQ(quantity, 0);  // an unknown code empties every output
    EXPECT_TRUE(unit.isEmpty());
    EXPECT_TRUE(reference.isEmpty());

    TDateTime from = 0, to = 0;
    QString calc, start, end, periods, byYear, title, message;
    bool found = true;
    m.Leer_Tasa_base_Variable_Mem(QStringLiteral("TAB90"), from, to, calc, start, end, periods, byYear, title,
                                  message, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(title, QStringLiteral("Obtener Tasa Base Variable"));
    EXPECT_EQ(message, QStringLiteral(" Tasa Base Dias VariableTAB90 No Existe"));
    bool exists = false;
    m.Existe_Tasa_base_Mem(QStringLiteral("TAB30 "), exists);
    EXPECT_TRUE(exists);

    struct Dated {
        TDateTime date;
        const char* formula;
    } dated[] = {
        {EncodeDate(2019, 12, 31), ""}, {EncodeDate(2023, 12, 31), "ICP"}, {EncodeDate(2024, 6, 28), "ICP2"}};
    for (const Dated& c : dated) {
        QString formula = QStringLiteral("-");
        m.Busca_Formula_Tasas_Mem(QStringLiteral("ICPNOM"), formula, found, c.date);
        EXPECT_EQ(found, *c.formula != '\0') << core::DateToStr(c.date).toStdString();
        EXPECT_EQ(formula, *c.formula ? QString::fromUtf8(c.formula) : QStringLiteral("-"));
    }
    EXPECT_EQ(m.Metodo_Calculo_Tasa_Basica_Mem(QStringLiteral("F1"), EncodeDate(2024, 6, 28)),
              QStringLiteral("FUTUROIMP"));
    EXPECT_EQ(m.Metodo_Calculo_Tasa_Basica_Mem(QStringLiteral("F1"), EncodeDate(2023, 6, 28)), QString());
    TRegParamRangoCupon range;
    m.Parametros_Rango_Cpones_Mem(QStringLiteral("F1"), EncodeDate(2024, 6, 28), range, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(range.Fecha_Desde, QStringLiteral("CALC"));
    EXPECT_EQ(range.Fecha_Hasta, QStringLiteral("CALC+1A"));
    double duration = -1;
    m.Duration_Fijo_Mem(QStringLiteral("DPF"), EncodeDate(2025, 1, 1), duration, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(duration, -1);
    m.Duration_Fijo_Mem(QStringLiteral("DPF"), EncodeDate(2024, 12, 31), duration, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(duration, 0.45);
}

}  // namespace
