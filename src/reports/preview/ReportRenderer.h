#pragma once
// The one renderer of prepared reports: the preview paints pages into images, the printer and the
// PDF writer get the same pages on their own resolution. A page is drawn in points (1/72 inch); the
// device's resolution only scales it.

#include <QFont>
#include <QImage>
#include <QString>

#include "reports/preview/PreparedReport.h"

class QPainter;
class QPagedPaintDevice;

namespace reports {

// The font of a text style, sized in points (set as a pixel size in the painter's point units).
QFont reportFont(TextStyle style);
double reportFontSize(TextStyle style);  // in points

// The width in points of one line of text in a style's font at 'fontSize' points (0: the style's
// own size), as every device paints it: measured unhinted, so the screen and the PDF agree.
double textWidth(TextStyle style, const QString& text, double fontSize = 0);
// The text, ended with "…" where it is cut, so that it fits 'width' points.
QString elideText(TextStyle style, const QString& text, double width);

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
