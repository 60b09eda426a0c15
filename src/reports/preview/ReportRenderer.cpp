#include "reports/preview/ReportRenderer.h"

#include <QColor>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>

namespace reports {

namespace {

const QColor kLabelShade(0xD3, 0xD3, 0xD3);
const QColor kHighlight(0xFF, 0xF1, 0x76);
constexpr double kRuleWidth = 0.5;

void scaleToPoints(QPainter& painter, const QPaintDevice& device) {
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
}

}  // namespace

double reportFontSize(TextStyle style) {
    switch (style) {
        case TextStyle::Company:
        case TextStyle::GroupHeader:
            return 8;
        case TextStyle::Title:
            return 12;
        case TextStyle::Subtitle:
            return 9;
        default:
            return 7;
    }
}

QFont reportFont(TextStyle style) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // Hinting would fit glyphs to the pixels of each device: widths measured for the layout would
    // then differ between the screen and the PDF.
    font.setHintingPreference(QFont::PreferNoHinting);
    bool bold = false;
    switch (style) {
        case TextStyle::Company:
        case TextStyle::Title:
        case TextStyle::GroupHeader:
        case TextStyle::Label:
        case TextStyle::Total:
            bold = true;
            break;
        case TextStyle::Subtitle:
        case TextStyle::Heading:
        case TextStyle::PageNumber:
        case TextStyle::Detail:
        case TextStyle::Note:
            break;
    }
    // A pixel size in the painter's units is a size in points, whatever the device.
    font.setPixelSize(static_cast<int>(reportFontSize(style)));
    font.setBold(bold);
    return font;
}

namespace {

// Metrics of a style's font at kMeasureScale times its size: at such a size the advances are the
// font's design widths, free of the rounding to whole pixels of a small size.
constexpr int kMeasureScale = 100;

}  // namespace

TextMeasure::TextMeasure() = default;
TextMeasure::~TextMeasure() = default;

TextMeasure::StyleMetrics& TextMeasure::metrics(TextStyle style) const {
    auto found = metrics_.find(style);
    if (found == metrics_.end()) {
        QFont font = reportFont(style);
        font.setPixelSize(static_cast<int>(reportFontSize(style) * kMeasureScale));
        found = metrics_.emplace(style, StyleMetrics{QFontMetricsF(font), {}}).first;
    }
    return found->second;
}

double TextMeasure::width(TextStyle style, QStringView text, double fontSize) const {
    StyleMetrics& m = metrics(style);
    // The sum of the characters' advances: shaping every cell of a long report costs seconds, and
    // without the kerning of a few letter pairs the sum errs only to the wide side.
    double advance = 0;
    for (const QChar c : text) {
        if (c.isSurrogate()) {
            advance = m.metrics.horizontalAdvance(text.toString());
            break;
        }
        auto found = m.advances.constFind(c.unicode());
        if (found == m.advances.cend()) {
            found = m.advances.insert(c.unicode(), m.metrics.horizontalAdvance(c));
        }
        advance += *found;
    }
    const double size = fontSize > 0 ? fontSize : reportFontSize(style);
    return advance * size / (reportFontSize(style) * kMeasureScale);
}

double textWidth(TextStyle style, const QString& text, double fontSize) {
    return TextMeasure().width(style, text, fontSize);
}

void paintPage(QPainter& painter, const PreparedPage& page, const QString& highlight) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QPen rule(Qt::black);
    rule.setWidthF(kRuleWidth);
    for (const PageItem& item : page.items) {
        switch (item.kind) {
            case PageItem::Kind::Box:
                painter.setPen(rule);
                painter.setBrush(kLabelShade);
                painter.drawRect(item.rect);
                break;
            case PageItem::Kind::Line:
                painter.setPen(rule);
                painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
                break;
            case PageItem::Kind::Text:
                if (item.text.isEmpty()) {
                    break;
                }
                if (!highlight.isEmpty() && item.text.contains(highlight, Qt::CaseInsensitive)) {
                    painter.fillRect(item.rect, kHighlight);
                }
                painter.setPen(Qt::black);
                painter.setFont(reportFont(item.style));
                if (item.fontSize > 0 && item.fontSize != reportFontSize(item.style)) {
                    // A pixel size is whole; a scale gives the figure its exact smaller size.
                    const double f = item.fontSize / reportFontSize(item.style);
                    painter.save();
                    painter.scale(f, f);
                    painter.drawText(QRectF(item.rect.topLeft() / f, item.rect.size() / f), item.flags,
                                     item.text);
                    painter.restore();
                } else {
                    painter.drawText(item.rect, item.flags, item.text);
                }
                break;
        }
    }
    painter.restore();
}

QImage renderPage(const PreparedReport& report, int page, double pixelsPerPoint, const QString& highlight) {
    if (page < 0 || page >= report.pageCount() || pixelsPerPoint <= 0) {
        return {};
    }
    const QSizeF size = report.pageSize() * pixelsPerPoint;
    QImage image(qMax(1, qRound(size.width())), qMax(1, qRound(size.height())),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    paintPage(painter, report.pages[static_cast<size_t>(page)], highlight);
    painter.end();
    return image;
}

bool printPages(const PreparedReport& report, QPagedPaintDevice& device, int fromPage, int toPage) {
    const int last = toPage <= 0 ? report.pageCount() : qMin(toPage, report.pageCount());
    const int first = qMax(1, fromPage);
    if (first > last) {
        return false;
    }
    QPageLayout layout = report.pageLayout;
    layout.setMinimumMargins(QMarginsF());
    layout.setMargins(QMarginsF());
    if (auto* printer = dynamic_cast<QPrinter*>(&device)) {
        printer->setFullPage(true);
    }
    device.setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    for (int page = first; page <= last; ++page) {
        if (page > first && !device.newPage()) {
            painter.end();
            return false;
        }
        painter.save();
        scaleToPoints(painter, device);
        paintPage(painter, report.pages[static_cast<size_t>(page - 1)]);
        painter.restore();
    }
    return painter.end();
}

bool exportToPdf(const PreparedReport& report, const QString& fileName) {
    // Written aside and renamed when complete: a failed export leaves the previous file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    bool ok = false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(report.name);
        writer.setCreator(QStringLiteral("XJV"));
        ok = printPages(report, writer);
    }
    if (!ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace reports
