// unity-build: separate (its file-local names repeat those of a file beside it)
// The stock run as a whole: its work set from the GAAP closing and the trades of the period, the
// frame's replace question, and the all-or-nothing end.

#include <gtest/gtest.h>

#include <algorithm>

#include <QJsonArray>
#include <QJsonObject>
#include "SsnStockFixture.h"

#include "argentina/ssn/SsnDataSetRun.h"
#include "argentina/ssn/SsnJsonFile.h"
#include "argentina/ssn/StockClassification.h"
#include "argentina/ssn/StockFiles.h"
#include "argentina/ssn/StockWorkSet.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"

using namespace Qt::StringLiterals;
using namespace argentina::ssn;

namespace {

// Readable when a comparison fails.
std::string text(const QStringList& list) {
    return list.join(u'\n').toStdString();
}

QStringList rows(const QString& sql) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.exec(sql);
    QStringList out;
    while (q.next()) {
        QStringList values;
        // Numbers as the embedded driver gives them, whichever driver read them.
        for (int c = 0; c < q.columnNames().size(); ++c)
            values << (q.value(c).typeId() == QMetaType::Double ? QString::number(q.asDouble(c), 'g', 15)
                                                                : q.asString(c));
        out << values.join(u'|');
    }
    return out;
}

QString listed(const generator::RunErrorList& errors) {
    QStringList texts;
    for (int r : errors.T_Errores.rows())
        texts << errors.T_Errores.at(r, u"Error"_s).asString();
    return texts.join(u'\n');
}

// A bond held since June, a purchase of the period paid after the closing, an equity, and a sale
// of the period paid after the closing.
void holdings(test::TestEnv& env) {
    test::ssnReferenceRows(env);
    test::gaapRow(env, u"YQ_GAAP_DPART1"_s, u"COMPRA"_s, u"100"_s, 1, u"BONO"_s, u"BONO24"_s, u"RF"_s, 1000,
                  1000000);
    test::gaapRow(env, u"YQ_GAAP_DPART1"_s, u"COMPRA"_s, u"200"_s, 1, u"BONO"_s, u"BONO24"_s, u"RF"_s, 400,
                  400000);
    test::gaapRow(env, u"YQ_GAAP_DAPART1"_s, u"COMPRA"_s, u"300"_s, 1, u"ACC"_s, u"ACC1"_s, u"RV"_s, 2.5,
                  7500);
    test::operation(env, u"COMPRA"_s, u"100"_s, u"2023-06-15"_s, u"2023-06-16"_s, u"BONO"_s, u"BONO24"_s,
                    1000);
    test::operation(env, u"COMPRA"_s, u"200"_s, u"2024-03-20"_s, u"2024-04-02"_s, u"BONO"_s, u"BONO24"_s,
                    400);
    test::operation(env, u"VENTA"_s, u"500"_s, u"2024-03-25"_s, u"2024-04-03"_s, u"BONO"_s, u"BONO24"_s, 100,
                    u"F"_s, u"100"_s);
}

}  // namespace

