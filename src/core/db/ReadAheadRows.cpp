#include "core/db/ReadAheadRows.h"

#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/db/WorkTable.h"

namespace core {

namespace {

// What a kept value is, in the byte before its own. A whole number fits four bytes; most of a row's
// numbers are whole or zero, and most texts are plain ASCII, kept one byte a character.
enum Tag : unsigned char { Missing, Null, Zero, Whole, Real, Ascii, Utf16 };

constexpr size_t kBlockBytes = size_t{1} << 18;
constexpr unsigned char kLongLength = 0xFF;

void putLength(std::vector<unsigned char>& out, size_t length) {
    if (length < kLongLength) {
        out.push_back(static_cast<unsigned char>(length));
        return;
    }
    const auto n = static_cast<std::uint32_t>(length);
    out.push_back(kLongLength);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&n);
    out.insert(out.end(), bytes, bytes + sizeof n);
}

size_t takeLength(const unsigned char*& p) {
    if (*p != kLongLength) {
        return *p++;
    }
    std::uint32_t n = 0;
    std::memcpy(&n, p + 1, sizeof n);
    p += 1 + sizeof n;
    return n;
}

template <class T>
void putBytes(std::vector<unsigned char>& out, Tag tag, const T& value) {
    out.push_back(tag);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof value);
}

template <class T>
T takeBytes(const unsigned char*& p) {
    T value;
    std::memcpy(&value, p, sizeof value);
    p += sizeof value;
    return value;
}

void putNumber(std::vector<unsigned char>& out, double n) {
    // -0.0 keeps its sign: only a positive zero goes without its bytes.
    if (n == 0 && !std::signbit(n)) {
        out.push_back(Zero);
    } else if (n != 0 && n >= INT32_MIN && n <= INT32_MAX && n == static_cast<double>(static_cast<std::int32_t>(n))) {
        putBytes(out, Whole, static_cast<std::int32_t>(n));
    } else {
        putBytes(out, Real, n);
    }
}

}  // namespace

ReadAheadRows::ReadAheadRows(std::vector<Column> columns) : columns_(std::move(columns)) {}
ReadAheadRows::~ReadAheadRows() = default;
ReadAheadRows::ReadAheadRows(ReadAheadRows&&) noexcept = default;
ReadAheadRows& ReadAheadRows::operator=(ReadAheadRows&&) noexcept = default;

void ReadAheadRows::keep(const WorkTableReader& reader) {
    packed_.clear();
    for (const Column& c : columns_) {
        if (c.selection < 0) {
            packed_.push_back(Missing);
            continue;
        }
        if (c.date) {
            if (reader.isNull(c.selection)) {
                packed_.push_back(Null);
            } else {
                putNumber(packed_, reader.date(c.selection));
            }
            continue;
        }
        double number = 0;
        QByteArrayView bytes;
        switch (reader.held(c.selection, number, bytes)) {
            case WorkTableReader::Held::Null: packed_.push_back(Missing); continue;
            case WorkTableReader::Held::Number: putNumber(packed_, number); continue;
            case WorkTableReader::Held::Text: break;
        }
        if (!bytes.isNull()) {
            unsigned char any = 0;
            for (const char b : bytes) {
                any |= static_cast<unsigned char>(b);
            }
            if (any < 0x80) {
                packed_.push_back(Ascii);
                putLength(packed_, static_cast<size_t>(bytes.size()));
                packed_.insert(packed_.end(), bytes.begin(), bytes.end());
                continue;
            }
        }
        const QString text = bytes.isNull() ? reader.text(c.selection) : QString::fromUtf8(bytes);
        packed_.push_back(Utf16);
        putLength(packed_, static_cast<size_t>(text.size()));
        const auto* chars = reinterpret_cast<const unsigned char*>(text.utf16());
        packed_.insert(packed_.end(), chars, chars + text.size() * qsizetype(sizeof(char16_t)));
    }
    store();
}

void ReadAheadRows::store() {
    const size_t n = packed_.size();
    if (blocks_.empty() || blockUsed_ + n > blockSize_) {
        blockSize_ = std::max(kBlockBytes, n);
        blocks_.push_back(std::make_unique_for_overwrite<unsigned char[]>(blockSize_));
        blockUsed_ = 0;
    }
    unsigned char* at = blocks_.back().get() + blockUsed_;
    if (n > 0) {
        std::memcpy(at, packed_.data(), n);
    }
    blockUsed_ += n;
    rows_.push_back({at, n});
}

void ReadAheadRows::clear() {
    rows_.clear();
    blocks_.clear();
    blockUsed_ = 0;
    blockSize_ = 0;
}

void ReadAheadRows::values(size_t row, std::vector<FieldValue>& out) {
    const Row& r = rows_[row];
    // A row's characters are never more than its bytes: its texts all fit without moving.
    if (chars_.size() < r.size + 1) {
        chars_.resize(r.size + 1);
    }
    char16_t* chars = chars_.data();
    const unsigned char* p = r.bytes;
    for (const Column& c : columns_) {
        FieldValue& v = out[static_cast<size_t>(c.position)];
        switch (static_cast<Tag>(*p++)) {
            case Missing: v = FieldValue(); break;
            case Null: v = FieldValue::ofNull(); break;
            case Zero: v = FieldValue::ofNumber(0); break;
            case Whole: v = FieldValue::ofNumber(takeBytes<std::int32_t>(p)); break;
            case Real: v = FieldValue::ofNumber(takeBytes<double>(p)); break;
            case Ascii: {
                const size_t length = takeLength(p);
                std::copy(p, p + length, chars);
                v = FieldValue::ofText(QStringView(chars, static_cast<qsizetype>(length)));
                p += length;
                chars += length;
                break;
            }
            case Utf16: {
                const size_t length = takeLength(p);
                std::memcpy(chars, p, length * sizeof(char16_t));
                v = FieldValue::ofText(QStringView(chars, static_cast<qsizetype>(length)));
                p += length * sizeof(char16_t);
                chars += length;
                break;
            }
        }
    }
}

}  // namespace core
