// The generator windows' common frame.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include "circular1835/b1/TFrmGeneracionb1.h"
#include "session/shell/RunningForm.h"
#include "circular1835/b2/TFrmGeneracionb2.h"
#include "circular1835/b3_b4_b6/TFrmGeneracionb3.h"
#include "circular1835/b3_b4_b6/TFrmgeneracionb4.h"
#include "circular1835/b3_b4_b6/TFrmgeneracionb6.h"
#include "circular1835/b5/TFrmGeneracionb5.h"
#include "circular1835/b8_b11/TFrmGeneracionB8.h"
#include "core/Progress.h"
#include "generator/GeneratorWindow.h"
#include "generator/WindowProgress.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/RunClock.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "reports/progress/TfrmAvance_Proceso.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Closing a window while the user is typing an unknown portfolio: the box loses the focus as the
// window goes, and its check must not run on what is left of the window (nor say anything).
TEST(GeneratorWindow, ClosingWithAnUnknownPortfolioBeingTypedChecksNothingOnTheWayOut) {
    test::TestEnv env;
    generator::WindowFile file;
    file.objectName = u"FrmPrueba"_s;
    file.caption = u"Prueba"_s;
    auto* window = new generator::GeneratorWindow(file, nullptr);
    window->show();
    QApplication::setActiveWindow(window);
    QLineEdit* box = window->Combo_Cartera->lineEdit();
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    for (const QChar c : u"ZZZ"_s) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &key);
    }
    ASSERT_EQ(box->text().toStdString(), "ZZZ");

    delete window;
    EXPECT_TRUE(env.ui().messages().isEmpty()) << env.ui().lastMessage().text.toStdString();
}

// "Consolida" ticked and refused (here by a profile without a consolidation level) undoes the
// tick, empties and frees the portfolio box and leaves the user in it; unticked, the box is freed.
TEST(GeneratorWindow, ARefusedConsolidationFreesThePortfolioBoxAndLeavesTheUserInIt) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    env.exec(u"UPDATE YQ_SYS_PERFIL SET CONSOLIDA = 'OTRO' WHERE COD_PERFIL = 'INVERSIONES'"_s);
    generator::WindowFile file;
    file.objectName = u"FrmPrueba"_s;
    file.caption = u"Prueba"_s;
    generator::GeneratorWindow window(file, nullptr);
    window.show();
    QApplication::setActiveWindow(&window);
    window.Fecha_Proceso->setFocus();
    window.Combo_Cartera->setEditText(u"VIDA01"_s);

    window.CheckBoxConsolida->click();
    EXPECT_EQ(env.ui().lastMessage().text,
              u"No se ha definido nivel de consolidación para este perfil de usuario "_s);
    EXPECT_FALSE(window.CheckBoxConsolida->isChecked());
    EXPECT_TRUE(window.Combo_Cartera->isEnabled());
    EXPECT_EQ(window.Combo_Cartera->currentText(), QString());
    EXPECT_TRUE(window.Combo_Cartera->hasFocus() || window.Combo_Cartera->lineEdit()->hasFocus());

    window.CheckBoxConsolida->setChecked(true);
    window.Combo_Cartera->setEditText(u"CONSOLIDA"_s);
    window.Combo_Cartera->setEnabled(false);
    window.CheckBoxConsolida->click();
    EXPECT_TRUE(window.Combo_Cartera->isEnabled());
    EXPECT_EQ(window.Combo_Cartera->currentText(), QString());
}

// A window with a read and a write button, a csv button that waits for a write, and an exit that
// is no step control.
class StepWindow : public generator::GeneratorWindow {
  public:
    StepWindow() : GeneratorWindow(file(), nullptr) {
        BtnLectura = addButton("BtnLectura", u"&Proceso"_s);
        BtnGenera = addButton("BtnGenera", u"&Generación"_s);
        BtnTXT = addButton("BtnTXT", u"Archivo .csv"_s);
        Salir = addButton("Salir", u"Salir"_s, false);
        finish();
        BtnTXT->setEnabled(false);
    }
    using GeneratorWindow::runStep;
    using GeneratorWindow::runWrite;
    using GeneratorWindow::WriteHold;

    QPushButton* BtnLectura;
    QPushButton* BtnGenera;
    QPushButton* BtnTXT;
    QPushButton* Salir;