TEST(SsnStockWorkSet, SettledHoldingsAreCorrectedByTradesNotSettled) {
    test::TestEnv env;
    holdings(env);
    // No corrections: a fund-unit purchase, a cancelled purchase, a purchase paid on the closing.
    test::gaapRow(env, u"YQ_GAAP_DPART1"_s, u"COMPRA"_s, u"601"_s, 1, u"FCI"_s, u"FCI1"_s, u"RF"_s, 10, 100);
    test::operation(env, u"COMPRA"_s, u"601"_s, u"2024-03-20"_s, u"2024-04-02"_s, u"FCI"_s, u"FCI1"_s, 10);
    test::gaapRow(env, u"YQ_GAAP_DPART1"_s, u"COMPRA"_s, u"602"_s, 1, u"BONO"_s, u"BONO24"_s, u"RF"_s, 10,
                  100);
    test::operation(env, u"COMPRA"_s, u"602"_s, u"2024-03-20"_s, u"2024-04-02"_s, u"BONO"_s, u"BONO24"_s, 10);
    env.exec(u"INSERT INTO YQ_CTR_ANULACION VALUES ('AR01', 'COMPRA', '602')"_s);
    test::gaapRow(env, u"YQ_GAAP_DPART1"_s, u"COMPRA"_s, u"603"_s, 1, u"BONO"_s, u"BONO24"_s, u"RF"_s, 10,
                  100);
    test::operation(env, u"COMPRA"_s, u"603"_s, u"2024-03-20"_s, u"2024-03-31"_s, u"BONO"_s, u"BONO24"_s, 10);
    test::gaapRow(env, u"YQ_GAAP_DPART1"_s, u"COMPRA"_s, u"604"_s, 1, u"BONO"_s, u"BONO24"_s, u"RF"_s, 4, 10);
    test::operation(env, u"COMPRA"_s, u"604"_s, u"2024-03-20"_s, u"2024-04-02"_s, u"BONO"_s, u"BONO24"_s, 1);
    // Another company's holding in the same portfolio is part of the scope.
    env.exec(
        u"INSERT INTO YQ_GAAP_DPART1 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior,"
        " Tipo_conversion, Moneda_conversion, Folio_Interno, Cartera, Valor_Nominal) VALUES ('AR02', "
        "'2024-03-31',"
        " '2023-12-31', '2023-10-01', 'Moneda_Cartera', 'ARS', '700', 'CART1', 5)"_s);

    const SsnInputs in = test::ssnInputs();
    WorkSetKey key{in.closing, {u"CART1"_s}, u"77"_s, test::dmy(1, 4, 2024)};
    insertWorkSet(key, {});
    EXPECT_EQ(
        text(rows(
            u"SELECT TIPO_LIQ, EMPRESA, FOLIO_INTERNO, VALOR_NOMINAL, MARKET_VALUE, DATE_ACQUIRED, MOTIVO,"
            " TIPO_INSTRUMENTO, CUSTODIA_DESTINO FROM YQ_SSN_TEMP_POSICION WHERE FOLIO_INTERNO IN ('200', "
            "'500', '700')"
            " ORDER BY FOLIO_INTERNO, TIPO_LIQ, VALOR_NOMINAL"_s)),
        text(QStringList{u"L|AR01|200|-400|-400000|2023-06-15|INV|RF|CAJA"_s,  // the unpaid part taken off
                         u"L|AR01|200|400|400000|2023-06-15|INV|RF|CAJA"_s,    // the GAAP holding
                         u"N|AR01|200|400|400000|2023-06-15|INV|RF| "_s,       // the purchase not settled
                         // The sale not settled: acquired when its purchase was made, no value.
                         u"N|AR01|500|100|0|2023-06-15|BCBA|RF|CAJA"_s, u"L|AR02|700|5|||||"_s}));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SSN_TEMP_POSICION WHERE FOLIO_INTERNO IN ('601', '602', '603')"
                   " AND TIPO_LIQ = 'N'"_s),
              QStringList{u"0"_s});
    // A purchase of 1 of a holding of 4 worth 10, whole numbers all: the value not settled is
    // 10 * 1 / 4 = 2.5.
    EXPECT_EQ(rows(u"SELECT TIPO_LIQ, VALOR_NOMINAL, MARKET_VALUE FROM YQ_SSN_TEMP_POSICION"
                   " WHERE FOLIO_INTERNO = '604' ORDER BY TIPO_LIQ, VALOR_NOMINAL"_s),
              (QStringList{u"L|-1|-2.5"_s, u"L|4|10"_s, u"N|1|2.5"_s}));

    // The next run removes this run's rows and those older than a day, whatever their run.
    env.exec(
        u"INSERT INTO YQ_SSN_TEMP_POSICION (PID, FECHA_CREACION) VALUES ('OTRO', '2024-03-30 10:00:00');"
        "INSERT INTO YQ_SSN_TEMP_POSICION (PID, FECHA_CREACION) VALUES ('RECIENTE', '2024-03-31 12:00:00')"_s);
    deleteWorkRows(key);
    EXPECT_EQ(rows(u"SELECT PID FROM YQ_SSN_TEMP_POSICION"_s), QStringList{u"RECIENTE"_s});
}

// More purchases not settled than one statement's list of folios takes: the holdings are then
// sought without the list, and the work set is the same, row for row and in its order.
TEST(SsnStockWorkSet, ManyPurchasesNotSettledGiveTheSameWorkSet) {
    test::TestEnv env;
    holdings(env);
    const SsnInputs in = test::ssnInputs();
    const WorkSetKey key{in.closing, {u"CART1"_s}, u"77"_s, test::dmy(1, 4, 2024)};
    const QString workSet = u"SELECT * FROM YQ_SSN_TEMP_POSICION WHERE PID = '77'"_s;
    insertWorkSet(key, {});
    const QStringList few = rows(workSet);
    ASSERT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SSN_TEMP_POSICION WHERE PID = '77' AND FOLIO_INTERNO = '200'"_s),
              QStringList{u"3"_s});
    deleteWorkRows(key);
    env.exec(
        u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600)"
        " INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Fecha_De_Pago,"
        " Codigo_Bolsa, Custodia_Destino) SELECT 'AR01', 'COMPRA', 'X' || i, '2024-03-20', 'CART1', '2024-04-02',"
        " 'BCBA', 'CAJA' FROM n"_s);
    insertWorkSet(key, {});
    EXPECT_EQ(text(rows(workSet)), text(few));
}

