// Native workbooks read back: the sheet XML is unzipped from the file and its cells, shared strings
// and number formats compared with what the layout says.

#include <gtest/gtest.h>

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "ExportFixture_test.h"
#include "WorkbookReader_test.h"
#include "core/DateTime.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "session/dmBaseDatos.h"

namespace {

using exports_test::ExportTest;
using exports_test::ReadSheet;
using exports_test::Sheet;

// Folio (text), Portfolio (text), Monto (float), Fecha (date), Nota (text), Oculto (hidden).
void AddSampleRows(test::TestEnv& env) {
    env.exec(
        "CREATE TABLE T_LIBRO (Folio VARCHAR(10), Portfolio VARCHAR(10), Monto NUMERIC, Fecha DATE, "
        "Nota VARCHAR(10), Oculto VARCHAR(5));"
        "INSERT INTO T_LIBRO VALUES ('000123', '42', 1234.5, '2024-03-15', 'Ñandú', 'x');"
        "INSERT INTO T_LIBRO VALUES ('ABC', '43', 0, '1899-12-30', '', 'y');"
        "INSERT INTO T_LIBRO VALUES ('7', '44', NULL, '1900-01-01', NULL, 'z');");
}

class Workbook : public ExportTest {
  protected:
    void SetUp() override {
        ExportTest::SetUp();
        AddSampleRows(env);
    }

