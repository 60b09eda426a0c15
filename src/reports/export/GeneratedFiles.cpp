#include "reports/export/GeneratedFiles.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QProcess>
#include <QTime>
#include <QUrl>

#include "core/Ui.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/ModuleRegistry.h"

namespace reports {

namespace {

// Whether the desktop names a program for the file's kind. A Linux desktop answers through
// xdg-mime (opening would "succeed" and fail later, out of sight); elsewhere the open itself says.
bool DesktopHasProgramFor(const QString& path) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QMimeDatabase().mimeTypeForFile(path).name()});
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) {
        return false;
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
#else
    Q_UNUSED(path);
    return true;
#endif
}

bool OpenOnDesktop(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void OpenWithDesktop(const QString& path) {
    // Nothing to show a program on: a headless test or batch run.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        return;
    }
    if (DesktopHasProgramFor(path) && OpenOnDesktop(path)) {
        return;
    }
    ShowWhereTheFileIs(path, [](const QString& folder) { OpenOnDesktop(folder); });
}

FileOpener& CurrentOpener() {
    return session::ModuleRegistry::get<GeneratedFileOpener>().opener;
}

}  // namespace

QString ExportFolder() {
    const QString& folder = DM_Variables_Menu().sDirExcel;
    return folder.isEmpty() ? DM_Comun().directorio_temp() : folder;
}

QString ExcelFolder() {
    return DM_Variables_Menu().sDirExcel.isEmpty() ? ExportFolder() : DM_Variables_Menu().sDirExcel;
}

QString freeTimedPath(const QString& stem, const QString& extension) {
    const QTime t = core::ToQDateTime(DM_Comun().fecha_hora_Servidor()).time();
    const QString hms = stem + QStringLiteral("%1%2%3").arg(t.hour()).arg(t.minute()).arg(t.second());
    QString path;
    for (int msec = t.msec(); path.isEmpty() || QFileInfo::exists(path); ++msec) {
        path = hms + QString::number(msec) + QLatin1Char('.') + extension;
    }
    return path;
}

QString timedWorkbookPath(const QString& base, const QString& extension) {
    return freeTimedPath(QDir(ExcelFolder()).filePath(base), extension);
}

void ShowWhereTheFileIs(const QString& path, const std::function<void(const QString&)>& openFolder) {
    const int chosen = core::ui().choice(
        QStringLiteral("Archivo generado"),
        QStringLiteral("No hay un programa instalado para abrir el archivo.\nEl archivo quedó en:\n") +
            QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()),
        {QStringLiteral("Abrir carpeta"), QStringLiteral("Aceptar")});
    if (chosen == 0) {
        openFolder(QFileInfo(path).absolutePath());
    }
}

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
