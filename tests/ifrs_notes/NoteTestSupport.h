#pragma once
// What the note tests share: the demo user's session with the run's portfolios, a run whose error
// report is closed as it opens, the error list, and the workbook read back as written.

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLocale>
#include <QTemporaryDir>
#include <memory>

#include "ifrs_notes/NoteForm.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Variables_Menu.h"
#include "support/LocaleGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEnv.h"

namespace test {

struct NoteBookLine {
    std::vector<double> values;
    std::vector<bool> subtotal;  // per value: shown as a subtotal
};

// The workbook's lines: each title or name cell (left aligned) with the amounts that follow it.
struct NoteBook {
    std::map<QString, NoteBookLine> lines;
    QStringList order;
    QStringList all;  // every text cell
};

// The demo user (profile INVERSIONES, files written to the workbook folder and opened) with the
// run's portfolios of the demo company.
void startNoteSession(const QStringList& portfolios);

// The run, with the error report it opens by itself closed; its title in reportTitle.
ifrs_notes::NoteRunOutcome runNote(ifrs_notes::TNoteForm& window, QString* reportTitle = nullptr);

// "module | text" of every error row, sorted: the order the positions are read in is not set.
QStringList errorRows(const ifrs_notes::TNoteForm& window);

NoteBook readNoteBook(const QString& path);

// The cells of every row of the note's table, a cell of a span read once: texts as written,
// amounts with four decimals, dates as dd/mm/yyyy.
std::vector<QStringList> readNoteRows(const QString& path);
// A value cell's text as a number.
double noteCellValue(const QString& cell);

// A run that had nothing to write: no file in the folder, none opened, and the one message.
void expectNoDataAndNoFile(TestEnv& env, const reports::ScopedFileOpener& opener, const QString& folder);

// A folder inside parent that refuses every file while this lives (a file stands in its place),
// made the session's workbook folder.
class RefusingFolder {
  public:
    explicit RefusingFolder(const QString& parent);
    ~RefusingFolder();
    const QString& path() const { return path_; }

  private:
    QString path_;
};

// The first column of the first row of the statement, -1 when there is none.
int countOf(const QString& sql);
double amountOf(const QString& sql);

// A note window of the demo user over the run's portfolios, "Carteras" ticked, files opened in
// the test's opener.
template <class Window>
class NoteWindowTest : public ::testing::Test {
  protected:
    void open(const QStringList& portfolios) {
        startNoteSession(portfolios);
        DM_Variables_Menu().sDirExcel = files.path() + QLatin1Char('/');
        window = std::make_unique<Window>();
        window->FormActivate();
        window->Chk_Carteras->setChecked(true);
    }

    ifrs_notes::NoteRunOutcome run(QString* reportTitle = nullptr) { return runNote(*window, reportTitle); }

    TestEnv env{TestEnv::WithDemoData};
    QTemporaryDir files;  // the workbooks and exports of the test
    TemporaryFolder temporary{files.path()};
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    reports::ScopedFileOpener opener;
    std::unique_ptr<Window> window;
};

}  // namespace test
