// One run at a time in a session. Every window shares the session's one connection and its runs let
// the events through, so while a run goes the user can open any leaf of the menu and press its run,
// or press the running window's other buttons. For each kind of run of the menu, started from its
// window shown as the menu shows it: at its first event pass other leaves are opened and their runs
// pressed (with the mouse, which the session's filter sees, and through the button's handler, which
// it does not), and the running window's other buttons pressed. Every other run is refused with the
// message naming the running window, and the run's rows, files and messages are exactly those of
// the same run left alone: after a success and after a failure late in the run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTableView>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>

#include "MenuWindows.h"
#include "StatusRoom.h"
#include "annexes_var/operations/TfrmCargaOperacionesVaR.h"
#include "circular1512/forms/DialogRunner.h"
#include "circular1835/auto/TFrmProcesoAutomatico1835.h"
#include "circular1835/b2/registers/TFrmCargaValores_B2.h"
#include "core/Ui.h"
#include "core/db/Query.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/ModalDialog.h"
#include "session/shell/MenuCatalog.h"
#include "session/shell/MenuDispatch.h"
#include "session/shell/RunningForm.h"
#include "session/startup/RunId.h"
#include "support/ButtonPress.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/LeavingMidRun.h"
#include "support/ProgressWindows.h"
#include "support/TestEnv.h"

namespace {

using namespace Qt::StringLiterals;

// The user of these runs goes along with what is asked: yes to every question, the first choice,
// the file a save dialog proposes (in the output folder), the output folder itself; a file to open
// is none (the dialog cancelled).
class GoingAlong : public core::ScriptedUi {
  public:
    QString folder;

    bool question(const QString& title, const QString& text, bool defaultYes) override {
        answerQuestion(true);
        return ScriptedUi::question(title, text, defaultYes);
    }
    int choice(const QString& title, const QString& text, const QStringList& buttons) override {
        answerChoice(0);
        return ScriptedUi::choice(title, text, buttons);
    }
    QString openFileName(const QString& title, const QString& dir, const QString& filter) override {
        answerFileName(QString());
        return ScriptedUi::openFileName(title, dir, filter);
    }
    QStringList openFileNames(const QString& title, const QString& dir, const QString& filter) override {
        answerFileNames(QStringList());
        return ScriptedUi::openFileNames(title, dir, filter);
    }
    QString saveFileName(const QString& title, const QString& dir, const QString& filter) override {
        const QString name = QFileInfo(dir).fileName();
        answerFileName(QDir(folder).filePath(name.contains(u'.') ? name : u"salida.txt"_s));
        return ScriptedUi::saveFileName(title, dir, filter);
    }
    QString folderName(const QString& title, const QString& dir) override {
        answerFileName(folder);
        return ScriptedUi::folderName(title, dir);
    }
};

// The demo company's session with every leaf in its menu, its main window shown, and an output
// folder the runs write into.
struct Session {
    Session() {
        previous = &core::ui();
        core::setUi(&ui);
        ui.folder = output.path();
        DM_Variables_Menu().sArchivo_Ini = input.filePath(u"xjv.ini"_s);
        DM_Variables_Menu().sDirExcel = output.path() + u'/';
        DM_Global_Var().bExiste_Dll = true;
        // A dialog a button opens is shown and closed again, as a user who only looks.
        for (int i = 0; i < 50; ++i)
            session::queueDialogDriver([](QDialog&) {});
        main = test::demoMainWindow(QSize(1366, 768));
        DM_Global_Var().dfecha_hora = core::EncodeDate(2024, 6, 28) + 0.5;  // the demo closing's rates
    }
    ~Session() {
        main.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        session::clearDialogDrivers();
        core::setUi(previous);
    }
    QWidget* open(const char* entry) {
        QWidget* form = main->openEntry(QString::fromLatin1(entry));
        QApplication::processEvents();
        return form;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir input;
    QTemporaryDir output;
    GoingAlong ui;
    core::Ui* previous = nullptr;
    reports::ScopedFileOpener opener;
    std::unique_ptr<TFRM_MenuSuper> main;
};

QAbstractButton* buttonNamed(QWidget& form, const char* name) {
    return form.findChild<QAbstractButton*>(QString::fromLatin1(name));
}

// A press on a check box's square (its middle may lie past its text, where a press ticks nothing).
void tickWithMouse(QAbstractButton& box) {
    const QPointF at(6, box.height() / 2.0);
    QMouseEvent down(QEvent::MouseButtonPress, at, box.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, box.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &up);
}

void writeLines(const QString& path, const QStringList& lines) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines.join(u"\r\n"_s).toLatin1() + "\r\n");
}

// A kind of run of the menu, as a user starts it.
struct RunRow {
    const char* name;
    const char* entry;      // the leaf that opens its window
    const char* runButton;  // what starts it
    QStringList tables;     // what it writes
    // The user's inputs, and what must run first (the read step before its file).
    std::function<void(Session&, QWidget&)> prepare;
    // The failure late in the run: its last write of this kind to this table raises ...
    QString lastWriteTable;
    QString lastWriteStatement = u"INSERT"_s;
    // ... or, for an output, where it puts its file is made unwritable.
    std::function<void(Session&)> breakOutput = nullptr;
    const char* stopButton = nullptr;  // the user's way to stop the run: not pressed
};

// The TSA liability flows of a scenario the demo lists: each line balances.
void liabilityFlows(Session& s, QWidget& form) {
    QStringList lines;
    for (int tramo = 1; tramo <= 60; ++tramo)
        lines << u"NCG209;31/12/2005;PASIVOS;PASIVOS;%1;1000;10;0;1010"_s.arg(tramo);
    const QString file = s.input.filePath(u"pasivos.csv"_s);
    writeLines(file, lines);
    form.findChild<QLineEdit*>(u"FilenameEdit"_s)->setText(file);
}

void demoClosing(QWidget& form) {
    session::reg::fill(form, u"Combo_Cartera"_s, u"VIDA01"_s);
    session::reg::fill(form, u"Fecha_Proceso"_s, u"28/06/2024"_s);
}

// The endorsement flag of every demo mortgage loan, given again and again.
void endorsements(Session& s, QWidget& form) {
    core::Query q(s.env.db());
    q.exec(u"SELECT Empresa, Folio_Interno, Item_Omd FROM YQ_TRA_OMD_DAT_BRAIZ ORDER BY 1, 2, 3"_s);
    QStringList loans;
    while (q.next())
        loans << q.asString(0).trimmed() + u';' + q.asString(1).trimmed() + u';' + q.asString(2) + u";N;"_s;
    ASSERT_FALSE(loans.isEmpty()) << "the demo holds no mortgage loan";
    QStringList lines;
    while (lines.size() < 60)
        lines << loans;
    const QString file = s.input.filePath(u"endosos.csv"_s);
    writeLines(file, lines);
    form.findChild<QLineEdit*>(u"FilenameEdit1"_s)->setText(file);
}

void limitsOfTheDemo(Session& s, QWidget& form) {
    s.env.exec(
        u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'CORDILLERA', 'VIDA01')"_s.arg(
            session::RunId()));
    session::reg::fill(form, u"Ed_Proceso"_s, u"LIM-INV"_s);
    session::reg::fill(form, u"Ed_Fecha"_s, u"28/06/2024"_s);
    form.findChild<QCheckBox*>(u"Chk_Carteras"_s)->setChecked(true);
    form.findChild<QComboBox*>(u"Combo_Cartera"_s)->setEditText(u"CONSOLIDA"_s);
}

void susesoStock(QWidget& form) {
    session::reg::fill(form, u"Combo_Cartera"_s, u"VIDA01"_s);
    session::reg::fill(form, u"EdFecha_Calculo"_s, u"28/06/2024"_s);
}

// A folder under a plain file: nothing can be written there.
void excelFolderUnwritable(Session& s) {
    QFile plain(s.input.filePath(u"lleno"_s));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    DM_Variables_Menu().sDirExcel = s.input.filePath(u"lleno/"_s);
}

