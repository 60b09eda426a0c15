// Exports read their query forward-only and write as they read. The files they write must not
// change for it: each writer runs on a few hundred rows of awkward values (NULLs, separators and
// markup in text, characters Windows-1252 lacks, tiny, huge and negative numbers, zero and
// time-of-day dates, a column of NULLs that turns numeric late, one that turns text at the very
// end, a duplicated column name) and its output is compared with the file the writers produced
// when they still loaded the whole result first (tests/reports/data/streaming/).

#include <gtest/gtest.h>

#include <QFileInfo>

#include <QDir>
#include <QFile>
#include <QLocale>

#include "ExportFixture_test.h"
#include "WorkbookReader_test.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"

namespace {

using exports_test::ExportTest;

constexpr int kRows = 300;

QString ExpectedPath(const QString& name) {
    return QStringLiteral(XJV_SOURCE_DIR "/tests/reports/data/streaming/") + name;
}

QString SqlText(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// Row i of the awkward table, as the values of an INSERT.
QString AwkwardRow(int i) {
    static const char* const kNames[] = {"Ñandú", "€uro;coma", "x\"y", "<b>&amp;</b>", "中文",     "  pad  ",
                                         "",      "a;b;c",     "Łódź", "tab\there",    "O'Higgins"};
    static const char* const kFolios[] = {"000123", "ABC", "", "7", "1.234,5", "  42", "-3"};
    static const char* const kAmounts[] = {"1234.5", "0",      "-0.0001", "1e20", "123456789012345678",
                                           "NULL",   "2.5e-7", "-17",     "0.1",  "999999999999999.9"};
    static const char* const kDates[] = {"'2024-03-15'", "'1899-12-30'", "'1900-01-01'",
                                         "'1899-12-31'", "NULL",         "'2024-03-15 10:20:30'",
                                         "'2000-02-29'"};
    const QString folio = i % 13 == 5 ? QStringLiteral("NULL") : SqlText(QString::fromUtf8(kFolios[i % 7]));
    const QString name = i % 17 == 3 ? QStringLiteral("NULL") : SqlText(QString::fromUtf8(kNames[i % 11]));
    const QString count =
        i % 9 == 4 ? QStringLiteral("NULL") : QString::number((i - 150) * 7919LL * 1000003LL);
    // NULL for the first third, then integers, then a real: the column's type settles late.
    const QString mixed = i < kRows / 3        ? QStringLiteral("NULL")
                          : i == 2 * kRows / 3 ? QStringLiteral("2.75")
                                               : QString::number(i);
    // NULL everywhere but the last row, which holds text.
    const QString late = i == kRows - 1 ? QStringLiteral("'fin'") : QStringLiteral("NULL");
    const QString flag = i % 5 == 2 ? QStringLiteral("NULL") : QString::number(i % 2);
    return QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, %8, %9)")
        .arg(QString::number(i), folio, name, QLatin1String(kAmounts[i % 10]), count,
             QLatin1String(kDates[i % 7]), mixed, late, flag);
}

class ExportStreaming : public ExportTest {
  protected:
    void SetUp() override {
        ExportTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Chile));  // 1.234,5
        // Times of day go in a DATETIME column: through ODBC a DATE column reads as the day only.
        // SQLite's ODBC driver reads a column without a declared type as text, so there the column
        // that turns numeric late is declared numeric (no other database has untyped columns).
        env.exec(QStringLiteral("CREATE TABLE T_RARO (Id INTEGER, Folio VARCHAR(10), Nombre VARCHAR(40), "
                                "Monto NUMERIC, Cantidad INTEGER, Fecha DATETIME, Mixto%1, Tardio, "
                                "Flag BOOLEAN);")
                     .arg(test::testsRunThroughOdbc() ? QStringLiteral(" NUMERIC") : QString()));
        QStringList rows;
        for (int i = 0; i < kRows; ++i) {
            rows << AwkwardRow(i);
        }
        env.exec(QStringLiteral("INSERT INTO T_RARO VALUES ") + rows.join(QStringLiteral(",\n")) +
                 QLatin1Char(';'));
        RPreview().bImprimeInvisible = false;
    }

    static reports::ExportQuery query() {
        reports::ExportQuery q = reports::OpenExportQuery(QStringLiteral(
            "SELECT Folio, Nombre, Monto, Cantidad, Fecha, Mixto, Tardio, Flag, Monto * 2 AS Doble, "
            "Nombre AS Nombre, Id FROM T_RARO ORDER BY Id"));
        q.display.setLabel(QStringLiteral("Folio"), QStringLiteral("Folio del título"));
        q.display.setVisible(QStringLiteral("Id"), false);
        return q;
    }

    // SQLite's ODBC driver passes reals on as SQLite's text of them, 15 significant digits: there
    // the one amount with 16 (and its double) reads rounded.
    QByteArray expected(const QString& name) {
        QByteArray bytes = readBytes(ExpectedPath(name));
        if (test::testsRunThroughOdbc()) {
            bytes.replace(" 999999999999999.9\n", " 1000000000000000\n")
                .replace(">999.999.999.999.999,87500000", ">1.000.000.000.000.000,00000000")
                .replace(">1.999.999.999.999.999,75000000", ">2.000.000.000.000.000,00000000");
        }
        return bytes;
    }

    void expectSameFile(const QString& written, const QString& expectedName) {
        const QByteArray bytes = readBytes(written);
        ASSERT_FALSE(bytes.isEmpty()) << written.toStdString();
        EXPECT_EQ(bytes, expected(expectedName)) << expectedName.toStdString();
    }

    // The one workbook the export left in the scratch folder, read as cells.
    void expectSameWorkbook(const QString& expectedName) {
        const QStringList books = files(QStringLiteral("*.XLSX"));
        ASSERT_EQ(books.size(), 1);
        const QString dump = exports_test::ReadSheet(path(books.first())).dump().join(QLatin1Char('\n'));
        QFile::remove(path(books.first()));
        EXPECT_EQ(dump, QString::fromUtf8(expected(expectedName))) << expectedName.toStdString();
    }
};

