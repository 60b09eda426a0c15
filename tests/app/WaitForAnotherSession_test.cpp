// Runs pressed while another session holds the database's write lock, started from their windows as
// the menu shows them: while the run waits for that session the main window's status says so, in
// full, and the program's timers go on (a timer due during the wait fires during it, and here it is
// what ends the other session's write), whether or not the run has shown its progress window yet;
// the run then goes on as it would have alone.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "MenuWindows.h"
#include "StatusRoom.h"
#include "core/ScriptedUi.h"
#include "core/db/Database.h"
#include "core/db/LockWait.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/ModalDialog.h"
#include "session/startup/RunId.h"
#include "support/ButtonPress.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

namespace {

using namespace Qt::StringLiterals;

// A user who says yes to what the run asks.
class SayingYes : public core::ScriptedUi {
  public:
    bool question(const QString& title, const QString& text, bool defaultYes) override {
        answerQuestion(true);
        return ScriptedUi::question(title, text, defaultYes);
    }
};

// The demo database in a file two sessions share, the demo user's main window over it.
struct Session {
    Session() {
        params = test::sharedFileParams(files, u"demo.sqlite"_s, kBusyMilliseconds);
        env.db().execute(u"VACUUM INTO '%1'"_s.arg(params.database));
        env.db().open(params);
        previous = &core::ui();
        core::setUi(&ui);
        DM_Variables_Menu().sArchivo_Ini = files.filePath(u"xjv.ini"_s);
        DM_Variables_Menu().sDirExcel = files.path() + u'/';
        DM_Global_Var().bExiste_Dll = true;
        for (int i = 0; i < 20; ++i)  // a report the run opens is looked at and closed
            session::queueDialogDriver([](QDialog& d) { d.reject(); });
        main = test::demoMainWindow(QSize(1366, 768));
        DM_Global_Var().dfecha_hora = core::EncodeDate(2024, 6, 28) + 0.5;
    }
    ~Session() {
        main.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        session::clearDialogDrivers();
        core::setUi(previous);
    }

    // Long enough that a run which lets no event through fails on the lock before the timer ends it.
    static constexpr int kBusyMilliseconds = 4000;

    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir files;
    core::ConnectionParams params;
    SayingYes ui;
    core::Ui* previous = nullptr;
    reports::ScopedFileOpener opener;
    std::unique_ptr<TFRM_MenuSuper> main;
};

void demoClosing(QWidget& form) {
    session::reg::fill(form, u"Combo_Cartera"_s, u"VIDA01"_s);
    session::reg::fill(form, u"Fecha_Proceso"_s, u"28/06/2024"_s);
}

struct RunRow {
    const char* name;
    const char* entry;      // the leaf that opens its window
    const char* runButton;  // what starts it
    std::function<void(Session&, QWidget&)> prepare;
};

// clang-format off
const RunRow kRuns[] = {
    {"B1 read step", "XJV_SU_50_01", "BtnLectura", [](Session&, QWidget& form) { demoClosing(form); }},
    {"B7 read step", "XJV_SU_50_07", "BtnLectura",
     [](Session& s, QWidget& form) {
         demoClosing(form);
         session::reg::fill(form, u"DirectoryEdit1"_s, s.files.path());
     }},
    {"limits calculation", "XJV_SU_90_01", "BTN_Calculo",
     [](Session& s, QWidget& form) {
         s.env.exec(u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'CORDILLERA', 'VIDA01')"_s
                        .arg(session::RunId()));
         session::reg::fill(form, u"Ed_Proceso"_s, u"LIM-INV"_s);
         session::reg::fill(form, u"Ed_Fecha"_s, u"28/06/2024"_s);
         form.findChild<QCheckBox*>(u"Chk_Carteras"_s)->setChecked(true);
         form.findChild<QComboBox*>(u"Combo_Cartera"_s)->setEditText(u"CONSOLIDA"_s);
     }},
    {"TSA liability flows load", "XJV_SU_29_01", "BtnGenera",
     [](Session& s, QWidget& form) {
         QFile f(s.files.filePath(u"pasivos.csv"_s));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         for (int tramo = 1; tramo <= 3; ++tramo)
             f.write(u"NCG209;31/12/2005;PASIVOS;PASIVOS;%1;1000;10;0;1010\r\n"_s.arg(tramo).toLatin1());
         f.close();
         form.findChild<QLineEdit*>(u"FilenameEdit"_s)->setText(f.fileName());
     }},
    {"IFRS note 13.1", "XJV_SU_70_13", "BTN_Excel",
     [](Session&, QWidget& form) {
         DM_Variables_Menu().sDesplegar = u"SI"_s;
         DM_Variables_Menu().sExtencion = u"XLS"_s;
         session::storeRunPairs({{u"CORDILLERA"_s, u"VIDA01"_s}});
         form.findChild<QCheckBox*>(u"Chk_Carteras"_s)->setChecked(true);
     }},
};
// clang-format on

