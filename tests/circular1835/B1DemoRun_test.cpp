// The B1 read step on the demo closing, as a user runs it from the window: the life portfolio's
// holdings of 28/06/2024 into the work table.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>

#include "circular1835/support/B1DemoClosing.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "support/QueryPlans.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(B1DemoRun, TheDemoClosingFillsTheWorkTable) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B1DemoClosing demo{env};
    TFrmGeneracionb1* window = demo.window.get();
    int& reportes = demo.reportes;

    core::Query q = env.db().query();
    q.exec(u"SELECT Folio_interno, Item_OMD, Nemotecnico FROM YQ_SUP_1835_B1 ORDER BY Folio_interno"_s);
    QStringList filas;
    while (q.next()) filas << q.asString(0) + u"/"_s + q.asString(1) + u" "_s + q.asString(2);
    QStringList errores;
    for (const auto& e : window->T_Paradox.rows()) errores << e.nemotecnico + u": "_s + e.moduloError;
    // One row per holding the selection gives, save those the demo leaves incomplete on purpose or
    // by omission: the matured recognition bond (no index value at its issue) and the floating bond
    // (May's TAB30 fixing of its current coupon is left out of the demo).
    EXPECT_EQ(filas, (QStringList{u"1001/1 BCU0300130"_s, u"8501/1 BEST-D"_s, u"8502/1 BCMPC-H"_s,
                                  u"8504/1 BCU0300130"_s, u"8505/1 MH-8505"_s, u"8506/1 LE-8506"_s,
                                  u"8507/1 AL65150330"_s}))
        << errores.join(u'\n').toStdString();
    // A holding without a row has its reason in the error list; the others carry warnings only.
    for (const QString& ticker : {u"AL60150524"_s, u"BEST-F"_s}) {
        EXPECT_TRUE(std::any_of(errores.begin(), errores.end(), [&](const QString& e) {
            return e.startsWith(ticker + u":"_s) && !e.contains(u"ADVERTENCIA"_s);
        })) << ticker.toStdString();
    }
    for (const QString& e : errores) {
        const bool sinFila = e.startsWith(u"AL60150524"_s) || e.startsWith(u"BEST-F"_s);
        EXPECT_TRUE(sinFila || e.contains(u"ADVERTENCIA"_s)) << e.toStdString();
    }
    // The demo's impairment of BCMPC-H (100 UF, 3,756,436 pesos) is its provision and comes off its
    // final value: 181,022,651 pesos in thousands, 181,023, less 3,756.
    q.exec(u"SELECT Valor_Final_MC, Provision_MC, MODELO_PROPIO_DETERIORO, CRITERIO_VALORIZACION FROM YQ_SUP_1835_B1"
           " WHERE Folio_interno = '8502'"_s);
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.asDouble(0), 181023 - 3756);
    EXPECT_DOUBLE_EQ(q.asDouble(1), 3756436);
    EXPECT_EQ(q.asString(2), u"SI"_s);
    EXPECT_EQ(q.asString(3), u"CA"_s);
    // The repo, the mortgage loan and the lease carry their own data.
    const auto columna = [&](const QString& folio, const QString& col) {
        return env.db().scalar(u"SELECT "_s + col + u" FROM YQ_SUP_1835_B1 WHERE Folio_interno = '"_s + folio + u"'"_s).toString();
    };
    const struct {
        const char* folio;
        const char* columna;
        QString valor;
    } datos[] = {
        {"8504", "Transaccion_txt", u"CRV"_s},
        {"8504", "valor_inicial_pacto", u"116500"_s},  // 116,500,000 invested, in thousands
        {"8504", "valor_pacto", u"116187"_s},           // 116,186,565 at the purchase rate, in thousands
        {"8501", "Transaccion_txt", u"CDT"_s},
        // A bank's loan: deed of April 2024, debtor 12.345.678-9, agent BEST, the 15th of the year.
        {"8505", "Nemotecnico_txt", u"MHB2024040123456789BEST15"_s},
        {"8505", "Instrumento_Equiv", u"MHB"_s},
        {"8505", "ENDOSO", u"SI"_s},
        {"8505", "Tasacion_mc", u"127719"_s},  // UF 3,400 at 37,564.36, in thousands
        {"8505", "SALDO_PLAZO_CONTRATO", u"238"_s},
        // The lease, CLEAS through its issuer's equivalence: company code 968, external code 12 of
        // its register row, issued May 2024.
        {"8506", "Instrumento_Equiv", u"CLEAS"_s},
        {"8506", "Nemotecnico_txt", u"CLEAS9680012052024"_s},
        {"8506", "Valor_Retasacion", u"16000"_s},  // UF, the register's appraisal at the closing
        {"8506", "Rut_Deudor_MH_txt", u"090222000"_s},
        {"8506", "Tipo_Deudor", u"J"_s},
        // 450,862,474 pesos plus the register's VAT credit of 1,500 thousand, in thousands.
        {"8506", "Valor_Final_MC", u"452362"_s},
        // Its single instalment falls at maturity: the balance of that coupon is 0, so is the ratio.
        {"8506", "DEUDA_GARANTIA_PER", u"0"_s},
        {"8506", "FIN_CLEAS", u"N"_s},
        {"8506", "SALDO_PLAZO_CONTRATO", u"119"_s},
        // Holdings read after them keep the defaults.
        {"8502", "Rut_Deudor_MH_txt", QString()},
        {"8502", "DEUDA_GARANTIA_OTOR", u"0"_s},
        {"8507", "Tipo_Deudor", QString()},
        {"8507", "Rut_Deudor_MH_txt", QString()},
        {"8507", "CLASIFICACION_BCO_LIDER", QString()},
    };
    for (const auto& d : datos) {
        EXPECT_EQ(columna(QString::fromLatin1(d.folio), QString::fromLatin1(d.columna)), d.valor) << d.folio << " " << d.columna;
    }
    EXPECT_EQ(reportes, 1);  // the list is shown at the end of the run
    // The record bar counted the selection's holdings and is back at 0 after a normal end.
    EXPECT_EQ(window->ProgressBar1->maximum(), 9);
    EXPECT_EQ(window->ProgressBar1->value(), 0);

    // "Genera &SVS" from the window moves the same bar over the rows it writes.
    QTemporaryDir dir;
    window->DirectoryEdit1->setText(dir.path());
    window->BtnGeneraClick();
    EXPECT_EQ(window->ProgressBar1->maximum(), filas.size());
    EXPECT_EQ(window->ProgressBar1->value(), filas.size());
    EXPECT_EQ(QDir(dir.path()).entryList({u"I240628*.TXT"_s}, QDir::Files).size(), 1);
}

