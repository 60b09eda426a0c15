// unity-build: separate (its file-local names repeat those of a file beside it)
// The credit equivalent of the demo's swap and forward at the May 2024 closing: each contract's
// notional, term, factor and fair value, and the bank's A, B and total, computed by hand here; the
// presentation in another currency; the factor version in force; a calculation failing half way
// keeps what was stored; the window's checks and its four sheets in one workbook.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "../reports/WorkbookReader_test.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "limits/credit_equivalent/CreditEquivalent.h"
#include "limits/credit_equivalent/TFrmCalculoEquivalenteCredito.h"
#include "limits/credit_equivalent/TFrmFactorLimites.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/LeavingMidRun.h"
#include "support/TableRows.h"
#include "support/TemporaryFolder.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using limits::credit::CreditRun;
using session::reg::click;
using session::reg::fill;

namespace {

const TDateTime kCierre = core::EncodeDate(2024, 5, 31);
constexpr double kUsd = 921.40;  // the dollar at the closing

CreditRun demoRun(const QString& moneda = u"CLP"_s) {
    return {u"LIM-INV"_s, kCierre, moneda, u"(' ','CORDILLERA')"_s, u"(' ','VIDA01')"_s};
}

struct Row {
    QString omd, derivado;
    double anos, factor, nocionalCartera, nocionalConver, nominalPorFactor, valorCartera, valorConver;
};

QList<Row> stored() {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.exec(u"SELECT OMD, DERIVADO, ANOS360_AL_VCTO, FACTOR_DE_CONVERSION, NOCIONAL_PASIVO_MON_CARTERA,"
           " NOCIONAL_PASIVO_MON_CONVER, NOMINAL_POR_FACTOR, VALOR_RAZONABLE_MON_CARTERA, VALOR_RAZONABLE_MON_CONVER"
           " FROM YQ_RES_520_DERIVADOS_DET ORDER BY DERIVADO, OMD"_s);
    QList<Row> rows;
    while (q.next())
        rows.append({q.asString(0), q.asString(1), q.asDouble(2), q.asDouble(3), q.asDouble(4), q.asDouble(5),
                     q.asDouble(6), q.asDouble(7), q.asDouble(8)});
    return rows;
}

void calculate(const CreditRun& run, QStringList* told = nullptr) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    core::TransactionGuard t(db);
    limits::credit::calculate(db, run, [&](const QString& text) {
        if (told) *told << text;
    });
    t.commit();
}

}  // namespace

TEST(CreditEquivalent, TheDemoContractsAndTheBanksCreditEquivalent) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    calculate(demoRun());

    const QList<Row> rows = stored();
    ASSERT_EQ(rows.size(), 2);
    // The forward: 2,000,000 dollars due in 365 days; a currency contract, its band read with the
    // unrounded term (1.0139 > 1.0001): factor 5.
    const Row& fwd = rows[0];
    EXPECT_EQ(fwd.omd, u"9201"_s);
    EXPECT_EQ(fwd.derivado, u"FWD"_s);
    EXPECT_DOUBLE_EQ(fwd.anos, 1.01);
    EXPECT_DOUBLE_EQ(fwd.factor, 5);
    EXPECT_NEAR(fwd.nocionalCartera, 2000000 * kUsd, 1e-3);
    EXPECT_NEAR(fwd.nocionalConver, 2000000 * kUsd, 1e-3);
    EXPECT_NEAR(fwd.nominalPorFactor, 2000000 * kUsd * 5 / 100, 1e-3);
    EXPECT_DOUBLE_EQ(fwd.valorCartera, -5000000);
    // The swap: a CLP liability of 1,000 million due in 1095 days (3.04 years, factor 0.5); its fair
    // value is the asset leg less the liability leg.
    const Row& swap = rows[1];
    EXPECT_EQ(swap.omd, u"9101"_s);
    EXPECT_DOUBLE_EQ(swap.anos, 3.04);
    EXPECT_DOUBLE_EQ(swap.factor, 0.5);
    EXPECT_DOUBLE_EQ(swap.nocionalCartera, 1e9);
    EXPECT_DOUBLE_EQ(swap.nominalPorFactor, 5000000);
    EXPECT_DOUBLE_EQ(swap.valorCartera, 20000000);

    const double a = 20000000 - 5000000;
    const double b1 = 5000000 + 2000000 * kUsd * 5 / 100;
    const double b = b1 * (0.4 + 0.6 * a / 20000000);
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.exec(u"SELECT Empresa, BANCO, CREDENCIAL, A, B, TOTAL FROM YQ_RES_NCG_200_EQUIVALENTE_CREDITO"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asString(0), u"CORDILLERA"_s);
    EXPECT_EQ(q.asString(1), u"BESTADO"_s);
    EXPECT_EQ(q.asString(2), u"97030000-7"_s);
    EXPECT_NEAR(q.asDouble(3), a, 1e-3);
    EXPECT_NEAR(q.asDouble(4), b, 1e-3);
    EXPECT_NEAR(q.asDouble(5), a + b, 1e-3);
    EXPECT_FALSE(q.next());
}

