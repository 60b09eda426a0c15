// unity-build: separate (its file-local names repeat those of a file beside it)
// The limits calculation window: its checks in order, its rights, and a run from "&Proceso" on
// the demo closing, whole or, when the database fails half way or another session holds it, with
// nothing of it kept; the window stays while the run goes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <memory>

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "limits/MenuEntries.h"
#include "limits/TFrmCalculoLimites.h"
#include "reports/errors/TFrmReportErrores.h"
#include "reports/processlog/Registro_Log.h"
#include "session/DM_Variables_Menu.h"
#include "session/DatabaseBuilder.h"
#include "session/dialogs/DialogButtons.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dmBaseDatos.h"
#include "session/shell/MenuCatalog.h"
#include "session/shell/MenuDispatch.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TableRows.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

namespace {

int count(const QString& sql) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.exec(sql);
    return q.next() ? q.asInt(0) : -1;
}

// The demo user with the demo profile, a process TLIM over the Central Bank bonds, and the
// life portfolio chosen for the run.
void demoSession(test::TestEnv& env) {
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    env.exec(u"INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PROCLIMITE', 'TLIM', 'Prueba');"
             "INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Nacion, Fecha_Desde, Tipo_Grupo) VALUES ('GBCU', ' ', '2024-01-01', 'INSTRUMENT');"
             "INSERT INTO YQ_SUP_251_RTPR_DET (CODIGO_RTPR, Fecha_Desde, Instrumento) VALUES ('GBCU', '2024-01-01', 'BCU');"
             "INSERT INTO YQ_SUP_251_LIM (Proceso, Codigo_Limite, Suma_Inversion, Moneda, Fecha_Desde)"
             " VALUES ('TLIM', 'L1', 'EMIINSTRUM', 'CLP', '2024-01-01');"
             "INSERT INTO YQ_SUP_251_LIM_DET (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR) VALUES ('TLIM', 'L1', '2024-01-01', 'GBCU');"
             "INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Nacion, Fecha_Desde, Tipo_Grupo) VALUES ('GBCU2', ' ', '2024-01-01', 'INSTRUMENT');"
             "INSERT INTO YQ_SUP_251_RTPR_DET (CODIGO_RTPR, Fecha_Desde, Instrumento) VALUES ('GBCU2', '2024-01-01', 'BCU');"
             "INSERT INTO YQ_SUP_251_LIM_DET (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR) VALUES ('TLIM', 'L1', '2024-01-01', 'GBCU2');"
             "INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'CORDILLERA', 'PATRIM01')"_s.arg(
                 session::RunId()));
}

// The demo's Central Bank limit looks at the life portfolio: with it the run has positions to store.
void addLifePortfolio(test::TestEnv& env) {
    env.exec(u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'CORDILLERA', 'VIDA01')"_s.arg(
        session::RunId()));
}

// The demo's limits process, run by process date.
const char* const kDemoLimits = "LIM-INV";

void choosePortfolios(TFrmCalculoLimites& form) {
    form.Chk_Carteras->setChecked(true);
    form.Combo_Cartera->setEditText(u"CONSOLIDA"_s);
}

// The process at the demo closing over the chosen portfolios.
void fillDemoRun(TFrmCalculoLimites& form, const char* proceso) {
    fill(form, u"Ed_Proceso"_s, QString::fromLatin1(proceso));
    fill(form, u"Ed_Fecha"_s, u"28/06/2024"_s);
    choosePortfolios(form);
}

}  // namespace

// The portfolio box only shows the choice made through "Cartera": no way of the tick leaves it open
// to typing a code the run would then refuse.
TEST(CalculoLimitesWindow, ThePortfolioBoxIsNeverTypedInto) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    demoSession(env);
    TFrmCalculoLimites form;
    fill(form, u"Ed_Proceso"_s, QString::fromLatin1(kDemoLimits));
    EXPECT_TRUE(form.Combo_Cartera->lineEdit()->isReadOnly());
    session::DialogScript script;
    script.then([](QDialog& d) { d.reject(); });  // the choice of portfolios given up
    form.Chk_Carteras->click();
    EXPECT_FALSE(form.Chk_Carteras->isChecked());
    EXPECT_TRUE(form.Combo_Cartera->lineEdit()->isReadOnly());
    script.then([](QDialog& d) {
        auto& choice = static_cast<TFrmConsolidaEmpresa&>(d);
        choice.Seleccion->choose(choice.Seleccion->availableValues().mid(0, 1));
        session::acceptButton(choice.Botones)->click();
    });
    form.Chk_Carteras->click();
    EXPECT_TRUE(form.Chk_Carteras->isChecked());
    EXPECT_EQ(form.Combo_Cartera->currentText(), u"CONSOLIDA"_s);
    form.Chk_Carteras->click();  // unticked by hand
    EXPECT_TRUE(form.Combo_Cartera->lineEdit()->isReadOnly());
}