// The holdings are selected once: the record bar's count comes with them, not from a second run of
// their union.
TEST(B1DemoRun, TheHoldingsAreSelectedOnceAndCountedAsRead) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::StatementLog log(env.db());
    test::B1DemoClosing demo{env};
    if (!log.watching())
        GTEST_SKIP() << "only the embedded database's statements can be watched";
    int selecciones = 0;
    for (const QString& sql : log.texts()) {
        if (sql.contains(u"FROM YQ_TEMP_OMD_DET_RF b CROSS JOIN YQ_RES_MERCADO z"_s))
            selecciones += log.runs(sql);
    }
    EXPECT_EQ(selecciones, 1);
    EXPECT_EQ(demo.window->ProgressBar1->maximum(), 9);
}

// A UF corrected between two reads of the same session counts in the second: the loan's appraisal
// of UF 3,400 at 40,000 is 136,000 thousand pesos.
// The step leaves none of its look-ups in progress: the connection can be compacted right after.
TEST(B1DemoRun, TheStepLeavesNoStatementInProgress) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B1DemoClosing demo{env};
    ASSERT_GT(env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUP_1835_B1"_s).toInt(), 0);
    try {
        env.db().query().exec(u"VACUUM"_s);
    } catch (const core::DbError& e) {
        ADD_FAILURE() << e.driverText().toStdString();
    }
}

TEST(B1DemoRun, ARerunTakesTheUfAsCorrectedSinceTheLastRun) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    const auto tasacion = [&] {
        return env.db().scalar(u"SELECT Tasacion_mc FROM YQ_SUP_1835_B1 WHERE Folio_interno = '8505'"_s).toString();
    };
    { test::B1DemoClosing primera{env}; }
    ASSERT_EQ(tasacion(), u"127719"_s);
    env.exec(u"UPDATE YQ_SYS_VAL_CAMBIO SET Valor_Moneda = 40000"
             " WHERE Cod_Moneda = 'UF' AND Fecha_Paridad = '2024-06-28'"_s);
    env.ui().answerQuestion(true);  // the date's rows exist: replace them
    test::B1DemoClosing segunda{env};
    EXPECT_EQ(tasacion(), u"136000"_s);
}

}  // namespace
