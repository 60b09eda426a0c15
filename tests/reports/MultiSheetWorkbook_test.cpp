// Workbooks of several sheets: each call adds a sheet after those of the caller's file, with the
// layout of the single-sheet workbook; what was in the file stays as it was.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "ExportFixture_test.h"
#include "WorkbookReader_test.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/export/RPreview.h"

namespace {

using exports_test::ExportTest;
using exports_test::ReadSheet;
using exports_test::Sheet;
using exports_test::SheetNames;

class MultiSheetWorkbook : public ExportTest {
  protected:
    void SetUp() override {
        ExportTest::SetUp();
        env.exec(
            "CREATE TABLE T_HOJAS (Folio VARCHAR(10), Portfolio VARCHAR(10), Monto NUMERIC, Fecha DATE, "
            "Oculto VARCHAR(5));"
            "INSERT INTO T_HOJAS VALUES ('10', '7', 1234.5, '2024-03-15', 'x');"
            "INSERT INTO T_HOJAS VALUES ('9', 'P', 0, NULL, 'y');");
        book = path(QStringLiteral("Anexo.xlsx"));
    }

    reports::ExportQuery query() {
        reports::ExportQuery q = reports::OpenExportQuery(
            QStringLiteral("SELECT Folio, Portfolio, Monto, Fecha, Oculto FROM T_HOJAS ORDER BY Monto DESC"));
        q.display.setVisible(QStringLiteral("Oculto"), false);
        return q;
    }

    int count(const QString& table) {
        return env.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }

    // The zip's own check of every part (names, sizes, check sums).
    static bool ZipIsWhole(const QString& file) {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-tq"), file});
        return unzip.waitForFinished(30000) && unzip.exitCode() == 0;
    }

    QString book;
};

// The heading, title, labels and cells every sheet of the book carries, read through the sheet's own
// styles (so styles renumbered when the sheet joined the book still say the same).
void ExpectSheetLayout(const Sheet& sheet, const QString& title, const QStringList& labels) {
    EXPECT_EQ(sheet.text("A1"), QStringLiteral("Seguros Andes S.A."));
    EXPECT_EQ(sheet.text("A3"), QStringLiteral("Av. Apoquindo 3500"));
    EXPECT_EQ(sheet.text("A5"), QStringLiteral("Las Condes"));
    EXPECT_EQ(sheet.text("A7"), title);
    EXPECT_EQ(sheet.font("A1"), QStringLiteral("b FF000080"));  // navy, bold
    EXPECT_TRUE(sheet.font("A8").startsWith(QLatin1Char('b')));
    for (int c = 0; c < labels.size(); ++c) {
        EXPECT_EQ(sheet.text(QStringLiteral("%1%2").arg(QChar(char16_t(u'A' + c))).arg(8)), labels[c]);
    }
    EXPECT_EQ(sheet.at(QStringLiteral("%1%2").arg(QChar(char16_t(u'A' + labels.size()))).arg(8)).kind, QStringLiteral("none"));
    // Folio "10" becomes the number 10 (and so does "Portfolio" "7": no exception as for queries);
    // the amount in "#,##0.00", the date in the short date; a zero is the number 0, a null date "0".
    EXPECT_EQ(sheet.at("A9").kind, QStringLiteral("n"));
    EXPECT_EQ(sheet.text("A9"), QStringLiteral("10"));
    EXPECT_EQ(sheet.at("B9").kind, QStringLiteral("n"));
    EXPECT_EQ(sheet.text("C9"), QStringLiteral("1234.5"));
    EXPECT_EQ(sheet.numFormat("C9"), 4);
    EXPECT_EQ(sheet.text("D9"), QStringLiteral("45366"));
    EXPECT_EQ(sheet.numFormat("D9"), 14);
    EXPECT_EQ(sheet.at("B10").kind, QStringLiteral("s"));
    EXPECT_EQ(sheet.at("C10").kind, QStringLiteral("n"));
    EXPECT_EQ(sheet.text("C10"), QStringLiteral("0"));
    EXPECT_EQ(sheet.text("D10"), QStringLiteral("0"));
    EXPECT_EQ(sheet.at("A11").kind, QStringLiteral("none"));
}

TEST_F(MultiSheetWorkbook, ThreeQueriesBecomeThreeSheetsOfOneBook) {
    TRPreview& module = RPreview();
    module.bImprimeInvisible = false;
    {
        reports::ExportQuery q = query();
        module.Genera_excel_dll_libro_hojas(q, QStringLiteral("Tabla Uno"), true, book);
    }
    EXPECT_TRUE(module.bImprimeInvisible);  // the first form leaves the switch set
    ASSERT_EQ(SheetNames(book), QStringList{QStringLiteral("Tabla_Uno")});
    const QStringList firstAlone = ReadSheet(book, 1).dump();

    module.bImprimeInvisible = false;
    {
        reports::ExportQuery q = query();
        module.Genera_excel_dll_libro_hojas(q, QStringLiteral("Tabla Dos"), true, false, book);
    }
    EXPECT_FALSE(module.bImprimeInvisible);  // the third form has its own switch
    {
        reports::ExportQuery q = query();
        module.Genera_excel_dll_libro_hojas(q, QStringLiteral("Valores por tipo de instrumento"),
                                            QStringLiteral("Tabla 1A"), true, book);
    }
    EXPECT_TRUE(module.bImprimeInvisible);

    EXPECT_TRUE(ZipIsWhole(book));
    EXPECT_TRUE(files(QStringLiteral(".*.tmp")).isEmpty());
    EXPECT_TRUE(opener.opened().isEmpty());  // the caller opens the book
    EXPECT_EQ(SheetNames(book),
              (QStringList{QStringLiteral("Tabla_Uno"), QStringLiteral("Tabla_Dos"), QStringLiteral("Tabla_1A")}));
    EXPECT_EQ(ReadSheet(book, 1).dump(), firstAlone);  // the first sheet is unchanged

    const QStringList all{QStringLiteral("Folio"), QStringLiteral("Portfolio"), QStringLiteral("Monto"),
                          QStringLiteral("Fecha"), QStringLiteral("Oculto")};
    ExpectSheetLayout(ReadSheet(book, 1), QStringLiteral("Tabla Uno"), all);
    ExpectSheetLayout(ReadSheet(book, 2), QStringLiteral("Tabla Dos"), all.mid(0, 4));
    // The title row and the audit keep the long title; the tab has the short one.
    ExpectSheetLayout(ReadSheet(book, 3), QStringLiteral("Valores por tipo de instrumento"), all);
    EXPECT_EQ(ReadSheet(book, 2).merges, QStringList{QStringLiteral("A7:D7")});

    // Only the run's first download is audited, with the first form's text.
    EXPECT_EQ(count(QStringLiteral("YQ_SYS_LOG")), 1);
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT Valor FROM YQ_SYS_LOG_DET")).toString(),
              QStringLiteral("Registros Descargados (Excel): 2"));
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT Evento FROM YQ_SYS_LOG")).toString(),
              QStringLiteral("Tabla_Uno"));
}