TEST(SsnStockRun, CommitsTheClassifiedStockOrKeepsThePreviousRun) {
    test::TestEnv env;
    holdings(env);
    const SsnInputs in = test::ssnInputs();
    generator::RunErrorList errors;
    core::NullProgress progress;

    EXPECT_EQ(runDataSet(stockMember(), in, errors, progress, computeStock).outcome, RunOutcome::Done)
        << listed(errors).toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u"Generación registros SSN Stock Finalizado"_s);
    const QString stock =
        u"SELECT FOLIO_INTERNO, SUM(CANTIDAD_TOTAL), SUM(CANTIDAD_REAL), SUM(VALOR_CONTABLE)"
        " FROM YQ_SSN_POSICION GROUP BY FOLIO_INTERNO ORDER BY FOLIO_INTERNO"_s;
    // The unpaid purchase is accrued but not received; the unsettled sale received, not accrued.
    const QStringList committed{u"100|1000|1000|1000000"_s, u"200|400|0|400000"_s, u"300|3|3|7500"_s,
                                u"500|0|100|0"_s};
    EXPECT_EQ(rows(stock), committed);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SSN_TEMP_POSICION"_s), QStringList{u"0"_s});
    QString saved;
    DM_Comun().Busca_param_proceso(u"SSN"_s, u"FECCIERRE"_s, saved);
    EXPECT_EQ(saved, u"31/03/2024"_s);

    // Not replacing keeps the rows; the inputs are kept all the same.
    SsnInputs otra = in;
    otra.monedaInforme = u"USD"_s;
    env.ui().answerChoice(1);
    EXPECT_EQ(runDataSet(stockMember(), otra, errors, progress, computeStock).outcome, RunOutcome::Cancelled);
    EXPECT_EQ(env.ui().lastMessage().text, u"Generación de Archivo stock SSN ya existe. ¿Reemplazar?"_s);
    DM_Comun().Busca_param_proceso(u"SSN"_s, u"MONCONV"_s, saved);
    EXPECT_EQ(saved, u"USD"_s);

    // Replacing with a report currency that has no rate lists every row's error and rolls back.
    const test::TableSnapshot before(env, {u"YQ_SSN_POSICION"_s, u"YQ_SSN_TEMP_POSICION"_s});
    env.ui().answerChoice(0);
    EXPECT_EQ(runDataSet(stockMember(), otra, errors, progress, computeStock).outcome,
              RunOutcome::WithErrors);
    EXPECT_EQ(env.ui().lastMessage().text, u"Generación registros SSN Stock con errores"_s);
    EXPECT_EQ(errors.T_Errores.recordCount(), 5);  // one per row with an amount: not the sale
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SSN_POSICION"_s, u"YQ_SSN_TEMP_POSICION"_s}), before);

    // A database failure half way ends the run as failed, with nothing of it kept.
    test::inject(env, test::Fault::raise(u"YQ_SSN_POSICION"_s, 3));
    env.ui().answerChoice(0);
    EXPECT_EQ(runDataSet(stockMember(), in, errors, progress, computeStock).outcome, RunOutcome::Failed);
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_FALSE(env.ui().lastMessage().text.contains(u"Finalizado"_s));
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SSN_POSICION"_s, u"YQ_SSN_TEMP_POSICION"_s}), before);
}

TEST(SsnStockRun, MissingInputsAreRefusedBeforeAnythingIsSaved) {
    test::TestEnv env;
    test::ssnReferenceRows(env);
    struct Case {
        void (*change)(SsnInputs&);
        QString message;
        MissingInput missing;
    };
    const Case cases[] = {
        {[](SsnInputs& in) { in.cartera.clear(); }, u" Debe Ingresar Cartera Válida"_s,
         MissingInput::Cartera},
        {[](SsnInputs& in) { in.closing.cierre = 0; }, u"Fecha Cierre no Válida"_s,
         MissingInput::FechaCierre},
        {[](SsnInputs& in) { in.monedaInforme.clear(); }, u"Moneda no Válida"_s, MissingInput::Moneda},
        // A consolidated choice with no pair under the run id.
        {[](SsnInputs& in) { in.consolida = true; }, u" Debe Ingresar Cartera Válida"_s,
         MissingInput::Cartera},
    };
    for (const Case& c : cases) {
        SsnInputs in = test::ssnInputs();
        c.change(in);
        generator::RunErrorList errors;
        core::NullProgress progress;
        const RunResult result = runDataSet(stockMember(), in, errors, progress, computeStock);
        EXPECT_EQ(result.outcome, RunOutcome::Refused) << c.message.toStdString();
        EXPECT_EQ(result.missing, c.missing);
        EXPECT_EQ(env.ui().lastMessage().text, c.message);
        EXPECT_EQ(env.ui().lastMessage().title, u"Generación de Archivo de Stock SSN"_s);
    }
}