TEST(CalculoLimitesWindow, ChecksTheInputsInOrder) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    demoSession(env);
    TFrmCalculoLimites form;
    const QString caption = u"Cálculo Limites de Inversión"_s;
    struct Step {
        std::function<void()> change;
        QString title, text, focus;
    };
    const Step steps[] = {
        {[] {}, caption, u"Debe Ingresar Código de Proceso"_s, u"Ed_Proceso"_s},
        {[&] { fill(form, u"Ed_Proceso"_s, u"NORMATIVO"_s); }, caption, u"Debe Ingresar Cartera Válida"_s, u"Ed_Proceso"_s},
        {[&] { form.Combo_Cartera->setEditText(u"CONSOLIDA"_s); }, caption, u"Debe Seleccionar Carteras"_s, u"Ed_Proceso"_s},
        {[&] { form.Chk_Carteras->setChecked(true); }, caption, u"Debe Ingresar Fecha de Cierre Válida"_s, u"Ed_Proceso"_s},
        {[&] { fill(form, u"Ed_Fecha"_s, u"28/06/2024"_s); }, u"Procesos"_s, u"No Existe Proceso Normativo 1835"_s, u"Ed_Fecha"_s},
        {[&] {
             fill(form, u"Ed_Proceso"_s, u"TLIM"_s);
             form.rbConversion->setChecked(true);
         },
         caption, u"Debe Ingresar Moneda "_s, u"edMoneda"_s},
    };
    for (const Step& step : steps) {
        step.change();
        env.ui().clear();
        form.BTN_CalculoClick();
        EXPECT_EQ(env.ui().lastMessage().title, step.title) << step.text.toStdString();
        EXPECT_EQ(env.ui().lastMessage().text, step.text);
        EXPECT_EQ(session::reg::focusedName(form), step.focus) << step.text.toStdString();
    }
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_SYS_LOG"_s), 0) << "no run was started";

    // Letters in the date are refused, never read as a date.
    fill(form, u"Ed_Fecha"_s, u"ab/cd/efgh"_s);
    env.ui().clear();
    form.BTN_CalculoClick();
    EXPECT_FALSE(env.ui().messages().isEmpty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_SYS_LOG"_s), 0);
}

TEST(CalculoLimitesWindow, ProcesoNeedsTheInsertOrDeleteRight) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    demoSession(env);
    {
        TFrmCalculoLimites form;
        EXPECT_TRUE(form.BTN_Calculo->isEnabled());
        EXPECT_TRUE(form.bComparacion);
        EXPECT_FALSE(form.bSensibilizacion);
    }
    env.exec(u"UPDATE YQ_SYS_PERFIL_OPC SET inserta_sn = 'N', elimina_sn = 'N' WHERE nombre_programa = 'XJV_SU_90_01'"_s);
    TFrmCalculoLimites form;
    EXPECT_FALSE(form.BTN_Calculo->isEnabled());
}

TEST(CalculoLimitesWindow, OpensFromTheLimitsAndTheArgentinaMenus) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    demoSession(env);
    QStringList before;
    for (const session::MenuEntry& e : session::MenuCatalog::entries())
        before << e.name;
    if (session::MenuCatalog::find(u"XJV_SU_60_05"_s) == nullptr)
        limits::addMenuEntries();
    const auto removeAdded = qScopeGuard([&before] {
        for (const session::MenuEntry& e : QList<session::MenuEntry>(session::MenuCatalog::entries()))
            if (!before.contains(e.name))
                session::MenuCatalog::remove(e.name);
    });
    const std::pair<const char*, QStringList> entries[] = {
        {"XJV_SU_90_01", {u"Límites"_s}}, {"XJV_SU_60_05", {u"Circulares"_s, u"Argentina"_s}}};
    for (const auto& [name, path] : entries) {
        const session::MenuEntry* entry = session::MenuCatalog::find(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->caption, u"Cálculo de Límites"_s) << name;
        EXPECT_EQ(entry->path, path) << name;
        std::unique_ptr<QWidget> form(entry->create());
        EXPECT_NE(qobject_cast<TFrmCalculoLimites*>(form.get()), nullptr) << name;
        EXPECT_EQ(test::tableRows(env,
                                  u"SELECT ejecuta_sn FROM YQ_SYS_PERFIL_OPC WHERE cod_perfil = 'INVERSIONES'"
                                  " AND nombre_programa = '%1'"_s.arg(QString::fromLatin1(name))),
                  u"S"_s)
            << name;
    }
}

