// HTML files that spreadsheets open as a sheet: a styled table with the company heading, a title
// cell, the labels and one row per record.

#include <functional>
#include <utility>

#include "core/Strings.h"
#include "reports/export/ExportValueText.h"
#include "reports/export/HtmlSheetParts.h"
#include "reports/export/RPreview.h"

namespace {

using LineWriter = std::function<void(const QString&)>;

const QString kTableStart =
    QStringLiteral("<TABLE u1:str BORDER = 1 width = 100% aling = center bordercolor =#00008B >");
const QString kFooterTableStart =
    QStringLiteral("<TABLE u1:str BORDER = 1 width = 100% aling = left bordercolor =#00008B >");
const QString kLabelCell = QStringLiteral("<TH width=\"100%\" bgcolor=\"#D3D3D3\">");
const QString kNumberCell = QStringLiteral("<TD class=xl24>");
const QString kTextCell = QStringLiteral("<TD class=\"text\">");

enum class Heading { Lines, InlineH3, None };

struct HtmlLayout {
    Heading heading = Heading::Lines;
    bool titleCell = true;
    bool footerFromTitle = false;  // "Title|Footer" gives a footer table
    bool onlyVisibleFields = false;
    bool blankZeros = false;
};

using reports::CompanyHeading;
using reports::ReadCompanyHeading;

QString TitleCell(int columns, const QString& text) {
    return QStringLiteral("<TH width=\"100%\" colspan=\"") + QString::number(columns) +
           QStringLiteral("\" bgcolor=\"#D3D3D3\">") + reports::HtmlCellText(text);
}

void WriteStyle(const LineWriter& line) {
    reports::WriteHtmlStyle(line, true);
}

void WriteHeading(Heading kind, const CompanyHeading& heading, const LineWriter& line) {
    if (kind == Heading::None) {
        return;
    }
    if (kind == Heading::Lines) {
        reports::WriteCompanyHeadingLines(heading, line);
        return;
    }
    const QString texts[] = {heading.name, heading.address, heading.place};
    for (int i = 0; i < 3; ++i) {
        // Only the company name has a blank before it.
        const QString gap = i == 0 ? QStringLiteral(" ") : QString();
        line(QStringLiteral("<h3 font color=\"#000080\" size=\"1\">") + gap +
             reports::HtmlCellText(texts[i]));
        line(QStringLiteral("</h3>"));
    }
}

// The cell line of one value, before its "</TD >" line.
QString CellLine(const core::ConstFieldRef& field, const QString& label, bool blankZeros) {
    const QChar decimal = reports::SessionDecimalSeparator();
    const QChar thousands = reports::SessionThousandsSeparator();
    if (reports::IsNumericField(field.type())) {
        const double value = field.asFloat();
        if (blankZeros && value == 0) {
            return kNumberCell;
        }
        return kNumberCell + core::FormatFixedThousands(value, 8, decimal, thousands);
    }
    if (field.type() == core::FieldType::Date) {
        const TDateTime value = field.asDate();
        if (value == 0) {
            return kTextCell;
        }
        return QStringLiteral("<TD class=xl25 x:num=\"") +
               core::Trim(reports::GeneralFloatText(value, decimal)) + QStringLiteral("\">") +
               core::DateToStr(value);
    }
    const QString text = reports::FieldText(field);
    if (core::UpperCase(label).contains(QLatin1String("FOLIO"))) {
        bool isNumber = false;
        const double value = core::ParseNumber(text, decimal, &isNumber);
        if (isNumber) {
            return kNumberCell + core::FormatFixedThousands(value, 0, decimal, thousands);
        }
    }
    return kTextCell + reports::HtmlCellText(core::Trim(text));
}

// The writers of a sheet: whole lines, and text as it stands (the rows, each gathered into one write).
struct SheetOutput {
    LineWriter line;
    LineWriter text;
};

void WriteHtmlSheet(const HtmlLayout& layout, const CompanyHeading& heading, reports::ExportRows& rows,
                    const reports::FieldDisplay& display, const QString& title, const SheetOutput& out) {
    reports::ExportReading reading(rows);
    rows.first();
    const core::MemTable& table = rows.table();
    const LineWriter& line = out.line;
    QList<int> fields;
    for (int f = 0; f < table.fieldCount(); ++f) {
        if (!layout.onlyVisibleFields || display.isVisible(table.fieldName(f))) {
            fields.append(f);
        }
    }
    QString titleText = title;
    QString footer;
    if (layout.footerFromTitle) {
        const qsizetype bar = title.indexOf(QLatin1Char('|'));
        if (bar >= 0) {
            titleText = title.left(bar);
            footer = title.mid(bar + 1);
        }
    }
    const bool footerTable = layout.footerFromTitle && title.contains(QLatin1Char('|'));

    WriteStyle(line);
    WriteHeading(layout.heading, heading, line);
    line(kTableStart);
    if (layout.titleCell) {
        // The query writer spans the fields it writes, the table writers all of them.
        line(TitleCell(layout.onlyVisibleFields ? static_cast<int>(fields.size()) : table.fieldCount(),
                       titleText));
        line(QStringLiteral("</TH>"));
    }
    line(QStringLiteral("<tr>"));
    for (int f : fields) {
        line(kLabelCell + reports::HtmlCellText(display.label(table.fieldName(f))));
        line(QStringLiteral("</TH>"));
    }
    line(QStringLiteral("</tr>"));

    QStringList labels;
    for (int f = 0; f < table.fieldCount(); ++f) {
        labels << display.label(table.fieldName(f));
    }
    const QString lineEnd = QStringLiteral("\r\n");
    const QString rowStart = QStringLiteral("<tr>") + lineEnd;
    const QString cellEnd = lineEnd + QStringLiteral("</TD >") + lineEnd;
    const QString rowEnd = QStringLiteral("</tr>") + lineEnd;
    reports::ExportEvents events;
    QString chunk;
    while (!rows.eof()) {
        chunk = rowStart;
        for (int f : fields) {
            chunk += CellLine(table.field(f), labels[f], layout.blankZeros);
            chunk += cellEnd;
        }
        chunk += rowEnd;
        out.text(chunk);
        rows.next();
        events.row();
    }
    rows.finish();

    if (!layout.footerFromTitle) {
        line(QStringLiteral("</TABLE>"));
    } else if (footerTable) {
        line(QStringLiteral("</TABLE>"));
        line(kFooterTableStart);
        line(TitleCell(table.fieldCount(), footer));
        line(QStringLiteral("</TH>"));
        line(QStringLiteral("</TABLE>"));
    }
    line(QStringLiteral("</BODY>"));
    line(QStringLiteral("</HTML>"));
}

}  // namespace

