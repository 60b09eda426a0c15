// Separated-text files: the column line, the value texts of each writer, Windows-1252 and CR LF.

#include <gtest/gtest.h>

#include <QLocale>
#include <functional>

#include "ExportFixture_test.h"
#include "core/AnsiTextFile.h"
#include "core/DateTime.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "session/common/GeneralRoutines.h"

namespace {

using exports_test::ExportTest;

QByteArray Ansi(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += core::toWindows1252(line) + "\r\n";
    }
    return bytes;
}

// Codigo, Cantidad, Tasa, Fecha, Nombre: one full row and one of nulls and a zero date.
core::MemTable SampleTable() {
    core::MemTable t(QStringLiteral("T_Muestra"));
    t.addField(QStringLiteral("Codigo"), core::FieldType::String);
    t.addField(QStringLiteral("Cantidad"), core::FieldType::Integer);
    t.addField(QStringLiteral("Tasa"), core::FieldType::Float);
    t.addField(QStringLiteral("Fecha"), core::FieldType::Date);
    t.addField(QStringLiteral("Nombre"), core::FieldType::String);
    t.append();
    t.setValue(QStringLiteral("Codigo"), QStringLiteral("A;1"));
    t.setValue(QStringLiteral("Cantidad"), 5);
    t.setValue(QStringLiteral("Tasa"), 0.5);
    t.field(QStringLiteral("Fecha")).setAsDate(core::EncodeDate(2024, 3, 15));
    t.setValue(QStringLiteral("Nombre"), QStringLiteral("Ñandú"));
    t.post();
    t.append();
    t.setValue(QStringLiteral("Codigo"), QStringLiteral("B"));
    t.field(QStringLiteral("Fecha")).setAsDate(0);
    t.setValue(QStringLiteral("Nombre"), QStringLiteral(""));
    t.post();
    return t;
}

class SeparatedText : public ExportTest {
  protected:
    void SetUp() override {
        ExportTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Chile));  // decimal comma
        env.exec(
            "CREATE TABLE T_EXPORTA (Folio VARCHAR(10), Fecha DATE, Monto NUMERIC);"
            "INSERT INTO T_EXPORTA VALUES ('F-1', '2024-03-15', 1234.5);"
            "INSERT INTO T_EXPORTA VALUES ('F-2', '1899-12-30', NULL);");
    }
};

TEST_F(SeparatedText, MemTableWritesNumbersInTheGeneralFormat) {
    core::MemTable table = SampleTable();
    RPreview().TableToTxt_4(path("mem.txt"), QStringLiteral(";"), table);
    // Nulls of numeric fields read 0; the separator inside a value is written as a blank, so the
    // line keeps its fields; Ñ and ú are the single bytes D1 and FA.
    EXPECT_EQ(readBytes(path("mem.txt")), QByteArray("Codigo;Cantidad;Tasa;Fecha;Nombre;\r\n"
                                                     "A 1;5;0,5;15/03/2024;\xD1"
                                                     "and\xFA;\r\n"
                                                     "B;0;0;30/12/1899;;\r\n"));
    EXPECT_EQ(table.recNo(), 1);  // back on the first record
}

TEST_F(SeparatedText, QueryWritesTheZeroDateAsZeroAndNullsEmpty) {
    reports::ExportQuery query =
        reports::OpenExportQuery(QStringLiteral("SELECT Folio, Fecha, Monto FROM T_EXPORTA ORDER BY Folio"));
    RPreview().QueryToTxt(path("qry.csv"), QStringLiteral("|"), query);
    EXPECT_EQ(readBytes(path("qry.csv")),
              Ansi({QStringLiteral("Folio|Fecha|Monto|"), QStringLiteral("F-1|15/03/2024|1234,5|"),
                    QStringLiteral("F-2|0||")}));
}

TEST_F(SeparatedText, DatabaseTableKeepsTheZeroDateText) {
    reports::ExportTable table = reports::OpenExportTable(QStringLiteral("T_EXPORTA"));
    RPreview().TableToTxt(path("tab.csv"), QStringLiteral(";"), table);
    EXPECT_EQ(readBytes(path("tab.csv")),
              Ansi({QStringLiteral("Folio;Fecha;Monto;"), QStringLiteral("F-1;15/03/2024;1234,5;"),
                    QStringLiteral("F-2;30/12/1899;;")}));
    EXPECT_THROW(reports::OpenExportTable(QStringLiteral("T_EXPORTA; DROP TABLE T_EXPORTA")), core::DbError);
}