TEST(CalculoLimitesWindow, ARunIsWholeOrLeavesNothing) {
    for (const bool fault : {false, true}) {
        test::TestEnv env(test::TestEnv::WithDemoData);
        demoSession(env);
        TFrmCalculoLimites form;
        fill(form, u"Ed_Proceso"_s, u"TLIM"_s);
        fill(form, u"Ed_Fecha"_s, u"28/06/2024"_s);
        choosePortfolios(form);
        // The second group's positions fail to be written.
        if (fault) test::inject(env, test::Fault::raise(u"YQ_TEMP_LIMITE"_s, 2));
        const limits::RunOutcome outcome = form.BTN_CalculoClick();
        EXPECT_EQ(outcome, fault ? limits::RunOutcome::Failed : limits::RunOutcome::Done);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_TEMP_LIMITE"_s), 0);
        EXPECT_EQ(form.Run.T_TmpDatos.recordCount() > 0, !fault);
        // A failed run never reads as finished, and keeps no outcome.
        EXPECT_FALSE(env.ui().lastMessage().text.contains(u"Terminado"_s)) << env.ui().lastMessage().text.toStdString();
        if (fault) {
            EXPECT_EQ(form.T_TmpLimites.recordCount(), 0);
        }
        EXPECT_TRUE(form.BTN_Calculo->isEnabled());
        EXPECT_FALSE(form.BTN_Calcelar->isEnabled());
        EXPECT_GT(count(u"SELECT COUNT(*) FROM YQ_SYS_LOG_DET"_s), 0) << "the run is in the process log";
    }
}

TEST(CalculoLimitesWindow, WithoutTheComparisonColumnTheFeatureIsOff) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    demoSession(env);
    test::inject(env, test::Fault::renameColumn(u"YQ_SUP_251_LIM"_s, u"Valor_Comparacion"_s));
    env.ui().clear();
    TFrmCalculoLimites form;
    EXPECT_FALSE(form.bComparacion);
    EXPECT_TRUE(env.ui().messages().isEmpty());
}

TEST(CalculoLimitesWindow, HowARunEnds) {
    struct Case {
        const char* name;
        const char* proceso;
        bool stop;
        limits::RunOutcome outcome;
        const char* message;  // the last one said
        int estado;           // of the process log entry; -1: left open or never written
        bool auditFails = false;
    };
    const Case cases[] = {
        {"done", kDemoLimits, false, limits::RunOutcome::Done, " Datos Grabados con Exito ", 1},
        {"stopped", kDemoLimits, true, limits::RunOutcome::Cancelled, "Proceso Abortado Por Usuario", 0},
        {"no limit of the process", "TLIM2", false, limits::RunOutcome::Refused,
         " No existe Definición de Límites para Datos Ingresados", -1},
        {"its audit entry not written", kDemoLimits, false, limits::RunOutcome::Failed,
         "Proceso Abortado por Error de Base de Datos", -1, true},
    };
    for (const Case& c : cases) {
        test::TestEnv env(test::TestEnv::WithDemoData);
        demoSession(env);
        env.exec(u"INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PROCLIMITE', 'TLIM2', 'Sin límites')"_s);
        addLifePortfolio(env);
        TFrmCalculoLimites form;
        fillDemoRun(form, c.proceso);
        if (c.stop) form.Run.cancelled = [] { return true; };
        if (c.auditFails) test::inject(env, test::Fault::raise(u"YQ_SYS_LOG"_s, 1));
        env.ui().clear();
        EXPECT_EQ(form.BTN_CalculoClick(), c.outcome) << c.name;
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.message)) << c.name;
        const bool done = c.outcome == limits::RunOutcome::Done;
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_SUP_251 WHERE Proceso = '%1' AND Fecha_Proceso = '2024-06-28'"
                        " AND Cartera = 'CONSOLIDA'"_s.arg(QString::fromLatin1(c.proceso))) > 0,
                  done)
            << c.name;
        EXPECT_FALSE(form.unsavedResults()) << c.name;
        if (c.estado >= 0) {
            EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_SYS_LOG_DET WHERE Campo = 'ESTADO DE TERMINO' AND Valor = '%1'"_s.arg(
                          reports::processEndStateText(c.estado))),
                      1)
                << c.name;
        } else {
            EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_SYS_LOG_DET WHERE Campo = 'ESTADO DE TERMINO'"_s), 0) << c.name;
        }
        EXPECT_TRUE(form.BTN_Calculo->isEnabled()) << c.name;
    }
}

