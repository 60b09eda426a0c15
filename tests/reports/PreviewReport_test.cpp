// The report model, its layout on pages and the one renderer (image, PDF).

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <stdexcept>

#include "core/DateTime.h"
#include "reports/preview/Report.h"
#include "reports/preview/ReportRenderer.h"
#include "session/DM_Variables_Menu.h"
#include "support/LocaleGuard.h"
#include "support/TestEnv.h"

namespace {

using reports::ColumnFormat;
using reports::PageItem;
using reports::PreparedPage;
using reports::Report;
using reports::TextStyle;

// The demo company's heading as the demo data writes it.
const QString kCompany = QStringLiteral("Compañía de Seguros de Vida Cordillera S.A.");
const QString kAddress = QStringLiteral("Av. Apoquindo 3500, piso 12");

core::MemTable holdings(int count) {
    core::MemTable table;
    table.addField(QStringLiteral("Cartera"), core::FieldType::String);
    table.addField(QStringLiteral("Nemotecnico"), core::FieldType::String);
    table.addField(QStringLiteral("Fecha_Compra"), core::FieldType::Date);
    table.addField(QStringLiteral("Nominal"), core::FieldType::Float);
    for (int i = 0; i < count; ++i) {
        table.append();
        table.setValue(QStringLiteral("Cartera"), QStringLiteral("VIDA01"));
        table.setValue(QStringLiteral("Nemotecnico"),
                       QStringLiteral("BCU%1").arg(i, 4, 10, QLatin1Char('0')));
        table.field(QStringLiteral("Fecha_Compra")).setAsDate(core::EncodeDate(2024, 3, 15));
        table.setValue(QStringLiteral("Nominal"), 1000.0 + i);
        table.post();
    }
    return table;
}

Report holdingsReport(const core::MemTable& rows) {
    Report report(QStringLiteral("Cartera de Inversiones"));
    report.title = QStringLiteral("Cartera de Inversiones al 30/06/2024");
    report.addColumn(QStringLiteral("Nemotecnico"), QStringLiteral("Nemotécnico"), 16);
    report.addColumn(QStringLiteral("Fecha_Compra"), QStringLiteral("Fecha Compra"), 10, ColumnFormat::Date);
    report.addColumn(QStringLiteral("Nominal"), QStringLiteral("Nominal"), 12, ColumnFormat::Number, 2);
    report.setRows(rows);
    return report;
}

QStringList texts(const PreparedPage& page, TextStyle style) {
    QStringList found;
    for (const PageItem& item : page.items) {
        if (item.kind == PageItem::Kind::Text && item.style == style) {
            found.append(item.text);
        }
    }
    return found;
}

QList<int> range(int from, int to) {
    QList<int> rows;
    for (int i = from; i <= to; ++i) {
        rows.append(i);
    }
    return rows;
}

// The body of an A4 page with 10 mm margins, below the page header of holdingsReport(): three
// heading lines, the gap and the title, the gap and one line of labels with its padding.
double bodyHeight(const Report& report) {
    const reports::ReportMetrics& m = report.metrics;
    // Qt keeps page sizes in whole points: A4 is 595 x 842, a 10 mm margin (28.3) is 28.
    const double printable = 842 - 2 * 28;
    const double header = 3 * m.headingLine + m.gap + m.titleLine + m.gap + m.labelLine + m.labelPadding;
    return printable - header;
}

class DemoCompany : public ::testing::Test {
  protected:
    void SetUp() override {
        DM_Variables_Menu().sEmpresa_Usuario = QStringLiteral("CORDILLERA");
        DM_Variables_Menu().fItem_Dir_Usuario = 1;
    }
    test::TestEnv env{test::TestEnv::WithDemoData};
};

TEST_F(DemoCompany, ADemoReportIsPagedWithTheCompanyHeadingOnEveryPage) {
    Report report = holdingsReport(holdings(150));
    report.printedAt = QDateTime(QDate(2024, 7, 1), QTime(9, 5, 30));
    report.prepare();
    const auto& prepared = report.prepared();

    // 712 points of body hold 64 rows of 11 points: 150 rows are 64 + 64 + 22.
    const int perPage = static_cast<int>(std::floor(bodyHeight(report) / report.metrics.row));
    ASSERT_EQ(perPage, 64);
    ASSERT_EQ(prepared.pageCount(), 3);
    EXPECT_EQ(prepared.pages[0].rows, range(0, 63));
    EXPECT_EQ(prepared.pages[1].rows, range(64, 127));
    EXPECT_EQ(prepared.pages[2].rows, range(128, 149));

    for (int i = 0; i < prepared.pageCount(); ++i) {
        const PreparedPage& page = prepared.pages[static_cast<size_t>(i)];
        EXPECT_EQ(texts(page, TextStyle::Company), QStringList{kCompany}) << "page " << i;
        EXPECT_EQ(texts(page, TextStyle::Heading),
                  (QStringList{kAddress, QStringLiteral("Las Condes - Santiago")}));
        EXPECT_EQ(texts(page, TextStyle::PageNumber),
                  (QStringList{QStringLiteral("Página %1 de 3").arg(i + 1), QStringLiteral("Fecha : 01/07/2024"),
                               QStringLiteral("Hora : 09:05:30")}));
        EXPECT_EQ(texts(page, TextStyle::Title), QStringList{report.title});
        EXPECT_EQ(texts(page, TextStyle::Label),
                  (QStringList{QStringLiteral("Nemotécnico"), QStringLiteral("Fecha Compra"),
                               QStringLiteral("Nominal")}));
        // Nothing runs past the bottom margin.
        const double bottom = report.pageLayout.paintRect(QPageLayout::Point).bottom();
        for (const PageItem& item : page.items) {
            EXPECT_LE(item.rect.bottom(), bottom + 1e-6);
        }
    }
    EXPECT_TRUE(texts(prepared.pages[2], TextStyle::Detail).contains(QStringLiteral("BCU0149")));
}

TEST(PreviewReport, GroupsGiveHeadersFootersWithTotalsAndTheOutline) {
    test::TestEnv env;
    test::LocaleGuard locale(QLocale(QLocale::Spanish, QLocale::Chile));
    core::MemTable rows = holdings(0);
    const struct {
        const char* cartera;
        const char* nemo;
        double nominal;
    } data[] = {
        {"VIDA01", "BCU0300130", 1000.25}, {"VIDA01", "BTU0150326", 2000.5}, {"PATRIM01", "BCU0300130", 50}};
    for (const auto& d : data) {
        rows.append();
        rows.setValue(QStringLiteral("Cartera"), QLatin1String(d.cartera));
        rows.setValue(QStringLiteral("Nemotecnico"), QLatin1String(d.nemo));
        rows.setValue(QStringLiteral("Nominal"), d.nominal);
        rows.post();
    }
    Report report = holdingsReport(rows);
    report.heading = reports::ReportHeading{};
    report.columns[2].setTotal();
    report.addGroup(QStringLiteral("Cartera"), QStringLiteral("Cartera: %1"), QStringLiteral("Total %1"));
    report.prepare();

    ASSERT_EQ(report.prepared().pageCount(), 1);
    const PreparedPage& page = report.prepared().pages[0];
    EXPECT_EQ(texts(page, TextStyle::GroupHeader),
              (QStringList{QStringLiteral("Cartera: VIDA01"), QStringLiteral("Cartera: PATRIM01")}));
    // 1000,25 + 2000,50 = 3000,75; with 50 the grand total is 3050,75.
    EXPECT_EQ(texts(page, TextStyle::Total),
              (QStringList{QStringLiteral("Total VIDA01"), QStringLiteral("3.000,75"),
                           QStringLiteral("Total PATRIM01"), QStringLiteral("50,00"),
                           QStringLiteral("Total General"), QStringLiteral("3.050,75")}));
    ASSERT_EQ(report.prepared().outline.size(), 2u);
    EXPECT_EQ(report.prepared().outline[1].text, QStringLiteral("PATRIM01"));
    EXPECT_EQ(report.prepared().outline[1].page, 0);
}

TEST(PreviewReport, AGroupHeaderKeepsItsFirstRowAndNewPageGroupsStartAPage) {
    test::TestEnv env;
    // Without totals there are no footers: group A takes its header and 62 rows, 14 + 62 * 11 = 696
    // points, leaving 16 of the 712: room for B's header (14) but not for it and a row (25).
    core::MemTable rows = holdings(65);
    for (int r = 62; r < 65; ++r) {
        rows.setRecNo(r + 1);
        rows.edit();
        rows.setValue(QStringLiteral("Cartera"), QStringLiteral("PATRIM01"));
        rows.post();
    }
    Report report = holdingsReport(rows);
    report.heading = reports::ReportHeading{};
    report.addGroup(QStringLiteral("Cartera"));
    ASSERT_LT(bodyHeight(report) - (14 + 62 * 11), 25);
    ASSERT_GE(bodyHeight(report) - (14 + 62 * 11), 14);
    report.prepare();
    ASSERT_EQ(report.prepared().pageCount(), 2);
    EXPECT_EQ(report.prepared().pages[0].rows, range(0, 61));
    EXPECT_EQ(texts(report.prepared().pages[0], TextStyle::GroupHeader),
              QStringList{QStringLiteral("VIDA01")});
    EXPECT_EQ(texts(report.prepared().pages[1], TextStyle::GroupHeader),
              QStringList{QStringLiteral("PATRIM01")});
    EXPECT_EQ(report.prepared().outline[1].page, 1);

    // Two short groups, each on a page of its own.
    Report split = holdingsReport(holdings(3));
    split.heading = reports::ReportHeading{};
    core::MemTable two = holdings(3);
    two.last();
    two.edit();
    two.setValue(QStringLiteral("Cartera"), QStringLiteral("PATRIM01"));
    two.post();
    split.setRows(two);
    split.addGroup(QStringLiteral("Cartera")).newPage = true;
    split.prepare();
    ASSERT_EQ(split.prepared().pageCount(), 2);
    EXPECT_EQ(split.prepared().pages[1].rows, QList<int>{2});
}

TEST(PreviewReport, ColumnsShowValuesByTheirFormat) {
    test::TestEnv env;
    test::LocaleGuard locale(QLocale(QLocale::Spanish, QLocale::Chile));
    reports::ReportColumn number;
    number.format = ColumnFormat::Number;
    number.decimals = 2;
    reports::ReportColumn date;
    date.format = ColumnFormat::Date;
    reports::ReportColumn text;
    const struct {
        const reports::ReportColumn& column;
        QVariant value;
        QString expected;
    } cases[] = {
        {number, 1234.5, QStringLiteral("1.234,50")},
        {number, -0.004, QStringLiteral("0,00")},  // what rounds to zero has no sign
        {number, QVariant(), QString()},
        {date, core::EncodeDate(2024, 6, 30), QStringLiteral("30/06/2024")},
        {date, QStringLiteral("2024-06-30"), QStringLiteral("30/06/2024")},  // SQLite's ISO text
        {date, 0.0, QString()},                                              // the null date
        {text, QStringLiteral("BCU0300130"), QStringLiteral("BCU0300130")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.column.text(c.value), c.expected) << c.value.toString().toStdString();
    }
    EXPECT_EQ(number.effectiveAlignment(), Qt::AlignRight);
    EXPECT_EQ(text.effectiveAlignment(), Qt::AlignLeft);
}

// A long message goes on more lines of its own row, and the next row starts below them; a line
// break in a column that does not wrap is a blank, not a line drawn over the row above.
TEST(PreviewReport, WrappingColumnsGrowTheirRowInsteadOfCuttingTheText) {
    test::TestEnv env;
    core::MemTable rows;
    rows.addField(QStringLiteral("Error"), core::FieldType::String);
    rows.addField(QStringLiteral("Modulo"), core::FieldType::String);
    const QString longError = QStringLiteral("No se encontró el precio de mercado del instrumento ") +
                              QStringLiteral("en la fecha de cierre ni en los cinco días hábiles anteriores");
    for (const QString& error : {longError, QStringLiteral("Corto")}) {
        rows.append();
        rows.setValue(QStringLiteral("Error"), error);
        rows.setValue(QStringLiteral("Modulo"), QStringLiteral("Lectura\nPrecios"));
        rows.post();
    }
    Report report;
    report.heading = reports::ReportHeading{};
    report.addColumn(QStringLiteral("Error"), QStringLiteral("Error"), 10).setWrap();
    report.addColumn(QStringLiteral("Modulo"), QStringLiteral("Módulo"), 30);
    report.setRows(rows);
    report.prepare();

    QList<PageItem> errors, modules;
    for (const PageItem& item : report.prepared().pages.front().items) {
        if (item.style != TextStyle::Detail) continue;
        (item.rect.left() < 100 ? errors : modules).append(item);
    }
    ASSERT_EQ(errors.size(), 2);
    ASSERT_EQ(modules.size(), 2);
    const QStringList lines = errors[0].text.split(QLatin1Char('\n'));
    EXPECT_GT(lines.size(), 2);
    EXPECT_EQ(lines.join(QLatin1Char(' ')), longError);  // nothing cut
    EXPECT_FALSE(errors[0].text.contains(QChar(0x2026)));
    EXPECT_DOUBLE_EQ(errors[0].rect.height(), lines.size() * report.metrics.row);
    EXPECT_DOUBLE_EQ(errors[1].rect.top(), errors[0].rect.bottom());
    EXPECT_DOUBLE_EQ(modules[0].rect.height(), errors[0].rect.height());
    EXPECT_EQ(modules[0].text, QStringLiteral("Lectura Precios"));
}

// A word wider than its cell goes on as many lines as it needs, each as full as the cell allows,
// and a character outside the basic plane (two code units) is never cut in half.
TEST(PreviewReport, AWordWiderThanItsCellIsSplitAtTheCellsEdge) {
    test::TestEnv env;
    const QString digits = QStringLiteral("0123456789").repeated(60);
    const QString symbols = QString::fromUcs4(U"\U0001D400").repeated(200);
    core::MemTable rows;
    rows.addField(QStringLiteral("Error"), core::FieldType::String);
    for (const QString& error : {digits, symbols}) {
        rows.append();
        rows.setValue(QStringLiteral("Error"), error);
        rows.post();
    }
    Report report;
    report.heading = reports::ReportHeading{};
    report.addColumn(QStringLiteral("Error"), QStringLiteral("Error"), 10).setWrap();
    report.setRows(rows);
    report.prepare();

    QList<PageItem> cells;
    for (const PreparedPage& page : report.prepared().pages) {
        for (const PageItem& item : page.items) {
            if (item.style == TextStyle::Detail)
                cells.append(item);
        }
    }
    ASSERT_EQ(cells.size(), 2);
    // The layout's measure: the design width with its reserve of 3 %.
    const auto shown = [](const QString& text) { return reports::textWidth(TextStyle::Detail, text) * 1.03; };
    const QStringList lines = cells[0].text.split(QLatin1Char('\n'));
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines.join(QString()), digits);
    const double width = cells[0].rect.width();
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        // Sums of the same advances in another order: a hair either way is the same width.
        EXPECT_LE(shown(lines[i]), width + 1e-9) << i;
        EXPECT_GT(shown(lines[i] + lines[i + 1].front()), width - 1e-9) << i;
    }
    const QStringList pairs = cells[1].text.split(QLatin1Char('\n'));
    EXPECT_GT(pairs.size(), 1);
    EXPECT_EQ(pairs.join(QString()), symbols);
    for (const QString& line : pairs) {
        EXPECT_FALSE(line.isEmpty() || line.back().isHighSurrogate() || line.front().isLowSurrogate())
            << line.size();
    }
}

