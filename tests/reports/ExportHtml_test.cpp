// HTML-as-Excel files: the whole document of the query writer, and where the other writers differ.

#include <gtest/gtest.h>

#include <QLocale>

#include "ExportFixture_test.h"
#include "core/AnsiTextFile.h"
#include "core/DateTime.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "session/dmBaseDatos.h"

namespace {

using exports_test::ExportTest;

const QStringList kStyleLines = {
    QStringLiteral("<HTML xmlns:o=\"urn:schemas-microsoft-com:office:office\""),
    QStringLiteral("xmlns:x=\"urn:schemas-microsoft-com:office:excel\""),
    QStringLiteral(">"),
    QStringLiteral("<head>"),
    QStringLiteral("<style>"),
    QStringLiteral("<!--table"),
    QStringLiteral("{mso-displayed-decimal-separator:\"\\,\";"),
    QStringLiteral("mso-displayed-thousand-separator:\"\\.\";}"),
    QStringLiteral(".text"),
    QStringLiteral("{mso-number-format:\"\\@\";/*force text*/}"),
    QStringLiteral(".xl25"),
    QStringLiteral("{mso-style-parent:style0;"),
    QStringLiteral("mso-number-format:\"Short Date\";}"),
    QStringLiteral(".xl24"),
    QStringLiteral("{mso-style-parent:style0;"),
    QStringLiteral("mso-number-format:Standard;}"),
    QStringLiteral(".xl32"),
    QStringLiteral("{mso-style-parent:style0;"),
    QStringLiteral("text-align:left;"),
    QStringLiteral("-->"),
    QStringLiteral("</style>"),
    QStringLiteral("<BODY topmargin=4 leftmargin=0 marginheight=0 marginwidth=0>"),
};
const QString kTable =
    QStringLiteral("<TABLE u1:str BORDER = 1 width = 100% aling = center bordercolor =#00008B >");

QStringList Lines(const QByteArray& bytes) {
    QStringList lines = core::fromWindows1252(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

class HtmlExcel : public ExportTest {
  protected:
    void SetUp() override {
        ExportTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Chile));  // 1.234,5
        env.exec(
            "CREATE TABLE T_HTML (Folio VARCHAR(10), Fecha DATE, Monto NUMERIC, Oculto VARCHAR(5));"
            "INSERT INTO T_HTML VALUES ('000123', '2024-03-15', 1234.5, 'x');"
            "INSERT INTO T_HTML VALUES ('ABC', '1899-12-30', 0, 'y');");
        query = reports::OpenExportQuery(
            QStringLiteral("SELECT Folio, Fecha, Monto, Oculto FROM T_HTML ORDER BY Folio"));
        query.display.setLabel(QStringLiteral("Folio"), QStringLiteral("N° folio"));
        query.display.setVisible(QStringLiteral("Oculto"), false);
    }

    reports::ExportQuery query;
};

TEST_F(HtmlExcel, QueryWriterWritesTheWholeDocument) {
    RPreview().bImprimeInvisible = false;
    RPreview().QueryToTxt_2(path("q.Html"), QStringLiteral(";"), query, false,
                            QStringLiteral("Cartera|Total"));

    QStringList expected = kStyleLines;
    expected << QStringLiteral("<h3>")
             << QStringLiteral("<font color=\"#000080\" size=\"1\"> Seguros Andes S.A.")
             << QStringLiteral("</h3>") << QStringLiteral("<h3>")
             << QStringLiteral("<font color=\"#000080\" size=\"1\">Av. Apoquindo 3500")
             << QStringLiteral("</h3>") << QStringLiteral("<h3>")
             << QStringLiteral("<font color=\"#000080\" size=\"1\">Las Condes") << QStringLiteral("</h3>")
             << kTable
             // The hidden field is not written: three columns under the title.
             << QStringLiteral("<TH width=\"100%\" colspan=\"3\" bgcolor=\"#D3D3D3\">Cartera")
             << QStringLiteral("</TH>") << QStringLiteral("<tr>")
             << QStringLiteral("<TH width=\"100%\" bgcolor=\"#D3D3D3\">N° folio") << QStringLiteral("</TH>")
             << QStringLiteral("<TH width=\"100%\" bgcolor=\"#D3D3D3\">Fecha") << QStringLiteral("</TH>")
             << QStringLiteral("<TH width=\"100%\" bgcolor=\"#D3D3D3\">Monto") << QStringLiteral("</TH>")
             << QStringLiteral("</tr>")
             // 000123 under a folio label is the number 123; 15/03/2024 is day 45366 counted from
             // 30/12/1899; 1234.5 with thousands separators and eight decimals.
             << QStringLiteral("<tr>") << QStringLiteral("<TD class=xl24>123") << QStringLiteral("</TD >")
             << QStringLiteral("<TD class=xl25 x:num=\"45366\">15/03/2024") << QStringLiteral("</TD >")
             << QStringLiteral("<TD class=xl24>1.234,50000000") << QStringLiteral("</TD >")
             << QStringLiteral("</tr>")
             // ABC is no number; the zero date is an empty text cell; zeros are blanked.
             << QStringLiteral("<tr>") << QStringLiteral("<TD class=\"text\">ABC") << QStringLiteral("</TD >")
             << QStringLiteral("<TD class=\"text\">") << QStringLiteral("</TD >")
             << QStringLiteral("<TD class=xl24>") << QStringLiteral("</TD >")
             << QStringLiteral("</tr>")
             // The footer spans all four fields.
             << QStringLiteral("</TABLE>")
             << QStringLiteral("<TABLE u1:str BORDER = 1 width = 100% aling = left bordercolor =#00008B >")
             << QStringLiteral("<TH width=\"100%\" colspan=\"4\" bgcolor=\"#D3D3D3\">Total")
             << QStringLiteral("</TH>") << QStringLiteral("</TABLE>") << QStringLiteral("</BODY>")
             << QStringLiteral("</HTML>");
    const QByteArray bytes = readBytes(path("q.Html"));
    EXPECT_EQ(Lines(bytes), expected);
    EXPECT_TRUE(bytes.contains("N\xB0 folio"));  // Windows-1252
    EXPECT_TRUE(bytes.endsWith("</HTML>\r\n"));
}

TEST_F(HtmlExcel, ZerosAndHiddenFieldsFollowTheFlags) {
    RPreview().bImprimeInvisible = true;
    RPreview().QueryToTxt_2(path("q.Html"), QStringLiteral(";"), query, true, QStringLiteral("Sin pie"));
    const QStringList lines = Lines(readBytes(path("q.Html")));
    EXPECT_TRUE(
        lines.contains(QStringLiteral("<TH width=\"100%\" colspan=\"4\" bgcolor=\"#D3D3D3\">Sin pie")));
    EXPECT_TRUE(lines.contains(QStringLiteral("<TD class=xl24>0,00000000")));
    EXPECT_TRUE(lines.contains(QStringLiteral("<TD class=\"text\">y")));
    // No footer: the data table is left open, as the spreadsheet accepts it.
    EXPECT_FALSE(lines.contains(QStringLiteral("</TABLE>")));
}

TEST_F(HtmlExcel, TitlesAndTextCellsCannotBreakTheTable) {
    env.exec("INSERT INTO T_HTML VALUES ('A&B<C>', '2024-03-15', 1, 'z');");
    RPreview().bImprimeInvisible = false;
    RPreview().QueryToTxt_2(path("e.Html"), QStringLiteral(";"), query, false,
                            QStringLiteral("Renta fija & <variable>|Total"));
    const QStringList lines = Lines(readBytes(path("e.Html")));
    EXPECT_TRUE(lines.contains(
        QStringLiteral("<TH width=\"100%\" colspan=\"3\" bgcolor=\"#D3D3D3\">Renta fija &amp; &lt;variable&gt;")));
    EXPECT_TRUE(lines.contains(QStringLiteral("<TD class=\"text\">A&amp;B&lt;C&gt;")));
}

TEST_F(HtmlExcel, TableWritersSpanAllFieldsAndCloseTheTable) {
    // In-memory table: the whole title, all fields, zeros written.
    RPreview().bImprimeInvisible = false;
    core::MemTable rows = core::selectFrom(dmBaseDatos().Conexion_BaseDatos.handle(),
                                           QStringLiteral("SELECT Folio, Fecha, Monto, Oculto FROM T_HTML"));
    RPreview().TableToTxt_2(path("m.Html"), QStringLiteral(";"), rows, true, QStringLiteral("A|B"),
                            query.display);
    QStringList lines = Lines(readBytes(path("m.Html")));
    EXPECT_TRUE(lines.contains(QStringLiteral("<TH width=\"100%\" colspan=\"4\" bgcolor=\"#D3D3D3\">A|B")));
    EXPECT_TRUE(lines.contains(QStringLiteral("<TD class=\"text\">y")));
    EXPECT_TRUE(lines.contains(QStringLiteral("<TD class=xl24>0,00000000")));
    EXPECT_EQ(lines.mid(lines.size() - 4),
              QStringList({QStringLiteral("</tr>"), QStringLiteral("</TABLE>"), QStringLiteral("</BODY>"),
                           QStringLiteral("</HTML>")}));
    // Without zeros, as the query writer takes the flag.
    RPreview().TableToTxt_2(path("z.Html"), QStringLiteral(";"), rows, false, QStringLiteral("A|B"),
                            query.display);
    EXPECT_FALSE(Lines(readBytes(path("z.Html"))).contains(QStringLiteral("<TD class=xl24>0,00000000")));

    // Database table: the heading lines carry the font in the h3 tag.
    env.exec("CREATE TABLE T_DOS (Nombre VARCHAR(10)); INSERT INTO T_DOS VALUES ('  uno  ');");
    reports::ExportTable table = reports::OpenExportTable(QStringLiteral("T_DOS"));
    RPreview().TableToTxt_3(path("t.Html"), QStringLiteral(";"), table, true, QStringLiteral("Tabla"));
    lines = Lines(readBytes(path("t.Html")));
    const QStringList heading = lines.mid(kStyleLines.size(), 7);
    EXPECT_EQ(heading,
              QStringList({QStringLiteral("<h3 font color=\"#000080\" size=\"1\"> Seguros Andes S.A."),
                           QStringLiteral("</h3>"),
                           QStringLiteral("<h3 font color=\"#000080\" size=\"1\">Av. Apoquindo 3500"),
                           QStringLiteral("</h3>"),
                           QStringLiteral("<h3 font color=\"#000080\" size=\"1\">Las Condes"),
                           QStringLiteral("</h3>"), kTable}));
    EXPECT_TRUE(lines.contains(QStringLiteral("<TD class=\"text\">uno")));  // text trimmed
}

TEST_F(HtmlExcel, HeadlessQueryWriterHasNeitherHeadingNorTitle) {
    RPreview().QueryToTxt_3(path("s.Html"), QStringLiteral(";"), query);
    const QStringList lines = Lines(readBytes(path("s.Html")));
    ASSERT_GT(lines.size(), kStyleLines.size() + 2);
    EXPECT_EQ(lines.mid(kStyleLines.size(), 3),
              QStringList({kTable, QStringLiteral("<tr>"),
                           QStringLiteral("<TH width=\"100%\" bgcolor=\"#D3D3D3\">N° folio")}));
    EXPECT_TRUE(lines.contains(QStringLiteral("<TD class=\"text\">y")));  // all fields
    EXPECT_EQ(lines.mid(lines.size() - 3), QStringList({QStringLiteral("</TABLE>"), QStringLiteral("</BODY>"),
                                                        QStringLiteral("</HTML>")}));
}

}  // namespace