// clang-format off
const RunRow kRuns[] = {
    {"TSA liability flows load", "XJV_SU_29_01", "BtnGenera", {u"YQ_SUP_TSA_FLUJOS_PASIVOS"_s}, liabilityFlows,
     u"YQ_SUP_TSA_FLUJOS_PASIVOS"_s},
    {"B2 read step", "XJV_SU_50_02", "BtnLectura", {u"YQ_SUP_1835_B2"_s},
     [](Session&, QWidget& form) { demoClosing(form); }, u"YQ_SUP_1835_B2"_s},
    {"B1 write step", "XJV_SU_50_01", "BtnGenera", {u"YQ_SUPER_B1"_s},
     [](Session& s, QWidget& form) {
         demoClosing(form);
         session::reg::fill(form, u"DirectoryEdit1"_s, s.output.path());
         buttonNamed(form, "BtnLectura")->click();
     },
     u"YQ_SUPER_B1"_s},
    {"limits calculation", "XJV_SU_90_01", "BTN_Calculo", {u"YQ_SUP_251"_s, u"YQ_SUP_251_DET"_s, u"YQ_SYS_PARAM_EMPRESA"_s},
     limitsOfTheDemo, u"YQ_SUP_251_DET"_s, u"INSERT"_s, {}, "BTN_Calcelar"},
    {"endorsements register load", "XJV_SU_10_40", "BitBtn1", {u"YQ_TRA_OMD_DAT_BRAIZ"_s}, endorsements,
     u"YQ_TRA_OMD_DAT_BRAIZ"_s, u"UPDATE"_s},
    {"SUSESO fixed-income stock calculation", "XJV_SUS_02_01", "BTN_Calculo", {u"YQ_SUS_STOCK_RF"_s},
     [](Session&, QWidget& form) { susesoStock(form); }, u"YQ_SUS_STOCK_RF"_s},
    {"SUSESO fixed-income stock Excel", "XJV_SUS_02_01", "BtnExcel", {u"YQ_SUS_STOCK_RF"_s},
     [](Session& s, QWidget& form) {
         susesoStock(form);
         buttonNamed(form, "BTN_Calculo")->click();
         // A long stock: its export lets the events through every few hundred rows.
         for (int doubling = 0; doubling < 9; ++doubling)
             s.env.exec(u"INSERT INTO YQ_SUS_STOCK_RF SELECT * FROM YQ_SUS_STOCK_RF"_s);
     },
     {}, {}, excelFolderUnwritable},
};
// clang-format on

void PrintTo(const RunRow& row, std::ostream* os) {
    *os << row.name;
}

// The other leaves a user opens while a run goes, and what starts their runs: a window of each
// kind of run, and every window named by the reports of runs that disturbed one another.
struct OtherLeaf {
    const char* entry;
    const char* runButton;
};
const OtherLeaf kOtherLeaves[] = {
    {"XJV_SU_29_01", "BtnGenera"},     // TSA liability flows load
    {"XJV_SU_50_01", "BtnLectura"},    // file B1
    {"XJV_SU_50_02", "BtnLectura"},    // file B2
    {"XJV_SU_50_03", "BTNLectura"},    // file B3
    {"XJV_SU_50_07", "BtnLectura"},    // file B7
    {"XJV_SU_50_B12", "BtnProceso"},   // file B12
    {"AnexoNro11", "BtnLectura"},      // annex 1
    {"AnexoNro12", "BtnLectura"},      // annex 2
    {"XJV_SU_70_09", "BTN_Excel"},     // IFRS note 9
    {"XJV_SU_90_01", "BTN_Calculo"},   // limits
    {"XJV_SUS_02_01", "BTN_Calculo"},  // SUSESO fixed-income stock
    {"XJV_SU_10_40", "BitBtn1"},       // endorsements load
    {"XJV_SVS_02_01", "Btn_Cargar"},   // VaR operations load, a dialog of its own
};

// What a run left: its tables' rows, the files in the output folder (a name's digits, which tell
// the time it was written, left out) and what it said (the folders named the same whatever the
// session's).
struct Left {
    test::TableSnapshot rows;
    QStringList files;
    QStringList said;
};

QStringList filesIn(const QString& folder) {
    static const QRegularExpression digits(u"[0-9]+"_s);
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        QString entry = QDir(folder).relativeFilePath(f.filePath()).replace(digits, u"#"_s);
        if (f.suffix().compare(u"xlsx"_s, Qt::CaseInsensitive) != 0) {  // a workbook carries its time
            QFile file(f.filePath());
            if (file.open(QIODevice::ReadOnly))
                entry += u": "_s + QString::number(qHash(file.readAll()));
        }
        files << entry;
    }
    files.sort();
    return files;
}

QString sayingOf(const Session& s, const core::UiMessage& m) {
    static const QRegularExpression path(u"<(salida|entrada)>[^\\s:]*"_s);
    static const QRegularExpression digits(u"[0-9]+"_s);
    QString text = m.text;
    text.replace(QDir::toNativeSeparators(s.output.path()), u"<salida>"_s)
        .replace(s.output.path(), u"<salida>"_s)
        .replace(s.input.path(), u"<entrada>"_s);
    for (const QRegularExpressionMatch& named : path.globalMatch(text))
        text.replace(named.captured(), QString(named.captured()).replace(digits, u"#"_s));
    return QString::number(int(m.kind)) + u" | "_s + m.title + u" | "_s + text;
}

bool isRefusal(const core::UiMessage& m, const QString& running) {
    return m.kind == core::UiMessageKind::Information &&
           m.text == u"Hay un proceso en curso en «%1»: espere a que termine."_s.arg(running);
}

// The other leaves opened and their runs pressed, then the running window's other buttons. The
// messages this says are cut out of the run's (where they are checked).
class Disturbance {
  public:
    Disturbance(Session& s, QWidget& running, QAbstractButton& runButton, const char* stopButton)
        : s_(s), running_(&running), runButton_(&runButton), stopButton_(stopButton) {}

    void operator()() {
        const QString caption = running_->windowTitle();
        from_ = s_.ui.messages().size();
        for (const OtherLeaf& leaf : kOtherLeaves)
            pressRunOf(leaf, caption);
        // The running window's own buttons: each is refused, or does what leaves the run alone.
        for (QAbstractButton* b : running_->findChildren<QAbstractButton*>()) {
            const bool button =
                qobject_cast<QPushButton*>(b) != nullptr || qobject_cast<QToolButton*>(b) != nullptr;
            if (!button || b == runButton_ || !b->isVisibleTo(running_) || !b->isEnabled() ||
                (stopButton_ != nullptr && b->objectName() == QLatin1String(stopButton_)))
                continue;
            const qsizetype before = s_.ui.messages().size();
            test::pressWithMouse(*b);
            for (qsizetype i = before; i < s_.ui.messages().size(); ++i) {
                const core::UiMessage& m = s_.ui.messages()[i];
                if (m.kind == core::UiMessageKind::Information || m.kind == core::UiMessageKind::Warning ||
                    m.kind == core::UiMessageKind::Error) {
                    EXPECT_TRUE(isRefusal(m, caption))
                        << "\"" << b->text().toStdString() << "\" of the running window said "
                        << m.title.toStdString() << ": " << m.text.toStdString();
                }
            }
        }
        to_ = s_.ui.messages().size();
        QApplication::processEvents();
    }

    qsizetype from() const { return from_; }
    qsizetype to() const { return to_; }

  private:
    // A tick that chooses the session's companies and portfolios writes what a consolidated run
    // reads: refused before its chooser opens, whatever the window does with the tick.
    void tickPortfolios(QWidget& other, const QString& running) {
        for (const char* name : {"CheckBoxConsolida", "Chk_Carteras", "CheckBoxCarteras"}) {
            auto* box = other.findChild<QCheckBox*>(QString::fromLatin1(name));
            if (box == nullptr || box->isChecked() || !box->isEnabled() || !box->isVisibleTo(&other))
                continue;
            SCOPED_TRACE(name);
            const qsizetype before = s_.ui.messages().size();
            const int dialogs = session::pendingDialogDrivers();
            tickWithMouse(*box);
            EXPECT_EQ(session::pendingDialogDrivers(), dialogs) << "the chooser opened";
            for (qsizetype i = before; i < s_.ui.messages().size(); ++i)
                EXPECT_TRUE(isRefusal(s_.ui.messages()[i], running)) << s_.ui.messages()[i].text.toStdString();
        }
    }

    void pressRunOf(const OtherLeaf& leaf, const QString& running) {
        const session::MenuEntry* entry = session::MenuCatalog::find(QString::fromLatin1(leaf.entry));
        ASSERT_NE(entry, nullptr) << leaf.entry;
        if (entry->formName.compare(running_->objectName(), Qt::CaseInsensitive) == 0)
            return;  // the running window itself, brought to the front
        SCOPED_TRACE(leaf.entry);
        QWidget* other = nullptr;
        if (entry->mode == session::OpenMode::Modal) {
            // As the menu shows it, without its own loop: a dialog of its own over the main window.
            modals_.push_back(std::unique_ptr<QWidget>(entry->create()));
            other = modals_.back().get();
            other->show();
            QApplication::processEvents();
        } else {
            other = s_.open(leaf.entry);
        }
        ASSERT_NE(other, nullptr);
        tickPortfolios(*other, running);
        QAbstractButton* run = buttonNamed(*other, leaf.runButton);
        ASSERT_NE(run, nullptr) << leaf.runButton;
        ASSERT_TRUE(run->isEnabled()) << leaf.runButton;
        const QString title = other->windowTitle();
        const std::function<void()> ways[] = {[run] { test::pressWithMouse(*run); }, [run] { run->click(); }};
        for (const auto& way : ways) {
            const qsizetype before = s_.ui.messages().size();
            way();
            ASSERT_EQ(s_.ui.messages().size(), before + 1)
                << "the run of " << title.toStdString()
                << " was not refused once; last said: " << s_.ui.lastMessage().text.toStdString();
            const core::UiMessage& m = s_.ui.messages().back();
            EXPECT_TRUE(isRefusal(m, running)) << m.text.toStdString();
            EXPECT_EQ(m.title, title);
        }
        EXPECT_EQ(session::RunningForm::holder(), running_.data());
    }