    reports::ExportQuery sampleQuery() {
        reports::ExportQuery query = reports::OpenExportQuery(QStringLiteral(
            "SELECT Folio, Portfolio, Monto, Fecha, Nota, Oculto FROM T_LIBRO ORDER BY Fecha DESC"));
        query.display.setLabel(QStringLiteral("Folio"), QStringLiteral("Folio interno"));
        query.display.setVisible(QStringLiteral("Oculto"), false);
        return query;
    }
};

TEST_F(Workbook, QueryIsWrittenWithHeadingLabelsAndTypedCells) {
    reports::ExportQuery query = sampleQuery();
    RPreview().bImprimeInvisible = false;
    RPreview().Genera_excel_dll(query, QStringLiteral("Cartera Renta Fija Nacional"), false);

    // Automatic name: the folder, the first 20 characters of the cleaned title, then the server's
    // 10:20:30.000 as 10 20 30 0, and the extension of the settings.
    const QString file = path(QStringLiteral("Cartera_Renta_Fija_N1020300.XLSX"));
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(opener.opened(), QStringList{file});
    EXPECT_TRUE(files(QStringLiteral("*.tmp")).isEmpty());

    const Sheet sheet = ReadSheet(file);
    EXPECT_EQ(sheet.sheetName, QStringLiteral("Cartera_Renta_Fija_Nacional"));
    EXPECT_EQ(sheet.text("A1"), QStringLiteral("Seguros Andes S.A."));
    EXPECT_EQ(sheet.text("A3"), QStringLiteral("Av. Apoquindo 3500"));
    EXPECT_EQ(sheet.text("A5"), QStringLiteral("Las Condes"));
    EXPECT_EQ(sheet.text("A7"), QStringLiteral("Cartera Renta Fija Nacional"));  // the title keeps its blanks
    // Five visible fields: the title spans A to E and the hidden one leaves no gap.
    EXPECT_EQ(sheet.merges, QStringList{QStringLiteral("A7:E7")});
    EXPECT_EQ(sheet.text("A8"), QStringLiteral("Folio interno"));
    EXPECT_EQ(sheet.text("B8"), QStringLiteral("Portfolio"));
    EXPECT_EQ(sheet.text("E8"), QStringLiteral("Nota"));
    EXPECT_EQ(sheet.at("F8").kind, QStringLiteral("none"));

    // 15/03/2024 row: folio 000123 as the number 123; a portfolio label keeps its text; 1234.5
    // in "#,##0.00" (format 4); the date as day 45366 in the short date (format 14).
    EXPECT_EQ(sheet.at("A9").kind, QStringLiteral("n"));
    EXPECT_EQ(sheet.text("A9"), QStringLiteral("123"));
    EXPECT_EQ(sheet.at("B9").kind, QStringLiteral("s"));
    EXPECT_EQ(sheet.text("B9"), QStringLiteral("42"));
    EXPECT_EQ(sheet.text("C9"), QStringLiteral("1234.5"));
    EXPECT_EQ(sheet.numFormat("C9"), 4);
    EXPECT_EQ(sheet.text("D9"), QStringLiteral("45366"));
    EXPECT_EQ(sheet.numFormat("D9"), 14);
    EXPECT_EQ(sheet.text("E9"), QStringLiteral("Ñandú"));
    // 01/01/1900 is the first date cell (day 2); a null amount is 0.
    EXPECT_EQ(sheet.text("A10"), QStringLiteral("7"));
    EXPECT_EQ(sheet.text("C10"), QStringLiteral("0"));
    EXPECT_EQ(sheet.text("D10"), QStringLiteral("2"));
    EXPECT_EQ(sheet.text("E10"), QStringLiteral(" "));  // an empty text is one blank
    // 30/12/1899 row: ABC is no number; the zero date is one blank in the query member.
    EXPECT_EQ(sheet.text("A11"), QStringLiteral("ABC"));
    EXPECT_EQ(sheet.text("C11"), QStringLiteral("0"));
    EXPECT_EQ(sheet.text("D11"), QStringLiteral(" "));
    EXPECT_EQ(sheet.at("A12").kind, QStringLiteral("none"));
    // Fitted columns: "Folio interno" (13 characters) plus a margin of 2; the file keeps the width
    // with the library's cell padding (15 is stored as 15.71).
    EXPECT_GE(sheet.widths.value(1), 15.0);
    EXPECT_LT(sheet.widths.value(1), 16.0);
}

// The test server clock, like SQLite's and Oracle's, gives no milliseconds: a second export of the
// same second takes the next free millisecond (1020301) and leaves the first file as it was.
TEST_F(Workbook, TwoAutomaticExportsOfOneSecondGetTwoFiles) {
    reports::ExportQuery first = sampleQuery();
    RPreview().Genera_excel_dll(first, QStringLiteral("Renta Fija"), false);
    const QString firstFile = path(QStringLiteral("Renta_Fija1020300.XLSX"));
    const QByteArray firstBytes = readBytes(firstFile);
    ASSERT_FALSE(firstBytes.isEmpty());

    env.exec("DELETE FROM T_LIBRO WHERE Folio = 'ABC'");
    reports::ExportQuery second = sampleQuery();
    RPreview().Genera_excel_dll(second, QStringLiteral("Renta Fija"), false);
    const QString secondFile = path(QStringLiteral("Renta_Fija1020301.XLSX"));
    EXPECT_EQ(opener.opened(), (QStringList{firstFile, secondFile}));
    EXPECT_EQ(readBytes(firstFile), firstBytes);
    EXPECT_EQ(ReadSheet(firstFile).text("A11"), QStringLiteral("ABC"));
    EXPECT_EQ(ReadSheet(secondFile).at("A11").kind, QStringLiteral("none"));
}

TEST_F(Workbook, MemTableWithoutHeadingBlanksZerosAndShowsEarlyDates) {
    core::MemTable table = core::selectFrom(
        dmBaseDatos().Conexion_BaseDatos.handle(),
        QStringLiteral("SELECT Folio, Portfolio, Monto, Fecha, Nota, Oculto FROM T_LIBRO ORDER BY Fecha DESC"));
    RPreview().bImprimeInvisible = true;
    RPreview().bSincabezara = true;
    RPreview().Genera_excel_dll(table, QStringLiteral("Límites"), true);
    const Sheet sheet = ReadSheet(path(QStringLiteral("Limites1020300.XLSX")));

    EXPECT_EQ(sheet.text("A1"), QStringLiteral("Folio"));  // labels on the first row
    EXPECT_EQ(sheet.text("F1"), QStringLiteral("Oculto"));
    EXPECT_TRUE(sheet.merges.isEmpty());
    // Outside the query member a portfolio label is a folio label too.
    EXPECT_EQ(sheet.at("B2").kind, QStringLiteral("n"));
    // Zero and null amounts are empty cells.
    EXPECT_EQ(sheet.at("C3").kind, QStringLiteral("blank"));
    EXPECT_EQ(sheet.at("C4").kind, QStringLiteral("blank"));
    EXPECT_EQ(sheet.text("C2"), QStringLiteral("1234.5"));
    // The zero date shows its own text here.
    EXPECT_EQ(sheet.text("D4"), QStringLiteral("30/12/1899"));
}

TEST_F(Workbook, SaveDialogModeWritesWhereTheUserChoosesAndOpensNothing) {
    DM_Variables_Menu().sDesplegar = QStringLiteral("NO");
    reports::ExportQuery query = sampleQuery();

    env.ui().answerFileName(QString());  // cancelled: nothing written
    RPreview().Genera_excel_dll(query, QStringLiteral("Renta Fija"), false);
    EXPECT_TRUE(files(QStringLiteral("*.xlsx")).isEmpty());

    env.ui().answerFileName(path(QStringLiteral("elegido")));
    RPreview().Genera_excel_dll(query, QStringLiteral("Renta Fija"), false);
    // The proposed name is the cleaned title, and so is the title row.
    EXPECT_EQ(env.ui().lastMessage().text, path(QStringLiteral("Renta_Fija")));
    const Sheet sheet = ReadSheet(path(QStringLiteral("elegido.xlsx")));
    EXPECT_EQ(sheet.text("A7"), QStringLiteral("Renta_Fija"));
    EXPECT_TRUE(opener.opened().isEmpty());
}

// A cell holds at most 32,767 characters: a longer text (a load's line echoed in its error list)
// keeps that many, and a character beyond the basic plane is not split.
TEST_F(Workbook, ATextLongerThanACellHoldsIsCutToIt) {
    const QString beyond = QStringLiteral("\U0001F600");
    const struct {
        QString text;
        QString kept;
    } cases[] = {
        {QString(40000, u'x'), QString(32767, u'x')},
        {QString(32766, u'x') + beyond + QStringLiteral("yy"), QString(32766, u'x')},
        {QString(32765, u'x') + beyond + QStringLiteral("yy"), QString(32765, u'x') + beyond},
    };
    core::MemTable table;
    table.addField(QStringLiteral("Texto"), core::FieldType::String);
    for (const auto& c : cases) {
        table.append();
        table.setValue(QStringLiteral("Texto"), c.text);
        table.post();
    }
    RPreview().bSincabezara = true;  // the label on row 1, the texts from row 2
    RPreview().Genera_excel_dll(table, QStringLiteral("Largo"), false);
    const Sheet sheet = ReadSheet(path(QStringLiteral("Largo1020300.XLSX")));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sheet.text(QStringLiteral("A%1").arg(i + 2)), cases[i].kept) << i;
}

