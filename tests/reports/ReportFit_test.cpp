// How the layout fits a report to its paper: figures never cut, columns widened, labels wrapped,
// landscape for wide reports, cut texts marked, continued groups, the number format.

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/Settings.h"
#include "reports/preview/Report.h"
#include "reports/preview/ReportRenderer.h"
#include "session/DM_Variables_Menu.h"
#include "support/LocaleGuard.h"
#include "support/TestEnv.h"

namespace {

using reports::ColumnFormat;
using reports::PageItem;
using reports::PreparedPage;
using reports::PreparedReport;
using reports::Report;
using reports::TextStyle;

const QString kFill = QStringLiteral("###");

// Columns C0..C<n-1> of numbers, one row per entry of 'values'; every column holds the row's value.
core::MemTable figures(int columns, const QList<double>& values) {
    core::MemTable table;
    table.addField(QStringLiteral("Nombre"), core::FieldType::String);
    for (int c = 0; c < columns; ++c) {
        table.addField(QStringLiteral("C%1").arg(c), core::FieldType::Float);
    }
    for (double value : values) {
        table.append();
        table.setValue(QStringLiteral("Nombre"), QStringLiteral("Fila"));
        for (int c = 0; c < columns; ++c) {
            table.setValue(QStringLiteral("C%1").arg(c), value);
        }
        table.post();
    }
    return table;
}

Report figuresReport(int columns, const QList<double>& values, double weight = 10) {
    Report report(QStringLiteral("Cifras"));
    report.heading = reports::ReportHeading{};
    report.title = QStringLiteral("Cifras");
    report.addColumn(QStringLiteral("Nombre"), QStringLiteral("Nombre"), 10);
    for (int c = 0; c < columns; ++c) {
        report
            .addColumn(QStringLiteral("C%1").arg(c), QStringLiteral("Monto %1").arg(c), weight,
                       ColumnFormat::Number, 2)
            .setTotal();
    }
    report.setRows(figures(columns, values));
    return report;
}

std::vector<PageItem> items(const PreparedReport& prepared, TextStyle style) {
    std::vector<PageItem> found;
    for (const PreparedPage& page : prepared.pages) {
        for (const PageItem& item : page.items) {
            if (item.kind == PageItem::Kind::Text && item.style == style && !item.text.isEmpty()) {
                found.push_back(item);
            }
        }
    }
    return found;
}

// Every figure on the pages is one of 'whole' in a font that fits its cell, or the fill; counts
// the figures printed in a smaller font and the fills.
struct FigureCount {
    int smaller = 0;
    int fills = 0;
};
FigureCount expectFiguresWhole(const PreparedReport& prepared, const QStringList& whole) {
    FigureCount count;
    for (TextStyle style : {TextStyle::Detail, TextStyle::Total}) {
        for (const PageItem& item : items(prepared, style)) {
            if (!item.text.contains(QRegularExpression(QStringLiteral("[0-9#]"))) ||
                item.text.startsWith(QLatin1String("Fila")) || item.text.startsWith(QLatin1String("Total"))) {
                continue;
            }
            if (item.text == kFill) {
                ++count.fills;
                continue;
            }
            EXPECT_TRUE(whole.contains(item.text)) << "a cut figure: " << item.text.toStdString();
            EXPECT_LE(reports::textWidth(style, item.text, item.fontSize), item.rect.width() + 1e-6)
                << item.text.toStdString();
            if (item.fontSize > 0) {
                EXPECT_GE(item.fontSize, 5.0);
                ++count.smaller;
            }
        }
    }
    return count;
}

TEST(ReportFit, AFigureIsWholeInAWiderColumnASmallerFontOrAFillNeverCut) {
    test::TestEnv env;
    test::LocaleGuard locale(QLocale(QLocale::Spanish, QLocale::Chile));
    // 2 500 000 000 + 3 360 193 510 000 = 3 362 693 510 000; both rows and the total are figures.
    const QList<double> values{2500000000.0, 3360193510000.0};
    const QStringList whole{QStringLiteral("2.500.000.000,00"), QStringLiteral("3.360.193.510.000,00"),
                            QStringLiteral("3.362.693.510.000,00")};
    // More and more figure columns on landscape paper: first widened to their figures, then
    // figures in a smaller font, at last the fill; never a cut figure on the way.
    bool widened = false;
    bool smaller = false;
    bool fills = false;
    for (int columns = 1; columns <= 24; ++columns) {
        SCOPED_TRACE(columns);
        Report report = figuresReport(columns, values, 1);  // 1 part in 11 and less: too narrow
        report.pageLayout.setOrientation(QPageLayout::Landscape);
        report.prepare();
        const FigureCount count = expectFiguresWhole(report.prepared(), whole);
        if (fills) {
            EXPECT_GT(count.fills, 0) << "fewer fills with more columns";
        }
        if (count.smaller > 0 && !smaller) {
            // A saved report keeps the smaller figures: at full size they would be cut again.
            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("cifras.xjvr"));
            ASSERT_TRUE(report.prepared().saveToFile(file));
            PreparedReport loaded;
            ASSERT_TRUE(loaded.loadFromFile(file));
            expectFiguresWhole(loaded, whole);
        }
        widened = widened || (count.smaller == 0 && count.fills == 0);
        smaller = smaller || (count.smaller > 0 && count.fills == 0);
        fills = fills || count.fills > 0;
    }
    EXPECT_TRUE(widened);
    EXPECT_TRUE(smaller);
    EXPECT_TRUE(fills);
}