TEST_F(SeparatedText, WithParametersLeavesOutSeparatorsAsAsked) {
    env.exec(
        "CREATE TABLE T_TRES (Uno VARCHAR(5), Dos VARCHAR(5), Tres VARCHAR(5), Dia DATE);"
        "INSERT INTO T_TRES VALUES ('A', 'B', 'C', '2024-03-05');"
        "INSERT INTO T_TRES VALUES ('D', '', 'F', '1899-12-30');");
    const QString sql = QStringLiteral("SELECT Uno, Dos, Tres, Dia FROM T_TRES ORDER BY Uno");
    struct Case {
        bool columns;
        bool lastSeparator;
        QString title;
        QString dateFormat;
        QStringList lines;
    };
    const Case cases[] = {
        // Every value followed by the separator; the zero date is empty once a format is given.
        {true,
         true,
         QStringLiteral("Informe"),
         QStringLiteral("YYYY-MM-DD"),
         {QStringLiteral("Informe"), QStringLiteral("Uno;Dos;Tres;Dia;"), QStringLiteral("A;B;C;2024-03-05;"),
          QStringLiteral("D;;F;;")}},
        // No last separator: a record whose second field is empty still has its four fields, and
        // so has the column line written while that record is current.
        {true,
         false,
         QString(),
         QStringLiteral("ddmmyyyy"),
         {QStringLiteral("Uno;Dos;Tres;Dia"), QStringLiteral("A;B;C;05032024"), QStringLiteral("D;;F;")}},
        // Without a format the date keeps its text form, the zero date included.
        {false,
         false,
         QString(),
         QString(),
         {QStringLiteral("A;B;C;05/03/2024"), QStringLiteral("D;;F;30/12/1899")}},
    };
    for (const Case& c : cases) {
        reports::ExportQuery query = reports::OpenExportQuery(sql);
        RPreview().QueryToTxtConParametros(path("par.txt"), QStringLiteral(";"), query, c.columns,
                                           c.lastSeparator, c.title, c.dateFormat);
        EXPECT_EQ(readBytes(path("par.txt")), Ansi(c.lines)) << c.dateFormat.toStdString();
    }
}

// The SUSESO text copy's case: the first record's second field is empty. The column line is
// written while that record is current; both lines keep all four fields for the reader.
TEST_F(SeparatedText, AnEmptySecondFieldLeavesEveryLineItsFields) {
    env.exec(
        "CREATE TABLE T_HUECO (Uno VARCHAR(5), Dos VARCHAR(5), Tres VARCHAR(5), Cuatro VARCHAR(5));"
        "INSERT INTO T_HUECO VALUES ('D', '', 'F', 'G');"
        "INSERT INTO T_HUECO VALUES ('A', 'B', 'C', '');");
    reports::ExportQuery query = reports::OpenExportQuery(
        QStringLiteral("SELECT Uno, Dos, Tres, Cuatro FROM T_HUECO ORDER BY Uno DESC"));
    RPreview().QueryToTxtConParametros(path("hueco.txt"), QStringLiteral(";"), query, true, false, QString(),
                                       QStringLiteral("YYYY-MM-DD"));
    EXPECT_EQ(readBytes(path("hueco.txt")), Ansi({QStringLiteral("Uno;Dos;Tres;Cuatro"),
                                                  QStringLiteral("D;;F;G"), QStringLiteral("A;B;C;")}));
}

TEST_F(SeparatedText, EmptyDataSetsGiveOnlyTheAskedHeadLines) {
    reports::ExportQuery query =
        reports::OpenExportQuery(QStringLiteral("SELECT Folio, Monto FROM T_EXPORTA WHERE 1 = 0"));
    RPreview().QueryToTxt(path("vacio.csv"), QStringLiteral(";"), query);
    EXPECT_EQ(readBytes(path("vacio.csv")), QByteArray("Folio;Monto;\r\n"));

    // No current record: the column line still separates its names.
    RPreview().QueryToTxtConParametros(path("vacio.txt"), QStringLiteral(";"), query, true, false,
                                       QStringLiteral("T"), QString());
    EXPECT_EQ(readBytes(path("vacio.txt")), QByteArray("T\r\nFolio;Monto\r\n"));

    RPreview().QueryToTxtConParametros(path("nada.txt"), QStringLiteral(";"), query, false, false, QString(),
                                       QString());
    EXPECT_TRUE(QFile::exists(path("nada.txt")));
    EXPECT_EQ(readBytes(path("nada.txt")), QByteArray());
}