void TRPreview::QueryToTxt_2(const QString& sFileName, const QString&, reports::ExportQuery& Query,
                             bool sin_ceros, const QString& sTituloExcel) {
    HtmlLayout layout;
    layout.footerFromTitle = true;
    layout.onlyVisibleFields = !bImprimeInvisible;
    layout.blankZeros = !sin_ceros;
    const CompanyHeading heading = ReadCompanyHeading();
    writeFileF(sFileName, [&] {
        WriteHtmlSheet(
            layout, heading, Query.rows, Query.display, sTituloExcel,
            {[this](const QString& text) { writeLnF(text); }, [this](const QString& text) { writeF(text); }});
    });
}

void TRPreview::TableToTxt_2(const QString& sFileName, const QString&, core::MemTable& TableExcel, bool sin_ceros,
                             const QString& Titulo, const reports::FieldDisplay& display) {
    HtmlLayout layout;
    layout.blankZeros = !sin_ceros;
    const CompanyHeading heading = ReadCompanyHeading();
    writeFileF(sFileName, [&] {
        reports::MemTableRows rows(TableExcel);
        WriteHtmlSheet(
            layout, heading, rows, display, Titulo,
            {[this](const QString& text) { writeLnF(text); }, [this](const QString& text) { writeF(text); }});
    });
}

void TRPreview::TableToTxt_3(const QString& sFileName, const QString&, reports::ExportTable& TableExcel, bool,
                             const QString& Titulo) {
    HtmlLayout layout;
    layout.heading = Heading::InlineH3;
    const CompanyHeading heading = ReadCompanyHeading();
    writeFileF(sFileName, [&] {
        WriteHtmlSheet(
            layout, heading, TableExcel.rows, TableExcel.display, Titulo,
            {[this](const QString& text) { writeLnF(text); }, [this](const QString& text) { writeF(text); }});
    });
}

void TRPreview::QueryToTxt_3(const QString& sFileName, const QString&, reports::ExportQuery& Query) {
    HtmlLayout layout;
    layout.heading = Heading::None;
    layout.titleCell = false;
    writeFileF(sFileName, [&] {
        WriteHtmlSheet(
            layout, CompanyHeading{}, Query.rows, Query.display, QString(),
            {[this](const QString& text) { writeLnF(text); }, [this](const QString& text) { writeF(text); }});
    });
}
