#include "core/db/ReadAheadRows.h"

#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/db/WorkTable.h"

namespace core {

namespace {

// What a kept value is, in the byte before its own. A whole number fits four bytes; most of a row's
// numbers are whole or zero, and most texts are plain ASCII, kept one byte a character.
enum Tag : unsigned char { Missing, Null, Zero, Whole, Real, Ascii, Utf16 };

constexpr size_t kBlockBytes = size_t{1} << 18;
constexpr unsigned char kLongLength = 0xFF;
constexpr size_t kMostLengthBytes = 5;
constexpr size_t kMostNumberBytes = 1 + sizeof(double);

unsigned char* putLength(unsigned char* at, size_t length) {
    if (length < kLongLength) {
        *at++ = static_cast<unsigned char>(length);
        return at;
    }
    const auto n = static_cast<std::uint32_t>(length);
    *at++ = kLongLength;
    std::memcpy(at, &n, sizeof n);
    return at + sizeof n;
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
unsigned char* putBytes(unsigned char* at, Tag tag, const T& value) {
    *at++ = tag;
    std::memcpy(at, &value, sizeof value);
    return at + sizeof value;
}

template <class T>
T takeBytes(const unsigned char*& p) {
    T value;
    std::memcpy(&value, p, sizeof value);
    p += sizeof value;
    return value;
}

unsigned char* putNumber(unsigned char* at, double n) {
    // -0.0 keeps its sign: only a positive zero goes without its bytes.
    if (n == 0 && !std::signbit(n)) {
        *at++ = Zero;
        return at;
    }
    if (n != 0 && n >= INT32_MIN && n <= INT32_MAX && n == static_cast<double>(static_cast<std::int32_t>(n))) {
        return putBytes(at, Whole, static_cast<std::int32_t>(n));
    }
    return putBytes(at, Real, n);
}

}  // namespace

ReadAheadRows::ReadAheadRows(std::vector<Column> columns) : columns_(std::move(columns)) {}
ReadAheadRows::~ReadAheadRows() = default;
ReadAheadRows::ReadAheadRows(ReadAheadRows&& other) noexcept { *this = std::move(other); }
ReadAheadRows& ReadAheadRows::operator=(ReadAheadRows&& other) noexcept {
    columns_ = std::move(other.columns_);
    blocks_ = std::move(other.blocks_);
    rows_ = std::move(other.rows_);
    chars_ = std::move(other.chars_);
    rowBegin_ = std::exchange(other.rowBegin_, nullptr);
    at_ = std::exchange(other.at_, nullptr);
    end_ = std::exchange(other.end_, nullptr);
    other.clear();
    return *this;
}

void ReadAheadRows::keep(const WorkTableReader& reader) {
    rowBegin_ = at_;
    for (const Column& c : columns_) {
        room(kMostNumberBytes);
        if (c.selection < 0) {
            *at_++ = Missing;
            continue;
        }
        if (c.date) {
            if (reader.isNull(c.selection)) {
                *at_++ = Null;
            } else {
                at_ = putNumber(at_, reader.date(c.selection));
            }
            continue;
        }
        double number = 0;
        QByteArrayView bytes;
        switch (reader.held(c.selection, number, bytes)) {
            case WorkTableReader::Held::Null: *at_++ = Missing; continue;
            case WorkTableReader::Held::Number: at_ = putNumber(at_, number); continue;
            case WorkTableReader::Held::Text: break;
        }
        if (!bytes.isNull()) {
            unsigned char any = 0;
            for (const char b : bytes) {
                any |= static_cast<unsigned char>(b);
            }
            if (any < 0x80) {
                const auto size = static_cast<size_t>(bytes.size());
                room(1 + kMostLengthBytes + size);
                *at_++ = Ascii;
                at_ = putLength(at_, size);
                std::memcpy(at_, bytes.data(), size);
                at_ += size;
                continue;
            }
        }
        const QString text = bytes.isNull() ? reader.text(c.selection) : QString::fromUtf8(bytes);
        const auto size = static_cast<size_t>(text.size());
        room(1 + kMostLengthBytes + size * sizeof(char16_t));
        *at_++ = Utf16;
        at_ = putLength(at_, size);
        std::memcpy(at_, text.utf16(), size * sizeof(char16_t));
        at_ += size * sizeof(char16_t);
    }
    rows_.push_back({rowBegin_, static_cast<size_t>(at_ - rowBegin_)});
}

// A new block, the row begun carried over to it whole.
void ReadAheadRows::nextBlock(size_t bytes) {
    const size_t begun = static_cast<size_t>(at_ - rowBegin_);
    const size_t size = std::max(kBlockBytes, 2 * (begun + bytes));
    blocks_.push_back(std::make_unique_for_overwrite<unsigned char[]>(size));
    unsigned char* block = blocks_.back().get();
    if (begun > 0) {
        std::memcpy(block, rowBegin_, begun);
    }
    rowBegin_ = block;
    at_ = block + begun;
    end_ = block + size;
}

void ReadAheadRows::clear() {
    rows_.clear();
    blocks_.clear();
    rowBegin_ = at_ = end_ = nullptr;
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