TEST(CreditEquivalent, AnotherPresentationCurrencyDividesByItsRateAndAMissingRateIsToldAndCountsAsOne) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    QStringList told;
    calculate(demoRun(u"USD"_s), &told);
    EXPECT_TRUE(told.isEmpty());
    const QList<Row> rows = stored();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_NEAR(rows[1].nocionalConver, 1e9 / kUsd, 1e-6);
    EXPECT_NEAR(rows[1].valorConver, 20000000 / kUsd, 1e-6);
    EXPECT_NEAR(rows[0].nocionalConver, 2000000, 1e-6);

    env.exec(u"DELETE FROM YQ_SYS_VAL_CAMBIO WHERE Cod_Moneda = 'USD' AND Fecha_Paridad = '2024-05-31'"_s);
    calculate(demoRun(), &told);
    EXPECT_EQ(told, QStringList{u"No se encontro tipo de cambio: USD a 'CLP' al 31-05-2024"_s});
    EXPECT_DOUBLE_EQ(stored()[0].nocionalCartera, 2000000);
}

// A dollar corrected between two calculations of the session counts in the second, though an
// earlier valuation left the conversions reading through their value cache.
TEST(CreditEquivalent, ARerunTakesTheDollarAsCorrectedSinceTheLastRun) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
    calculate(demoRun());
    ASSERT_NEAR(stored()[0].nocionalCartera, 2000000 * kUsd, 1e-3);
    env.exec(u"UPDATE YQ_SYS_VAL_CAMBIO SET Valor_Moneda = 930 WHERE Cod_Moneda = 'USD' AND Moneda_Paridad = 'CLP'"
             " AND Fecha_Paridad = '2024-05-31'"_s);
    calculate(demoRun());
    EXPECT_NEAR(stored()[0].nocionalCartera, 2000000 * 930.0, 1e-3);
}

TEST(CreditEquivalent, TheFactorComesFromTheVersionInForceAndItsBand) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    // A newer version whose end is still ahead of the closing is the one in force; a version that
    // starts after the closing is not.
    env.exec(u"INSERT INTO YQ_SUP_520_TASAS (Proceso, Fecha_Desde, Fecha_Hasta, Anos_Desde, Anos_Hasta, Factor)"
             " VALUES ('LIM-INV', '2024-01-01', '2024-12-31', 0, 99, 0.75);"
             "INSERT INTO YQ_SUP_520_TASAS (Proceso, Fecha_Desde, Fecha_Hasta, Anos_Desde, Anos_Hasta, Factor)"
             " VALUES ('LIM-INV', '2024-06-01', NULL, 0, 99, 9)"_s);
    EXPECT_EQ(limits::credit::rateFactor(u"LIM-INV"_s, kCierre, 3.04), 0.75);
    EXPECT_EQ(limits::credit::rateFactor(u"LIM-INV"_s, core::EncodeDate(2023, 5, 31), 3.04), 0.5);
    EXPECT_EQ(limits::credit::rateFactor(u"OTRO"_s, kCierre, 3.04), std::nullopt);
    EXPECT_EQ(limits::credit::currencyFactor(u"LIM-INV"_s, kCierre, u"USD"_s, 0.5), 1);
    EXPECT_EQ(limits::credit::currencyFactor(u"LIM-INV"_s, kCierre, u"EUR"_s, 0.5), std::nullopt);
    EXPECT_EQ(limits::credit::currencyFactor(u"LIM-INV"_s, kCierre, u"USD"_s, 120), std::nullopt);
}