// Another session holds the write lock through the whole run: the audit entry waits its time and
// fails, and the run ends there with the lock said once, nothing stored and no success.
TEST(CalculoLimitesWindow, UnderAnotherSessionsLockTheRunFailsOnceAndStoresNothing) {
    test::TestEnv env;
    QTemporaryDir dir;
    core::ConnectionParams params = test::sharedFileParams(dir, u"demo.sqlite"_s, 200);
    session::buildDatabaseFile(params.database, test::sourcePath(u"schema"_s), test::sourcePath(u"demo"_s));
    env.db().open(params);
    demoSession(env);
    addLifePortfolio(env);
    TFrmCalculoLimites form;
    fillDemoRun(form, kDemoLimits);

    core::Database other(u"otra_sesion"_s);
    other.open(params);
    other.StartTransaction();
    other.execute(u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('OTRO', 'X', '1')"_s);
    env.ui().clear();
    EXPECT_EQ(form.BTN_CalculoClick(), limits::RunOutcome::Failed);
    int told = 0;
    for (const core::UiMessage& m : env.ui().messages()) {
        told += m.text.contains(u"La base de datos está ocupada por otro proceso"_s) ? 1 : 0;
        EXPECT_FALSE(m.text.contains(u"Grabados"_s)) << m.text.toStdString();
    }
    EXPECT_EQ(told, 1);
    other.Rollback();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_SUP_251 WHERE Proceso = '%1' AND Fecha_Proceso = '2024-06-28'"_s.arg(
                  QString::fromLatin1(kDemoLimits))),
              0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_SYS_LOG WHERE Proceso = 'MD - Proceso Limites'"_s), 0);
}

TEST(CalculoLimitesWindow, AStoreThatFailsKeepsTheRunInMemoryAndTheStoredOneAsItWas) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    demoSession(env);
    addLifePortfolio(env);
    TFrmCalculoLimites form;
    fillDemoRun(form, kDemoLimits);
    ASSERT_EQ(form.BTN_CalculoClick(), limits::RunOutcome::Done);
    const QStringList tables{u"YQ_SUP_251"_s, u"YQ_SUP_251_DET"_s};
    const test::TableSnapshot before(env, tables);
    test::inject(env, test::Fault::raise(u"YQ_SUP_251_DET"_s, 2));
    env.ui().clear();
    EXPECT_EQ(form.BTN_CalculoClick(), limits::RunOutcome::Failed);
    EXPECT_EQ(test::TableSnapshot(env, tables), before);
    EXPECT_GT(test::databaseErrorBoxes(env), 0);
    for (const auto& m : env.ui().messages()) EXPECT_FALSE(m.text.contains(u"Grabados"_s)) << m.text.toStdString();
    EXPECT_TRUE(form.unsavedResults());
    EXPECT_GT(count(u"SELECT COUNT(*) FROM YQ_SYS_LOG_DET WHERE Campo = 'ESTADO DE TERMINO' AND Valor = '%1'"_s.arg(
                  reports::processEndStateText(3))),
              0);
    // Closing asks first; "No" keeps the window.
    env.ui().answerQuestion(false);
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(env.ui().lastMessage().text.contains(u"¡No se ha grabado ultimo proceso!"_s));
}

// The user closes the window, shown as the menu shows it, between two of its run's event passes:
// it stays, the run stores its results and says so, and the window closes once the run has ended.
TEST(CalculoLimitesWindow, StaysWhileItsRunGoes) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    demoSession(env);
    addLifePortfolio(env);
    QMdiArea area;
    area.show();
    QPointer<TFrmCalculoLimites> form = new TFrmCalculoLimites;
    QPointer<QMdiSubWindow> sub = session::showAsMdiChild(area, form);
    fillDemoRun(*form, kDemoLimits);
    bool polled = false;
    bool closed = false;
    form->Run.cancelled = [&, poll = form->Run.cancelled] {
        if (!polled) {
            polled = true;
            closed = sub->close() || form->close();
        }
        return poll();
    };
    env.ui().clear();
    EXPECT_EQ(form->BTN_CalculoClick(), limits::RunOutcome::Done);
    ASSERT_TRUE(polled);
    EXPECT_FALSE(closed);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(env.ui().lastMessage().text, u" Datos Grabados con Exito "_s);
    EXPECT_TRUE(sub->close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}
