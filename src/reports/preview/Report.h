#pragma once
// A report as the program prints it: the heading of the user's company, a title, column labels and
// the rows of a data set in bands (group headers, detail rows, group footers with totals, the grand
// total). A report unit describes it in a few lines and hands it to the preview window:
//
//     reports::Report report(QStringLiteral("Cartera de Inversiones"));
//     report.title = QStringLiteral("Cartera de Inversiones al 30/06/2024");
//     report.addColumn("Nemotecnico", "Nemotécnico", 16);
//     report.addColumn("Fecha_Compra", "Fecha\nCompra", 10, reports::ColumnFormat::Date);
//     report.addColumn("Nominal", "Nominal", 12, reports::ColumnFormat::Number, 2).setTotal();
//     report.addGroup("Cartera", "Cartera: %1", "Total Cartera %1");
//     report.setRows(table);                       // a MemTable, or setRowsFromSql(...)
//     TFrmRPreview preview;
//     preview.ShowReport(report);                  // prepares, shows modally
//
// prepare() lays the bands out on pages (PreparedReport); the screen, the printer and the PDF all
// paint those pages (ReportRenderer.h). Sizes are in points (1/72 inch).

#include <QDateTime>
#include <QFlags>
#include <QLocale>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

#include "core/db/MemTable.h"
#include "core/db/Query.h"
#include "reports/preview/PreparedReport.h"

namespace reports {

enum class ColumnFormat {
    Text,    // the value's text; cut with "…" where the column is too narrow
    Number,  // thousands separators and 'decimals' decimals of reportLocale(); NULL is blank
    Date     // dd/mm/yyyy; the null date is blank
};

// The number format of the reports: the session's regional one, which the entry fields read too.
QLocale reportLocale();

struct ReportColumn {
    QString field;  // field of the rows (any case)
    QString label;  // "\n" starts another line of the label
    // Share of the printable width, relative to the other columns. A number or date column gets at
    // least the width of its widest value and total, every column that of its longest label word.
    double width = 10;
    ColumnFormat format = ColumnFormat::Text;
    int decimals = 0;
    Qt::Alignment alignment;  // none: numbers to the right, the rest to the left
    bool total = false;       // summed in group footers and in the grand total
    bool wrap = false;        // a text too long for the column goes on more lines of its row, not cut

    ReportColumn& setTotal(bool on = true);
    ReportColumn& setAlignment(Qt::Alignment value);
    ReportColumn& setWrap(bool on = true);

    Qt::Alignment effectiveAlignment() const;
    QString text(const QVariant& value, const QLocale& locale) const;  // a cell as the column shows it
    QString text(double value, const QLocale& locale) const;           // a total
    QString text(const QVariant& value) const { return text(value, reportLocale()); }
    QString text(double value) const { return text(value, reportLocale()); }
};

// Rows are grouped while the field keeps its value; groups nest in the order they are added.
struct ReportGroup {
    QString field;
    QString header = QStringLiteral("%1");        // %1: the group's value; empty: no header band
    QString footer = QStringLiteral("Total %1");  // empty: no footer; shown when a column totals
    bool newPage = false;                         // each group starts on a page of its own
};

// The three heading lines of every report: company name, address line and place.
struct ReportHeading {
    QString company;
    QString address;
    QString place;

