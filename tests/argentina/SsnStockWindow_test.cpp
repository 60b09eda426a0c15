// The stock window: the closing chosen sets its inputs, a run keeps them for the next window, and the
// window stays and runs once while its run goes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "SsnStockFixture.h"
#include "core/db/Database.h"
#include "core/db/LockWait.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "argentina/ssn/TfrmGenera_Archivo_Posicion_SSN_Argentina.h"
#include "session/dialogs/DialogButtons.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/shell/MenuDispatch.h"
#include "support/TableRows.h"

using namespace Qt::StringLiterals;
using argentina::ssn::RunOutcome;

TEST(SsnStockWindow, TheClosingChosenSetsTheInputsAndARunKeepsThem) {
    test::TestEnv env;
    test::ssnReferenceRows(env);
    env.exec(
        u"INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera, Descripcion) VALUES ('AR01', 'CART1', "
        u"'Cartera');"
        "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda) VALUES ('USD', 'Dólar', "
        "'M');"
        "INSERT INTO YQ_GAAP_DPART1 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior,"
        " Tipo_conversion, Moneda_conversion) VALUES ('AR01', '2024-03-31', '2023-12-31', '2023-10-01',"
        " 'Moneda_Conversion', 'USD')"_s);

    TfrmGenera_Archivo_Posicion_SSN_Argentina form;
    form.FormShow();
    // Nothing stored yet: empty inputs, and the run asks for a portfolio first.
    EXPECT_EQ(form.closingPanel().edFecha_Cierre->text(), QString());
    EXPECT_EQ(form.BTN_ProcesoClick(), RunOutcome::Refused);
    EXPECT_EQ(env.ui().lastMessage().text, u" Debe Ingresar Cartera Válida"_s);

    form.edMoneda->setEditText(u"ARS"_s);
    session::DialogScript script;
    script.then([](QDialog& d) { session::acceptButton(static_cast<TFrmBusqueda&>(d).Botones)->click(); });
    form.BtnBuscaFechaCierreClick();
    EXPECT_EQ(form.closingPanel().edFecha_Cierre->text(), u"31/03/2024"_s);
    EXPECT_EQ(form.closingPanel().edFecha_Cierre_Anterior->text(), u"31/12/2023"_s);
    EXPECT_EQ(form.closingPanel().edTipo_Conversion->text(), u"MONEDA CONVERSION"_s);
    EXPECT_EQ(form.closingPanel().edMoneda_Conversion->text(), u"USD"_s);
    EXPECT_EQ(form.edMoneda->currentText(), u"USD"_s);  // the closing's currency becomes the report's

    // The closing holds nothing in the portfolio: an empty stock is committed all the same.
    form.Ed_Cartera->setEditText(u"CART1"_s);
    EXPECT_EQ(form.BTN_ProcesoClick(), RunOutcome::Done);
    EXPECT_EQ(env.ui().lastMessage().text, u"Generación registros SSN Stock Finalizado"_s);

    TfrmGenera_Archivo_Posicion_SSN_Argentina next;
    next.FormShow();
    EXPECT_EQ(next.closingPanel().edFecha_Cierre->text(), u"31/03/2024"_s);
    EXPECT_EQ(next.closingPanel().edFecha_Inicio_Cierre_Anterior->text(), u"01/10/2023"_s);
    EXPECT_EQ(next.closingPanel().edTipo_Conversion->text(), u"MONEDA CONVERSION"_s);
    EXPECT_EQ(next.edMoneda->currentText(), u"USD"_s);
    EXPECT_EQ(next.inputs().closing.tipoConversion, u"Moneda_Conversion"_s);
}

// The portfolio box shows a whole code, its list filled or not.
TEST(SsnStockWindow, ThePortfolioBoxShowsAWholeCode) {
    test::TestEnv env;
    TfrmGenera_Archivo_Posicion_SSN_Argentina form;
    form.show();
    form.Ed_Cartera->setEditText(u"ARGVIDA01"_s);
    QLineEdit* edit = form.Ed_Cartera->lineEdit();
    EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(u"ARGVIDA01"_s) + 4);
}