void PrintTo(const RunRow& row, std::ostream* os) {
    *os << row.name;
}

class WaitForAnotherSession : public ::testing::TestWithParam<RunRow> {};

TEST_P(WaitForAnotherSession, TheMainWindowSaysTheRunWaitsAndItsTimersGoOn) {
    if (test::testsRunThroughOdbc())
        GTEST_SKIP() << "over ODBC the driver waits inside the statement";
    const RunRow& row = GetParam();
    Session s;
    QWidget* form = s.main->openEntry(QString::fromLatin1(row.entry));
    ASSERT_NE(form, nullptr) << row.entry;
    QApplication::processEvents();
    row.prepare(s, *form);
    auto* run = form->findChild<QAbstractButton*>(QString::fromLatin1(row.runButton));
    ASSERT_NE(run, nullptr) << row.runButton;

    core::Database other(u"otra_sesion"_s);
    other.open(s.params);
    other.StartTransaction();
    other.execute(u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('OTRO', 'X', '1')"_s);

    // A timer set when the run begins to wait, due a little later: what the main window said when
    // it fired, and whether the run was still pressed then. It ends the other session's write.
    bool pressed = false;
    std::optional<bool> firedDuringTheRun;
    QString statusSaid;
    int statusRoom = -1;  // what the bar leaves its message beyond the sign's width
    QTimer due;
    due.setSingleShot(true);
    QObject::connect(&due, &QTimer::timeout, [&] {
        firedDuringTheRun = pressed;
        QStatusBar* bar = s.main->statusBar();
        statusSaid = bar->currentMessage();
        statusRoom = test::statusMessageRoom(*bar) - bar->fontMetrics().horizontalAdvance(core::lockWaitText());
        other.Rollback();
    });
    const core::LockWaitListener waits([&](core::LockWaitListener::Wait wait) {
        if (wait == core::LockWaitListener::Wait::Begins && !due.isActive() && !firedDuringTheRun)
            due.start(300);
    });

    pressed = true;
    test::pressWithMouse(*run);
    pressed = false;
    if (other.InTransaction())
        other.Rollback();

    ASSERT_TRUE(firedDuringTheRun.has_value()) << "the run never waited, or its wait let no timer through";
    EXPECT_TRUE(*firedDuringTheRun);
    EXPECT_EQ(statusSaid.toStdString(), core::lockWaitText().toStdString());
    EXPECT_GE(statusRoom, 0) << "the sign is not drawn whole";
    EXPECT_NE(s.main->statusBar()->currentMessage().toStdString(), core::lockWaitText().toStdString())
        << "the sign outlives the wait";
    for (const core::UiMessage& m : s.ui.messages())
        EXPECT_FALSE(m.text.contains(u"ocupada"_s)) << m.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(MenuRuns, WaitForAnotherSession, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<RunRow>& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.replace(QRegularExpression(u"[^A-Za-z0-9]+"_s), u"_"_s);
                             return name.toStdString();
                         });

}  // namespace
