#include "core/KeptFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace core {

KeptFile::KeptFile(const QString& path) : path_(path) {
    if (!QFileInfo::exists(path_)) {
        return;
    }
    const QFileInfo info(path_);
    copy_ = info.dir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".anterior"));
    QFile::remove(copy_);
    if (!QFile::copy(path_, copy_)) {
        error_ = QStringLiteral("No se pudo respaldar el archivo %1").arg(path_);
        QFile::remove(copy_);
        copy_.clear();
    }
}

KeptFile::~KeptFile() {
    if (released_ || !ok()) {
        return;
    }
    if (copy_.isEmpty()) {
        QFile::remove(path_);
        return;
    }
    // rename() replaces the target in one step where the system allows it (not on Windows).
    if (std::rename(QFile::encodeName(copy_).constData(), QFile::encodeName(path_).constData()) == 0) {
        return;
    }
    QFile::remove(path_);
    if (!QFile::rename(copy_, path_)) {
        qWarning("The previous file could not be put back: %s", qPrintable(copy_));
    }
}

void KeptFile::release() {
    released_ = true;
    if (!copy_.isEmpty()) {
        QFile::remove(copy_);
    }
}

}  // namespace core
