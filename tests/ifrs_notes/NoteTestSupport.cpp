#include "NoteTestSupport.h"

#include <QDialog>
#include <QDir>

#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <set>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "reports/export/ZipParts.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dmBaseDatos.h"
#include "support/DemoSession.h"

using namespace Qt::Literals::StringLiterals;

namespace test {

namespace {
// The rows of the company heading above a note's table.
constexpr int kFirstTableRow = 6;
}  // namespace

double noteCellValue(const QString& cell) {
    // Four decimals whatever the separators: the digits are the value times 10000.
    QString digits;
    for (QChar c : cell) {
        if (c.isDigit() || c == u'-')
            digits += c;
    }
    return digits.toDouble() / 10000.0;
}

namespace {

// A cell of the written sheet as the tests read it.
struct SheetCell {
    QString text;         // a string, a number with four decimals or a date dd/mm/yyyy
    bool number = false;  // an amount or a whole number
    bool grey = false;    // filled
    bool left = false;    // a line's title or a name
};

// The style of each cell format: its fill, alignment and number format.
struct SheetStyle {
    bool grey = false, left = false, date = false;
};

std::vector<SheetStyle> readStyles(reports::ZipReader& zip) {
    QByteArray xml;
    EXPECT_TRUE(zip.readAll("xl/styles.xml", xml));
    std::vector<SheetStyle> styles;
    QXmlStreamReader r(xml);
    bool inXfs = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"cellXfs"_s)
            inXfs = true;
        else if (r.isEndElement() && r.name() == u"cellXfs"_s)
            inXfs = false;
        else if (inXfs && r.isStartElement() && r.name() == u"xf"_s)
            styles.push_back({r.attributes().value(u"fillId"_s).toInt() >= 2, false,
                              r.attributes().value(u"numFmtId"_s).toInt() == 14});
        else if (inXfs && r.isStartElement() && r.name() == u"alignment"_s && !styles.empty())
            styles.back().left = r.attributes().value(u"horizontal"_s) == u"left"_s;
    }
    return styles;
}

int columnOf(const QString& ref) {
    int column = 0;
    for (QChar c : ref) {
        if (!c.isLetter())
            break;
        column = column * 26 + (c.unicode() - 'A' + 1);
    }
    return column - 1;
}

int rowOf(const QString& ref) {
    int i = 0;
    while (i < ref.size() && ref[i].isLetter())
        ++i;
    return ref.mid(i).toInt() - 1;
}

// The cells of the note's table (below the company heading) by row; the cells a merge covers
// beyond its first are left out, so that a cell of a span reads as one.
std::map<int, std::vector<SheetCell>> readSheet(const QString& path) {
    reports::ZipReader zip;
    EXPECT_TRUE(zip.open(path)) << path.toStdString();
    const std::vector<SheetStyle> styles = readStyles(zip);
    QByteArray xml;
    EXPECT_TRUE(zip.readAll("xl/worksheets/sheet1.xml", xml));
    std::set<std::pair<int, int>> covered;
    {
        QXmlStreamReader r(xml);
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == u"mergeCell"_s) {
                const QStringList ends = r.attributes().value(u"ref"_s).toString().split(u':');
                for (int row = rowOf(ends[0]); row <= rowOf(ends[1]); ++row)
                    for (int c = columnOf(ends[0]); c <= columnOf(ends[1]); ++c)
                        if (row != rowOf(ends[0]) || c != columnOf(ends[0]))
                            covered.insert({row, c});
            }
        }
    }
    std::map<int, std::vector<SheetCell>> rows;
    QXmlStreamReader r(xml);
    QString ref, type;
    SheetCell cell;
    bool inCell = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"c"_s) {
            ref = r.attributes().value(u"r"_s).toString();
            type = r.attributes().value(u"t"_s).toString();
            const std::size_t style = r.attributes().value(u"s"_s).toUInt();
            const SheetStyle st = style < styles.size() ? styles[style] : SheetStyle{};
            cell = {QString(), false, st.grey, st.left};
            cell.number = type.isEmpty() && !st.date;
            inCell = true;
            if (st.date)
                type = u"date"_s;
        } else if (inCell && r.isStartElement() && (r.name() == u"v"_s || r.name() == u"t"_s)) {
            const QString value = r.readElementText();
            if (type == u"date"_s)
                cell.text = core::DateToStr(value.toDouble());
            else if (cell.number)
                cell.text = QString::number(value.toDouble(), 'f', 4);
            else
                cell.text = value;
        } else if (inCell && r.isEndElement() && r.name() == u"c"_s) {
            inCell = false;
            const int row = rowOf(ref);
            if (row >= kFirstTableRow && !covered.count({row, columnOf(ref)}))
                rows[row].push_back(cell);
        }
    }
    return rows;
}

}  // namespace

