#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QVariantList>

#include "core/DateTime.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/Dates.h"
#include "support/TemporaryFolder.h"
#include "support/TestEnv.h"
#include "valuation/engine/AccumulatedValuation.h"

namespace {

using test::dmy;

// Rate TAB (simple, 365 days: a published 3.65 is 0.01 % a day) and spread bases SPR365 and SPR360,
// all Chilean; amounts rounded to 2 decimals both for TAB and for the position's currency CLP.
// TAB publishes 3.65, 7.30 and 10.95 on 6, 7 and 8 June 2024; treatment T0 reads the value of the
// day itself. Friday 14 June 2024 is a Chilean holiday. The issuer EMI lives in Chile.
const char* const kRows = R"(
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('TAB', 'T', 'CL');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('SPR365', 'T', 'CL');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('SPR360', 'T', 'CL');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('TAB', 365, 'S', 30, 0, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('SPR365', 365, 'S', 30, 0, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('SPR360', 360, 'S', 30, 0, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_CONVER VALUES ('TAB', 'EFECTIVA', 12, 'N', 100, NULL);
INSERT INTO YQ_SYS_MON_REDON VALUES ('TAB', '2000-01-01', 'R', 2);
INSERT INTO YQ_SYS_MON_REDON VALUES ('CLP', '2000-01-01', 'R', 2);
INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('TAB', 'BC', 'TAB', '2024-06-06', 3.65, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('TAB', 'BC', 'TAB', '2024-06-07', 7.30, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('TAB', 'BC', 'TAB', '2024-06-08', 10.95, NULL);
INSERT INTO YQ_SYS_TRATAM VALUES ('T0', 0, 'DIA', 'N', 'A', 'FECINIPER', 'CL', 0, 'N');
INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 2024, 6, 14);
INSERT INTO YQ_SYS_ID_DIR VALUES ('EMI', 1, 'Casa matriz', 'CL', '2000-01-01', NULL, NULL);
)";

struct Position {
    const char* spreadBase = "SPR365";
    const char* rateCode = "";
    const char* treatment = "T0";
    const char* operation = "+";
    double spread = 3.65;
    const char* spreadVariable = "";
    const char* businessDays = "N";
    TDateTime issue = dmy(5, 6, 2024);
    TDateTime calculation = dmy(11, 6, 2024);
    TDateTime purchase = dmy(5, 6, 2024);
    const char* calledBy = "";
};

struct Accumulated {
    double value = -1;
    double tax = 0;
    QString title;
    QString message;
    bool result = false;
};

Accumulated accumulate(const Position& p) {
    TRegistro_Fechas fechas;
    fechas.Fecha_Emision = p.issue;
    fechas.Fecha_Calculo = p.calculation;
    fechas.Fecha_Compra = p.purchase;
    fechas.Fecha_Vencimiento = dmy(31, 12, 2024);
    TReg_descriptor des;
    des.CODIGO_EMISOR = QStringLiteral("EMI");
    des.CODIGO_INSTRUMENTO = QStringLiteral("DPF");
    des.SERIE = QStringLiteral("X");
    des.UNIDAD_MON = QStringLiteral("CLP");
    des.TASA_EMISION = 7.3;
    Accumulated a;
    Funciones_Valorizacion::Valorizacion_Acumulada_Sin_Descriptor(
        QString::fromLatin1(p.spreadBase), QString::fromLatin1(p.rateCode), QString::fromLatin1(p.treatment),
        QString::fromLatin1(p.operation), p.spread, QString::fromLatin1(p.spreadVariable),
        QString::fromLatin1(p.businessDays), 1000000, fechas, des, QString::fromLatin1(p.calledBy), a.value,
        a.tax, a.title, a.message, a.result);
    return a;
}

class AccumulatedValuation : public test::DbTest {
  protected:
    void SetUp() override { env.exec(QString::fromLatin1(kRows)); }
};

TEST_F(AccumulatedValuation, TheSpreadAloneCompoundsDailyFromTheDayAfterIssue) {
    // 3.65 % simple on 365 days is 0.01 % a day on the amount, rounded to cents every day:
    // 100.00, 100.01, 100.02, 100.03, 100.04, 100.05 over Thursday 6 to Tuesday 11 June.
    const Accumulated a = accumulate({});
    ASSERT_TRUE(a.result) << a.message.toStdString();
    EXPECT_DOUBLE_EQ(a.value, 1000600.15);
    EXPECT_EQ(a.tax, 0);
}

TEST_F(AccumulatedValuation, BusinessDaysDecideWhichDaysEarn) {
    struct Case {
        const char* mode;
        TDateTime issue;
        TDateTime calculation;
        double expected;
        const char* why;
    };
    const Case cases[] = {
        {"N", dmy(5, 6, 2024), dmy(11, 6, 2024), 1000600.15, "every calendar day: six days"},
        {"S", dmy(5, 6, 2024), dmy(11, 6, 2024), 1000400.06,
         "Thursday, Friday, Monday, Tuesday: 100, 100.01, 100.02, 100.03"},
        // Monday counts from Friday: 1000200.01 x 0.01 % x 3 = 300.06, then Tuesday 100.05.
        {"A", dmy(5, 6, 2024), dmy(11, 6, 2024), 1000600.12, "Monday's interest three times"},
        // Friday 14 is a holiday: Thursday 100.00, then Monday counts from Thursday,
        // 1000100 x 0.01 % x 4 = 400.04.
        {"A", dmy(12, 6, 2024), dmy(17, 6, 2024), 1000500.04, "Monday's interest four times"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + ": " + c.why);
        Position p;
        p.businessDays = c.mode;
        p.issue = c.issue;
        p.calculation = c.calculation;
        const Accumulated a = accumulate(p);
        ASSERT_TRUE(a.result) << a.message.toStdString();
        EXPECT_DOUBLE_EQ(a.value, c.expected);
    }
}

TEST_F(AccumulatedValuation, PublishedRateOfEachDayPlusTheSpread) {
    // Days 6, 7, 8 June at 3.65, 7.30 and 10.95 (0.01, 0.02, 0.03 % a day) without a spread:
    // 100.00, then 1000100 x 0.02 % = 200.02, then 1000300.02 x 0.03 % = 300.09.
    for (const char* mode : {"", "SI"}) {
        SCOPED_TRACE(mode);
        DM_Global_Var().sValorizacion_Proceso = QString::fromLatin1(mode);
        Position p;
        p.rateCode = "TAB";
        p.spread = 0;
        p.calculation = dmy(8, 6, 2024);
        const Accumulated a = accumulate(p);
        ASSERT_TRUE(a.result) << a.message.toStdString();
        EXPECT_DOUBLE_EQ(a.value, 1000600.11);
    }
    DM_Global_Var().sValorizacion_Proceso.clear();

    // One day, 6 June, at 3.65 % with a spread of 3.6 % on 360 days: the rate's base is the longer, so
    // the spread becomes 3.6 / 360 x 365 = 3.65 and the day earns 7.30 / 365 = 0.02 %. The operation
    // "%" does not apply the spread at all.
    struct Case {
        const char* operation;
        double expected;
    };
    for (const Case& c : {Case{"+", 1000200.00}, Case{"%", 1000100.00}}) {
        SCOPED_TRACE(c.operation);
        Position p;
        p.rateCode = "TAB";
        p.spreadBase = "SPR360";
        p.spread = 3.6;
        p.operation = c.operation;
        p.calculation = dmy(6, 6, 2024);
        const Accumulated a = accumulate(p);
        ASSERT_TRUE(a.result) << a.message.toStdString();
        EXPECT_DOUBLE_EQ(a.value, c.expected);
    }
}

TEST_F(AccumulatedValuation, TheRateSearchKeepsTheRateOfThePurchaseDate) {
    // Bought on 7 June: from then on the rate search uses 7.30 (0.02 %); Monday 8 June would
    // otherwise earn 0.03 %. 100.00, 200.02, then 1000300.02 x 0.02 % = 200.06.
    Position p;
    p.rateCode = "TAB";
    p.spread = 0;
    p.purchase = dmy(7, 6, 2024);
    p.calculation = dmy(8, 6, 2024);
    p.calledBy = "TIR";
    const Accumulated a = accumulate(p);
    ASSERT_TRUE(a.result) << a.message.toStdString();
    EXPECT_DOUBLE_EQ(a.value, 1000500.08);
}

TEST_F(AccumulatedValuation, TheIssueRateIsTheSpreadFromThePurchaseDate) {
    // "TAS_SPREAD": the descriptor's 7.3 % (0.02 % a day) from the purchase on 7 June, nothing before.
    Position p;
    p.spreadVariable = "TAS_SPREAD";
    p.purchase = dmy(7, 6, 2024);
    p.calculation = dmy(8, 6, 2024);
    const Accumulated a = accumulate(p);
    ASSERT_TRUE(a.result) << a.message.toStdString();
    // 6 June: 0; 7 June: 200.00; 8 June: 1000200 x 0.02 % = 200.04.
    EXPECT_DOUBLE_EQ(a.value, 1000400.04);
}

TEST_F(AccumulatedValuation, TheDailyTaxIsTakenOffAndAccumulated) {
    // 10 % of each day's interest, Monday's counted three times with business days "A": Friday 7 June
    // earns 100 and pays 10; Monday 10 June earns 1000090 x 0.01 % = 100.009 x 3 = 300.03 and pays
    // 10.0009 x 3 = 30.00.
    env.exec(QStringLiteral(
        "INSERT INTO YQ_FIN_INSTRUM_IMP VALUES ('DPF', 'ISR', '2024-01-01', NULL);"
        "INSERT INTO YQ_SYS_IMPUESTOS VALUES ('ISR', 'CL', '2024-01-01', NULL, 'PP', '3', 10, 0);"));
    Position p;
    p.businessDays = "A";
    p.issue = dmy(6, 6, 2024);
    p.calculation = dmy(10, 6, 2024);
    const Accumulated a = accumulate(p);
    ASSERT_TRUE(a.result) << a.message.toStdString();
    EXPECT_EQ(DM_Global_Var().sCodigo_Impuesto_Instrumento, QStringLiteral("ISR"));
    EXPECT_DOUBLE_EQ(a.value, 1000360.03);
    EXPECT_DOUBLE_EQ(a.tax, 40.00);
}

TEST_F(AccumulatedValuation, FailuresNameWhatIsMissing) {
    Position missingValue;
    missingValue.rateCode = "TAB";
    missingValue.calculation = dmy(9, 6, 2024);
    const Accumulated noValue = accumulate(missingValue);
    EXPECT_FALSE(noValue.result);
    EXPECT_EQ(noValue.title, QStringLiteral("Valorización Acumulada"));
    EXPECT_EQ(noValue.message, QStringLiteral("No se encontró valor para: TAB\nCon fecha : 09/06/2024"));

    Position missingTreatment;
    missingTreatment.rateCode = "TAB";
    missingTreatment.treatment = " NADA ";
    const Accumulated noTreatment = accumulate(missingTreatment);
    EXPECT_FALSE(noTreatment.result);
    EXPECT_EQ(noTreatment.title, QStringLiteral("Tratamiento Fechas"));
    EXPECT_EQ(noTreatment.message, QStringLiteral("No se encontró definición para código NADA"));
}


TEST_F(AccumulatedValuation, TheDailyTraceAppendsOneLinePerDay) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const test::TemporaryFolder temporary(dir.path());
    const QString path = Funciones_Valorizacion::accumulatedTracePath();
    DM_Variables_Menu().sDebug_Txt = QStringLiteral("VALACUM");
    Position p;
    p.calculation = dmy(7, 6, 2024);
    ASSERT_TRUE(accumulate(p).result);
    ASSERT_TRUE(accumulate(p).result);  // a second valuation appends

    EXPECT_TRUE(path.startsWith(dir.path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 2 * (5 + 2) + 1);  // header and two days, twice, then the last line end
    EXPECT_EQ(lines[0], "Detalle Valoriza Acumulado\r");
    EXPECT_EQ(lines[1], QByteArray(69, '=') + '\r');
    EXPECT_EQ(lines[2], "EMI-DPF-X\r");
    EXPECT_EQ(lines[4].count(',') + 1, 19);
    const QList<QByteArray> day = lines[6].trimmed().split(',');
    ASSERT_EQ(day.size(), 19);
    EXPECT_EQ(day[0], "07/06/2024");
    EXPECT_EQ(day[13], "1000200.01");  // the accumulated amount
    EXPECT_EQ(day[14], "1000000");     // the nominals
    EXPECT_EQ(lines[7], "Detalle Valoriza Acumulado\r");
}

TEST(AccumulatedValuationMemory, FindsValuesAndHolidaysInTheLoadedArrays) {
    test::TestEnv env;
    const QVariantList fechas{dmy(3, 6, 2024), dmy(4, 6, 2024), dmy(4, 6, 2024), 0.0};
    const QVariantList valores{1.0, 2.0, 3.0, 0.0};
    double value = -1;
    EXPECT_TRUE(Funciones_Valorizacion::Busca_Valor(fechas, valores, dmy(4, 6, 2024), value));
    EXPECT_EQ(value, 2.0);  // the first entry of the date
    EXPECT_FALSE(Funciones_Valorizacion::Busca_Valor(fechas, valores, dmy(5, 6, 2024), value));

    // Year 0 repeats every year; the division of an entry is not compared.
    TDM_Global_Var& g = DM_Global_Var();
    g.Array_CodigoDivision = {QStringLiteral("CL"), QStringLiteral("CL"), QString()};
    g.Array_AnoFeriado = {0.0, 2024.0, 0.0};
    g.Array_MesFeriado = {9.0, 6.0, 0.0};
    g.Array_DiaFeriado = {18.0, 20.0, 0.0};
    EXPECT_TRUE(Funciones_Valorizacion::Feriado_Memory(QStringLiteral("CL"), dmy(18, 9, 2031)));
    EXPECT_TRUE(Funciones_Valorizacion::Feriado_Memory(QStringLiteral("US"), dmy(20, 6, 2024)));
    EXPECT_FALSE(Funciones_Valorizacion::Feriado_Memory(QStringLiteral("CL"), dmy(20, 6, 2025)));
    EXPECT_FALSE(Funciones_Valorizacion::Feriado_Memory(QString(), dmy(18, 9, 2024)));

    // Loading keeps the rate's "BC" values between the dates in date order, plus a spare entry.
    env.exec(
        QStringLiteral("INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('TAB', 'BC', 'TAB', '2024-06-07', 2, NULL);"
                       "INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('TAB', 'BC', 'TAB', '2024-06-06', 1, NULL);"
                       "INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('TAB', 'BC', 'TAB', '2024-06-30', 3, NULL);"
                       "INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('TAB', 'XX', 'TAB', '2024-06-08', 4, NULL);"));
    Funciones_Valorizacion::Carga_Valores_Tasa_Memory(QStringLiteral("TAB"), dmy(1, 6, 2024),
                                                      dmy(29, 6, 2024));
    ASSERT_EQ(g.ArrayFechas.size(), 3);
    EXPECT_EQ(g.ArrayFechas[0].toDouble(), dmy(6, 6, 2024));
    EXPECT_EQ(g.ArrayValores[1].toDouble(), 2.0);
    EXPECT_EQ(g.ArrayFechas[2].toDouble(), 0.0);
}

}  // namespace