    // The user's company (DM_Variables_Menu().sEmpresa_Usuario) at its address item; texts that
    // are not found stay empty. Database errors reach the caller.
    static ReportHeading ofUserCompany();
};

// Band heights in points; the fonts of ReportRenderer fit them.
struct ReportMetrics {
    double smallestFigure = 5;  // font size in points below which a figure gives way to a fill
    double headingLine = 10;    // each of the three heading lines
    double titleLine = 18;
    double subtitleLine = 12;
    double gap = 6;           // before the title and before the column labels
    double labelLine = 10;    // each line of the column labels
    double labelPadding = 4;  // added once to the label band
    double row = 11;          // a detail row
    double groupHeader = 14;
    double groupFooter = 14;
    double total = 16;  // the grand total
    double noteLine = 11;
    double cellPadding = 2;  // left and right inside a cell
};

enum class ZoomMode { Default, WholePage, PageWidth };

enum class PreviewButton {
    Print = 0x1,
    Load = 0x2,
    Save = 0x4,
    Export = 0x8,
    Zoom = 0x10,
    Find = 0x20,
    Outline = 0x40,
    PageSetup = 0x80,
    Navigator = 0x100,
    QuickExport = 0x200,
    NoClose = 0x400,
    NoFullScreen = 0x800,
    NoEmail = 0x1000
};
Q_DECLARE_FLAGS(PreviewButtons, PreviewButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(PreviewButtons)

// What the report asks of the preview window.
struct PreviewOptions {
    PreviewButtons buttons = PreviewButtons(PreviewButton::Print) | PreviewButton::Load |
                             PreviewButton::Save | PreviewButton::Export | PreviewButton::Zoom |
                             PreviewButton::Find | PreviewButton::Outline | PreviewButton::PageSetup |
                             PreviewButton::Navigator | PreviewButton::QuickExport;
    bool outlineVisible = false;
    int outlineWidth = 180;  // pixels
    bool thumbnailsVisible = false;
    ZoomMode zoomMode = ZoomMode::Default;
    double zoom = 1;  // 1 = the paper's own size on the screen
};

class Report {
  public:
    explicit Report(const QString& name = {});

    QString name;                          // the window caption, the data export's title and the audit's name
    std::optional<ReportHeading> heading;  // unset: the user's company, read by prepare()
    bool showHeading = true;
    QDateTime printedAt;  // the date and time the page heading shows; unset: when prepare() runs
    QString title;
    QStringList subtitles;  // centred under the title
    std::vector<ReportColumn> columns;
    std::vector<ReportGroup> groups;
    QString totalLabel = QStringLiteral("Total General");
    QStringList notes;       // lines after the grand total
    QPageLayout pageLayout;  // A4 portrait, 10 mm margins
    // Unset, a portrait report whose columns need more than the portrait width is laid out on
    // landscape paper; set, the page layout's orientation stays as it is.
    bool orientationFixed = false;
    ReportMetrics metrics;
    PreviewOptions previewOptions;
    bool printDialog = true;  // the printer is chosen in a dialog before printing
    std::function<void()> onClosePreview;
    // Called once a row while prepare() lays the rows out; empty: never. A run that shows a long
    // report before it ends puts its paced event pass here, so that its windows go on painting.
    std::function<void()> rowPass;

    ReportColumn& addColumn(const QString& field, const QString& label, double width = 10,
                            ColumnFormat format = ColumnFormat::Text, int decimals = 0);
    ReportGroup& addGroup(const QString& field, const QString& header = QStringLiteral("%1"),
                          const QString& footer = QStringLiteral("Total %1"));

    // The rows are copied (the visible rows, in order), so the report can be laid out again after
    // a page setup even when its source is gone.
    void setRows(const core::MemTable& rows);
    // The rows taken over as they are, with nothing copied: a long list's copy takes seconds.
    void setRows(core::MemTable&& rows);
    // The rows of a SELECT on the program's connection. Throws core::DbError.
    void setRowsFromSql(const QString& sql, const core::Params& params = {},
                        const QHash<QString, core::FieldType>& columnTypes = {});
    const core::MemTable& rows() const { return rows_; }

    // Lays the bands out on pages. Reads the heading when it is unset; throws std::invalid_argument
    // when a column or group names a field the rows do not have.
    void prepare();
    bool canPrepare() const { return !columns.empty(); }  // false for a report loaded from a file
    const PreparedReport& prepared() const { return prepared_; }
    PreparedReport& prepared() { return prepared_; }
    // Drops the rows and the pages, calling rowPass as they go: a long report takes a while to free,
    // which a run that showed it must not spend standing still.
    void release();

  private:
    core::MemTable rows_;
    PreparedReport prepared_;
};

// A table's visible rows copied into 'to' (its fields too) and a table's rows dropped, calling 'pass'
// once a row (empty: never): the copy then costs a little more than MemTable::copyFrom.
void copyRows(core::MemTable& to, const core::MemTable& from, const std::function<void()>& pass);
void dropRows(core::MemTable& table, const std::function<void()>& pass);

}  // namespace reports
