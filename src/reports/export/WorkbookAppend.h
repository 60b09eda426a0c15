#pragma once
// A sheet added to a book that is already on disk. The workbook library writes new books only, so
// the new sheet is written as a book of its own and then joined to the existing one part by part:
// the existing parts are copied unchanged (their sheets, strings and styles stay as they were), the
// new sheet goes last with its styles appended to the book's, and the book's lists of sheets are
// extended. Memory does not grow with either book.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace reports {

class ExistingWorkbook {
  public:
    // Throws ExportError when the file is no book this writer can extend (damaged, not .xlsx).
    explicit ExistingWorkbook(const QString& path);

    const QString& path() const { return path_; }
    const QStringList& sheetNames() const { return sheetNames_; }

    // Writes to outPath this book followed by the only sheet of addition (a one-sheet book of the
    // library, written in constant memory) under sheetName; returns the new sheet's part number
    // (xl/worksheets/sheet<n>.xml). Throws ExportError.
    int appendSheet(const QString& addition, const QString& sheetName, const QString& outPath) const;

  private:
    QString path_;
    QStringList sheetNames_;
};

}  // namespace reports
