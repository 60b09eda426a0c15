#pragma once
// The zip container of an .xlsx book, part by part: reading a book's parts (whole, or inflated as
// they come so that memory does not grow with a sheet) and writing a new book from copied and new
// parts. Only what books hold is handled: stored or deflated parts, no zip64 and no encryption.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace reports {

struct ZipEntry {
    QByteArray name;
    quint16 method = 0;  // 0 stored, 8 deflated
    quint32 crc = 0;
    quint32 compressedSize = 0;
    quint32 size = 0;
    quint32 localOffset = 0;
};

class ZipReader {
  public:
    // False when the file cannot be read or is no whole zip (its central directory is unreadable).
    bool open(const QString& path);
    const QList<ZipEntry>& entries() const { return entries_; }
    const ZipEntry* find(const QByteArray& name) const;

    // The part's bytes, inflated as they come, handed to sink chunk by chunk; false on a damaged
    // part.
    bool read(const ZipEntry& entry, const std::function<void(const char*, qsizetype)>& sink);
    // The whole part (for the small XML parts); false when it is missing or damaged.
    bool readAll(const QByteArray& name, QByteArray& out);
    // The part's stored (compressed) bytes, unchanged.
    bool readRaw(const ZipEntry& entry, const std::function<void(const QByteArray&)>& sink);

  private:
    bool seekData(const ZipEntry& entry);

    QFile file_;
    QList<ZipEntry> entries_;
};

// A zip written part by part to an open file; every write that fails returns false.
class ZipWriter {
  public:
    explicit ZipWriter(QFile& file) : file_(file) {}

    // A part copied as it is stored in another zip.
    bool copy(ZipReader& from, const ZipEntry& entry);
    bool add(const QByteArray& name, const QByteArray& data);
    // A part deflated as it is produced: begin, write any number of times, end.
    bool begin(const QByteArray& name);
    bool write(const char* data, qsizetype size);
    bool end();
    // The central directory; the zip is complete after it.
    bool finish();

  private:
    bool writeLocalHeader(const ZipEntry& entry);
    bool deflateChunk(const char* data, qsizetype size, bool last);

    QFile& file_;
    QList<ZipEntry> written_;
    ZipEntry current_;
    struct Deflater;
    std::shared_ptr<Deflater> deflater_;
};

}  // namespace reports