    Session& s_;
    QPointer<QWidget> running_;
    QPointer<QAbstractButton> runButton_;
    const char* stopButton_;
    std::vector<std::unique_ptr<QWidget>> modals_;  // the dialogs it showed, gone with it
    qsizetype from_ = 0;
    qsizetype to_ = 0;
};

enum class Ending { Success, LateFailure };
enum class Company { Alone, Disturbed };

// Counts the writes a run makes to its table, to make its last one fail in another session.
class WriteCounter {
  public:
    WriteCounter(test::TestEnv& env, const QString& table, const QString& statement) : env_(env) {
        env.exec(u"CREATE TABLE RUN_WRITES (N INTEGER); INSERT INTO RUN_WRITES VALUES (0)"_s);
        env.db().query().exec(
            u"CREATE TRIGGER RUN_WRITES_%1 AFTER %2 ON %1 BEGIN UPDATE RUN_WRITES SET N = N + 1; END"_s.arg(
                table, statement));
    }
    int count() const { return env_.db().scalar(u"SELECT N FROM RUN_WRITES"_s).toInt(); }

  private:
    test::TestEnv& env_;
};

// Runs the row's run from its window in a new session and says what it left. lastWrites: the
// writes of the run alone to its failing table, for the late failure.
Left runOnce(const RunRow& row, Ending ending, Company company, int* lastWrites) {
    Session s;
    QWidget* form = s.open(row.entry);
    if (form == nullptr) {
        ADD_FAILURE() << row.entry << " opened nothing";
        return {test::TableSnapshot(s.env, {}), {}, {}};
    }
    row.prepare(s, *form);
    QAbstractButton* run = buttonNamed(*form, row.runButton);
    EXPECT_NE(run, nullptr) << row.runButton;
    EXPECT_TRUE(run != nullptr && run->isEnabled())
        << row.runButton << " is not enabled; last said: " << s.ui.lastMessage().text.toStdString();
    if (run == nullptr)
        return {test::TableSnapshot(s.env, {}), {}, {}};

    std::optional<WriteCounter> counter;
    if (ending == Ending::LateFailure) {
        if (!row.lastWriteTable.isEmpty())
            test::inject(s.env, test::Fault::raise(row.lastWriteTable, *lastWrites, row.lastWriteStatement));
        else
            row.breakOutput(s);
    } else if (!row.lastWriteTable.isEmpty() && company == Company::Alone) {
        counter.emplace(s.env, row.lastWriteTable, row.lastWriteStatement);
    }

    const qsizetype start = s.ui.messages().size();
    Disturbance disturbance(s, *form, *run, row.stopButton);
    const bool disturbed = test::leaveMidRun(
        *form, [run] { test::pressWithMouse(*run); },
        [&] {
            if (company == Company::Disturbed)
                disturbance();
        });
    EXPECT_TRUE(disturbed) << "the run never let the events through";
    EXPECT_EQ(session::RunningForm::holder(), nullptr);
    if (counter)
        *lastWrites = counter->count();

    Left left{test::TableSnapshot(s.env, row.tables), filesIn(s.output.path()), {}};
    for (qsizetype i = start; i < s.ui.messages().size(); ++i)
        if (company == Company::Alone || i < disturbance.from() || i >= disturbance.to())
            left.said << sayingOf(s, s.ui.messages()[i]);
    return left;
}

class OneRunAtATime : public ::testing::TestWithParam<RunRow> {};

TEST_P(OneRunAtATime, NoOtherRunStartsAndTheRunEndsAsItWouldAlone) {
    const RunRow& row = GetParam();
    int lastWrites = 0;
    const Left alone = runOnce(row, Ending::Success, Company::Alone, &lastWrites);
    if (!row.lastWriteTable.isEmpty()) {
        ASSERT_GT(lastWrites, 1) << "the run wrote nothing to fail late in";
    }
    const Left aloneFailed = runOnce(row, Ending::LateFailure, Company::Alone, &lastWrites);
    // The failure is one: the run fails where it would otherwise have ended well.
    ASSERT_NE(aloneFailed.said, alone.said);

    for (const Ending ending : {Ending::Success, Ending::LateFailure}) {
        SCOPED_TRACE(ending == Ending::Success ? "after a success" : "after a late failure");
        const Left& expected = ending == Ending::Success ? alone : aloneFailed;
        const Left disturbed = runOnce(row, ending, Company::Disturbed, &lastWrites);
        EXPECT_EQ(disturbed.rows, expected.rows);
        EXPECT_EQ(disturbed.files, expected.files);
        EXPECT_EQ(disturbed.said.join(u'\n').toStdString(), expected.said.join(u'\n').toStdString());
    }
}

