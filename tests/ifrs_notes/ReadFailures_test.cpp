// A read that fails part way through note 9 on the demo's year-end closing: the positions read back
// from its work tables fail at their second or last row; the run fails with the error said, writes
// and opens no workbook and keeps the note's rows as they were.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLocale>
#include <QTemporaryDir>
#include <memory>

#include "NoteTestSupport.h"
#include "circular1835/support/ReadFailureCases.h"
#include "ifrs_notes/Frm_Costo_Amortizado.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Variables_Menu.h"
#include "support/LocaleGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEnv.h"

using test::reads::Case;
using test::reads::Flow;
using test::reads::Row;

namespace {

struct NoteWindow {
    QTemporaryDir temporary;
    test::TemporaryFolder temporaryFolder{temporary.path()};
    test::LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    reports::ScopedFileOpener opener;
    TFrmCosto_Amortizado window;
};

const Flow kNote9{"note 9",
                  [](test::TestEnv&, const QString& folder) -> std::function<void()> {
                      test::startNoteSession({QStringLiteral("VIDA01"), QStringLiteral("PATRIM01"),
                                              QStringLiteral("CUI01")});
                      DM_Variables_Menu().sDirExcel = folder + QLatin1Char('/');
                      auto note = std::make_shared<NoteWindow>();
                      note->window.FormActivate();
                      note->window.Chk_Carteras->setChecked(true);
                      return [note] {
                          test::runNote(note->window);
                          EXPECT_TRUE(note->opener.opened().isEmpty());
                      };
                  },
                  {QStringLiteral("YQ_COSTO_AMORTIZADO")},
                  {QStringLiteral("Finalizado")}};

}  // namespace

TEST(ReadFailures, Note9FailsAndKeepsItsRows) {
    const Case cases[] = {
        {&kNote9, "FROM YQ_TEMP_NOTA_9_PASO1 WHERE Pid", Row::Second},
        {&kNote9, "FROM YQ_TEMP_NOTA_9_PASO1 WHERE Pid", Row::Last},
        {&kNote9, "FROM YQ_TEMP_NOTA_9_PASO2 WHERE Pid", Row::Second},
        {&kNote9, "FROM YQ_TEMP_NOTA_9_PASO2 WHERE Pid", Row::Last},
        {&kNote9, "FROM YQ_TEMP_NOTA_9_PASO1 WHERE Pid", Row::Second, test::reads::kBusy},
        {&kNote9, "FROM YQ_TEMP_NOTA_9_PASO2 WHERE Pid", Row::Last, test::reads::kCorrupt},
    };
    for (const Case& c : cases)
        test::reads::expectToldAndNothingKept(c);
}