TEST(ReportFit, LabelsWrapAtBlanksAndTheLabelBandGrows) {
    test::TestEnv env;
    Report report = figuresReport(1, {1.5});
    report.columns[1].label = QStringLiteral("Amortización Saldo Insoluto Nominal");
    report.columns[1].width = 1;  // as narrow as its widest value or word allows
    report.prepare();
    const PreparedPage& page = report.prepared().pages[0];
    const std::vector<PageItem> labels = items(report.prepared(), TextStyle::Label);
    ASSERT_EQ(labels.size(), 2u);
    const PageItem& label = labels[1];
    const QStringList lines = label.text.split(QLatin1Char('\n'));
    EXPECT_GT(lines.size(), 1);
    // Every word whole, in order, each line inside the cell.
    EXPECT_EQ(lines.join(QLatin1Char(' ')), QStringLiteral("Amortización Saldo Insoluto Nominal"));
    for (const QString& line : lines) {
        EXPECT_LE(reports::textWidth(TextStyle::Label, line), label.rect.width()) << line.toStdString();
    }
    const reports::ReportMetrics& m = report.metrics;
    for (const PageItem& item : page.items) {
        if (item.kind == PageItem::Kind::Box) {
            EXPECT_DOUBLE_EQ(item.rect.height(), lines.size() * m.labelLine + m.labelPadding);
        }
    }
}

TEST(ReportFit, AReportWiderThanThePortraitPageTurnsLandscapeUnlessItAsks) {
    test::TestEnv env;
    const QList<double> values{123456789.12};
    const struct {
        int columns;
        bool fixed;
        QPageLayout::Orientation expected;
    } cases[] = {
        {2, false, QPageLayout::Portrait},
        {8, false, QPageLayout::Landscape},
        {8, true, QPageLayout::Portrait},
    };
    for (const auto& c : cases) {
        Report report = figuresReport(c.columns, values);
        report.orientationFixed = c.fixed;
        report.prepare();
        EXPECT_EQ(report.prepared().pageLayout.orientation(), c.expected) << c.columns << " " << c.fixed;
        EXPECT_EQ(report.pageLayout.orientation(), QPageLayout::Portrait);  // the report's own stays
        const double right = report.prepared().pageLayout.paintRect(QPageLayout::Point).right();
        for (const PageItem& item : report.prepared().pages[0].items) {
            EXPECT_LE(item.rect.right(), right + 1e-6);
        }
    }
}

TEST(ReportFit, ALongTextEndsWithAnEllipsis) {
    // A name a little too wide, and a 200 KiB error text quoting a whole file read as one line
    // (CR-only line ends), which is cut in one step however long it is.
    QString archivo = QStringLiteral("Bono ");
    while (archivo.size() < 200 * 1024) {
        archivo += QStringLiteral("BCU0300130;28/06/2024;1.234,56;UF\r");
    }
    for (const QString& name : {QStringLiteral("Bono Empresa Nacional de Electricidad serie Q vencimiento 2045"), archivo}) {
        SCOPED_TRACE(name.size());
        test::TestEnv env;
        Report report = figuresReport(1, {1});
        core::MemTable rows = figures(1, {1});
        rows.first();
        rows.edit();
        rows.setValue(QStringLiteral("Nombre"), name);
        rows.post();
        report.setRows(rows);
        report.columns[0].width = 2;  // 2 of 12 parts of the width: about 90 points
        report.prepare();
        QString shown;
        QRectF rect;
        for (const PageItem& item : items(report.prepared(), TextStyle::Detail)) {
            if (item.text.startsWith(QLatin1String("Bono"))) {
                shown = item.text;
                rect = item.rect;
            }
        }
        ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.left(80).toStdString();
        EXPECT_TRUE(name.startsWith(shown.chopped(1)));
        EXPECT_GT(shown.size(), 10);  // as much as the cell holds, not a stub
        EXPECT_LE(reports::textWidth(TextStyle::Detail, shown), rect.width());
    }
}