std::vector<QStringList> readNoteRows(const QString& path) {
    std::vector<QStringList> rows;
    int next = kFirstTableRow;
    for (const auto& [row, cells] : readSheet(path)) {
        for (; next < row; ++next)
            rows.emplace_back();  // a blank row between groups
        next = row + 1;
        QStringList texts;
        for (const SheetCell& c : cells)
            texts << c.text;
        rows.push_back(texts);
    }
    return rows;
}

void startNoteSession(const QStringList& portfolios) {
    startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    DM_Variables_Menu().sDesplegar = u"SI"_s;
    DM_Variables_Menu().sExtencion = u"XLS"_s;
    QList<session::CompanyPortfolio> pairs;
    for (const QString& portfolio : portfolios)
        pairs.append({u"CORDILLERA"_s, portfolio});
    session::storeRunPairs(pairs);
}

ifrs_notes::NoteRunOutcome runNote(ifrs_notes::TNoteForm& window, QString* reportTitle) {
    session::DialogScript script;
    script.then([reportTitle](QDialog& d) {
        if (reportTitle)
            *reportTitle = d.windowTitle();
    });
    return window.BTN_ExcelClick();
}

QStringList errorRows(const ifrs_notes::TNoteForm& window) {
    QStringList rows;
    for (int row : window.T_Paradox.rows())
        rows << window.T_Paradox.at(row, u"Modulo"_s).asString() + u" | "_s +
                    window.T_Paradox.at(row, u"Error"_s).asString();
    rows.sort();
    return rows;
}

NoteBook readNoteBook(const QString& path) {
    NoteBook book;
    QString current;
    for (const auto& [row, cells] : readSheet(path)) {
        for (const SheetCell& c : cells) {
            if (!c.number && !c.text.isEmpty())
                book.all << c.text;
            if (!c.number && c.left && !c.text.isEmpty()) {
                current = c.text;
                book.order << current;
                book.lines[current] = {};
            } else if (c.number && !current.isEmpty()) {
                book.lines[current].values.push_back(noteCellValue(c.text));
                book.lines[current].subtotal.push_back(c.grey);
            }
        }
    }
    return book;
}

void expectNoDataAndNoFile(TestEnv& env, const reports::ScopedFileOpener& opener, const QString& folder) {
    EXPECT_TRUE(opener.opened().isEmpty());
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    ASSERT_EQ(env.ui().messages().size(), 1);
    EXPECT_EQ(env.ui().lastMessage().text, u"No Existen Datos para Generar Archivo"_s);
}

RefusingFolder::RefusingFolder(const QString& parent) : path_(QDir(parent).filePath(u"sin_lugar"_s)) {
    // A file where the folder should be refuses every file written into it, whoever runs the test.
    QFile blocker(path_);
    EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
    DM_Variables_Menu().sDirExcel = path_ + u'/';
}

RefusingFolder::~RefusingFolder() {
    QFile::remove(path_);
}

int countOf(const QString& sql) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.exec(sql);
    return q.next() ? q.asInt(0) : -1;
}

double amountOf(const QString& sql) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.exec(sql);
    return q.next() ? q.asDouble(0) : -1;
}

}  // namespace test
