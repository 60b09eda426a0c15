// unity-build: separate (its using-declarations name the shared harness's Flow and Case)
// A read that fails part way through note 9 on the demo's year-end closing: the positions read back
// from its work tables, or the rows and lines its workbook is written from, fail at their second or
// last row; the run fails with the error said and writes no workbook.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLocale>
#include <QTemporaryDir>
#include <memory>

#include "NoteTestSupport.h"
#include "ifrs_notes/Frm_Costo_Amortizado.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Variables_Menu.h"
#include "support/LocaleGuard.h"
#include "support/ReadFailureCases.h"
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

test::reads::Prepare note9() {
    return [](test::TestEnv&, const QString& folder) -> std::function<void()> {
        test::startNoteSession({QStringLiteral("VIDA01"), QStringLiteral("PATRIM01"), QStringLiteral("CUI01")});
        DM_Variables_Menu().sDirExcel = folder + QLatin1Char('/');
        auto note = std::make_shared<NoteWindow>();
        note->window.FormActivate();
        note->window.Chk_Carteras->setChecked(true);
        return [note] { test::runNote(note->window); };
    };
}

const Flow kNote9{"note 9", note9(), {QStringLiteral("YQ_COSTO_AMORTIZADO")}, {QStringLiteral("Finalizado")}};
// Once its rows are stored the note writes its workbook from them: a failure there keeps the rows,
// as a workbook the folder refuses does, and writes no workbook.
const Flow kNote9Workbook{"note 9 workbook", note9(), {}, {QStringLiteral("Finalizado")}};

}  // namespace

TEST(ReadFailures, Note9FailsAndKeepsItsRows) {
    const Case cases[] = {
        {&kNote9, "FROM YQ_TEMP_NOTA_9_PASO1 WHERE Pid", Row::Second},
        {&kNote9, "FROM YQ_TEMP_NOTA_9_PASO1 WHERE Pid", Row::Last},
        {&kNote9, "FROM YQ_TEMP_NOTA_9_PASO2 WHERE Pid", Row::Second},
        {&kNote9, "FROM YQ_TEMP_NOTA_9_PASO2 WHERE Pid", Row::Last},
        {&kNote9, "FROM YQ_TEMP_NOTA_9_PASO1 WHERE Pid", Row::Second, test::reads::kBusy},
        {&kNote9, "FROM YQ_TEMP_NOTA_9_PASO2 WHERE Pid", Row::Last, test::reads::kCorrupt},
        {&kNote9Workbook, "FROM YQ_COSTO_AMORTIZADO a WHERE a.Fecha_Cierre", Row::Second},
        {&kNote9Workbook, "FROM YQ_SYS_EST_CLA a WHERE a.Codigo_Objeto", Row::Last},
    };
    for (const Case& c : cases)
        test::reads::expectToldAndNothingKept(c);
}