TEST_F(MultiSheetWorkbook, InMemoryTableSheetAndRepeatedNamesAreKept) {
    core::MemTable table;
    table.addField(QStringLiteral("Codigo"), core::FieldType::String, 10);
    table.addField(QStringLiteral("Monto"), core::FieldType::Float);
    table.append();
    table.setValue(QStringLiteral("Codigo"), QStringLiteral("A"));
    table.setValue(QStringLiteral("Monto"), 0.0);
    table.post();
    RPreview().Genera_excel_dll_libro_hojas(table, QStringLiteral("LIMITES"), true, book);
    RPreview().Genera_excel_dll_libro_hojas(table, QStringLiteral("LIMITES"), true, book);
    EXPECT_EQ(SheetNames(book), (QStringList{QStringLiteral("LIMITES"), QStringLiteral("LIMITES (2)")}));
    const Sheet second = ReadSheet(book, 2);
    EXPECT_EQ(second.text("A9"), QStringLiteral("A"));
    EXPECT_EQ(second.at("B9").kind, QStringLiteral("n"));
    EXPECT_EQ(second.text("B9"), QStringLiteral("0"));
    EXPECT_EQ(RPreview().p, 1);
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT Valor FROM YQ_SYS_LOG_DET")).toString(),
              QStringLiteral("Registros Descargados: 1"));
    EXPECT_TRUE(ZipIsWhole(book));
}

// A book named after the server's second (no milliseconds in the test clock) is a new book for
// each run of that second: the second run's sheet never lands in the first run's book.
TEST_F(MultiSheetWorkbook, ABookNamedAfterTheSecondIsNewForEachRun) {
    const QString first = reports::timedWorkbookPath(QStringLiteral("Anexo4_TSA_"), QStringLiteral("XLSX"));
    EXPECT_EQ(first, path(QStringLiteral("Anexo4_TSA_1020300.XLSX")));
    reports::ExportQuery q = query();
    RPreview().Genera_excel_dll_libro_hojas(q, QStringLiteral("Tabla Uno"), true, first);

    const QString second = reports::timedWorkbookPath(QStringLiteral("Anexo4_TSA_"), QStringLiteral("XLSX"));
    EXPECT_EQ(second, path(QStringLiteral("Anexo4_TSA_1020301.XLSX")));
    EXPECT_EQ(SheetNames(first), QStringList{QStringLiteral("Tabla_Uno")});
}

TEST_F(MultiSheetWorkbook, AFileThatIsNoBookIsLeftAsItWas) {
    {
        QFile f(book);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a workbook");
    }
    reports::ExportQuery q = query();
    EXPECT_THROW(RPreview().Genera_excel_dll_libro_hojas(q, QStringLiteral("Tabla"), false, book),
                 reports::ExportError);
    EXPECT_EQ(readBytes(book), QByteArray("not a workbook"));
    EXPECT_TRUE(files(QStringLiteral(".*.tmp")).isEmpty());
}

}  // namespace