// A parameterised case's name: its row's name with every run of other characters made one '_'.
template <class Row>
std::string caseName(const ::testing::TestParamInfo<Row>& info) {
    QString name = QString::fromLatin1(info.param.name);
    name.replace(QRegularExpression(u"[^A-Za-z0-9]+"_s), u"_"_s);
    return name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(MenuRuns, OneRunAtATime, ::testing::ValuesIn(kRuns),
                         caseName<RunRow>);

// The liability flows load's own buttons pressed while its 3,000 lines load, the 2,000th failing:
// "Estructura" (which writes a file) is refused, and no button ends the load's transaction, so
// nothing of the failed load stays.
TEST(OneRunAtATimeInItsWindow, TheLoadsOwnButtonsLeaveItsTransactionToIt) {
    const struct {
        const char* button;
        bool refused;
    } cases[] = {{"BtnTXT", true}, {"BtnErrores", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Session s;
        QWidget* form = s.open("XJV_SU_29_01");
        ASSERT_NE(form, nullptr);
        QStringList lines;
        for (int tramo = 1; tramo <= 3000; ++tramo)
            lines << u"NCG209;31/12/2005;PASIVOS;PASIVOS;%1;1000;10;0;1010"_s.arg(tramo);
        const QString file = s.input.filePath(u"pasivos.csv"_s);
        writeLines(file, lines);
        form->findChild<QLineEdit*>(u"FilenameEdit"_s)->setText(file);
        const auto stored = [&s] {
            return s.env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUP_TSA_FLUJOS_PASIVOS"_s).toInt();
        };
        const int before = stored();
        test::inject(s.env, test::Fault::raise(u"YQ_SUP_TSA_FLUJOS_PASIVOS"_s, 2000));

        const QString caption = form->windowTitle();
        qsizetype from = 0;
        qsizetype to = 0;
        ASSERT_TRUE(test::leaveMidRun(
            *form, [&] { test::pressWithMouse(*buttonNamed(*form, "BtnGenera")); },
            [&] {
                from = s.ui.messages().size();
                test::pressWithMouse(*buttonNamed(*form, c.button));
                to = s.ui.messages().size();
            }));
        EXPECT_EQ(stored(), before);
        EXPECT_TRUE(s.ui.contains(u"Error al Insertar Registro en Tabla YQ_SU"_s));
        EXPECT_FALSE(s.ui.contains(u"Proceso Finalizado"_s));
        EXPECT_EQ(to - from, c.refused ? 1 : 0);
        for (qsizetype i = from; i < to; ++i) {
            EXPECT_TRUE(isRefusal(s.ui.messages()[i], caption)) << s.ui.messages()[i].text.toStdString();
            EXPECT_EQ(s.ui.messages()[i].title, caption);
        }
        EXPECT_TRUE(filesIn(s.output.path()).isEmpty())
            << filesIn(s.output.path()).join(u", "_s).toStdString();
    }
}

// A window's export pressed while the same window's load goes would read rows the load has not
// committed, and leave the window free to close under either: it is refused with the message.
TEST(OneRunAtATimeInItsWindow, AnExportPressedDuringItsWindowsLoadIsRefused) {
    const struct {
        const char* name;
        const char* entry;
        const char* fileEdit;
        const char* loadButton;
        const char* exportButton;
    } cases[] = {
        {"default by rating and duration", "XJV_SU_23_04", "FilenameEdit", "BtnGenera", "BTN_Excel"},
        {"loans", "XJV_SU_10_26", "FilenameEdit1", "BitBtn1", "BTN_Excel1"},
        {"property register", "XJV_SU_10_07", "FilenameEdit1", "Btn_Carga", "Btn_Planilla"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        QWidget* form = s.open(c.entry);
        ASSERT_NE(form, nullptr);
        // Lines the load refuses one by one: it lets the events through before its first.
        const QString file = s.input.filePath(u"carga.csv"_s);
        writeLines(file, QStringList(20, u"x;y;z"_s));
        form->findChild<QLineEdit*>(QString::fromLatin1(c.fileEdit))->setText(file);
        QAbstractButton* load = buttonNamed(*form, c.loadButton);
        QAbstractButton* exportButton = buttonNamed(*form, c.exportButton);
        ASSERT_NE(load, nullptr);
        ASSERT_NE(exportButton, nullptr);
        ASSERT_TRUE(exportButton->isEnabled());

        const QString caption = form->windowTitle();
        qsizetype from = 0;
        qsizetype to = 0;
        ASSERT_TRUE(test::leaveMidRun(*form, [load] { load->click(); }, [&] {
            from = s.ui.messages().size();
            test::pressWithMouse(*exportButton);
            to = s.ui.messages().size();
        }));
        EXPECT_EQ(to - from, 1) << "last said: " << s.ui.lastMessage().text.toStdString();
        if (to == from)
            continue;
        EXPECT_TRUE(isRefusal(s.ui.messages()[from], caption)) << s.ui.messages()[from].text.toStdString();
        EXPECT_EQ(s.ui.messages()[from].title, caption);
    }
}

// A record button of a window pressed while the same window's load goes would write inside the
// load's transaction: the record would be undone with a failed load, or kept by a load that
// commits it. It is refused with the message and writes nothing; the load ends as it would alone.
TEST(OneRunAtATimeInItsWindow, ARecordWrittenDuringItsWindowsLoadIsRefused) {
    for (const Ending ending : {Ending::Success, Ending::LateFailure}) {
        SCOPED_TRACE(ending == Ending::Success ? "after a success" : "after a late failure");
        Session s;
        QWidget* form = s.open("XJV_SU_10_22");  // subscribed shares: a record shown, its load
        ASSERT_NE(form, nullptr);
        const auto stored = [&s] {
            return test::TableSnapshot(s.env, {u"YQ_FIN_SUSCRITAS"_s});
        };
        const test::TableSnapshot before = stored();
        QStringList lines;
        for (int day = 1; day <= 28; ++day)
            lines << u"%1/02/2020;CMPC;%2"_s.arg(day, 2, 10, QChar(u'0')).arg(day * 10);
        const QString file = s.input.filePath(u"suscritas.csv"_s);
        writeLines(file, lines);
        if (ending == Ending::LateFailure)
            test::inject(s.env, test::Fault::raise(u"YQ_FIN_SUSCRITAS"_s, 25));
        s.ui.answerFileName(file);
        QAbstractButton* eliminar = buttonNamed(*form, "BTN_Eliminar");
        ASSERT_NE(eliminar, nullptr);

        const QString caption = form->windowTitle();
        QStringList refusals;
        QStringList others;
        ASSERT_TRUE(test::leaveMidRun(
            *form, [&] { test::pressWithMouse(*buttonNamed(*form, "BTN_Cargar")); },
            [&] {
                const qsizetype from = s.ui.messages().size();
                test::pressWithMouse(*eliminar);
                for (qsizetype i = from; i < s.ui.messages().size(); ++i) {
                    const core::UiMessage& m = s.ui.messages()[i];
                    if (m.kind == core::UiMessageKind::Question)
                        continue;
                    (isRefusal(m, caption) && m.title == caption ? refusals : others) << m.title + u": "_s + m.text;
                }
            }));
        EXPECT_EQ(refusals.size(), 1);
        EXPECT_TRUE(others.isEmpty()) << others.join(u'\n').toStdString();
        EXPECT_EQ(session::RunningForm::holder(), nullptr);
        if (ending == Ending::LateFailure) {
            EXPECT_EQ(stored(), before);
            EXPECT_TRUE(s.ui.contains(test::kInjectedFault));
        } else {
            // Every earlier record is there, beside the 28 loaded.
            const auto count = [&s](const QString& where) {
                return s.env.db().scalar(u"SELECT COUNT(*) FROM YQ_FIN_SUSCRITAS WHERE "_s + where).toInt();
            };
            const qsizetype earlier = before.rows().at(u"YQ_FIN_SUSCRITAS"_s).size();
            ASSERT_GT(earlier, 0);
            EXPECT_EQ(count(u"Fecha_Vigencia < '2020-02-01' OR Fecha_Vigencia > '2020-02-28'"_s), earlier);
            EXPECT_EQ(count(u"Fecha_Vigencia BETWEEN '2020-02-01' AND '2020-02-28'"_s), 28);
            EXPECT_TRUE(s.ui.contains(u"Carga Finalizada sin Errores. "_s));
        }
    }
}

// The report a run shows before it ends (its read step's report, its error report) is part of the
// run: "Exportar Data del reporte" pressed in it while the run still holds the session exports,
// as the same report reopened after the run does.
struct ReportRun {
    const char* name;
    const char* entry;
    const char* runButton;
    std::function<void(Session&, QWidget&)> prepare;
};

// clang-format off
const ReportRun kReportRuns[] = {
    {"B1 read step", "XJV_SU_50_01", "BtnLectura", [](Session&, QWidget& form) { demoClosing(form); }},
    {"B2 read step", "XJV_SU_50_02", "BtnLectura", [](Session&, QWidget& form) { demoClosing(form); }},
    {"B4 read step", "XJV_SU_50_04", "BtnLectura", [](Session&, QWidget& form) { demoClosing(form); }},
    {"annex 1 read step", "AnexoNro11", "BtnLectura", [](Session&, QWidget& form) { demoClosing(form); }},
};
// clang-format on

void PrintTo(const ReportRun& row, std::ostream* os) {
    *os << row.name;
}

class ARunsOwnReport : public ::testing::TestWithParam<ReportRun> {};

TEST_P(ARunsOwnReport, ExportsFromInsideTheRun) {
    const ReportRun& row = GetParam();
    Session s;
    QWidget* form = s.open(row.entry);
    ASSERT_NE(form, nullptr);
    row.prepare(s, *form);
    const QString caption = form->windowTitle();
    int exported = 0;
    QStringList refusals;
    session::clearDialogDrivers();
    for (int i = 0; i < 20; ++i)
        session::queueDialogDriver([&](QDialog& dialog) {
            auto* preview = qobject_cast<TFrmRPreview*>(&dialog);
            if (preview == nullptr || session::RunningForm::holder() != form || !preview->Btn_Excel->isVisible())
                return;
            const qsizetype from = s.ui.messages().size();
            preview->Btn_Excel->trigger();
            ++exported;
            for (qsizetype m = from; m < s.ui.messages().size(); ++m)
                if (isRefusal(s.ui.messages()[m], caption))
                    refusals << preview->windowTitle();
        });
    test::pressWithMouse(*buttonNamed(*form, row.runButton));
    EXPECT_EQ(session::RunningForm::holder(), nullptr);
    EXPECT_GT(exported, 0) << "the run showed no report of its own with an export";
    EXPECT_TRUE(refusals.isEmpty()) << refusals.join(u", "_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(MenuRuns, ARunsOwnReport, ::testing::ValuesIn(kReportRuns),
                         caseName<ReportRun>);

// ---- Writes reached without a button -----------------------------------------------------------

// A write of a register reached from its grid's menu or a double click, while another window's
// run goes: the press filter sees no button there, so the register itself must refuse it.
struct GridWrite {
    const char* name;
    const char* entry;   // the leaf that opens the register
    const char* grid;    // its grid
    const char* action;  // the grid's menu entry; none: a double click on the grid's first row
    QStringList tables;  // what the write would change
};

const QStringList kTermBrackets{u"YQ_FIN_COD_TRAMOS"_s, u"YQ_FIN_DET_TRAMOS"_s};
const QStringList kDateBrackets{u"YQ_FIN_CALCE_FECHA"_s, u"YQ_FIN_CALCE_FECHA_DET"_s};

// clang-format off
const GridWrite kGridWrites[] = {
    {"term bracket set inserted", "XJV_SU_10_15", "GridTramos", "Insertar1", kTermBrackets},
    {"term bracket set modified", "XJV_SU_10_15", "GridTramos", "Modificar1", kTermBrackets},
    {"term bracket set deleted", "XJV_SU_10_15", "GridTramos", "Eliminar1", kTermBrackets},
    {"term bracket set double clicked", "XJV_SU_10_15", "GridTramos", nullptr, kTermBrackets},
    {"term bracket inserted", "XJV_SU_10_15", "GridDetalle", "Insertar1", kTermBrackets},
    {"term bracket modified", "XJV_SU_10_15", "GridDetalle", "Modificar1", kTermBrackets},
    {"term bracket deleted", "XJV_SU_10_15", "GridDetalle", "Eliminar1", kTermBrackets},
    {"term bracket double clicked", "XJV_SU_10_15", "GridDetalle", nullptr, kTermBrackets},
    {"date bracket set inserted", "XJV_SU_10_16", "GridTramos", "Insertar1", kDateBrackets},
    {"date bracket set modified", "XJV_SU_10_16", "GridTramos", "Modificar1", kDateBrackets},
    {"date bracket set deleted", "XJV_SU_10_16", "GridTramos", "Eliminar1", kDateBrackets},
    {"date bracket set double clicked", "XJV_SU_10_16", "GridTramos", nullptr, kDateBrackets},
    {"date bracket inserted", "XJV_SU_10_16", "GridDetalle", "Insertar1", kDateBrackets},
    {"date bracket modified", "XJV_SU_10_16", "GridDetalle", "Modificar1", kDateBrackets},
    {"date bracket deleted", "XJV_SU_10_16", "GridDetalle", "Eliminar1", kDateBrackets},
    {"date bracket double clicked", "XJV_SU_10_16", "GridDetalle", nullptr, kDateBrackets},
    {"hedge inserted", "XJV_SU_50_12_03", "Grid_Detalle", "Insertar1", {u"YQ_TRA_OMD_COBERTURA"_s}},
    {"hedge modified", "XJV_SU_50_12_03", "Grid_Detalle", "Modificar1", {u"YQ_TRA_OMD_COBERTURA"_s}},
    {"issuer state double clicked", "XJV_SU_10_01", "Grid", nullptr, {u"YQ_FIN_ESTADO_EMI"_s}},
    {"listing double clicked", "XJV_SU_10_02", "Grid", nullptr, {u"YQ_FIN_INSCRIPCION"_s}},
    {"subscribed shares double clicked", "XJV_SU_10_22", "Grid", nullptr, {u"YQ_FIN_SUSCRITAS"_s}},
};
// clang-format on

void PrintTo(const GridWrite& row, std::ostream* os) {
    *os << row.name;
}

// The demo's date bracket set, so that every one of its writes has a row to work on.
void aDateBracketSet(test::TestEnv& env) {
    env.exec(u"INSERT INTO YQ_FIN_CALCE_FECHA VALUES ('FECHAS', 'POR FECHAS');"
             "INSERT INTO YQ_FIN_CALCE_FECHA_DET VALUES ('FECHAS', 'T1', 1, '2024-01-01')"_s);
}

QAction* gridAction(QWidget& grid, const char* name) {
    QList<QAction*> actions = grid.actions();
    for (const QMenu* menu : grid.findChildren<QMenu*>())
        actions << menu->actions();
    for (QAction* a : actions)
        if (a->objectName() == QLatin1String(name))
            return a;
    return nullptr;
}

// A double click of the mouse on the first row, as the grid's view receives it.
void doubleClickFirstRow(QTableView& grid) {
    const QModelIndex first = grid.model()->index(0, 0);
    grid.setCurrentIndex(first);
    const QPoint at = grid.visualRect(first).center();
    QWidget* viewport = grid.viewport();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
}

class OneRunAtATimeGridWrites : public ::testing::TestWithParam<GridWrite> {};

// The write is refused with the message naming the running window, under the register's own title,
// before any dialog or question (the user going along would answer yes), and writes nothing.
TEST_P(OneRunAtATimeGridWrites, IsRefusedBeforeItsDialogOrQuestionAndWritesNothing) {
    const GridWrite& row = GetParam();
    Session s;
    aDateBracketSet(s.env);
    int dialogs = 0;  // the bracket windows' own dialogs: each one opened is counted and cancelled
    const circular1512::DialogRunner previous = circular1512::setDialogRunner([&dialogs](QDialog&) {
        ++dialogs;
        return int(QDialog::Rejected);
    });
    QWidget* load = s.open("XJV_SU_29_01");
    ASSERT_NE(load, nullptr);
    liabilityFlows(s, *load);
    QWidget* form = s.open(row.entry);
    ASSERT_NE(form, nullptr);
    auto* grid = form->findChild<QTableView*>(QString::fromLatin1(row.grid));
    ASSERT_NE(grid, nullptr) << row.grid;
    QAction* action = row.action == nullptr ? nullptr : gridAction(*grid, row.action);
    ASSERT_TRUE(row.action == nullptr || action != nullptr) << row.action;
    if (row.action == nullptr)
        ASSERT_GT(grid->model()->rowCount(), 0) << "nothing to double click";
    else if (grid->model()->rowCount() > 0)
        grid->setCurrentIndex(grid->model()->index(0, 0));
    const test::TableSnapshot before(s.env, row.tables);
    const int modalsLeft = session::pendingDialogDrivers();

    const QString running = load->windowTitle();
    QStringList said;
    ASSERT_TRUE(test::leaveMidRun(
        *load, [&] { test::pressWithMouse(*buttonNamed(*load, "BtnGenera")); },
        [&] {
            const qsizetype from = s.ui.messages().size();
            if (action != nullptr)
                action->trigger();
            else
                doubleClickFirstRow(*grid);
            for (qsizetype i = from; i < s.ui.messages().size(); ++i)
                said << s.ui.messages()[i].title + u": "_s + s.ui.messages()[i].text;
        }));
    circular1512::setDialogRunner(previous);

    EXPECT_EQ(said, QStringList{form->windowTitle() + u": Hay un proceso en curso en «%1»: espere a que termine."_s.arg(running)});
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(session::pendingDialogDrivers(), modalsLeft) << "a dialog was shown";
    EXPECT_EQ(test::TableSnapshot(s.env, row.tables), before);
}

INSTANTIATE_TEST_SUITE_P(Registers, OneRunAtATimeGridWrites, ::testing::ValuesIn(kGridWrites),
                         caseName<GridWrite>);

QWidget* longLiabilityLoad(Session& s, int lines) {
    QWidget* form = s.open("XJV_SU_29_01");
    if (form == nullptr)
        return nullptr;
    QStringList rows;
    for (int tramo = 1; tramo <= lines; ++tramo)
        rows << u"NCG209;31/12/2005;PASIVOS;PASIVOS;%1;1000;10;0;1010"_s.arg(tramo);
    const QString file = s.input.filePath(u"pasivos.csv"_s);
    writeLines(file, rows);
    form->findChild<QLineEdit*>(u"FilenameEdit"_s)->setText(file);
    return form;
}

int liabilityRows(Session& s) {
    return s.env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUP_TSA_FLUJOS_PASIVOS"_s).toInt();
}

// The user looks at what opened during a load for a while, and on a slow build (sanitizers) until
// the load has stored more: its first passes only read its file.
bool readEnough(const QList<int>& counts) {
    return counts.size() >= 40 && (counts.back() > counts.front() || counts.size() >= 4000);
}

// The user reads the box that says 'said' while a load goes, looking at the load's count each time
// ('looked' too), then answers "Aceptar"; the load's own messages are answered at once.
class BoxReader {
  public:
    BoxReader(QString said, std::function<int()> count, std::function<void()> looked = {})
        : said_(std::move(said)), count_(std::move(count)), looked_(std::move(looked)) {
        user_.setInterval(5);
        QObject::connect(&user_, &QTimer::timeout, [this] { look(); });
        user_.start();
    }
    void stop() { user_.stop(); }
    bool done() const { return done_; }
    const QList<int>& counts() const { return counts_; }

  private:
    void look() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (box == nullptr || !box->isVisible())
                continue;
            if (box->text() != said_) {
                box->accept();
                continue;
            }
            counts_ << count_();
            if (looked_)
                looked_();
            if (readEnough(counts_)) {
                done_ = true;
                box->buttons().front()->click();
            }
        }
    }

    QString said_;
    std::function<int()> count_;
    std::function<void()> looked_;
    QTimer user_;
    QList<int> counts_;
    bool done_ = false;
};

// A refusal said while a load goes waits for "Aceptar" beside the load, not inside it: the load's
// count moves while the box is shown, and the main window's status says it as well.
TEST(OneRunAtATimeInItsWindow, ARefusalShownDuringARunLeavesTheRunGoing) {
    Session s;
    core::setUi(nullptr);  // the program's own boxes
    QWidget* b2 = s.open("XJV_SU_50_02");
    QWidget* form = longLiabilityLoad(s, 20000);
    ASSERT_NE(b2, nullptr);
    ASSERT_NE(form, nullptr);
    const QString busy = u"Hay un proceso en curso en «%1»: espere a que termine."_s.arg(form->windowTitle());

    bool statusSaid = false;
    BoxReader reader(busy, [&s] { return liabilityRows(s); }, [&] { statusSaid = statusSaid || s.main->statusBar()->currentMessage() == busy; });
    ASSERT_TRUE(test::leaveMidRun(*form, [&] { test::pressWithMouse(*buttonNamed(*form, "BtnGenera")); },
                                  [&] { test::pressWithMouse(*buttonNamed(*b2, "BtnLectura")); }));
    reader.stop();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(top))
            box->close();
    core::setUi(&s.ui);
    const QList<int>& countsWhileShown = reader.counts();
    ASSERT_GE(countsWhileShown.size(), 2) << "the refusal was never shown";
    EXPECT_LT(countsWhileShown.front(), countsWhileShown.back()) << "the load stood still while the refusal showed";
    EXPECT_TRUE(statusSaid);
}

// "Salir" of the main window (or its frame's button) pressed while a load goes closes no window
// and asks nothing: the typed inputs of the others and an unsaved new code stay as they were.
TEST(OneRunAtATimeInItsWindow, AQuitRefusedDuringARunClosesNothingAndAsksNothing) {
    Session s;
    QPointer<QWidget> limits = s.open("XJV_SU_10_06");
    QPointer<QWidget> b2 = s.open("XJV_SU_50_02");
    QWidget* form = s.open("XJV_SU_29_01");
    ASSERT_TRUE(limits && b2 && form);
    buttonNamed(*limits, "InsertCia")->click();
    session::reg::fill(*limits, u"Ed_Codigo_Limite"_s, u"LIM-NUEVO"_s);
    demoClosing(*b2);
    liabilityFlows(s, *form);
    const QString typedCode = limits->findChild<QLineEdit*>(u"Ed_Codigo_Limite"_s)->text();
    const QString typedDate = b2->findChild<QLineEdit*>(u"Fecha_Proceso"_s)->text();
    ASSERT_EQ(typedCode, u"LIM-NUEVO"_s);

    const QString caption = form->windowTitle();
    QStringList said;
    ASSERT_TRUE(test::leaveMidRun(*form, [&] { test::pressWithMouse(*buttonNamed(*form, "BtnGenera")); }, [&] {
        const qsizetype from = s.ui.messages().size();
        s.main->findChild<QAction*>(u"Salir"_s)->trigger();
        EXPECT_FALSE(s.main->close());
        for (qsizetype i = from; i < s.ui.messages().size(); ++i)
            said << s.ui.messages()[i].text;
    }));
    EXPECT_EQ(said, QStringList(2, u"Hay un proceso en curso en «%1»: espere a que termine."_s.arg(caption)));
    ASSERT_FALSE(limits.isNull());
    ASSERT_FALSE(b2.isNull());
    EXPECT_TRUE(limits->isVisible());
    EXPECT_TRUE(b2->isVisible());
    EXPECT_EQ(limits->findChild<QLineEdit*>(u"Ed_Codigo_Limite"_s)->text(), typedCode);
    EXPECT_EQ(b2->findChild<QLineEdit*>(u"Fecha_Proceso"_s)->text(), typedDate);
    EXPECT_TRUE(s.main->isVisible());
}

// While a load goes, another window is prepared: its boxes are ticked, but "Consolida", which would
// choose the run's portfolios in a chooser, and the folder's "...", whose dialog would hold the
// load, are refused, as its read step is; the folder typed stays.
TEST(OneRunAtATimeInItsWindow, AnotherWindowsTicksAreFreeButItsChoosersAreRefusedWhileARunGoes) {
    Session s;
    QWidget* b2 = s.open("XJV_SU_50_02");
    QWidget* form = s.open("XJV_SU_29_01");
    ASSERT_TRUE(b2 != nullptr && form != nullptr);
    liabilityFlows(s, *form);
    int ticked = 0;
    QList<QAbstractButton*> inputs;
    for (QAbstractButton* b : b2->findChildren<QAbstractButton*>())
        if (qobject_cast<QCheckBox*>(b) != nullptr && b->isEnabled() && b->isVisibleTo(b2) && !b->isChecked()) {
            inputs << b;
            QObject::connect(b, &QAbstractButton::clicked, [&ticked] { ++ticked; });
        }
    ASSERT_FALSE(inputs.isEmpty());
    QAbstractButton* chooser = buttonNamed(*b2, "BtnDirectorio");
    ASSERT_NE(chooser, nullptr);
    auto* folder = b2->findChild<QLineEdit*>(u"DirectoryEdit1"_s);
    ASSERT_NE(folder, nullptr);
    folder->setText(s.input.path());
    const QString caption = form->windowTitle();
    QStringList said;
    ASSERT_TRUE(test::leaveMidRun(*form, [&] { test::pressWithMouse(*buttonNamed(*form, "BtnGenera")); }, [&] {
        const qsizetype from = s.ui.messages().size();
        for (QAbstractButton* b : inputs)
            tickWithMouse(*b);
        test::pressWithMouse(*chooser);
        test::pressWithMouse(*buttonNamed(*b2, "BtnLectura"));
        for (qsizetype i = from; i < s.ui.messages().size(); ++i)
            if (s.ui.messages()[i].kind != core::UiMessageKind::FolderName)
                said << s.ui.messages()[i].text;
    }));
    EXPECT_EQ(said, QStringList(3, u"Hay un proceso en curso en «%1»: espere a que termine."_s.arg(caption)));
    EXPECT_EQ(ticked, inputs.size());
    for (QAbstractButton* b : inputs)
        EXPECT_EQ(b->isChecked(), b->objectName() != u"CheckBoxConsolida"_s) << b->objectName().toStdString();
    EXPECT_EQ(folder->text(), s.input.path());
}

// A window's own way out that hides it without a close, and the VaR load's "...", pressed during
// the window's load: the window stays and says why.
TEST(OneRunAtATimeInItsWindow, AWindowsOwnExitDuringItsLoadSaysWhy) {
    Session s;
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> make;
        const char* loadButton;
        const char* away;
    };
    const Case cases[] = {
        {"B2 values load, Salir",
         [&s] {
             auto form = std::make_unique<circular1835::TFrmCargaValores_B2>();
             const QString file = s.input.filePath(u"carga.csv"_s);
             writeLines(file, QStringList(20, u"x;y;z"_s));
             form->findChild<QLineEdit*>(u"FilenameEdit1"_s)->setText(file);
             return std::unique_ptr<QDialog>(std::move(form));
         },
         "BitBtn1", "TransparentButton1"},
        {"VaR operations load, ...",
         [&s] {
             auto form = std::make_unique<annexes_var::TfrmCargaOperacionesVaR>();
             const QString file = s.input.filePath(u"var.txt"_s);
             writeLines(file, QStringList(20, u"1 a line of another kind"_s));
             s.ui.answerFileNames({file});
             buttonNamed(*form, "Btn_Buscar")->click();
             return std::unique_ptr<QDialog>(std::move(form));
         },
         "Btn_Cargar", "Btn_Buscar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> form = c.make();
        form->show();
        QStringList said;
        ASSERT_TRUE(test::leaveMidRun(*form, [&] { test::pressWithMouse(*buttonNamed(*form, c.loadButton)); }, [&] {
            const qsizetype from = s.ui.messages().size();
            test::pressWithMouse(*buttonNamed(*form, c.away));
            for (qsizetype i = from; i < s.ui.messages().size(); ++i)
                said << s.ui.messages()[i].title + u": "_s + s.ui.messages()[i].text;
        }));
        EXPECT_EQ(said, QStringList{form->windowTitle() + u": Hay un proceso en curso en «%1»: espere a que termine."_s.arg(
                                                               form->windowTitle())});
        EXPECT_TRUE(form->isVisible());
    }
}

// The choices a run window keeps when it closes, closed while another window's load goes and then
// fails: they are written as the load lets the session go (a program closed right after keeps
// them), not inside its transaction, which the failure undoes.
TEST(OneRunAtATimeCloseTimeSettings, AWindowClosedDuringAFailingRunKeepsItsChoices) {
    Session s;
    QWidget* load = s.open("XJV_SU_29_01");
    ASSERT_NE(load, nullptr);
    liabilityFlows(s, *load);
    const auto loaded = [&s] {
        return s.env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUP_TSA_FLUJOS_PASIVOS"_s).toInt();
    };
    const int before = loaded();
    test::inject(s.env, test::Fault::raise(u"YQ_SUP_TSA_FLUJOS_PASIVOS"_s, 40));
    QPointer<QWidget> stock = s.open("XJV_SUS_02_01");
    ASSERT_FALSE(stock.isNull());
    session::reg::fill(*stock, u"Combo_Cartera"_s, u"VIDA01"_s);
    session::reg::fill(*stock, u"EdFecha_Calculo"_s, u"31/05/2024"_s);
    const auto kept = [&s] {
        core::Query q = s.env.db().query();
        q.exec(u"SELECT Parametro, Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'SUSSTKRF'"_s);
        QStringList rows;
        while (q.next())
            rows << q.asString(0).trimmed() + u'|' + q.asString(1).trimmed();
        return rows;
    };

    ASSERT_TRUE(test::leaveMidRun(
        *load, [&] { test::pressWithMouse(*buttonNamed(*load, "BtnGenera")); },
        [&] {
            QWidget* frame = stock;
            while (frame != nullptr && qobject_cast<QMdiSubWindow*>(frame) == nullptr)
                frame = frame->parentWidget();
            ASSERT_NE(frame, nullptr);
            frame->close();
        }));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(stock.isNull());
    EXPECT_EQ(loaded(), before) << "the load did not fail";
    EXPECT_TRUE(kept().contains(u"CARTERA|VIDA01"_s)) << kept().join(u", "_s).toStdString();
    EXPECT_TRUE(kept().contains(u"FECHA_CIER|31/05/2024"_s)) << kept().join(u", "_s).toStdString();
}

// ---- Inputs that write what a run reads, and what opens while a run goes ------------------------

// The windows whose tick chooses the session's companies and portfolios for a consolidated run.
struct PortfolioTick {
    const char* name;
    const char* entry;
    const char* box;
    const char* portfolio = nullptr;  // where the window's portfolio is typed, which a refusal keeps
};

// clang-format off
const PortfolioTick kPortfolioTicks[] = {
    {"limits calculation", "XJV_SU_90_01", "Chk_Carteras"},
    {"IFRS risk rating by instrument", "XJV_SU_70_12_4", "CheckBoxConsolida"},
    {"TSA processes", "XJV_SU_25_00", "CheckBoxConsolida"},
    {"SSN purchases file", "XJV_SU_61_03", "Chk_Carteras"},
    {"matching indices", "XJV_SU_12_02", "CheckBoxConsolida"},
    {"SUSESO fixed-income stock", "XJV_SUS_02_01", "CheckBoxConsolida"},
    {"B4 roles for TSA", "XJV_SU_50_04_03", "CheckBoxConsolida", "Cbo_Cartera"},
};
// clang-format on

void PrintTo(const PortfolioTick& row, std::ostream* os) {
    *os << row.name;
}

// A user who keeps the first portfolio the chooser offers besides the run's own; counts the
// choosers shown.
void keepAnotherPortfolio(int& choosers) {
    session::clearDialogDrivers();
    for (int i = 0; i < 50; ++i)
        session::queueDialogDriver([&choosers](QDialog& dialog) {
            auto* chooser = qobject_cast<TFrmConsolidaEmpresa*>(&dialog);
            if (chooser == nullptr)
                return;
            ++choosers;
            for (const QString& value : chooser->Seleccion->availableValues())
                if (session::CompanyPortfolio::fromText(value).cartera != u"VIDA01"_s) {
                    chooser->Seleccion->choose({value});
                    chooser->accept();
                    return;
                }
        });
}

// The automatic run's window over the demo company's VIDA01 consolidated, for 'files' of its list.
TFrmProcesoAutomatico1835* consolidatedAutomaticRun(Session& s, int files) {
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    s.env.exec(u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'CORDILLERA', 'VIDA01')"_s.arg(
        session::RunId()));
    auto* run = dynamic_cast<TFrmProcesoAutomatico1835*>(s.open("XJV_SU_50_12"));
    if (run == nullptr)
        return nullptr;
    run->CheckBoxConsolida->setChecked(true);  // ticked without its click: the pairs stored below
    run->Combo_Cartera->setEditText(u"CONSOLIDA"_s);
    run->Combo_Cartera->setEnabled(false);
    run->edFecha_Cierre->setText(u"28/06/2024"_s);
    run->DirectoryEdit1->setText(s.output.path());
    for (int i = 0; i < run->ListaInformes->count(); ++i)
        run->ListaInformes->item(i)->setCheckState(i < files ? Qt::Checked : Qt::Unchecked);
    return run;
}

