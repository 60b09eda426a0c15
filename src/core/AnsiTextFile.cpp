#include "core/AnsiTextFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>

#include <sodium.h>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace core {

namespace {

// Bytes 0x80-0x9F of Windows-1252. The five bytes the code page leaves undefined map to the C1 control
// of the same value, as Windows itself does, so any byte sequence survives a round trip.
constexpr char16_t kHighBlock[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The Windows-1252 byte for a UTF-16 code unit, or -1 when the code page lacks it.
int byteFor(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return c;
    }
    for (int i = 0; i < 32; ++i) {
        if (kHighBlock[i] == c) {
            return 0x80 + i;
        }
    }
    return -1;
}

}  // namespace

namespace {

// Narrows the leading run of ASCII of 'in' (up to 'n' characters, whole blocks of sixteen) into
// 'out'; how many characters it took.
qsizetype narrowAscii(const char16_t* in, qsizetype n, char* out) {
    constexpr qsizetype kBlock = 16;
    qsizetype done = 0;
#if defined(__SSE2__) || defined(_M_X64)
    const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
    for (; done + kBlock <= n; done += kBlock) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done + 8));
        if (_mm_movemask_epi8(
                _mm_cmpeq_epi16(_mm_and_si128(_mm_or_si128(a, b), high), _mm_setzero_si128())) != 0xFFFF) {
            break;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + done), _mm_packus_epi16(a, b));
    }
#else
    for (; done + kBlock <= n; done += kBlock) {
        char16_t any = 0;
        for (qsizetype k = 0; k < kBlock; ++k) {
            any |= in[done + k];
        }
        if (any >= 0x80) {
            break;
        }
        for (qsizetype k = 0; k < kBlock; ++k) {
            out[done + k] = static_cast<char>(in[done + k]);
        }
    }
#endif
    return done;
}

// Converts 'text' into 'bytes' (room for text.size() bytes at least) and returns how many were
// written: a file of records converts millions of characters, so no append per character.
qsizetype convertInto(const QString& text, char* bytes, int& missing) {
    const qsizetype n = text.size();
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype written = 0;
    for (qsizetype i = 0; i < n; ++i) {
        // Records are nearly all ASCII: runs of it are narrowed a block at a time.
        const qsizetype run = narrowAscii(in + i, n - i, bytes + written);
        i += run;
        written += run;
        if (i == n) {
            break;
        }
        const char16_t c = in[i];
        if (c < 0x80) {
            bytes[written++] = static_cast<char>(c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(in[i + 1])) {
            ++i;  // one character outside the BMP, one '?'
        }
        const int b = byteFor(c);
        if (b < 0) {
            bytes[written++] = '?';
            ++missing;
        } else {
            bytes[written++] = static_cast<char>(b);
        }
    }
    return written;
}

}  // namespace

QByteArray toWindows1252(const QString& text, int* replaced) {
    QByteArray out(text.size(), Qt::Uninitialized);
    int missing = 0;
    out.truncate(convertInto(text, out.data(), missing));
    if (replaced) {
        *replaced = missing;
    }
    return out;
}

QString fromWindows1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out.append(QChar(b >= 0x80 && b <= 0x9F ? kHighBlock[b - 0x80] : char16_t(b)));
    }
    return out;
}

bool fitsWindows1252(const QString& text) {
    for (const QChar c : text) {
        if (byteFor(c.unicode()) < 0) {
            return false;
        }
    }
    return true;
}

QString decodeTextFile(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    }
    // Without a mark, a file whose bytes are valid UTF-8 and not all ASCII was written as UTF-8: text
    // in Windows-1252 with accents almost never forms valid multi-byte sequences.
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(bytes);
        if (!utf8.hasError()) {
            return text;
        }
    }
    return fromWindows1252(bytes);
}

bool readAnsiLines(const QString& path, QStringList& lines, QString* error) {
    lines.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = QStringLiteral("No se pudo leer el archivo %1: %2").arg(path, file.errorString());
        }
        return false;
    }
    const QByteArray bytes = file.readAll();
    const QString text = decodeTextFile(bytes);
    if (text.isEmpty()) {
        return true;
    }
    // CR LF, LF and a lone CR (old Mac and some spreadsheet exports) each end a line.
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r')) {
            continue;
        }
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            ++i;
        }
        start = i + 1;
    }
    if (start < text.size()) {
        lines.append(text.mid(start));  // the last line without a line end
    }
    return true;
}

