#pragma once
// The one renderer of prepared reports: the preview paints pages into images, the printer and the
// PDF writer get the same pages on their own resolution. A page is drawn in points (1/72 inch); the
// device's resolution only scales it.

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QString>
#include <map>

#include "reports/preview/PreparedReport.h"

#include "core/QtForward.h"

namespace reports {

// The font of a text style, sized in points (set as a pixel size in the painter's point units).
QFont reportFont(TextStyle style);
double reportFontSize(TextStyle style);  // in points

// Widths of texts as every device paints them: measured unhinted, so the screen and the PDF agree.
// Keeps the metrics of the styles it measured, so a layout measures many cells quickly.
class TextMeasure {
  public:
    TextMeasure();
    ~TextMeasure();
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    // The width in points of one line of text in the style's font at 'fontSize' points (0: the
    // style's own size).
    double width(TextStyle style, QStringView text, double fontSize = 0) const;

  private:
    struct StyleMetrics {
        QFontMetricsF metrics;
        QHash<char16_t, double> advances;  // per character, at the measuring size
    };
    StyleMetrics& metrics(TextStyle style) const;
    mutable std::map<TextStyle, StyleMetrics> metrics_;
};

double textWidth(TextStyle style, const QString& text, double fontSize = 0);  // one measure

// Paints one page; the painter's unit must be the point, with the origin at the paper's corner.
// Text items containing 'highlight' (any case) are marked, as the preview's search shows them.
void paintPage(QPainter& painter, const PreparedPage& page, const QString& highlight = {});

// A page (0-based) on white paper, at the given pixels per point; a null image for a page that
// does not exist.
QImage renderPage(const PreparedReport& report, int page, double pixelsPerPoint,
                  const QString& highlight = {});

// Pages fromPage..toPage (1-based; toPage 0 = the last) on a printer or a PDF writer, whose page
// layout becomes the report's with the margins left to the pages themselves. False when the
// device cannot be painted on or there is no page to print.
bool printPages(const PreparedReport& report, QPagedPaintDevice& device, int fromPage = 1, int toPage = 0);

// The whole report as a PDF file, replaced when it exists. False when it cannot be written.
bool exportToPdf(const PreparedReport& report, const QString& fileName);

}  // namespace reports
