#include "reports/export/WorkbookCheck.h"

#include <zlib.h>

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cstdint>

namespace reports {

namespace {

constexpr quint32 kEndOfDirectory = 0x06054b50;
constexpr quint32 kDirectoryEntry = 0x02014b50;
constexpr quint32 kLocalHeader = 0x04034b50;
constexpr int kEndRecordSize = 22;
constexpr int kMaxComment = 0xFFFF;
constexpr int kDeflated = 8;
constexpr qint64 kChunk = 64 * 1024;

quint32 U16(const QByteArray& b, qsizetype at) {
    return static_cast<quint8>(b[at]) | static_cast<quint8>(b[at + 1]) << 8;
}

quint32 U32(const QByteArray& b, qsizetype at) {
    return U16(b, at) | U16(b, at + 2) << 16;
}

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
    QFile file(xlsxPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() < kEndRecordSize) {
        return -1;
    }
    const qint64 tailSize = std::min<qint64>(file.size(), kEndRecordSize + kMaxComment);
    file.seek(file.size() - tailSize);
    const QByteArray tail = file.read(tailSize);
    qsizetype end = -1;
    for (qsizetype at = tail.size() - kEndRecordSize; at >= 0; --at) {
        if (U32(tail, at) == kEndOfDirectory) {
            end = at;
            break;
        }
    }
    if (end < 0) {
        return -1;
    }
    const quint32 entries = U16(tail, end + 10);
    const quint32 directorySize = U32(tail, end + 12);
    const quint32 directoryOffset = U32(tail, end + 16);
    if (directoryOffset + static_cast<qint64>(directorySize) > file.size() || !file.seek(directoryOffset)) {
        return -1;
    }
    const QByteArray directory = file.read(directorySize);
    const QByteArray wanted = QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet).toUtf8();
    qsizetype at = 0;
    qint64 localOffset = -1;
    quint32 compressed = 0;
    for (quint32 i = 0; i < entries && at + 46 <= directory.size(); ++i) {
        if (U32(directory, at) != kDirectoryEntry) {
            return -1;
        }
        const quint32 nameLength = U16(directory, at + 28);
        const quint32 skip = 46 + nameLength + U16(directory, at + 30) + U16(directory, at + 32);
        if (directory.mid(at + 46, nameLength) == wanted) {
            if (U16(directory, at + 10) != kDeflated) {
                return -1;
            }
            compressed = U32(directory, at + 20);
            localOffset = U32(directory, at + 42);
            break;
        }
        at += skip;
    }
    if (localOffset < 0 || !file.seek(localOffset)) {
        return -1;
    }
    const QByteArray local = file.read(30);
    if (local.size() < 30 || U32(local, 0) != kLocalHeader ||
        !file.seek(localOffset + 30 + U16(local, 26) + U16(local, 28))) {
        return -1;
    }

    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        return -1;
    }
    RowScanner scanner;
    QByteArray out(kChunk, Qt::Uninitialized);
    qint64 left = compressed;
    int status = Z_OK;
    while (status == Z_OK && left > 0) {
        QByteArray in = file.read(std::min(left, kChunk));
        if (in.isEmpty()) {
            break;
        }
        left -= in.size();
        stream.next_in = reinterpret_cast<Bytef*>(in.data());
        stream.avail_in = static_cast<uInt>(in.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            status = inflate(&stream, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END) {
                break;
            }
            scanner.feed(out.constData(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0 && status == Z_OK);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? scanner.lastRow() : -1;
}

}  // namespace reports