// The automatic run of files B1 and B2 over the demo company's VIDA01 consolidated, and the tick of
// another window given at its first event pass (none: the run alone); said: what the tick said.
Left consolidatedRun(const PortfolioTick* tick, QStringList* said, int* choosers) {
    Session s;
    keepAnotherPortfolio(*choosers);
    QAbstractButton* box = nullptr;
    QComboBox* portfolio = nullptr;
    if (tick != nullptr) {
        QWidget* other = s.open(tick->entry);
        box = other == nullptr ? nullptr : other->findChild<QCheckBox*>(QString::fromLatin1(tick->box));
        if (box == nullptr || box->isChecked() || !box->isEnabled()) {
            ADD_FAILURE() << tick->entry << " has no " << tick->box << " to tick";
            return {test::TableSnapshot(s.env, {}), {}, {}};
        }
        if (tick->portfolio != nullptr) {
            portfolio = other->findChild<QComboBox*>(QString::fromLatin1(tick->portfolio));
            if (portfolio == nullptr) {
                ADD_FAILURE() << tick->entry << " has no " << tick->portfolio;
                return {test::TableSnapshot(s.env, {}), {}, {}};
            }
            portfolio->setEditText(u"VIDA01"_s);
        }
    }
    TFrmProcesoAutomatico1835* run = consolidatedAutomaticRun(s, 2);
    if (run == nullptr) {
        ADD_FAILURE() << "the automatic run's window did not open";
        return {test::TableSnapshot(s.env, {}), {}, {}};
    }
    const bool ticked = test::leaveMidRun(*run, [run] { test::pressWithMouse(*run->Boton_Ejecutar); }, [&] {
        if (box == nullptr)
            return;
        const qsizetype from = s.ui.messages().size();
        tickWithMouse(*box);
        for (qsizetype i = from; i < s.ui.messages().size(); ++i)
            *said << s.ui.messages()[i].title + u": "_s + s.ui.messages()[i].text;
        EXPECT_FALSE(box->isChecked());
        if (portfolio != nullptr) {
            EXPECT_EQ(portfolio->currentText(), u"VIDA01"_s) << "the refusal lost the portfolio typed";
        }
    });
    EXPECT_TRUE(ticked) << "the run never let the events through";
    test::closeProgressWindows();
    return {test::TableSnapshot(s.env, {u"YQ_SYS_PARAM_EMPRESA"_s}), filesIn(s.output.path()), {}};
}