TEST(PreviewReport, AColumnOfAMissingFieldIsRefused) {
    test::TestEnv env;
    Report report = holdingsReport(holdings(1));
    report.heading = reports::ReportHeading{};
    report.addColumn(QStringLiteral("Valor_Mercado"), QStringLiteral("Valor"));
    EXPECT_THROW(report.prepare(), std::invalid_argument);
}

TEST_F(DemoCompany, TheReportPrintsToAPdfWithOnePagePerPreparedPage) {
    Report report = holdingsReport(holdings(150));
    report.prepare();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cartera.pdf"));
    ASSERT_TRUE(reports::exportToPdf(report.prepared(), file));

    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Page objects, not the /Pages tree.
    const auto pages =
        QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")));
    EXPECT_EQ(pages, 3);

    // A directory is no file: nothing is written and the answer says so.
    EXPECT_FALSE(reports::exportToPdf(report.prepared(), dir.path()));
}

TEST_F(DemoCompany, APageRendersToAnImageWithTheHeadingOnWhitePaper) {
    core::MemTable rows = holdings(12);
    for (int r = 7; r < 12; ++r) {
        rows.setRecNo(r + 1);
        rows.edit();
        rows.setValue(QStringLiteral("Cartera"), QStringLiteral("PATRIM01"));
        rows.post();
    }
    Report report = holdingsReport(rows);
    report.subtitles = QStringList{QStringLiteral("Moneda: CLP")};
    report.columns[2].setTotal();
    report.addGroup(QStringLiteral("Cartera"), QStringLiteral("Cartera: %1"));
    report.prepare();
    const double scale = 2;  // pixels per point
    const QImage image = reports::renderPage(report.prepared(), 0, scale);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), qRound(595 * scale));  // A4: 595 points wide
    if (qEnvironmentVariableIsSet("XJV_PREVIEW_PNG")) {
        image.save(qEnvironmentVariable("XJV_PREVIEW_PNG"));
    }

    auto darkPixels = [&image](const QRectF& points) {
        const QRect rect = QRectF(points.topLeft() * 2, points.size() * 2).toRect() & image.rect();
        int dark = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        return dark;
    };
    QRectF company;
    for (const PageItem& item : report.prepared().pages[0].items) {
        if (item.style == TextStyle::Company) {
            company = item.rect;
        }
    }
    const QRectF margin(0, 0, 20, 20);  // the paper's corner, inside the 10 mm margin
    EXPECT_EQ(darkPixels(margin), 0);
    EXPECT_GT(darkPixels(company), 50);
    EXPECT_GT(darkPixels(QRectF(QPointF(0, 0), report.prepared().pageSize())), darkPixels(company));
    EXPECT_TRUE(reports::renderPage(report.prepared(), 1, scale).isNull());
}