// The files have no quoting: under the session's decimal comma, "," as separator would write the
// record "A,1" / 0.5 as "A 1,0,5," (three fields for two). Every writer refuses it, saying why,
// before its file is opened, so an earlier file stays; with a decimal point "," is an ordinary
// separator.
TEST_F(SeparatedText, TheSessionsDecimalMarkIsRefusedAsSeparatorBeforeAnythingIsWritten) {
    env.exec("INSERT INTO T_EXPORTA VALUES ('F,3', '2024-03-18', 0.5)");
    const QString sql = QStringLiteral("SELECT Folio, Monto FROM T_EXPORTA WHERE Monto = 0.5");
    const QString comma = QStringLiteral(",");
    const struct {
        const char* writer;
        std::function<void(const QString& file)> write;
    } writers[] = {
        {"QueryToTxt",
         [&](const QString& file) {
             reports::ExportQuery query = reports::OpenExportQuery(sql);
             RPreview().QueryToTxt(file, comma, query);
         }},
        {"TableToTxt",
         [&](const QString& file) {
             env.exec(
                 "CREATE TABLE IF NOT EXISTS T_MEDIO AS SELECT Folio, Monto FROM T_EXPORTA WHERE Monto = "
                 "0.5");
             reports::ExportTable table = reports::OpenExportTable(QStringLiteral("T_MEDIO"));
             RPreview().TableToTxt(file, comma, table);
         }},
        {"TableToTxt_4",
         [&](const QString& file) {
             core::MemTable table(QStringLiteral("T_Medio"));
             table.addField(QStringLiteral("Codigo"), core::FieldType::String);
             table.addField(QStringLiteral("Tasa"), core::FieldType::Float);
             table.append();
             table.setValue(QStringLiteral("Codigo"), QStringLiteral("A,1"));
             table.setValue(QStringLiteral("Tasa"), 0.5);
             table.post();
             RPreview().TableToTxt_4(file, comma, table);
         }},
        {"QueryToTxtConParametros",
         [&](const QString& file) {
             reports::ExportQuery query = reports::OpenExportQuery(sql);
             RPreview().QueryToTxtConParametros(file, comma, query, true, true, QString(), QString());
         }},
    };
    const QString file = path("coma.csv");
    for (const auto& w : writers) {
        SCOPED_TRACE(w.writer);
        {
            core::AnsiTextFile earlier(file);
            ASSERT_TRUE(earlier.open());
            earlier.writeLine(QStringLiteral("anterior"));
            ASSERT_TRUE(earlier.commit());
        }
        try {
            w.write(file);
            ADD_FAILURE() << "written under the decimal comma";
        } catch (const reports::ExportError& e) {
            EXPECT_EQ(
                e.message(),
                QStringLiteral("No se generó el archivo: el separador \",\" es también el separador decimal "
                               "de la sesión y partiría cada número con decimales en dos campos. Elija otro "
                               "separador."));
        }
        EXPECT_EQ(readBytes(file), QByteArray("anterior\r\n"));
    }

    QLocale::setDefault(QLocale::c());  // a decimal point: the comma separates
    for (const auto& w : writers) {
        SCOPED_TRACE(w.writer);
        w.write(file);
        EXPECT_TRUE(readBytes(file).contains("0.5,")) << readBytes(file).toStdString();
    }
    EXPECT_TRUE(reports::separatorRefusal(QStringLiteral(";")).isEmpty());
}

TEST_F(SeparatedText, AFileThatCannotBeWrittenFailsAndFreesTheWriter) {
    core::MemTable table = SampleTable();
    EXPECT_THROW(RPreview().TableToTxt_4(path("no/existe/mem.txt"), QStringLiteral(";"), table),
                 TextFileError);
    // The shared file is released: the next export runs.
    RPreview().TableToTxt_4(path("mem.txt"), QStringLiteral(";"), table);
    EXPECT_TRUE(QFile::exists(path("mem.txt")));
}

}  // namespace