// The BLAKE2b-256 of the bytes as they are written, as QCryptographicHash gives it: libsodium's, which
// takes the processor's widest vector instructions.
class AnsiTextFile::Hash {
  public:
    Hash() {
        // Picks the fastest implementation, once a process; should that fail, the portable one gives
        // the same digest.
        static const bool picked = sodium_init() >= 0;
        Q_UNUSED(picked);
        reset();
    }
    void reset() { crypto_generichash_blake2b_init(&state_, nullptr, 0, kBytes); }
    void add(const QByteArray& bytes) {
        crypto_generichash_blake2b_update(&state_, reinterpret_cast<const unsigned char*>(bytes.constData()),
                                          static_cast<unsigned long long>(bytes.size()));
    }
    QByteArray result() const {
        crypto_generichash_blake2b_state finished = state_;  // the running digest goes on untouched
        QByteArray out(kBytes, Qt::Uninitialized);
        crypto_generichash_blake2b_final(&finished, reinterpret_cast<unsigned char*>(out.data()), kBytes);
        return out;
    }

  private:
    static constexpr int kBytes = 32;
    crypto_generichash_blake2b_state state_{};
};

AnsiTextFile::AnsiTextFile(const QString& path) : path_(path), file_(std::make_unique<QSaveFile>(path)) {}

AnsiTextFile::AnsiTextFile(const QString& path, const QString& stagingPath)
    : path_(path), file_(std::make_unique<QFile>(stagingPath)), staged_(true) {}

AnsiTextFile::~AnsiTextFile() {
    discard();
}

bool AnsiTextFile::open(QString* error) {
    replaced_ = 0;
    writeFailed_ = false;
    writeErrno_ = 0;
    if (hash_) {
        hash_->reset();
    }
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error) {
            *error = QStringLiteral("No se pudo crear el archivo %1: %2").arg(path_, file_->errorString());
        }
        return false;
    }
    return true;
}

void AnsiTextFile::write(const QString& text) {
    int replaced = 0;
    writeBytes(toWindows1252(text, &replaced));
    replaced_ += replaced;
}

void AnsiTextFile::writeBytes(const QByteArray& bytes) {
    if (!file_->isOpen()) {
        writeFailed_ = true;
        return;
    }
    errno = 0;
    if (file_->write(bytes) != bytes.size()) {
        noteWriteFailure();
    } else if (hash_) {
        hash_->add(bytes);
    }
}

void AnsiTextFile::hashWhileWriting() {
    if (!hash_) {
        hash_ = std::make_unique<Hash>();
    }
}

QByteArray AnsiTextFile::digest() const {
    return hash_ && !writeFailed_ ? hash_->result() : QByteArray();
}

void AnsiTextFile::noteWriteFailure() {
    if (!writeFailed_) {
        writeErrno_ = errno;  // the system's reason, before anything else can change it
    }
    writeFailed_ = true;
}

void AnsiTextFile::writeLine(const QString& line) {
    line_.resize(line.size() + 2);
    qsizetype length = convertInto(line, line_.data(), replaced_);
    line_[length++] = '\r';
    line_[length++] = '\n';
    line_.truncate(length);
    writeBytes(line_);
}

bool AnsiTextFile::commit(QString* error) {
    if (file_->isOpen() && !writeFailed_) {
        errno = 0;
        if (!file_->flush()) {
            noteWriteFailure();
        }
    }
    errno = 0;
    const bool ok = file_->isOpen() && !writeFailed_ && finishWriting();
    if (!ok) {
        const int reason = writeFailed_ ? writeErrno_ : errno;
        if (error) {
            // A full disk (or a file-size limit, which reads the same to the user) says so plainly;
            // Qt would often report it as "Unknown error".
            *error =
                reason == ENOSPC || reason == EDQUOT || reason == EFBIG
                    ? QStringLiteral("No se pudo grabar el archivo %1: el disco está lleno").arg(path_)
                    : QStringLiteral("No se pudo grabar el archivo %1: %2").arg(path_, file_->errorString());
        }
        discard();
    }
    return ok;
}

bool AnsiTextFile::finishWriting() {
    if (!staged_) {
        return static_cast<QSaveFile&>(*file_).commit();
    }
    auto& file = static_cast<QFile&>(*file_);
    // On disk before the caller's database commit names it.
#ifdef Q_OS_WIN
    const bool synced = _commit(file.handle()) == 0;
#else
    const bool synced = ::fsync(file.handle()) == 0;
#endif
    file.close();
    return synced && file.error() == QFileDevice::NoError;
}

void AnsiTextFile::discard() {
    if (!file_->isOpen()) {
        return;
    }
    if (staged_) {
        auto& file = static_cast<QFile&>(*file_);
        file.close();
        file.remove();
        return;
    }
    auto& file = static_cast<QSaveFile&>(*file_);
    file.cancelWriting();
    file.commit();  // with writing cancelled this only removes the temporary file
}

}  // namespace core