TEST(CreditEquivalent, ACalculationFailingHalfWayKeepsWhatWasStored) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    calculate(demoRun());
    const test::TableSnapshot before(env, {u"YQ_RES_520_DERIVADOS_DET"_s, u"YQ_RES_NCG_200_EQUIVALENTE_CREDITO"_s});
    test::inject(env, test::Fault::raise(u"YQ_RES_NCG_200_EQUIVALENTE_CREDITO"_s, 1));
    EXPECT_THROW(calculate(demoRun(u"USD"_s)), core::DbError);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_RES_520_DERIVADOS_DET"_s, u"YQ_RES_NCG_200_EQUIVALENTE_CREDITO"_s}), before);
}

TEST(CreditEquivalentWindow, ChecksItsInputsRemembersThemAndWritesTheFourSheets) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    QTemporaryDir dir;
    DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
    DM_Variables_Menu().sDirExcel = dir.path();
    DM_Variables_Menu().sExtencion = u"xlsx"_s;
    DM_Variables_Menu().sDesplegar = u"SI"_s;
    limits::credit::TFrmCalculoEquivalenteCredito form;
    const QString caption = u"Cálculo Crédito Equivalente"_s;
    struct Step {
        std::function<void()> change;
        QString text;
    };
    const Step steps[] = {
        {[] {}, u"Debe Ingresar Código de Proceso"_s},
        {[&] { fill(form, u"Ed_Proceso"_s, u"LIM-INV"_s); }, u"Debe Ingresar Cartera Válida"_s},
        {[&] { form.Combo_Cartera->setText(u"VIDA"_s); }, u"Debe Seleccionar Carteras"_s},
        {[&] { form.Chk_Carteras->setChecked(true); }, u"Debe Ingresar Fecha de Cierre Válida"_s},
        {[&] {
             fill(form, u"Ed_Fecha"_s, u"31/05/2024"_s);
             form.rbConversion->setChecked(true);
         },
         u"Debe Ingresar Moneda "_s},
    };
    for (const Step& step : steps) {
        step.change();
        env.ui().clear();
        EXPECT_FALSE(form.BTN_CalculoClick());
        EXPECT_EQ(env.ui().lastMessage().title, caption);
        EXPECT_EQ(env.ui().lastMessage().text, step.text);
    }
    EXPECT_EQ(test::tableRows(env, u"SELECT COUNT(*) FROM YQ_RES_520_DERIVADOS_DET"_s), u"0"_s);

    form.rbMonedaNacional->setChecked(true);
    env.exec(u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'CORDILLERA', 'VIDA01')"_s.arg(
        session::RunId()));
    EXPECT_TRUE(form.BTN_CalculoClick());
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado"_s);
    EXPECT_EQ(test::tableRows(env, u"SELECT COUNT(*) FROM YQ_RES_520_DERIVADOS_DET"_s), u"2"_s);

    // A UF of whole pesos: the notionals in UF divide two whole numbers and keep their fraction.
    constexpr double kUf = 37437;
    env.exec(
        u"UPDATE YQ_SYS_VAL_CAMBIO SET Valor_Moneda = 37437 WHERE Cod_Moneda = 'UF' AND Tipo_De_Paridad = "
        u"'BC'"
        " AND Moneda_Paridad = 'CLP' AND Fecha_Paridad = '2024-05-31'"_s);
    form.Btn_TodosClick();
    ASSERT_FALSE(form.sArchivo_Excel.isEmpty());
    EXPECT_EQ(exports_test::SheetNames(form.sArchivo_Excel).size(), 4);
    // The credit-equivalent sheet holds the bank's row.
    const exports_test::Sheet sheet = exports_test::ReadSheet(form.sArchivo_Excel, 1);
    QStringList texts;
    for (const exports_test::Cell& c : sheet.cells) texts << c.value;
    EXPECT_TRUE(texts.contains(u"BESTADO"_s));
    EXPECT_TRUE(texts.contains(u"97030000-7"_s));
    // The nominal and market-value sheets name their presentation-currency columns after it.
    const auto sheetTexts = [&](int number) {
        QStringList all;
        for (const exports_test::Cell& c : exports_test::ReadSheet(form.sArchivo_Excel, number).cells) all << c.value;
        return all;
    };
    const QStringList nominales = sheetTexts(3);
    for (const QString& column : {u"FWD_UF"_s, u"SWAP_UF"_s, u"TOTAL_UF"_s, u"FWD_CLP"_s, u"TOTAL_CLP"_s})
        EXPECT_TRUE(nominales.contains(column)) << column.toStdString();
    const QStringList mtm = sheetTexts(4);
    for (const QString& column : {u"FWD__CLP"_s, u"NUM_SWAP"_s, u"TOTAL_MON_CARTERA"_s})
        EXPECT_TRUE(mtm.contains(column)) << column.toStdString();
    bool ufTotal = false;
    // (1,000,000,000 + 2,000,000 * 921.40) / 37,437 = 75,935.57...
    for (const QString& t : nominales)
        ufTotal = ufTotal || std::abs(t.toDouble() - (1e9 + 2000000 * kUsd) / kUf) < 1e-3;
    EXPECT_TRUE(ufTotal) << "the total notional in UF of the closing";

    // The inputs are remembered for the next window.
    limits::credit::TFrmCalculoEquivalenteCredito again;
    EXPECT_EQ(again.Ed_Proceso->currentText(), u"LIM-INV"_s);
    EXPECT_EQ(again.Ed_Fecha->text(), u"31/05/2024"_s);
    EXPECT_TRUE(again.rbMonedaNacional->isChecked());
}

