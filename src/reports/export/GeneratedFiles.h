#pragma once
// Opening a generated file with the desktop's program for it (a workbook or an HTML sheet opens in
// the spreadsheet program), or telling the user where it is when the desktop has none. Tests
// replace the opener so that nothing is ever launched; on the offscreen platform the default
// opener does nothing either.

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

// The folder of automatically named exports: the session's output folder (the settings' [Excel]
// DirExcel, else the user's documents), or the temporary folder before the session has one. Ends
// with a separator.
QString ExportFolder();

// The folder of the windows' own workbooks: the session's DirExcel, else ExportFolder().
QString ExcelFolder();

// A file named after the moment it is made: stem (folder and name) followed by the hour, minute,
// second and millisecond of the server time (plain numbers), "." and extension. A name already
// taken moves the millisecond on until it is free: SQLite and Oracle clocks give no milliseconds,
// and an export must never land in the file of an earlier one of the same second.
QString freeTimedPath(const QString& stem, const QString& extension);

// freeTimedPath of base in ExcelFolder().
QString timedWorkbookPath(const QString& base, const QString& extension);

// Hands the file to the desktop's program for its kind. Without one the user is told where the
// file is and may open its folder (ShowWhereTheFileIs).
void OpenGeneratedFile(const QString& path);

// "The file is in <path>": the choice "Abrir carpeta" hands the file's folder to openFolder.
void ShowWhereTheFileIs(const QString& path, const std::function<void(const QString&)>& openFolder);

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