TEST_F(ExportStreaming, SeparatedTextIsUnchanged) {
    reports::ExportQuery q = query();
    RPreview().QueryToTxt(path("q.txt"), QStringLiteral(";"), q);
    expectSameFile(path("q.txt"), QStringLiteral("query.txt"));

    reports::ExportQuery p = query();
    RPreview().QueryToTxtConParametros(path("p.txt"), QStringLiteral("|"), p, true, false,
                                       QStringLiteral("Título"), QStringLiteral("YYYY-MM-DD hh:nn"));
    expectSameFile(path("p.txt"), QStringLiteral("parametros.txt"));

    // The session's decimal mark as separator would split every number with decimals in two fields:
    // refused before anything is written.
    reports::ExportTable t = reports::OpenExportTable(QStringLiteral("T_RARO"));
    EXPECT_ANY_THROW(RPreview().TableToTxt(path("t.txt"), QStringLiteral(","), t));
    EXPECT_FALSE(QFileInfo::exists(path("t.txt")));
    RPreview().TableToTxt(path("t.txt"), QStringLiteral("|"), t);
    expectSameFile(path("t.txt"), QStringLiteral("table.txt"));
}

TEST_F(ExportStreaming, HtmlSheetsAreUnchanged) {
    reports::ExportQuery q = query();
    RPreview().QueryToTxt_2(path("q.Html"), QStringLiteral(";"), q, false, QStringLiteral("Raro|Pie"));
    expectSameFile(path("q.Html"), QStringLiteral("query2.Html"));

    reports::ExportQuery bare = query();
    RPreview().QueryToTxt_3(path("b.Html"), QStringLiteral(";"), bare);
    expectSameFile(path("b.Html"), QStringLiteral("query3.Html"));

    reports::ExportTable t = reports::OpenExportTable(QStringLiteral("T_RARO"));
    RPreview().TableToTxt_3(path("t.Html"), QStringLiteral(";"), t, false, QStringLiteral("Tabla"));
    expectSameFile(path("t.Html"), QStringLiteral("table3.Html"));
}

TEST_F(ExportStreaming, WorkbooksReadTheSame) {
    reports::ExportQuery q = query();
    RPreview().Genera_excel_dll(q, QStringLiteral("Raro"), true);
    expectSameWorkbook(QStringLiteral("query.cells"));

    reports::ExportTable t = reports::OpenExportTable(QStringLiteral("T_RARO"));
    RPreview().Genera_excel_dll(t, QStringLiteral("Tabla rara"), false);
    expectSameWorkbook(QStringLiteral("table.cells"));
}

TEST_F(ExportStreaming, RowsBeingExportedAreNotReadBySecondExport) {
    // An export started from a window event of another, on the same rows, would move the first
    // one's cursor: it is refused, and the rows export again once the first reading is over.
    reports::ExportQuery q = query();
    {
        reports::ExportReading first(q.rows);
        EXPECT_THROW(RPreview().Genera_excel_dll(q, QStringLiteral("Raro"), true), std::logic_error);
        EXPECT_THROW(RPreview().QueryToTxt(path("q.txt"), QStringLiteral(";"), q), std::logic_error);
    }
    EXPECT_TRUE(files(QStringLiteral("*.XLSX")).isEmpty());
    EXPECT_FALSE(QFile::exists(path("q.txt")));
    RPreview().QueryToTxt(path("q.txt"), QStringLiteral(";"), q);
    expectSameFile(path("q.txt"), QStringLiteral("query.txt"));
}

}  // namespace
