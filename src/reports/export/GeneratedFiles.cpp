#include "reports/export/GeneratedFiles.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace reports {

namespace {

void OpenWithDesktop(const QString& path) {
    // Nothing to show a program on: a headless test or batch run.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

FileOpener& CurrentOpener() {
    static FileOpener opener = OpenWithDesktop;
    return opener;
}

}  // namespace

void OpenGeneratedFile(const QString& path) {
    CurrentOpener()(path);
}

ScopedFileOpener::ScopedFileOpener() : previous_(CurrentOpener()) {
    CurrentOpener() = [this](const QString& path) { opened_.append(path); };
}

ScopedFileOpener::~ScopedFileOpener() {
    CurrentOpener() = previous_;
}

}  // namespace reports
