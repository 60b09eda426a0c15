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
#include <memory>

#include "ifrs_notes/NoteForm.h"
#include "reports/export/GeneratedFiles.h"
#include "support/LocaleGuard.h"
#include "support/TestEnv.h"

namespace test {

struct NoteBookLine {
    std::vector<double> values;
    std::vector<bool> subtotal;  // per value: shown as a subtotal
};

struct NoteBook {
    std::map<QString, NoteBookLine> lines;
    QStringList order;
    QStringList all;
};

// The demo user (profile INVERSIONES, files written to the temporary folder and opened) with the
// run's portfolios of the demo company.
void startNoteSession(const QStringList& portfolios);

// The run, with the error report it opens by itself closed; its title in reportTitle.
ifrs_notes::NoteRunOutcome runNote(ifrs_notes::TNoteForm& window, QString* reportTitle = nullptr);

// "module | text" of every error row, sorted: the order the positions are read in is not set.
QStringList errorRows(const ifrs_notes::TNoteForm& window);

NoteBook readNoteBook(const QString& path);

// The cells of every row as written, each the text after its tag ("<tr>" opens a row).
std::vector<QStringList> readNoteRows(const QString& path);
// A value cell's text as a number.
double noteCellValue(const QString& cell);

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
        window = std::make_unique<Window>();
        window->FormActivate();
        window->Chk_Carteras->setChecked(true);
    }

    ifrs_notes::NoteRunOutcome run(QString* reportTitle = nullptr) { return runNote(*window, reportTitle); }

    TestEnv env{TestEnv::WithDemoData};
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    reports::ScopedFileOpener opener;
    std::unique_ptr<Window> window;
};

}  // namespace test