class OneRunAtATimePortfolioTicks : public ::testing::TestWithParam<PortfolioTick> {};

// A tick during another window's consolidated run would replace the portfolios the run reads half
// way (its write step selecting what its read step did not read): refused before the chooser opens,
// under the ticked window's title; the run's pairs and files are those of the run alone.
TEST_P(OneRunAtATimePortfolioTicks, ATickDuringAConsolidatedRunLeavesItsPortfoliosAndFiles) {
    const PortfolioTick& row = GetParam();
    int choosers = 0;
    static const Left alone = [&choosers] {
        QStringList none;
        return consolidatedRun(nullptr, &none, &choosers);
    }();
    ASSERT_FALSE(alone.files.isEmpty()) << "the run alone wrote no file";
    QStringList said;
    const Left ticked = consolidatedRun(&row, &said, &choosers);
    EXPECT_EQ(choosers, 0);
    EXPECT_EQ(said.size(), 1) << said.join(u'\n').toStdString();
    for (const QString& refusal : said)
        EXPECT_TRUE(refusal.endsWith(u": Hay un proceso en curso en «Proceso Automatico Circular 1835»: espere a que termine."_s))
            << refusal.toStdString();
    EXPECT_EQ(ticked.rows, alone.rows);
    EXPECT_EQ(ticked.files.join(u'\n').toStdString(), alone.files.join(u'\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Windows, OneRunAtATimePortfolioTicks, ::testing::ValuesIn(kPortfolioTicks),
                         caseName<PortfolioTick>);

// The liability flows load of many lines, from its window shown as the menu shows it.
// Nothing opened from another window while a load goes holds the load: the folder chooser
// "Directorio Destino" and the portfolio picker a tick opens are refused before they open, and a
// modal window of the menu opens beside the load, whose count rises while it is open.
TEST(OneRunAtATimeInItsWindow, NothingOpenedDuringALoadHoldsIt) {
    Session s;
    QWidget* automatic = s.open("XJV_SU_50_12");
    QWidget* ssn = s.open("XJV_SU_61_03");
    QWidget* form = longLiabilityLoad(s, 20000);
    ASSERT_TRUE(automatic != nullptr && ssn != nullptr && form != nullptr);
    QAbstractButton* folder = buttonNamed(*automatic, "BtnDirectorio");
    auto* carteras = ssn->findChild<QCheckBox*>(u"Chk_Carteras"_s);
    ASSERT_TRUE(folder != nullptr && carteras != nullptr);
    const QString busy = u"Hay un proceso en curso en «%1»: espere a que termine."_s.arg(form->windowTitle());

    // The user looks at whatever opened for a while, then closes it, watching the load's count.
    QMap<QString, QList<int>> countsWhileOpen;
    QTimer user;
    user.setInterval(5);
    QObject::connect(&user, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(top);
            if (dialog == nullptr || !dialog->isVisible() || qobject_cast<QMessageBox*>(dialog) != nullptr ||
                qobject_cast<TFrmMensajesProcesos*>(dialog) != nullptr)
                continue;
            QList<int>& counts = countsWhileOpen[dialog->windowTitle()];
            counts << liabilityRows(s);
            if (readEnough(counts))
                dialog->close();
        }
    });
    user.start();
    QStringList said;
    ASSERT_TRUE(test::leaveMidRun(*form, [&] { test::pressWithMouse(*buttonNamed(*form, "BtnGenera")); }, [&] {
        const qsizetype from = s.ui.messages().size();
        test::pressWithMouse(*folder);
        tickWithMouse(*carteras);
        s.main->openEntry(u"XJV_SU_80_01"_s);  // the B1 additional provision register, modal
        for (qsizetype i = from; i < s.ui.messages().size(); ++i)
            said << s.ui.messages()[i].title + u": "_s + s.ui.messages()[i].text;
    }));
    // The window the menu opened stays open after the load, until the user closes it.
    for (int wait = 0; wait < 2000 && user.isActive(); ++wait) {
        bool open = false;
        for (QWidget* top : QApplication::topLevelWidgets())
            open = open || (qobject_cast<QDialog*>(top) != nullptr && top->isVisible() &&
                            qobject_cast<QMessageBox*>(top) == nullptr);
        if (!open)
            break;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    user.stop();
    EXPECT_EQ(said, (QStringList{automatic->windowTitle() + u": "_s + busy, ssn->windowTitle() + u": "_s + busy}));
    EXPECT_FALSE(carteras->isChecked());
    EXPECT_FALSE(countsWhileOpen.contains(u"Directorio Destino"_s));
    EXPECT_FALSE(countsWhileOpen.contains(u"Selección de Carteras"_s));
    ASSERT_EQ(countsWhileOpen.size(), 1) << countsWhileOpen.keys().join(u", "_s).toStdString();
    const QList<int>& counts = countsWhileOpen.first();
    ASSERT_GE(counts.size(), 2);
    EXPECT_LT(counts.front(), counts.back()) << "the load stood still while "
                                             << countsWhileOpen.firstKey().toStdString() << " was open";
}

// A message another window raises from its input while a load goes (a code the user typed and
// left with Enter, checked by its field) shows without a loop of its own: the code goes on at once,
// the load's count rises while the message is open, and it stays until "Aceptar".
TEST(OneRunAtATimeInItsWindow, AMessageOfAnotherWindowShowsWhileTheLoadGoesOn) {
    Session s;
    core::setUi(nullptr);  // the program's own boxes
    QWidget* credit = s.open("XJV_SU_90_04");
    QWidget* form = longLiabilityLoad(s, 20000);
    ASSERT_TRUE(credit != nullptr && form != nullptr);
    auto* proceso = credit->findChild<QComboBox*>(u"Ed_Proceso"_s);
    ASSERT_TRUE(proceso != nullptr && proceso->lineEdit() != nullptr);
    const QString wrong = u"¡Código Incorrecto!"_s;

    BoxReader reader(wrong, [&s] { return liabilityRows(s); });
    bool wentOn = false;
    ASSERT_TRUE(test::leaveMidRun(*form, [&] { test::pressWithMouse(*buttonNamed(*form, "BtnGenera")); }, [&] {
        proceso->setEditText(u"NO-EXISTE"_s);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(proceso->lineEdit(), &enter);
        // Back here at once, the message still open.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(top); box != nullptr && box->isVisible() && box->text() == wrong)
                wentOn = box->windowTitle() == u"Procesos"_s;
    }));
    for (int wait = 0; wait < 2000 && !reader.done(); ++wait)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    reader.stop();
    core::setUi(&s.ui);
    const QList<int>& countsWhileShown = reader.counts();
    EXPECT_TRUE(wentOn) << "the message held the code that raised it";
    EXPECT_TRUE(proceso->currentText().isEmpty());
    ASSERT_GE(countsWhileShown.size(), 2) << "the message was never shown";
    EXPECT_LT(countsWhileShown.front(), countsWhileShown.back()) << "the load stood still while the message showed";
}

QRect onScreen(const QWidget& w) {
    return QRect(w.mapToGlobal(QPoint(0, 0)), w.size());
}

// A refusal during a load, in the program's own box: the box is drawn once and beside the load's
// window (a second refusal tells it again without drawing it anew), the main window's status shows
// it in full while it holds, and both go when the load ends.
TEST(OneRunAtATimeInItsWindow, TheRefusalShowsOnceBesideTheRunAndGoesWhenTheRunEnds) {
    Session s;
    core::setUi(nullptr);  // the program's own boxes
    QWidget* b2 = s.open("XJV_SU_50_02");
    QWidget* form = longLiabilityLoad(s, 20000);
    ASSERT_TRUE(b2 != nullptr && form != nullptr);
    // The load's window in the middle of the frame, where a box centred over it would cover it.
    QWidget* frame = form;
    while (frame != nullptr && qobject_cast<QMdiSubWindow*>(frame) == nullptr)
        frame = frame->parentWidget();
    ASSERT_NE(frame, nullptr);
    auto* sub = static_cast<QMdiSubWindow*>(frame);
    const QRect area = sub->mdiArea()->viewport()->rect();
    sub->move(area.center() - QPoint(sub->width() / 2, sub->height() / 2));
    QApplication::processEvents();
    const QString busy = u"Hay un proceso en curso en «%1»: espere a que termine."_s.arg(form->windowTitle());

    QPointer<QMessageBox> box;
    bool boxShown = false;
    int shows = 0;
    QRect placed;
    bool overTheLoad = false;
    bool movedOrDrawnAgain = false;
    int statusRoom = -1;
    QString statusSaid;
    // The load's own messages are answered.
    QTimer user;
    user.setInterval(5);
    QObject::connect(&user, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* other = qobject_cast<QMessageBox*>(top); other != nullptr && other->isVisible() && other->text() != busy)
                other->accept();
    });
    user.start();
    class CountShows : public QObject {
      public:
        explicit CountShows(int& shows) : shows_(shows) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Show)
                ++shows_;
            return false;
        }
        int& shows_;
    } countShows(shows);
    ASSERT_TRUE(test::leaveMidRun(*form, [&] { test::pressWithMouse(*buttonNamed(*form, "BtnGenera")); }, [&] {
        test::pressWithMouse(*buttonNamed(*b2, "BtnLectura"));
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<QMessageBox*>(top); shown != nullptr && shown->isVisible() && shown->text() == busy)
                box = shown;
        if (box.isNull())
            return;
        boxShown = true;
        box->installEventFilter(&countShows);
        placed = box->frameGeometry();
        overTheLoad = placed.intersects(onScreen(*sub));
        QApplication::processEvents();
        test::pressWithMouse(*buttonNamed(*b2, "BtnLectura"));
        QApplication::processEvents();
        movedOrDrawnAgain = shows != 0 || box->frameGeometry() != placed || !box->isVisible();
        QStatusBar* bar = s.main->statusBar();
        statusSaid = bar->currentMessage();
        statusRoom = test::statusMessageRoom(*bar) - bar->fontMetrics().horizontalAdvance(busy);
    }));
    user.stop();
    core::setUi(&s.ui);
    ASSERT_TRUE(boxShown) << "the refusal was not shown in a box";
    EXPECT_FALSE(overTheLoad) << "the box covers the load's window";
    EXPECT_FALSE(movedOrDrawnAgain);
    EXPECT_EQ(statusSaid, busy);
    EXPECT_GE(statusRoom, 0) << "the status bar has no room for its message";
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull() || !box->isVisible()) << "the refusal stayed after the load ended";
    EXPECT_TRUE(s.main->statusBar()->currentMessage().isEmpty());
    if (!box.isNull())
        box->close();
}