TEST_F(Workbook, AFailedExportLeavesNoFileAndKeepsTheOldOne) {
    DM_Variables_Menu().sDesplegar = QStringLiteral("NO");
    const QString target = path(QStringLiteral("viejo.xlsx"));
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("anterior");
    }
    // A table wider than a sheet's 16,384 columns is refused by the library.
    core::MemTable table;
    for (int c = 0; c <= 16384; ++c)
        table.addField(QStringLiteral("C%1").arg(c), core::FieldType::String);
    table.append();
    table.post();
    env.ui().answerFileName(target);
    EXPECT_THROW(RPreview().Genera_excel_dll(table, QStringLiteral("Largo"), false), reports::ExportError);
    EXPECT_EQ(readBytes(target), QByteArray("anterior"));
    EXPECT_EQ(files(QStringLiteral("*")), QStringList{QStringLiteral("viejo.xlsx")});

    // Nowhere to write: no file at all.
    DM_Variables_Menu().sDesplegar = QStringLiteral("SI");
    DM_Variables_Menu().sDirExcel = path(QStringLiteral("no-existe/"));
    reports::ExportQuery query = sampleQuery();
    EXPECT_THROW(RPreview().Genera_excel_dll(query, QStringLiteral("Renta"), false), reports::ExportError);
    EXPECT_FALSE(QDir(path(QStringLiteral("no-existe"))).exists());
    EXPECT_TRUE(opener.opened().isEmpty());
}

}  // namespace
