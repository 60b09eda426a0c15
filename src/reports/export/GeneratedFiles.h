#pragma once
// Opening a generated file with the desktop's program for it (a workbook or an HTML sheet opens in
// the spreadsheet program). Tests replace the opener so that nothing is ever launched; on the
// offscreen platform the default opener does nothing either.

#include <QString>
#include <QStringList>
#include <functional>

namespace reports {

using FileOpener = std::function<void(const QString& path)>;

// The module holding the opener in use: a fresh registry starts again from the desktop opener.
class GeneratedFileOpener {
  public:
    GeneratedFileOpener();
    FileOpener opener;
};

// Hands the file to the desktop (QDesktopServices::openUrl); the answer is not examined.
void OpenGeneratedFile(const QString& path);

// Replaces the opener while it lives and records every file it was asked to open.
class ScopedFileOpener {
  public:
    ScopedFileOpener();
    ~ScopedFileOpener();
    ScopedFileOpener(const ScopedFileOpener&) = delete;
    ScopedFileOpener& operator=(const ScopedFileOpener&) = delete;

    const QStringList& opened() const { return opened_; }

  private:
    QStringList opened_;
    FileOpener previous_;
};

}  // namespace reports
