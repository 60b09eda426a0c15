#include "reports/export/RPreview.h"

#include <stdexcept>

#include "core/AnsiTextFile.h"
#include "session/ModuleRegistry.h"
#include "session/common/GeneralRoutines.h"

TRPreview& RPreview() {
    return session::ModuleRegistry::get<TRPreview>();
}

TRPreview::TRPreview() = default;
TRPreview::~TRPreview() = default;

void TRPreview::openF(const QString& sFileName) {
    if (F) {
        // The writers share one file: a second export while one runs would write into the first.
        throw std::logic_error(
            QStringLiteral("Ya hay una exportación escribiendo %1").arg(F->path()).toStdString());
    }
    auto file = std::make_unique<core::AnsiTextFile>(sFileName);
    QString error;
    if (!file->open(&error)) {
        throw TextFileError(error);
    }
    F = std::move(file);
}

void TRPreview::writeF(const QString& text) {
    F->write(text);
}

void TRPreview::writeLnF(const QString& line) {
    F->writeLine(line);
}

void TRPreview::closeF() {
    QString error;
    const bool committed = F->commit(&error);
    F.reset();
    if (!committed) {
        throw TextFileError(error);
    }
}

void TRPreview::discardF() {
    if (F) {
        F->discard();
        F.reset();
    }
}

void TRPreview::writeFileF(const QString& sFileName, const std::function<void()>& write) {
    reports::WriteWithSettledTypes([&] {
        openF(sFileName);
        try {
            write();
            closeF();
        } catch (...) {
            discardF();
            throw;
        }
    });
}
