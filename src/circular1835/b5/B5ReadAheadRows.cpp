#include "circular1835/b5/B5ReadAheadRows.h"

#include <QLatin1StringView>
#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace circular1835::b5 {

namespace {

// Below the allocator's threshold for a mapping of its own: a block comes from the heap it reuses.
constexpr std::size_t kBlockBytes = 64 * 1024 - 64;
// A text's head: its size times four plus its kind, seven bits a byte.
constexpr std::size_t kHeadBytes = 10;

unsigned char* putHead(unsigned char* p, std::uint64_t head) {
    while (head >= 0x80) {
        *p++ = static_cast<unsigned char>(head | 0x80);
        head >>= 7;
    }
    *p++ = static_cast<unsigned char>(head);
    return p;
}

const unsigned char* getHead(const unsigned char* p, std::uint64_t& head) {
    head = 0;
    for (int shift = 0;; shift += 7) {
        const unsigned char byte = *p++;
        head |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if (byte < 0x80)
            return p;
    }
}

}  // namespace

void ReadAheadRows::clear() {
    // Given back, not only emptied: a pass's rows go once it has read them.
    std::vector<Block>().swap(blocks_);
    textColumns_.clear();
    last_.clear();
    values_.clear();
    everyColumn_.clear();
    mask_ = nullptr;
    rowStart_ = block_ = at_ = 0;
    columns_ = column_ = rows_ = 0;
    current_ = -1;
    error_ = nullptr;
}

// Room for 'bytes' more of the row being kept in the last block. A row does not straddle two
// blocks: one that does not fit is copied whole into a new block.
unsigned char* ReadAheadRows::room(std::size_t bytes) {
    if (!blocks_.empty() && blocks_.back().size - blocks_.back().used >= bytes)
        return blocks_.back().bytes.get() + blocks_.back().used;
    const std::size_t partial = blocks_.empty() ? 0 : blocks_.back().used - rowStart_;
    Block fresh;
    fresh.size = std::max(kBlockBytes, 2 * (partial + bytes));
    fresh.bytes = std::make_unique_for_overwrite<unsigned char[]>(fresh.size);
    if (partial > 0) {
        // The values kept so far stay where they were too, for comparing the next row's with.
        Block& old = blocks_.back();
        std::memcpy(fresh.bytes.get(), old.bytes.get() + rowStart_, partial);
        old.used = rowStart_;
    }
    fresh.used = partial;
    rowStart_ = 0;
    blocks_.push_back(std::move(fresh));
    return blocks_.back().bytes.get() + partial;
}

// The column about to be kept: a text or not as in the first row.
inline void ReadAheadRows::enter(bool text) {
    if (column_ == 0)
        beginRow();
    if (rows_ == 0) {
        textColumns_.push_back(text);
        last_.emplace_back();
    } else if (column_ >= columns_ || (textColumns_[static_cast<std::size_t>(column_)] != 0) != text) {
        throw std::logic_error("read-ahead row unlike the first");
    }
}

// After the first row, a row starts with its bits of changed columns, cleared.
void ReadAheadRows::beginRow() {
    rowStart_ = blocks_.empty() ? 0 : blocks_.back().used;
    if (rows_ > 0) {
        unsigned char* mask = room(maskBytes());
        std::memset(mask, 0, maskBytes());
        blocks_.back().used += maskBytes();
    }
}

// The column's value, just written at the end of the last block, differs from the one above.
void ReadAheadRows::keep(Value value) {
    Block& block = blocks_.back();
    block.used = static_cast<std::size_t>(value.at - block.bytes.get()) +
                 (value.kind == Kind::Utf16 ? 2 * std::size_t{value.size} : std::size_t{value.size});
    if (rows_ > 0)
        block.bytes[rowStart_ + static_cast<std::size_t>(column_) / 8] |=
            static_cast<unsigned char>(1u << (column_ % 8));
    last_[static_cast<std::size_t>(column_)] = value;
    ++column_;
}

