#pragma once
// The pages of a report once laid out: what the preview shows, the printer prints and the PDF
// holds. Positions are in points (1/72 inch) from the paper's top-left corner. A prepared report
// can be saved to a file and loaded again without its data (the preview's "Grabar" and "Abrir").

#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <vector>

namespace reports {

// The kinds of text on a page; ReportRenderer gives each its font.
enum class TextStyle {
    Heading,
    Company,
    PageNumber,
    Title,
    Subtitle,
    Label,
    Detail,
    GroupHeader,
    Total,
    Note
};

struct PageItem {
    enum class Kind {
        Text,  // text in rect, aligned by flags (Qt::Alignment), clipped to rect
        Line,  // from rect.topLeft() to rect.bottomRight()
        Box    // a shaded rectangle with a border (the column labels)
    };
    Kind kind = Kind::Text;
    QRectF rect;
    QString text;
    TextStyle style = TextStyle::Detail;
    int flags = 0;
    double fontSize = 0;  // points; 0: the style's own size (a figure shrunk to fit its cell)
};

struct PreparedPage {
    std::vector<PageItem> items;
    QList<int> rows;  // the data rows (0-based, in the report's row order) printed on this page
};

// An entry of the preview's outline: a group header and the page (0-based) it starts on.
struct OutlineEntry {
    QString text;
    int level = 0;
    int page = 0;
};

class PreparedReport {
  public:
    QString name;
    QPageLayout pageLayout;
    std::vector<PreparedPage> pages;
    std::vector<OutlineEntry> outline;

    int pageCount() const { return static_cast<int>(pages.size()); }
    bool isEmpty() const { return pages.empty(); }
    void clear();

    QSizeF pageSize() const;  // in points

    // The pages (0-based) holding a text item that contains 'text' (any case), in order.
    QList<int> pagesContaining(const QString& text) const;

    // A JSON file of our own. False when the file cannot be written or read or is not a prepared
    // report; a failed load leaves this report as it was.
    bool saveToFile(const QString& fileName) const;
    bool loadFromFile(const QString& fileName);
};

}  // namespace reports