TEST(SsnStockRun, AStopByTheUserRollsTheRunBack) {
    test::TestEnv env;
    holdings(env);
    generator::RunErrorList errors;
    core::NullProgress progress;
    progress.cancel();
    EXPECT_EQ(runDataSet(stockMember(), test::ssnInputs(), errors, progress, computeStock).outcome,
              RunOutcome::Stopped);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SSN_POSICION"_s), QStringList{u"0"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SSN_TEMP_POSICION"_s), QStringList{u"0"_s});
}

// The run asks each code's equivalence once, yet every row that lacks one lists its own error.
TEST(SsnStockRun, AMissingEquivalenceIsListedForEachRowThatLacksIt) {
    test::TestEnv env;
    holdings(env);
    env.exec(u"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso IN ('SSN_AFECTA', 'SSN_CODSSN')"
             " AND Codigo_Sistema IN ('CART1', 'BONO24')"_s);
    generator::RunErrorList errors;
    core::NullProgress progress;
    EXPECT_EQ(runDataSet(stockMember(), test::ssnInputs(), errors, progress, computeStock).outcome,
              RunOutcome::WithErrors);
    const QStringList texts = listed(errors).split(u'\n');
    const auto count = [&](const QString& code) {
        return std::count_if(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(code); });
    };
    // The six rows are all in the portfolio; all but the equity are of the bond.
    EXPECT_EQ(count(u"\"CART1\""_s), 6) << text(texts);
    EXPECT_EQ(count(u"\"BONO24\""_s), 5) << text(texts);
}

TEST(SsnStockDemo, TheDemoClosingGivesTheBranchStock) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    const SsnInputs in = test::demoInputs();
    generator::RunErrorList errors;
    core::NullProgress progress;
    ASSERT_EQ(runDataSet(stockMember(), in, errors, progress, computeStock).outcome, RunOutcome::Done)
        << listed(errors).toStdString();
    // The fixed-term deposit and the cheque are not stock; the January purchase is accrued, not
    // received; the January sale is received, not accrued; the bond keeps its purchase price.
    EXPECT_EQ(
        text(
            rows(
                u"SELECT NEMOTECNICO, TIPO_DE_ESPECIE, CODIGO_SSN, SUM(CANTIDAD_TOTAL), SUM(CANTIDAD_REAL),"
                " TIPO_VALUACION, CON_COTIZACION, LIBRE_DISPONIBILIDAD, SUM(VALOR_CONTABLE), PRECIO_PASE_VT"
                " FROM YQ_SSN_POSICION WHERE NEMOTECNICO <> 'FCIRENTA' GROUP BY NEMOTECNICO, "
                "TIPO_DE_ESPECIE, CODIGO_SSN, TIPO_VALUACION,"
                " CON_COTIZACION, LIBRE_DISPONIBILIDAD, PRECIO_PASE_VT ORDER BY NEMOTECNICO, PRECIO_PASE_VT"_s)
                .replaceInStrings(generalNumber(0.5).mid(1, 1), u"."_s)),
        text({u"ACCPAMP|AC|3011|12500|12500|V|1|1|3125000|"_s,
              u"BONTE2026|TP|5921|5000000|5000000|T|0|1|4850000|96.5"_s,
              u"BONTE2026|TP|5921|1000000|0|T|0|1|972000|97.1"_s,
              u"BONTE2026|TP|5921|0|500000|T|0|1|0|97.2"_s,
              u"ONENER27|ON|55012|1000000|1000000|V|1|0|1020501|"_s}));
    core::Query fondo = dmBaseDatos().Conexion_BaseDatos.query();
    fondo.exec(
        u"SELECT TIPO_DE_ESPECIE, CANTIDAD_TOTAL, CANTIDAD_REAL, VALOR_CONTABLE FROM YQ_SSN_POSICION"
        " WHERE NEMOTECNICO = 'FCIRENTA'"_s);
    ASSERT_TRUE(fondo.next());
    EXPECT_EQ(fondo.asString(0), u"FC"_s);
    EXPECT_DOUBLE_EQ(fondo.asDouble(1), 150000.123456);  // fund units keep their decimals
    EXPECT_DOUBLE_EQ(fondo.asDouble(2), 150000.123456);
    EXPECT_EQ(fondo.asDouble(3), 1800001);
    fondo.finish();
    const Json json = test::savedJsonInOrder(env, [&] { writeStockJson(in.closing, u"caption"_s); });
    EXPECT_EQ(memberText(json, "codigoCompania"), u"0744"_s);
    EXPECT_EQ(memberText(json, "cronograma"), u"2025-01"_s);
    EXPECT_EQ(json.at("stocks").size(), 6u);
}