// "Salir" of a window pressed during its own run: the window stays and says why.
TEST(OneRunAtATimeInItsWindow, ExitDuringTheWindowsOwnRunSaysWhy) {
    struct Case {
        const char* name;
        std::function<QWidget*(Session&)> open;  // the window shown as the menu shows it, its inputs given
        const char* runButton;
    };
    const Case cases[] = {
        {"automatic 1835 run", [](Session& s) -> QWidget* { return consolidatedAutomaticRun(s, 1); },
         "Boton_Ejecutar"},
        {"CNSF catalogue load",
         [](Session& s) -> QWidget* {
             QWidget* form = s.open("XJV_SU_95_06");
             const QString file = s.input.filePath(u"catalogo.txt"_s);
             writeLines(file, QStringList(20, u"x|y|z|w"_s));
             form->findChild<QLineEdit*>(u"FilenameEdit"_s)->setText(file);
             return form;
         },
         "BitBtn1"},
        {"IFRS note 13.1",
         [](Session& s) -> QWidget* {
             s.env.exec(u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'CORDILLERA', 'VIDA01')"_s.arg(
                 session::RunId()));
             QWidget* form = s.open("XJV_SU_70_13");
             form->findChild<QCheckBox*>(u"Chk_Carteras"_s)->setChecked(true);  // the pairs stored above
             session::reg::fill(*form, u"Ed_Fecha"_s, u"31/12/2024"_s);
             return form;
         },
         "BTN_Excel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        QPointer<QWidget> form = c.open(s);
        ASSERT_FALSE(form.isNull());
        QAbstractButton* run = buttonNamed(*form, c.runButton);
        QAbstractButton* exit = buttonNamed(*form, "BTN_Salir");
        ASSERT_TRUE(run != nullptr && exit != nullptr);
        const QString caption = form->windowTitle();
        QStringList said;
        ASSERT_TRUE(test::leaveMidRun(*form, [&] { test::pressWithMouse(*run); }, [&] {
            const qsizetype from = s.ui.messages().size();
            test::pressWithMouse(*exit);
            for (qsizetype i = from; i < s.ui.messages().size(); ++i)
                said << s.ui.messages()[i].title + u": "_s + s.ui.messages()[i].text;
        })) << "the run never let the events through; last said: " << s.ui.lastMessage().text.toStdString();
        test::closeProgressWindows();
        EXPECT_EQ(said, QStringList{caption + u": Hay un proceso en curso en «%1»: espere a que termine."_s.arg(caption)});
        ASSERT_FALSE(form.isNull());
        EXPECT_TRUE(form->isVisible());
    }
}

}  // namespace
