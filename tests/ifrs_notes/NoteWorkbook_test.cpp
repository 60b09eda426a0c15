// The note workbook file: a native workbook under the company heading, and where it goes.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "NoteTestSupport.h"
#include "ifrs_notes/NoteWorkbook.h"
#include "session/DM_Variables_Menu.h"
#include "support/LocaleGuard.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

TEST(NoteWorkbook, ANoteIsANativeWorkbookWithItsTitleUnitHeadingsAndLines) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    QTemporaryDir dir;
    ifrs_notes::NoteWorkbook book;
    book.title = u"TITULO & <NOTA>"_s;  // a title cannot break the sheet
    book.unit = ifrs_notes::AmountUnit::Miles;
    book.columnCount = 3;
    book.headings = {u"A"_s, u"B"_s};
    book.rows.push_back({1, u"LINEA"_s, {{1234.5, true}, {-0.25, false}}});
    const QString path = dir.filePath(u"nota.xlsx"_s);
    QString error;
    ASSERT_TRUE(ifrs_notes::writeNoteWorkbook(path, book, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(2) == "PK");  // a zip: a workbook, not an HTML table
    const std::vector<QStringList> rows = test::readNoteRows(path);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], QStringList({u"TITULO & <NOTA>"_s}));
    EXPECT_EQ(rows[1], QStringList({u"VALORES EN MILES DE PESOS"_s}));
    EXPECT_EQ(rows[2], QStringList({u" "_s, u"A"_s, u"B"_s}));
    EXPECT_EQ(rows[3], QStringList({u"LINEA"_s, u"1234.5000"_s, u"-0.2500"_s}));
    const test::NoteBook read = test::readNoteBook(path);
    EXPECT_EQ(read.lines.at(u"LINEA"_s).subtotal, std::vector<bool>({true, false}));
}

TEST(NoteWorkbook, AFolderThatRefusesTheFileLeavesNoneAndSaysWhichAndWhy) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    QTemporaryDir dir;
    const test::RefusingFolder folder(dir.path());
    const QString path = QDir(folder.path()).filePath(u"nota.xlsx"_s);
    QString error;
    EXPECT_FALSE(ifrs_notes::writeNoteWorkbook(path, {}, &error));
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

TEST(NoteWorkbook, TheSettingDecidesBetweenTheWorkbookFolderAndTheDialog) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    QTemporaryDir dir;
    ifrs_notes::NoteWorkbookFile file;
    file.prefix = u"VALOR_RAZONABLE_"_s;
    file.dialogTitle = u"Guardar Valor Razonable"_s;
    DM_Variables_Menu().sExtencion = u"XLS"_s;
    DM_Variables_Menu().sDirExcel = dir.path() + u"/"_s;
    bool bBorrar = true;
    // Only "NO" exactly asks: "no" names the file in the session's workbook folder.
    DM_Variables_Menu().sDesplegar = u"no"_s;
    const QString named = ifrs_notes::chooseNoteWorkbookPath(file, bBorrar);
    EXPECT_TRUE(named.startsWith(QDir(dir.path()).filePath(u"VALOR_RAZONABLE_"_s))) << named.toStdString();
    EXPECT_TRUE(named.endsWith(u".XLSX"_s)) << named.toStdString();
    EXPECT_FALSE(bBorrar);

    DM_Variables_Menu().sDesplegar = u"NO"_s;
    env.ui().answerFileName(QString());
    bBorrar = true;
    EXPECT_EQ(ifrs_notes::chooseNoteWorkbookPath(file, bBorrar), QString());
    EXPECT_FALSE(bBorrar);  // cancelled: nothing to write

    const QString chosen = dir.filePath(u"nota"_s);
    QFile old(chosen + u".XLSX"_s);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    env.ui().answerFileName(chosen);
    bBorrar = true;
    EXPECT_EQ(ifrs_notes::chooseNoteWorkbookPath(file, bBorrar), chosen + u".XLSX"_s);
    EXPECT_FALSE(bBorrar);
    EXPECT_FALSE(QFile::exists(chosen + u".XLSX"_s));  // the old file is gone before the new one is written
}
