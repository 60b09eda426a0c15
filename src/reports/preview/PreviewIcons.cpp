#include "reports/preview/PreviewIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

namespace reports {

namespace {

constexpr int kSide = 32;
const QColor kInk(0x30, 0x30, 0x30);

QPainterPath sheet() {
    QPainterPath path;
    path.moveTo(7, 3);
    path.lineTo(20, 3);
    path.lineTo(25, 8);
    path.lineTo(25, 29);
    path.lineTo(7, 29);
    path.closeSubpath();
    return path;
}

void magnifier(QPainter& p, int sign) {
    p.setPen(QPen(kInk, 2.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(13, 13), 8.5, 8.5);
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19.5, 19.5), QPointF(27, 27));
    p.setPen(QPen(kInk, 2.2));
    if (sign != 0) {
        p.drawLine(QPointF(9, 13), QPointF(17, 13));
    }
    if (sign > 0) {
        p.drawLine(QPointF(13, 9), QPointF(13, 17));
    }
}

// Our own drawing of a meaning the styles have no image for.
QIcon drawn(PreviewIcon which) {
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::white);
    switch (which) {
        case PreviewIcon::Print:
            p.drawRect(QRectF(9, 4, 14, 10));
            p.setBrush(QColor(0x90, 0x90, 0x90));
            p.drawRoundedRect(QRectF(4, 12, 24, 11), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(9, 19, 14, 10));
            p.drawLine(QPointF(12, 23), QPointF(20, 23));
            p.drawLine(QPointF(12, 26), QPointF(20, 26));
            break;
        case PreviewIcon::Pdf: {
            p.drawPath(sheet());
            QFont font = p.font();
            font.setPixelSize(8);
            font.setBold(true);
            p.setFont(font);
            p.setPen(QColor(0xC0, 0x10, 0x10));
            p.drawText(QRectF(7, 12, 18, 12), Qt::AlignCenter, QStringLiteral("PDF"));
            break;
        }
        case PreviewIcon::DataExport:
            p.drawPath(sheet());
            p.setPen(QPen(QColor(0x1D, 0x6F, 0x42), 1.5));
            for (double y : {12.0, 17.0, 22.0}) {
                p.drawLine(QPointF(10, y), QPointF(22, y));
            }
            p.drawLine(QPointF(15, 10), QPointF(15, 25));
            break;
        case PreviewIcon::Mail:
            p.drawRect(QRectF(4, 8, 24, 16));
            p.drawLine(QPointF(4, 8), QPointF(16, 18));
            p.drawLine(QPointF(28, 8), QPointF(16, 18));
            break;
        case PreviewIcon::Find:
            magnifier(p, 0);
            break;
        case PreviewIcon::ZoomOut:
            magnifier(p, -1);
            break;
        case PreviewIcon::ZoomIn:
            magnifier(p, 1);
            break;
        case PreviewIcon::PageSetup:
            p.drawPath(sheet());
            p.setPen(QPen(QColor(0x20, 0x60, 0xC0), 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(10, 7, 12, 19));
            break;
        default:
            break;
    }
    p.end();
    return QIcon(pixmap);
}

}  // namespace

QStringList previewIconThemeNames(PreviewIcon which) {
    switch (which) {
        case PreviewIcon::Print:
            return {QStringLiteral("document-print")};
        case PreviewIcon::Open:
            return {QStringLiteral("document-open")};
        case PreviewIcon::Save:
            return {QStringLiteral("document-save")};
        case PreviewIcon::Pdf:
            return {QStringLiteral("application-pdf"), QStringLiteral("document-export")};
        case PreviewIcon::DataExport:
            return {QStringLiteral("x-office-spreadsheet")};
        case PreviewIcon::Mail:
            return {QStringLiteral("mail-send"), QStringLiteral("mail-message-new")};
        case PreviewIcon::Find:
            return {QStringLiteral("edit-find")};
        case PreviewIcon::ZoomOut:
            return {QStringLiteral("zoom-out")};
        case PreviewIcon::ZoomIn:
            return {QStringLiteral("zoom-in")};
        case PreviewIcon::FullScreen:
            return {QStringLiteral("view-fullscreen")};
        case PreviewIcon::Outline:
            return {QStringLiteral("view-list-tree"), QStringLiteral("view-list")};
        case PreviewIcon::PageSetup:
            return {QStringLiteral("document-page-setup"), QStringLiteral("document-properties")};
        case PreviewIcon::First:
            return {QStringLiteral("go-first")};
        case PreviewIcon::Prior:
            return {QStringLiteral("go-previous")};
        case PreviewIcon::Next:
            return {QStringLiteral("go-next")};
        case PreviewIcon::Last:
            return {QStringLiteral("go-last")};
        case PreviewIcon::Close:
            return {QStringLiteral("window-close")};
    }
    return {};
}

QIcon previewIcon(PreviewIcon which, const QStyle& style) {
    for (const QString& name : previewIconThemeNames(which)) {
        if (QIcon::hasThemeIcon(name)) {
            return QIcon::fromTheme(name);
        }
    }
    switch (which) {
        case PreviewIcon::Open:
            return style.standardIcon(QStyle::SP_DialogOpenButton);
        case PreviewIcon::Save:
            return style.standardIcon(QStyle::SP_DialogSaveButton);
        case PreviewIcon::FullScreen:
            return style.standardIcon(QStyle::SP_TitleBarMaxButton);
        case PreviewIcon::Outline:
            return style.standardIcon(QStyle::SP_FileDialogListView);
        case PreviewIcon::First:
            return style.standardIcon(QStyle::SP_MediaSkipBackward);
        case PreviewIcon::Prior:
            return style.standardIcon(QStyle::SP_ArrowLeft);
        case PreviewIcon::Next:
            return style.standardIcon(QStyle::SP_ArrowRight);
        case PreviewIcon::Last:
            return style.standardIcon(QStyle::SP_MediaSkipForward);
        case PreviewIcon::Close:
            return style.standardIcon(QStyle::SP_DialogCloseButton);
        default:
            return drawn(which);
    }
}

}  // namespace reports
