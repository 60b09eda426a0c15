// The windows of the mutual's tables: a run from the window, the printed table in the preview, the
// refused inputs and the last choices kept from one opening to the next.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/SqlScript.h"
#include "mutuals_suseso/MutualFileForm.h"
#include "mutuals_suseso/TFrmCuadro1.h"
#include "mutuals_suseso/TFrmCuadro2.h"
#include "mutuals_suseso/TFrmCuadro3.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

int count(test::TestEnv& env, const QString& sql) {
    core::Query q(env.db());
    q.exec(sql);
    return q.next() ? q.asInt(0) : -1;
}

}  // namespace

TEST(MutualTableWindows, Table3RunsPrintsAndRemembersItsChoices) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    {
        auto form = std::make_unique<mutuals_suseso::TFrmCuadro3>();
        EXPECT_EQ(form->Combo_Cartera->currentText(), u"VIDA01"_s);
        EXPECT_EQ(form->EdFecha_Calculo->text(), u"28/06/2024"_s);
        EXPECT_TRUE(form->RB_TasaCompra->isChecked());
        session::DialogScript script;
        QString titulo;
        // The demo's row problems open the error report; then the printed table.
        script.then([](QDialog& d) { d.reject(); }).then([&titulo](QDialog& d) {
            titulo = d.windowTitle();
            d.reject();
        });
        session::reg::click(*form, u"BTN_Calculo"_s);
        EXPECT_TRUE(env.ui().contains(u"Proceso Finalizado..."_s));
        EXPECT_EQ(form->BTN_Calculo->text(), u"&Proceso"_s);
        EXPECT_TRUE(form->BTN_Errores->isEnabled());
        EXPECT_EQ(count(env, u"SELECT COUNT(*) FROM YQ_SUP_CUADRO_3 WHERE Cartera = 'VIDA01'"_s), 6);
        session::reg::click(*form, u"BTN_Informe"_s);
        EXPECT_TRUE(titulo.contains(u"INFORME CUADRO 3"_s)) << titulo.toStdString();

        session::reg::fill(*form, u"Combo_Cartera"_s, u"PATRIM01"_s);
        form->EdFecha_Calculo->setText(u"31/12/2024"_s);
        form->close();
    }
    auto reopened = std::make_unique<mutuals_suseso::TFrmCuadro3>();
    EXPECT_EQ(reopened->Combo_Cartera->currentText(), u"PATRIM01"_s);
    EXPECT_EQ(reopened->EdFecha_Calculo->text(), u"31/12/2024"_s);
    // Missing inputs are refused before anything is deleted.
    reopened->EdFecha_Calculo->setText(u"31/02/2024"_s);
    session::reg::click(*reopened, u"BTN_Calculo"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Seleccionar Fecha de Cierre Válida"_s);
    session::reg::fill(*reopened, u"Combo_Cartera"_s, QString());
    session::reg::click(*reopened, u"BTN_Informe"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Seleccionar una Cartera Válida"_s);
    EXPECT_EQ(count(env, u"SELECT COUNT(*) FROM YQ_SUP_CUADRO_3 WHERE Cartera = 'VIDA01'"_s), 6);
}

TEST(MutualTableWindows, Tables1And2RunTheirPeriodAndPrint) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    mutuals_suseso::TFrmCuadro1 uno;
    EXPECT_EQ(uno.EdFecha_Inicial->text(), u"01/01/2024"_s);
    EXPECT_EQ(uno.EdFecha_Calculo->objectName(), u"EdFecha_Final"_s);
    EXPECT_EQ(uno.EdFecha_Calculo->text(), u"28/06/2024"_s);
    session::DialogScript script;
    QStringList titulos;
    const auto cierra = [&titulos](QDialog& d) {
        titulos << d.windowTitle();
        d.reject();
    };
    // Each run's row problems (the demo lacks UF values before May) open the error report.
    script.then(cierra).then(cierra).then(cierra).then(cierra);
    session::reg::click(uno, u"BTN_Calculo"_s);
    EXPECT_TRUE(env.ui().contains(u"Proceso Finalizado..."_s));
    EXPECT_GT(count(env, u"SELECT COUNT(*) FROM YQ_SUP_CUADRO_1"_s), 0);
    session::reg::click(uno, u"BTN_Informe3434"_s);
    mutuals_suseso::TFrmCuadro2 dos;
    session::reg::click(dos, u"BTN_Calculo"_s);
    EXPECT_GT(count(env, u"SELECT COUNT(*) FROM YQ_SUP_CUADRO_2"_s), 0);
    session::reg::click(dos, u"BTN_Informe"_s);
    EXPECT_TRUE(titulos.filter(u"INFORME CUADRO 1"_s).size() == 1) << titulos.join(u", "_s).toStdString();
    EXPECT_TRUE(titulos.filter(u"INFORME CUADRO 2"_s).size() == 1) << titulos.join(u", "_s).toStdString();
    // The report of table 2 asks for its dates.
    dos.EdFecha_Inicial->clear();
    session::reg::click(dos, u"BTN_Informe"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Seleccionar Fecha Inicial Válida"_s);
}

TEST(MutualTableWindows, TheFileWindowsAskForTheirFolderAndListTheDemosMissingRatings) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    mutuals_suseso::TFrmCuadro3 cuadro3;
    session::DialogScript script;
    script.then([](QDialog& d) { d.reject(); }).then([](QDialog& d) { d.reject(); });
    session::reg::click(cuadro3, u"BTN_Calculo"_s);

    mutuals_suseso::TFrmArchivo26 archivo;
    EXPECT_EQ(archivo.EdFecha_Inicial, nullptr);
    // The window opens at the demo's closing of the files; the table 3 just run is of 28/06/2024.
    EXPECT_EQ(archivo.EdFecha_Calculo->text(), u"30/08/2024"_s);
    session::reg::fill(archivo, u"EdFecha_Calculo"_s, u"28/06/2024"_s);
    ASSERT_NE(archivo.findChild<QCheckBox*>(u"CheckBoxCarteras"_s), nullptr);
    session::reg::fill(archivo, u"Combo_Cartera"_s, u"VIDA01"_s);
    session::reg::click(archivo, u"BTN_Calculo"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Seleccionar Directorio Destino"_s);
    QTemporaryDir dir;
    archivo.DirectoryEdit1->setText(dir.path());
    session::reg::click(archivo, u"BTN_Calculo"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"No se genero el Archivo !!!"_s);
    EXPECT_TRUE(archivo.BTN_Errores->isEnabled());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    archivo.close();
    mutuals_suseso::TFrmArchivo26 reabierto;
    EXPECT_EQ(reabierto.DirectoryEdit1->text(), dir.path());
}

// The last choices are stored on closing as one transaction: under another session's write lock the
// window waits once, says so once, and the stored choices stay as they were.
TEST(MutualTableWindows, ChoicesStoredUnderAnotherSessionsLockAreToldOnceAndKeepTheOldOnes) {
    test::TestEnv env;
    QTemporaryDir dir;
    core::ConnectionParams params = test::sharedFileParams(dir, u"compartida.sqlite"_s, 200);
    params.createIfMissing = true;
    env.db().open(params);
    for (const char* table : {"YQ_SYS_PARAM_PROCESO", "YQ_SYS_PERFIL", "YQ_FIN_CARTERAS"})
        core::runSqlScript(env.db(), test::sourcePath(u"schema/%1.sql"_s.arg(QString::fromLatin1(table))));
    env.db().execute(u"INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('ARCHIVO25', 'FILE', '/antes')"_s);
    const auto stored = [&env] {
        core::Query q(env.db());
        q.exec(u"SELECT Parametro || '=' || Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'ARCHIVO25'"_s);
        QStringList rows;
        while (q.next())
            rows << q.asString(0);
        return rows;
    };

    auto form = std::make_unique<mutuals_suseso::TFrmArchivo25>();
    EXPECT_EQ(form->DirectoryEdit1->text(), u"/antes"_s);
    form->DirectoryEdit1->setText(u"/despues"_s);
    core::Database other(u"otra_sesion"_s);
    params.createIfMissing = false;
    other.open(params);
    other.StartTransaction();
    other.execute(u"INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('OTRO', 'X', '1')"_s);
    env.ui().clear();
    form->close();
    int told = 0;
    for (const core::UiMessage& m : env.ui().messages())
        told += m.text.contains(u"La base de datos está ocupada por otro proceso"_s) ? 1 : 0;
    EXPECT_EQ(told, 1);
    EXPECT_EQ(env.ui().messages().size(), 1);
    other.Rollback();
    EXPECT_FALSE(env.db().InTransaction());
    EXPECT_EQ(stored(), QStringList{u"FILE=/antes"_s});

    // Once the other session is done, the next closing stores them.
    form = std::make_unique<mutuals_suseso::TFrmArchivo25>();
    form->DirectoryEdit1->setText(u"/despues"_s);
    form->close();
    EXPECT_TRUE(stored().contains(u"FILE=/despues"_s));
}

// Tab goes through the inputs in the order they stand on the screen: "Archivo Corregido", the
// last row, before the process button below it.
TEST(MutualTableWindows, TabFollowsTheScreenOrderOfTheFileWindow) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    mutuals_suseso::TFrmArchivo25 archivo;
    QStringList orden;
    for (QWidget* w = archivo.nextInFocusChain(); w != &archivo; w = w->nextInFocusChain())
        if (archivo.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
            orden << w->objectName();
    const qsizetype corregido = orden.indexOf(u"Chk_Corregido"_s);
    ASSERT_GE(corregido, 0) << orden.join(u' ').toStdString();
    EXPECT_GT(corregido, orden.indexOf(u"DirectoryEdit1"_s)) << orden.join(u' ').toStdString();
    EXPECT_LT(corregido, orden.indexOf(u"BTN_Calculo"_s)) << orden.join(u' ').toStdString();
}
