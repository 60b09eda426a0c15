#include "reports/preview/ReportRenderer.h"

#include <QColor>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace reports {

namespace {

const QColor kLabelShade(0xD3, 0xD3, 0xD3);
const QColor kHighlight(0xFF, 0xF1, 0x76);
constexpr double kRuleWidth = 0.5;

void scaleToPoints(QPainter& painter, const QPaintDevice& device) {
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
}

}  // namespace

QFont reportFont(TextStyle style) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    int size = 7;
    bool bold = false;
    switch (style) {
        case TextStyle::Company:
            size = 8;
            bold = true;
            break;
        case TextStyle::Title:
            size = 12;
            bold = true;
            break;
        case TextStyle::Subtitle:
            size = 9;
            break;
        case TextStyle::GroupHeader:
            size = 8;
            bold = true;
            break;
        case TextStyle::Label:
        case TextStyle::Total:
            bold = true;
            break;
        case TextStyle::Heading:
        case TextStyle::PageNumber:
        case TextStyle::Detail:
        case TextStyle::Note:
            break;
    }
    // A pixel size in the painter's units is a size in points, whatever the device.
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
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
                painter.drawText(item.rect, item.flags, item.text);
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