    // What is enabled, in the order of the buttons and then the inputs.
    QList<bool> enabled() const {
        QList<bool> out;
        for (const QWidget* w : QList<QWidget*>{BtnLectura, BtnGenera, BtnTXT, Salir, Combo_Cartera,
                                                Fecha_Proceso, DirectoryEdit1, CheckBoxConsolida})
            out << w->isEnabled();
        return out;
    }

  private:
    static generator::WindowFile file() {
        generator::WindowFile f;
        f.objectName = u"FrmPasos"_s;
        f.caption = u"Pasos"_s;
        return f;
    }
};

// A write holds every button and, unless it locks only the buttons, the inputs; at its end each
// button has its state back, the inputs are free, the bar is back at 0 unless the write keeps it,
// and the csv button waits for a write that succeeded.
TEST(GeneratorWindow, AWriteHoldsTheWindowWhileItRunsAndFreesItAsItEnds) {
    test::TestEnv env;
    const QList<bool> none{false, false, false, false};
    const QList<bool> all{true, true, true, true};
    struct Case {
        const char* name;
        bool locksInputs;
        bool barBackToZero;
        bool ok;
        bool cierre;
        QList<bool> during;  // buttons then inputs
        int barAfter;
        bool csvAfter;
    };
    const Case cases[] = {
        {"inputs locked, written", true, true, true, false, none + none, 0, true},
        {"inputs locked, failed", true, true, false, true, none + none, 0, false},
        {"buttons only, written", false, true, true, false, none + all, 0, true},
        {"the bar kept on the rows", false, false, true, false, none + all, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DM_Global_Var().bCierre = c.cierre;
        StepWindow w;
        const QList<bool> before = w.enabled();
        ASSERT_EQ(before, (QList<bool>{true, true, false, true, true, true, true, true}));
        StepWindow::WriteHold hold;
        hold.archivo = u"B0"_s;
        hold.locksInputs = c.locksInputs;
        hold.barBackToZero = c.barBackToZero;
        hold.next = w.BtnTXT;
        QList<bool> during;
        bool cierre = !c.cierre;
        const bool ran = w.runWrite(hold, [&](bool bCierre, core::Progress& progress) {
            cierre = bCierre;
            during = w.enabled();
            progress.start(u"B0"_s, 7);
            progress.setRecord(7);
            EXPECT_EQ(w.ProgressBar1->value(), 7);
            return c.ok;
        });
        EXPECT_TRUE(ran);
        EXPECT_EQ(cierre, c.cierre);
        EXPECT_EQ(during, c.during);
        QList<bool> after = before;
        after[2] = c.csvAfter;
        EXPECT_EQ(w.enabled(), after);
        EXPECT_EQ(w.ProgressBar1->value(), c.barAfter);
    }
    DM_Global_Var().bCierre = false;
}

// A step refused before it starts runs nothing and leaves the window as it was: a second click
// while a step runs (the steps let window events through between rows), and a date that is no date.
TEST(GeneratorWindow, AStepDoesNotStartInsideAnotherNorOnAWrongField) {
    test::TestEnv env;
    StepWindow w;
    int inner = 0;
    bool nested = true;
    EXPECT_TRUE(w.runStep([&] {
        nested = w.runStep([&] { return ++inner > 0; }, w.BtnTXT);
        return false;
    }));
    EXPECT_FALSE(nested);
    EXPECT_EQ(inner, 0);
    EXPECT_FALSE(w.BtnTXT->isEnabled());

    w.Fecha_Proceso->setText(u"31/02/2024"_s);
    const QList<bool> before = w.enabled();
    int runs = 0;
    EXPECT_FALSE(w.runStep([&] { return ++runs > 0; }, w.BtnTXT));
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(env.ui().messages().isEmpty());
    EXPECT_EQ(w.enabled(), before);
}

// A consolidated selection keeps the portfolio box locked on "CONSOLIDA" when a write frees the
// inputs.
TEST(GeneratorWindow, AWriteLeavesAConsolidatedPortfolioBoxLocked) {
    test::TestEnv env;
    StepWindow w;
    w.CheckBoxConsolida->setChecked(true);
    w.Combo_Cartera->setEditText(u"CONSOLIDA"_s);
    w.Combo_Cartera->setEnabled(false);
    StepWindow::WriteHold hold;
    hold.archivo = u"B0"_s;
    w.runWrite(hold, [](bool, core::Progress&) { return true; });
    EXPECT_FALSE(w.Combo_Cartera->isEnabled());
    EXPECT_TRUE(w.CheckBoxConsolida->isEnabled());
}

// The separated-text copies propose their names in the folder the window shows, not in the
// program's start folder.
TEST(GeneratorWindow, TheCopiesSaveDialogsOpenOnTheWindowsFolder) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    QTemporaryDir dir;
    const QString carpeta = dir.path();
    const auto in = [&](const char* name) {
        return QDir::cleanPath(QDir(carpeta).filePath(QLatin1String(name)));
    };
    TFrmGeneracionb1 b1;
    TFrmGeneracionb2 b2;
    TFrmGeneracionb3 b3;
    TFrmgeneracionb4 b4;
    TFrmGeneracionb5 b5;
    TFrmgeneracionb6 b6;
    TFrmGeneracionB8 b8;
    const struct {
        generator::GeneratorWindow& window;
        std::function<void()> click;
        QStringList names;
    } cases[] = {
        {b1, [&] { b1.BtnTXTClick(); }, {in("B1.csv")}},
        {b2, [&] { b2.BtnTXTClick(); }, {in("B2.csv")}},
        {b3, [&] { b3.BtnTXTClick(); }, {in("B3.csv")}},
        {b4, [&] { b4.BtnTXTClick(); }, {in("B4.csv")}},
        {b6, [&] { b6.BtnTXTClick(); }, {in("B6.csv")}},
        {b8, [&] { b8.BtnTXTClick(); }, {in("B8.csv")}},
        {b5, [&] { b5.BtnTXTClick(); }, {in("B5_2.csv"), in("B5_3.csv"), in("B5_4.csv"), in("B5_5.csv")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.objectName().toStdString());
        c.window.DirectoryEdit1->setText(carpeta);
        env.ui().clear();
        for (qsizetype i = 0; i < c.names.size(); ++i)
            env.ui().answerFileName(QString());  // cancelled
        c.click();
        QStringList said;
        for (const auto& m : env.ui().messages())
            said << (m.kind == core::UiMessageKind::SaveFileName ? QDir::cleanPath(m.text)
                                                                 : m.title + u": "_s + m.text);
        EXPECT_EQ(said.join(u'\n').toStdString(), c.names.join(u'\n').toStdString());
    }
    EXPECT_FALSE(env.ui().hasPendingAnswers());
}

// A user's read step shows the process window while it reads; at its end the window goes, so no
// finished window is left over the step's messages and error list.
TEST(GeneratorWindow, AReadStepsProcessWindowClosesAtItsEnd) {
    test::TestEnv env;
    const auto processWindows = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int shown = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            shown += qobject_cast<TFrmMensajesProcesos*>(w) && w->isVisible() ? 1 : 0;
        return shown;
    };
    for (bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled);
        generator::WindowProgress progress(
            generator::WindowProgress::Paso::Lectura, false, nullptr, u"B13"_s);
        EXPECT_EQ(processWindows(), 1);
        progress.start(u"Limpiando tablas paso"_s, 3);
        progress.setRecord(1);
        if (cancelled)
            progress.cancel();
        progress.finish();
        EXPECT_EQ(processWindows(), 0);
    }
}

