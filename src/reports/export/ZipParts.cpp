#include "reports/export/ZipParts.h"

#include <zlib.h>

#include <algorithm>

namespace reports {

namespace {

constexpr quint32 kEndOfDirectory = 0x06054b50;
constexpr quint32 kDirectoryEntry = 0x02014b50;
constexpr quint32 kLocalHeader = 0x04034b50;
constexpr int kEndRecordSize = 22;
constexpr int kDirectoryEntrySize = 46;
constexpr int kLocalHeaderSize = 30;
constexpr int kMaxComment = 0xFFFF;
constexpr quint16 kStored = 0;
constexpr quint16 kDeflated = 8;
constexpr quint16 kVersion = 20;
constexpr quint16 kUtf8Names = 0x0800;
constexpr qint64 kChunk = 64 * 1024;

quint32 U16(const QByteArray& b, qsizetype at) {
    return static_cast<quint8>(b[at]) | static_cast<quint8>(b[at + 1]) << 8;
}

quint32 U32(const QByteArray& b, qsizetype at) {
    return U16(b, at) | U16(b, at + 2) << 16;
}

void Put16(QByteArray& b, quint32 v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}

void Put32(QByteArray& b, quint32 v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

}  // namespace

bool ZipReader::open(const QString& path) {
    entries_.clear();
    file_.close();
    file_.setFileName(path);
    if (!file_.open(QIODevice::ReadOnly) || file_.size() < kEndRecordSize) {
        return false;
    }
    const qint64 tailSize = std::min<qint64>(file_.size(), kEndRecordSize + kMaxComment);
    file_.seek(file_.size() - tailSize);
    const QByteArray tail = file_.read(tailSize);
    qsizetype end = -1;
    for (qsizetype at = tail.size() - kEndRecordSize; at >= 0; --at) {
        if (U32(tail, at) == kEndOfDirectory) {
            end = at;
            break;
        }
    }
    if (end < 0) {
        return false;
    }
    const quint32 count = U16(tail, end + 10);
    const quint32 directorySize = U32(tail, end + 12);
    const quint32 directoryOffset = U32(tail, end + 16);
    if (directoryOffset + static_cast<qint64>(directorySize) > file_.size() || !file_.seek(directoryOffset)) {
        return false;
    }
    const QByteArray directory = file_.read(directorySize);
    qsizetype at = 0;
    for (quint32 i = 0; i < count; ++i) {
        if (at + kDirectoryEntrySize > directory.size() || U32(directory, at) != kDirectoryEntry) {
            entries_.clear();
            return false;
        }
        ZipEntry entry;
        entry.method = static_cast<quint16>(U16(directory, at + 10));
        entry.crc = U32(directory, at + 16);
        entry.compressedSize = U32(directory, at + 20);
        entry.size = U32(directory, at + 24);
        const quint32 nameLength = U16(directory, at + 28);
        entry.localOffset = U32(directory, at + 42);
        entry.name = directory.mid(at + kDirectoryEntrySize, nameLength);
        entries_.append(entry);
        at += kDirectoryEntrySize + nameLength + U16(directory, at + 30) + U16(directory, at + 32);
    }
    return true;
}

const ZipEntry* ZipReader::find(const QByteArray& name) const {
    for (const ZipEntry& entry : entries_) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

bool ZipReader::seekData(const ZipEntry& entry) {
    if (!file_.seek(entry.localOffset)) {
        return false;
    }
    const QByteArray local = file_.read(kLocalHeaderSize);
    return local.size() == kLocalHeaderSize && U32(local, 0) == kLocalHeader &&
           file_.seek(entry.localOffset + kLocalHeaderSize + U16(local, 26) + U16(local, 28));
}

bool ZipReader::readRaw(const ZipEntry& entry, const std::function<void(const QByteArray&)>& sink) {
    if (!seekData(entry)) {
        return false;
    }
    qint64 left = entry.compressedSize;
    while (left > 0) {
        const QByteArray chunk = file_.read(std::min(left, kChunk));
        if (chunk.isEmpty()) {
            return false;
        }
        left -= chunk.size();
        sink(chunk);
    }
    return true;
}

bool ZipReader::read(const ZipEntry& entry, const std::function<void(const char*, qsizetype)>& sink) {
    if (entry.method == kStored) {
        return readRaw(entry, [&](const QByteArray& chunk) { sink(chunk.constData(), chunk.size()); });
    }
    if (entry.method != kDeflated) {
        return false;
    }
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        return false;
    }
    QByteArray out(kChunk, Qt::Uninitialized);
    int status = Z_OK;
    const bool readWhole = readRaw(entry, [&](const QByteArray& chunk) {
        if (status != Z_OK) {
            return;
        }
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.constData()));
        stream.avail_in = static_cast<uInt>(chunk.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            status = inflate(&stream, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END) {
                return;
            }
            sink(out.constData(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0 && status == Z_OK);
    });
    inflateEnd(&stream);
    return readWhole && status == Z_STREAM_END;
}

bool ZipReader::readAll(const QByteArray& name, QByteArray& out) {
    out.clear();
    const ZipEntry* entry = find(name);
    return entry != nullptr && read(*entry, [&](const char* data, qsizetype size) { out.append(data, size); });
}

struct ZipWriter::Deflater {
    z_stream stream{};
    ~Deflater() { deflateEnd(&stream); }
};

bool ZipWriter::writeLocalHeader(const ZipEntry& entry) {
    QByteArray header;
    Put32(header, kLocalHeader);
    Put16(header, kVersion);
    Put16(header, kUtf8Names);
    Put16(header, entry.method);
    Put32(header, 0);  // time and date: not kept
    Put32(header, entry.crc);
    Put32(header, entry.compressedSize);
    Put32(header, entry.size);
    Put16(header, static_cast<quint32>(entry.name.size()));
    Put16(header, 0);
    header.append(entry.name);
    return file_.write(header) == header.size();
}

bool ZipWriter::copy(ZipReader& from, const ZipEntry& entry) {
    ZipEntry copied = entry;
    copied.localOffset = static_cast<quint32>(file_.pos());
    if (!writeLocalHeader(copied)) {
        return false;
    }
    bool ok = true;
    if (!from.readRaw(entry, [&](const QByteArray& chunk) { ok = ok && file_.write(chunk) == chunk.size(); }) ||
        !ok) {
        return false;
    }
    written_.append(copied);
    return true;
}

bool ZipWriter::add(const QByteArray& name, const QByteArray& data) {
    return begin(name) && write(data.constData(), data.size()) && end();
}

bool ZipWriter::begin(const QByteArray& name) {
    current_ = ZipEntry{};
    current_.name = name;
    current_.method = kDeflated;
    current_.crc = static_cast<quint32>(crc32(0, nullptr, 0));
    current_.localOffset = static_cast<quint32>(file_.pos());
    deflater_ = std::make_shared<Deflater>();
    if (deflateInit2(&deflater_->stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        return false;
    }
    // The sizes and the check sum are filled in at the end.
    return writeLocalHeader(current_);
}

bool ZipWriter::deflateChunk(const char* data, qsizetype size, bool last) {
    z_stream& stream = deflater_->stream;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream.avail_in = static_cast<uInt>(size);
    QByteArray out(kChunk, Qt::Uninitialized);
    int status = Z_OK;
    do {
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        status = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
        if (status == Z_STREAM_ERROR) {
            return false;
        }
        const qint64 produced = out.size() - stream.avail_out;
        if (file_.write(out.constData(), produced) != produced) {
            return false;
        }
        current_.compressedSize += static_cast<quint32>(produced);
    } while (stream.avail_out == 0 || (last && status != Z_STREAM_END));
    return true;
}

bool ZipWriter::write(const char* data, qsizetype size) {
    if (size == 0) {
        return true;
    }
    current_.crc = static_cast<quint32>(crc32(current_.crc, reinterpret_cast<const Bytef*>(data),
                                              static_cast<uInt>(size)));
    current_.size += static_cast<quint32>(size);
    return deflateChunk(data, size, false);
}

bool ZipWriter::end() {
    const bool deflated = deflateChunk(nullptr, 0, true);
    deflater_.reset();
    if (!deflated) {
        return false;
    }
    const qint64 after = file_.pos();
    if (!file_.seek(current_.localOffset) || !writeLocalHeader(current_) || !file_.seek(after)) {
        return false;
    }
    written_.append(current_);
    return true;
}

bool ZipWriter::finish() {
    const quint32 directoryOffset = static_cast<quint32>(file_.pos());
    QByteArray directory;
    for (const ZipEntry& entry : std::as_const(written_)) {
        Put32(directory, kDirectoryEntry);
        Put16(directory, kVersion);
        Put16(directory, kVersion);
        Put16(directory, kUtf8Names);
        Put16(directory, entry.method);
        Put32(directory, 0);
        Put32(directory, entry.crc);
        Put32(directory, entry.compressedSize);
        Put32(directory, entry.size);
        Put16(directory, static_cast<quint32>(entry.name.size()));
        Put16(directory, 0);  // extra
        Put16(directory, 0);  // comment
        Put16(directory, 0);  // disk
        Put16(directory, 0);  // internal attributes
        Put32(directory, 0);  // external attributes
        Put32(directory, entry.localOffset);
        directory.append(entry.name);
    }
    const quint32 directorySize = static_cast<quint32>(directory.size());
    Put32(directory, kEndOfDirectory);
    Put16(directory, 0);
    Put16(directory, 0);
    Put16(directory, static_cast<quint32>(written_.size()));
    Put16(directory, static_cast<quint32>(written_.size()));
    Put32(directory, directorySize);
    Put32(directory, directoryOffset);
    Put16(directory, 0);
    return file_.write(directory) == directory.size();
}

}  // namespace reports