TEST(CreditEquivalentWindow, TheFactorWindowsShowAVersionsRows) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    limits::credit::TFrmFactorLimitesTasas tasas;
    fill(tasas, u"edProceso"_s, u"LIM-INV"_s);
    fill(tasas, u"edFecha_Desde"_s, u"01/01/2020"_s);
    tasas.Executa_Query();
    EXPECT_EQ(tasas.Qry_Factores.recordCount(), 3);
    limits::credit::TFrmFactorLimitesMonedas monedas;
    fill(monedas, u"edProceso"_s, u"LIM-INV"_s);
    fill(monedas, u"edFecha_Desde"_s, u"01/01/2020"_s);
    monedas.Executa_Query();
    ASSERT_EQ(monedas.Qry_Factores.recordCount(), 3);
    monedas.Qry_Factores.first();
    EXPECT_EQ(monedas.Qry_Factores.field(u"CANASTA"_s).asString(), u"Monedas principales"_s);
}

// Shown as the menu shows it, the window is left by its exit button and its frame while a sheet's
// Excel copy lets the events through (the copy's file waits a second for its name): the window
// stays, and the sheet's button is usable again once the copy ended.
TEST(CreditEquivalentWindow, StaysUntilASheetsCopyEnds) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    QTemporaryDir dir;
    const test::TemporaryFolder temp(dir.path());
    reports::ScopedFileOpener opener;
    DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
    DM_Global_Var().bExiste_Dll = false;  // the copy as HTML, named after the second it is written
    QMdiArea area;
    area.show();
    QPointer<limits::credit::TFrmCalculoEquivalenteCredito> form = new limits::credit::TFrmCalculoEquivalenteCredito;
    QPointer<QMdiSubWindow> sub = session::showAsMdiChild(area, form);
    fill(*form, u"Ed_Proceso"_s, u"LIM-INV"_s);
    form->Combo_Cartera->setText(u"VIDA"_s);
    form->Chk_Carteras->setChecked(true);
    fill(*form, u"Ed_Fecha"_s, u"31/05/2024"_s);
    form->rbMonedaNacional->setChecked(true);
    env.exec(u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'CORDILLERA', 'VIDA01')"_s.arg(
        session::RunId()));
    ASSERT_TRUE(form->BTN_CalculoClick());

    env.ui().clear();
    const bool leftMidWay =
        test::leaveMidRun(*form, [&] { form->BTN_Excel_Equivalente_Credito->click(); }, [&] {
            form->btnCC->click();
            sub->close();
        });
    ASSERT_TRUE(leftMidWay);
    ASSERT_FALSE(form.isNull());
    ASSERT_FALSE(sub.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(opener.opened().size(), 1);
    EXPECT_TRUE(form->BTN_Excel_Equivalente_Credito->isEnabled());

    form->btnCC->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}