void ReadAheadRows::addNewText(const QString& text) {
    enter(true);
    if (rows_ > 0 && sameAsLast(text)) {
        ++column_;
        return;
    }
    const auto size = static_cast<std::size_t>(text.size());
    if (size > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("read-ahead text too long");
    const auto* chars = reinterpret_cast<const char16_t*>(text.constData());
    Kind kind = Kind::Null;
    if (!text.isNull())
        kind = std::all_of(chars, chars + size, [](char16_t c) { return c < 0x100; }) ? Kind::Latin1
                                                                                      : Kind::Utf16;
    unsigned char* p = room(kHeadBytes + (kind == Kind::Utf16 ? 2 * size : size));
    p = putHead(p, (std::uint64_t{size} << 2) | static_cast<std::uint64_t>(kind));
    if (kind == Kind::Utf16)
        std::memcpy(p, chars, 2 * size);
    else
        std::transform(chars, chars + size, p, [](char16_t c) { return static_cast<unsigned char>(c); });
    keep({p, static_cast<std::uint32_t>(size), kind});
}

void ReadAheadRows::addNewAscii(QLatin1StringView text) {
    enter(true);
    if (rows_ > 0 && sameAsLast(text)) {
        ++column_;
        return;
    }
    const auto size = static_cast<std::size_t>(text.size());
    unsigned char* p = room(kHeadBytes + size);
    p = putHead(p, (std::uint64_t{size} << 2) | static_cast<std::uint64_t>(Kind::Latin1));
    std::memcpy(p, text.data(), size);
    keep({p, static_cast<std::uint32_t>(size), Kind::Latin1});
}

void ReadAheadRows::addNewNumber(double value) {
    enter(false);
    if (rows_ > 0 && std::memcmp(last_[static_cast<std::size_t>(column_)].at, &value, sizeof value) == 0) {
        ++column_;
        return;
    }
    unsigned char* p = room(sizeof value);
    std::memcpy(p, &value, sizeof value);
    keep({p, sizeof value, Kind::Number});
}

void ReadAheadRows::endRow() {
    if (rows_ == 0) {
        columns_ = column_;
        values_.resize(static_cast<std::size_t>(columns_));
        everyColumn_.assign(maskBytes(), 0xff);
    } else if (column_ != columns_) {
        throw std::logic_error("read-ahead row unlike the first");
    }
    column_ = 0;
    ++rows_;
}

void ReadAheadRows::rewind() {
    current_ = -1;
    block_ = at_ = 0;
}

bool ReadAheadRows::next() {
    if (current_ + 1 >= rows_) {
        current_ = rows_;
        if (error_)
            std::rethrow_exception(error_);
        return false;
    }
    ++current_;
    if (columns_ == 0)
        return true;
    while (at_ == blocks_[block_].used) {
        ++block_;
        at_ = 0;
    }
    const unsigned char* p = blocks_[block_].bytes.get() + at_;
    if (current_ > 0) {
        mask_ = p;
        p += maskBytes();
    } else {
        mask_ = everyColumn_.data();
    }
    // Only the changed columns lie in the row, in their order; the others keep the row above's.
    for (std::size_t byte = 0; byte < everyColumn_.size(); ++byte) {
        for (unsigned bits = mask_[byte]; bits != 0; bits &= bits - 1) {
            const std::size_t column = byte * 8 + static_cast<std::size_t>(std::countr_zero(bits));
            if (column >= values_.size())
                break;
            Value& v = values_[column];
            if (textColumns_[column] == 0) {
                v = {p, sizeof(double), Kind::Number};
                p += sizeof(double);
                continue;
            }
            std::uint64_t head = 0;
            p = getHead(p, head);
            v = {p, static_cast<std::uint32_t>(head >> 2), static_cast<Kind>(head & 3)};
            p += v.kind == Kind::Utf16 ? 2 * std::size_t{v.size} : std::size_t{v.size};
        }
    }
    at_ = static_cast<std::size_t>(p - blocks_[block_].bytes.get());
    return true;
}

// Written over 'into' as the work-table reader writes a text: its buffer serves the next row too.
void ReadAheadRows::text(int column, int, QString& into) const {
    const Value& v = values_[static_cast<std::size_t>(column)];
    if (v.kind == Kind::Null) {
        into = QString();
        return;
    }
    const auto size = static_cast<qsizetype>(v.size);
    if (size == 0) {
        if (into.isDetached() && !into.isNull())
            into.resize(0);
        else
            into = QString(0, Qt::Uninitialized);
        return;
    }
    // A text a phase still holds a copy of is mostly the one it gets again: it stays as it is.
    if (into.size() == size && !into.isNull()) {
        const bool same =
            v.kind == Kind::Latin1
                ? QLatin1StringView(reinterpret_cast<const char*>(v.at), size) == QStringView(into)
                : std::memcmp(into.constData(), v.at, static_cast<std::size_t>(size) * sizeof(char16_t)) == 0;
        if (same)
            return;
    }
    if (!into.isDetached() || into.capacity() < size)
        into = QString(size, Qt::Uninitialized);
    else if (into.size() != size)
        into.resize(size);
    auto* out = reinterpret_cast<char16_t*>(into.data());
    if (v.kind == Kind::Utf16)
        std::memcpy(out, v.at, static_cast<std::size_t>(size) * sizeof(char16_t));
    else
        std::copy(v.at, v.at + size, out);
}

}  // namespace circular1835::b5