TEST(ReportFit, AGroupRunningOntoTheNextPageRepeatsItsHeaderMarkedContinued) {
    test::TestEnv env;
    core::MemTable rows;
    rows.addField(QStringLiteral("Cartera"), core::FieldType::String);
    rows.addField(QStringLiteral("Nombre"), core::FieldType::String);
    rows.addField(QStringLiteral("C0"), core::FieldType::Float);
    for (int r = 0; r < 100; ++r) {
        rows.append();
        rows.setValue(QStringLiteral("Cartera"),
                      r < 90 ? QStringLiteral("VIDA01") : QStringLiteral("PATRIM01"));
        rows.setValue(QStringLiteral("Nombre"), QStringLiteral("Fila"));
        rows.setValue(QStringLiteral("C0"), 1.0);
        rows.post();
    }
    Report report = figuresReport(1, {});
    report.setRows(rows);
    report.addGroup(QStringLiteral("Cartera"), QStringLiteral("Cartera: %1"), QStringLiteral("Total %1"));
    report.prepare();
    const PreparedReport& prepared = report.prepared();
    ASSERT_EQ(prepared.pageCount(), 2);
    auto headers = [&prepared](int page) {
        QStringList found;
        for (const PageItem& item : prepared.pages[static_cast<size_t>(page)].items) {
            if (item.style == TextStyle::GroupHeader) {
                found.append(item.text);
            }
        }
        return found;
    };
    EXPECT_EQ(headers(0), QStringList{QStringLiteral("Cartera: VIDA01")});
    EXPECT_EQ(headers(1), (QStringList{QStringLiteral("Cartera: VIDA01 (continuación)"),
                                       QStringLiteral("Cartera: PATRIM01")}));
    // The continued header stands above the page's first row, and the outline names each group once.
    double headerBottom = 0;
    double firstRow = 1e9;
    for (const PageItem& item : prepared.pages[1].items) {
        if (item.style == TextStyle::GroupHeader && item.text.endsWith(QStringLiteral("(continuación)"))) {
            headerBottom = item.rect.bottom();
        } else if (item.style == TextStyle::Detail) {
            firstRow = std::min(firstRow, item.rect.top());
        }
    }
    EXPECT_LE(headerBottom, firstRow);
    EXPECT_EQ(prepared.outline.size(), 2u);
}

TEST(ReportFit, NumbersFollowTheRegionalSettingOrChileanSpanishUnderTheCLocale) {
    test::TestEnv env;
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("xjv.ini"));
    DM_Variables_Menu().sArchivo_Ini = ini;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const struct {
        QLocale program;
        const char* setting;  // [Regional] Formato; nullptr: no such line
        const char* expected;
    } cases[] = {
        {QLocale::c(), nullptr, "1.234.567,89"},  // a bare system: Chilean Spanish
        {QLocale::c(), "en_US", "1,234,567.89"},
        {QLocale::c(), "xx", "1.234.567,89"},  // no locale of that name
        {english, nullptr, "1,234,567.89"},    // the desktop's own locale
        {english, "es_CL", "1.234.567,89"},
    };
    for (const auto& c : cases) {
        test::LocaleGuard locale(c.program);
        core::IniSettings settings(ini);  // the program's own save: the format is read again
        if (c.setting != nullptr) {
            settings.writeString(QStringLiteral("Regional"), QStringLiteral("Formato"), QLatin1String(c.setting));
        } else {
            settings.deleteKey(QStringLiteral("Regional"), QStringLiteral("Formato"));
        }
        Report report = figuresReport(1, {1234567.891});
        report.prepare();
        const std::vector<PageItem> cells = items(report.prepared(), TextStyle::Detail);
        ASSERT_EQ(cells.size(), 2u);
        EXPECT_EQ(cells[1].text, QLatin1String(c.expected)) << (c.setting ? c.setting : "-");
    }
}

}  // namespace
