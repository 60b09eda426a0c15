#include "core/db/DatabaseFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace core {

namespace {

QMutex& filesMutex() {
    static QMutex mutex;
    return mutex;
}

QHash<QString, int>& openFiles() {
    static QHash<QString, int> files;
    return files;
}

// One spelling per file: links and "..", followed as far as the path exists.
QString canonicalPath(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty()) {
        return canonical;
    }
    const QString folder = QDir(info.absolutePath()).canonicalPath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : folder + QLatin1Char('/') + info.fileName();
}

}  // namespace

void registerOpenDatabaseFile(const QString& databasePath) {
    const QMutexLocker lock(&filesMutex());
    ++openFiles()[canonicalPath(databasePath)];
}

void unregisterOpenDatabaseFile(const QString& databasePath) {
    const QMutexLocker lock(&filesMutex());
    const auto it = openFiles().find(canonicalPath(databasePath));
    if (it != openFiles().end() && --it.value() <= 0) {
        openFiles().erase(it);
    }
}

bool isFileOfOpenDatabase(const QString& path) {
    if (path.trimmed().isEmpty()) {
        return false;
    }
    const QString candidate = canonicalPath(path);
    const QMutexLocker lock(&filesMutex());
    for (auto it = openFiles().cbegin(); it != openFiles().cend(); ++it) {
        const QString& database = it.key();
        if (candidate == database) {
            return true;
        }
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            if (candidate == database + QLatin1String(suffix)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace core
