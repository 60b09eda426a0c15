#pragma once
// The pieces every HTML file that spreadsheets open as a sheet starts with: the style head and the
// company heading. The query and table exports and the note workbooks write them the same way.

#include <QString>
#include <functional>

namespace reports {

using HtmlLineWriter = std::function<void(const QString&)>;

struct CompanyHeading {
    QString name;
    QString address;
    QString place;
};

// The user's company and address item; a company that is not found leaves the texts empty.
// Database errors reach the caller.
CompanyHeading ReadCompanyHeading();

// From "<HTML ..." to the BODY line. The separators follow the session's number settings;
// textStyle adds the ".text" class the exports use for text cells.
void WriteHtmlStyle(const HtmlLineWriter& line, bool textStyle);

// Text as a cell or heading shows it: "&", "<" and ">" written as entities, so a title or a value
// cannot break the table.
QString HtmlCellText(const QString& text);

// The three heading lines, each in its own "<h3>" block; only the name has a blank before it.
void WriteCompanyHeadingLines(const CompanyHeading& heading, const HtmlLineWriter& line);

}  // namespace reports
