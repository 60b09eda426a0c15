#pragma once
// The images of the preview window's buttons: the desktop's icon theme where it has one, otherwise
// an image of the same meaning (a style's standard image, or a small drawing of our own), so that
// no button shows a picture that means something else.

#include <QIcon>

class QStyle;

namespace reports {

enum class PreviewIcon {
    Print,
    Open,
    Save,
    Pdf,
    DataExport,
    Mail,
    Find,
    ZoomOut,
    ZoomIn,
    FullScreen,
    Outline,
    PageSetup,
    First,
    Prior,
    Next,
    Last,
    Close
};

QIcon previewIcon(PreviewIcon which, const QStyle& style);

// The theme names tried for a button, in order (freedesktop icon naming).
QStringList previewIconThemeNames(PreviewIcon which);

}  // namespace reports