// Between two of its run's event passes the user clicks "&Proceso" again, "&Salir" and the frame's
// X: the run stores its rows once, says so once, and the window, shown as the menu shows it, stays
// until it ends.
TEST(SsnStockWindow, StaysAndRunsOnceWhileItsRunGoes) {
    test::TestEnv env;
    test::ssnReferenceRows(env);
    env.exec(
        u"INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera, Descripcion) VALUES ('AR01', 'CART1', 'Cartera');"
        "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda) VALUES ('ARS', 'Peso', 'M');"
        "INSERT INTO YQ_GAAP_DPART1 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior,"
        " Tipo_conversion, Moneda_conversion) VALUES ('AR01', '2024-03-31', '2023-12-31', '2023-10-01',"
        " 'Moneda_Cartera', 'ARS')"_s);
    for (int i = 0; i < 30; ++i)
        test::gaapRow(env, u"YQ_GAAP_DPART1"_s, u"COMPRA"_s, QString::number(100 + i), 1, u"BONO"_s, u"BONO24"_s,
                      u"RF"_s, 1000, 1000000);
    QMdiArea area;
    area.show();
    QPointer<TfrmGenera_Archivo_Posicion_SSN_Argentina> form = new TfrmGenera_Archivo_Posicion_SSN_Argentina;
    QPointer<QMdiSubWindow> sub = session::showAsMdiChild(area, form);
    form->edMoneda->setEditText(u"ARS"_s);
    session::DialogScript script;
    script.then([](QDialog& d) { session::acceptButton(static_cast<TFrmBusqueda&>(d).Botones)->click(); });
    form->BtnBuscaFechaCierreClick();
    form->Ed_Cartera->setEditText(u"CART1"_s);
    // A second run would be asked to replace the rows of the first.
    env.ui().answerChoice(0);
    bool clickedInRun = false;
    QTimer::singleShot(0, form, [&] {
        clickedInRun = true;
        form->BTN_Proceso->click();
        form->BTN_Salir->click();
        sub->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    EXPECT_EQ(form->BTN_ProcesoClick(), RunOutcome::Done);
    ASSERT_TRUE(clickedInRun);
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(test::tableRows(env, u"SELECT COUNT(*) FROM YQ_SSN_POSICION"_s), u"30"_s);
    QStringList said;
    for (const core::UiMessage& m : env.ui().messages()) said << m.text;
    // Each refused: the second run, the exit button and the frame's close.
    const QString busy = u"Hay un proceso en curso en «"_s + form->windowTitle() + u"»: espere a que termine."_s;
    EXPECT_EQ(said, (QStringList{busy, busy, busy, u"Generación registros SSN Stock Finalizado"_s}));
    env.ui().clear();

    form->BTN_Salir->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(sub.isNull());
}

// Another session holds the write lock: the run's progress window, which shows only once the work
// begins, shows while the run waits and says why, and goes with the run that then fails.
TEST(SsnStockWindow, UnderAnotherSessionsLockItsProgressWindowSaysTheRunWaits) {
    test::TestEnv env;
    test::ssnReferenceRows(env);
    env.exec(
        u"INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera, Descripcion) VALUES ('AR01', 'CART1', 'Cartera');"
        "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda) VALUES ('ARS', 'Peso', 'M');"
        "INSERT INTO YQ_GAAP_DPART1 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior,"
        " Tipo_conversion, Moneda_conversion) VALUES ('AR01', '2024-03-31', '2023-12-31', '2023-10-01',"
        " 'Moneda_Cartera', 'ARS')"_s);
    // Two sessions need a file: the test's database goes into one.
    QTemporaryDir dir;
    core::ConnectionParams params = test::sharedFileParams(dir, u"ssn.sqlite"_s, 300);
    env.db().execute(u"VACUUM INTO '%1'"_s.arg(params.database));
    env.db().open(params);

    TfrmGenera_Archivo_Posicion_SSN_Argentina form;
    form.FormShow();
    form.edMoneda->setEditText(u"ARS"_s);
    session::DialogScript script;
    script.then([](QDialog& d) { session::acceptButton(static_cast<TFrmBusqueda&>(d).Botones)->click(); });
    form.BtnBuscaFechaCierreClick();
    form.Ed_Cartera->setEditText(u"CART1"_s);

    core::Database other(u"otra_sesion"_s);
    other.open(params);
    other.StartTransaction();
    other.execute(u"DELETE FROM YQ_SYS_MONEDAS WHERE Cod_Moneda = 'XXX'"_s);
    const auto progressWindows = [] {
        QList<TFrmMensajesProcesos*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* ventana = qobject_cast<TFrmMensajesProcesos*>(w))
                found << ventana;
        return found;
    };
    QStringList said;  // what a shown progress window said while the run waited
    const core::LockWaitListener listener([&](core::LockWaitListener::Wait wait) {
        if (wait != core::LockWaitListener::Wait::Continues)
            return;
        for (TFrmMensajesProcesos* ventana : progressWindows())
            if (ventana->isVisible())
                said << ventana->panelText(0);
    });
    EXPECT_EQ(form.BTN_ProcesoClick(), RunOutcome::Failed);
    other.Rollback();

    if (!test::testsRunThroughOdbc()) {  // over ODBC the driver waits without a word
        ASSERT_FALSE(said.isEmpty());
        EXPECT_EQ(said.front(), core::lockWaitText());
    }
    EXPECT_TRUE(env.ui().contains(u"La base de datos está ocupada por otro proceso"_s));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(progressWindows().isEmpty()) << "the run's window goes with it";
}
