// The note workbook file: its cells, its skeleton and where it goes.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/AnsiTextFile.h"
#include "ifrs_notes/NoteWorkbook.h"
#include "session/DM_Variables_Menu.h"
#include "support/LocaleGuard.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

TEST(NoteWorkbook, ValuesHaveFourDecimalsPaddedToTwentyCharacters) {
    test::TestEnv env;
    test::LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    EXPECT_EQ(ifrs_notes::noteValueText(1234.5), u"          1,234.5000"_s);
    EXPECT_EQ(ifrs_notes::noteValueText(-0.25), u"             -0.2500"_s);
    // Longer texts stay whole.
    EXPECT_EQ(ifrs_notes::noteValueText(123456789012345.0), u"123,456,789,012,345.0000"_s);
}

TEST(NoteWorkbook, ANoteWithoutLinesStillWritesItsSkeleton) {
    test::TestEnv env;
    QTemporaryDir dir;
    ifrs_notes::NoteWorkbook book;
    book.title = u"TITULO & <NOTA>"_s;  // a title cannot break the table
    book.unit = ifrs_notes::AmountUnit::Miles;
    book.columnCount = 3;
    book.headings = {u"A"_s, u"B"_s};
    const QString path = dir.filePath(u"nota.xls"_s);
    QString error;
    ASSERT_TRUE(ifrs_notes::writeNoteWorkbook(path, book, &error)) << error.toStdString();
    QStringList lines;
    ASSERT_TRUE(core::readAnsiLines(path, lines));
    EXPECT_EQ(lines.first(), u"<HTML xmlns:o=\"urn:schemas-microsoft-com:office:office\""_s);
    EXPECT_FALSE(lines.contains(u".text"_s));
    EXPECT_TRUE(
        lines.contains(u"<TH width=\"100%\" colspan=\"3\" bgcolor=\"#D3D3D3\">TITULO &amp; &lt;NOTA&gt;"_s));
    EXPECT_TRUE(
        lines.contains(u"<TH width=\"100%\" colspan=\"3\" bgcolor=\"#D3D3D3\">VALORES EN MILES DE PESOS"_s));
    EXPECT_EQ(lines.mid(lines.size() - 4),
              QStringList({u"<tr>"_s, u"</TABLE>"_s, u"</BODY>"_s, u"</HTML>"_s}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("</TH>\r\n"));
}

TEST(NoteWorkbook, TheSettingDecidesBetweenTheTemporaryFolderAndTheDialog) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    QTemporaryDir dir;
    ifrs_notes::NoteWorkbookFile file;
    file.prefix = u"VALOR_RAZONABLE_"_s;
    file.dialogTitle = u"Guardar Valor Razonable"_s;
    DM_Variables_Menu().sExtencion = u"XLS"_s;
    bool bBorrar = true;
    // Only "NO" exactly asks: "no" names the file in the temporary folder.
    DM_Variables_Menu().sDesplegar = u"no"_s;
    EXPECT_TRUE(ifrs_notes::chooseNoteWorkbookPath(file, bBorrar).contains(u"VALOR_RAZONABLE_"_s));
    EXPECT_FALSE(bBorrar);

    DM_Variables_Menu().sDesplegar = u"NO"_s;
    env.ui().answerFileName(QString());
    bBorrar = true;
    EXPECT_EQ(ifrs_notes::chooseNoteWorkbookPath(file, bBorrar), QString());
    EXPECT_FALSE(bBorrar);  // cancelled: nothing to write

    const QString chosen = dir.filePath(u"nota"_s);
    QFile old(chosen + u".XLS"_s);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    env.ui().answerFileName(chosen);
    bBorrar = true;
    EXPECT_EQ(ifrs_notes::chooseNoteWorkbookPath(file, bBorrar), chosen + u".XLS"_s);
    EXPECT_FALSE(bBorrar);
    EXPECT_FALSE(QFile::exists(chosen + u".XLS"_s));  // the old file is gone before the new one is written
}