TEST(PreviewReport, APreparedReportSurvivesAFileRoundTrip) {
    test::TestEnv env;
    Report report = holdingsReport(holdings(70));
    report.heading = reports::ReportHeading{kCompany, kAddress, QString()};
    report.pageLayout.setOrientation(QPageLayout::Landscape);
    report.prepare();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cartera.xjvr"));
    ASSERT_TRUE(report.prepared().saveToFile(file));

    reports::PreparedReport loaded;
    ASSERT_TRUE(loaded.loadFromFile(file));
    EXPECT_EQ(loaded.name, report.name);
    EXPECT_EQ(loaded.pageCount(), report.prepared().pageCount());
    EXPECT_EQ(loaded.pageSize(), report.prepared().pageSize());
    EXPECT_EQ(loaded.pages[1].rows, report.prepared().pages[1].rows);
    EXPECT_EQ(texts(loaded.pages[0], TextStyle::Detail),
              texts(report.prepared().pages[0], TextStyle::Detail));
    EXPECT_EQ(loaded.pagesContaining(QStringLiteral("bcu0069")), QList<int>{1});

    QFile other(dir.filePath(QStringLiteral("other.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("{\"format\":\"something else\"}");
    other.close();
    EXPECT_FALSE(loaded.loadFromFile(other.fileName()));
    EXPECT_EQ(loaded.pageCount(), report.prepared().pageCount());
}

}  // namespace
