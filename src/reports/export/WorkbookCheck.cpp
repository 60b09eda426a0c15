#include "reports/export/WorkbookCheck.h"

#include <QByteArray>

#include "reports/export/ZipParts.h"

namespace reports {

namespace {

// Finds "<row r=\"N\"" in the text as it is inflated, keeping only a short tail between chunks.
class RowScanner {
  public:
    void feed(const char* data, qsizetype size) {
        buffer_.append(data, size);
        static const QByteArray kRow("<row r=\"");
        qsizetype at = 0;
        while ((at = buffer_.indexOf(kRow, at)) >= 0) {
            const qsizetype digits = at + kRow.size();
            const qsizetype close = buffer_.indexOf('"', digits);
            if (close < 0) {
                break;  // the number goes on in the next chunk
            }
            lastRow_ = buffer_.mid(digits, close - digits).toInt();
            at = close;
        }
        // What may still hold the start of a row tag or the closing tag.
        constexpr qsizetype kKeep = 64;
        if (buffer_.size() > kKeep) {
            buffer_.remove(0, buffer_.size() - kKeep);
        }
    }
    int lastRow() const { return buffer_.trimmed().endsWith("</worksheet>") ? lastRow_ : -1; }

  private:
    QByteArray buffer_;
    int lastRow_ = 0;
};

}  // namespace

int LastSheetRow(const QString& xlsxPath, int sheet) {
    ZipReader zip;
    if (!zip.open(xlsxPath)) {
        return -1;
    }
    const ZipEntry* part = zip.find(QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet).toUtf8());
    if (part == nullptr) {
        return -1;
    }
    RowScanner scanner;
    return zip.read(*part, [&](const char* data, qsizetype size) { scanner.feed(data, size); })
               ? scanner.lastRow()
               : -1;
}

}  // namespace reports