// A read step's process window shows its own run's time, whatever the clock reads and whatever ran
// before it.
TEST(GeneratorWindow, AReadStepsProcessWindowShowsItsOwnRunsTime) {
    test::TestEnv env;
    qint64 ms = (12 * 3600 + 47 * 60 + 28) * 1000LL;
    const reports::RunClock::ScopedSource clock([&ms] { return ms; });
    for (const int seconds : {4, 65}) {
        generator::WindowProgress progress(generator::WindowProgress::Paso::Lectura, false, nullptr, u"B1"_s);
        const QPointer<TFrmMensajesProcesos> window = Mensajes_Procesos::FrmMensajesProcesos;
        ASSERT_TRUE(window);
        progress.start(u"Seleccionando Registros OMD's ..."_s, 2);
        progress.setRecord(1);
        ms += seconds * 1000LL;
        progress.setRecord(2);
        progress.finish();  // said, then closed
        ASSERT_TRUE(window);
        EXPECT_EQ(window->panelText(1),
                  u"Proceso Terminado. Tiempo Transcurrido: 00:%1:%2"_s.arg(seconds / 60, 2, 10, QChar(u'0'))
                      .arg(seconds % 60, 2, 10, QChar(u'0')));
        ms += 400'000;  // other work before the next run
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The automatic run's file windows never show: the small progress window of each of its steps opens
// centred on the window the run started from, 110 pixels to the right, not at the screen's corner.
TEST(GeneratorWindow, TheAutomaticRunsProgressWindowsOpenCentredOnTheStartingWindow) {
    test::TestEnv env;
    QWidget starting;
    starting.setGeometry(100, 80, 600, 450);
    starting.show();
    QApplication::setActiveWindow(&starting);
    const session::RunningForm run(starting);  // the run holds the session from its window
    QWidget fileWindow;  // never shown
    auto* bar = new QProgressBar(&fileWindow);
    for (const auto paso :
         {generator::WindowProgress::Paso::Lectura, generator::WindowProgress::Paso::Escritura}) {
        generator::WindowProgress progress(paso, true, bar, u"B4"_s);
        progress.start(u"Generando Archivo B4"_s, 1);
        TfrmAvance_Proceso* small = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<TfrmAvance_Proceso*>(w); found && found->isVisible())
                small = found;
        ASSERT_NE(small, nullptr);
        if (paso == generator::WindowProgress::Paso::Lectura)
            EXPECT_EQ(small->windowTitle(), u"Procesando Archivo B4 (1835)"_s);
        EXPECT_EQ(small->parentWidget(), &starting);
        const QPoint centre = small->geometry().center() - QPoint(110, 0);
        EXPECT_LE((centre - starting.geometry().center()).manhattanLength(), 2)
            << centre.x() << "," << centre.y() << " against " << starting.geometry().center().x() << ","
            << starting.geometry().center().y();
        progress.finish();
    }
    QApplication::setActiveWindow(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The small window of each step of the automatic run shows, every half second, what the step
// reports: the step's text, and its count against its total or, with no total yet, a bar that
// moves one step a tick.
TEST(GeneratorWindow, TheAutomaticRunsProgressWindowsShowTheStepsProgressEveryHalfSecond) {
    test::TestEnv env;
    QWidget fileWindow;  // never shown, as the run's file windows
    auto* bar = new QProgressBar(&fileWindow);
    // Waits for the window's next tick: ticks come only from its own timer.
    const auto nextTick = [](TfrmAvance_Proceso* small) {
        int ticks = 0;
        const auto counted = QObject::connect(small->Timer1, &QTimer::timeout, [&ticks] { ++ticks; });
        QElapsedTimer waited;
        waited.start();
        while (ticks == 0 && waited.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QObject::disconnect(counted);
        return ticks > 0;
    };
    struct Case {
        generator::WindowProgress::Paso paso;
        QString text;
        QString caption;
    };
    const Case cases[] = {
        {generator::WindowProgress::Paso::Lectura, u"Seleccionando Registros OMD's ..."_s,
         u"Procesando Archivo B1 (1835)"_s},
        {generator::WindowProgress::Paso::Escritura, u"Generando Archivo /tmp/I240628S.TXT"_s,
         u"Generando Archivo /tmp/I240628S.TXT"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        DM_Global_Var().iMax_Num_Regs = 40;  // an earlier step's count
        DM_Global_Var().iNum_Reg = 40;
        generator::WindowProgress progress(c.paso, true, bar, u"B1"_s);
        TfrmAvance_Proceso* small = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<TfrmAvance_Proceso*>(w); found && found->isVisible())
                small = found;
        ASSERT_NE(small, nullptr);
        EXPECT_TRUE(small->Timer1->isActive());
        EXPECT_EQ(small->Timer1->interval(), 500);

        progress.start(c.text, 0);
        EXPECT_EQ(small->windowTitle(), c.caption);
        EXPECT_EQ(small->Label_Procesando->text(), c.caption);
        const int before = small->ProgressBar1->value();
        ASSERT_TRUE(nextTick(small));
        EXPECT_EQ(small->Label_Avance->text(), c.text);
        EXPECT_EQ(small->ProgressBar1->value(), before + 1);

        progress.start(c.text, 8);
        progress.setRecord(3);
        ASSERT_TRUE(nextTick(small));
        EXPECT_EQ(small->ProgressBar1->maximum(), 8);
        EXPECT_EQ(small->ProgressBar1->value(), 3);
        EXPECT_EQ(small->Label_Procesados->text(), u"3 de 8 - 38%"_s);
        progress.finish();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
