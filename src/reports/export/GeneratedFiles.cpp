#include "reports/export/GeneratedFiles.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "session/ModuleRegistry.h"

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
    return session::ModuleRegistry::get<GeneratedFileOpener>().opener;
}

}  // namespace

GeneratedFileOpener::GeneratedFileOpener() : opener(OpenWithDesktop) {}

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
