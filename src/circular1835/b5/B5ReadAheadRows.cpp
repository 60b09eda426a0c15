#include "circular1835/b5/B5ReadAheadRows.h"

#include <cstring>
#include <stdexcept>

namespace circular1835::b5 {

namespace {

// A text's cell: where its characters start, then its size plus one (0: the null text).
constexpr int kSizeBits = 24;
constexpr std::uint64_t kSizeMask = (std::uint64_t{1} << kSizeBits) - 1;

std::uint64_t sizeOf(std::uint64_t cell) {
    return (cell & kSizeMask) - 1;
}

std::size_t startOf(std::uint64_t cell) {
    return static_cast<std::size_t>(cell >> kSizeBits);
}

}  // namespace

void ReadAheadRows::clear() {
    // Given back, not only emptied: a pass's rows go once it has read them.
    std::vector<char16_t>().swap(chars_);
    std::vector<std::uint64_t>().swap(cells_);
    columns_ = column_ = rows_ = 0;
    current_ = -1;
    error_ = nullptr;
}

void ReadAheadRows::addText(const QString& text) {
    std::uint64_t cell = 0;
    if (!text.isNull()) {
        const auto size = static_cast<std::uint64_t>(text.size());
        const auto* begin = reinterpret_cast<const char16_t*>(text.constData());
        if (rows_ > 0) {
            const std::uint64_t above = cells_[cells_.size() - static_cast<std::size_t>(columns_)];
            if (above != 0 && sizeOf(above) == size &&
                std::memcmp(chars_.data() + startOf(above), begin, size * sizeof(char16_t)) == 0) {
                cells_.push_back(above);
                ++column_;
                return;
            }
        }
        if (size + 1 > kSizeMask)
            throw std::length_error("read-ahead text too long");
        cell = (static_cast<std::uint64_t>(chars_.size()) << kSizeBits) | (size + 1);
        chars_.insert(chars_.end(), begin, begin + size);
    }
    cells_.push_back(cell);
    ++column_;
}

void ReadAheadRows::addNumber(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    cells_.push_back(bits);
    ++column_;
}

void ReadAheadRows::endRow() {
    if (rows_ == 0)
        columns_ = column_;
    column_ = 0;
    ++rows_;
}

bool ReadAheadRows::next() {
    if (current_ + 1 < rows_) {
        ++current_;
        return true;
    }
    current_ = rows_;
    if (error_)
        std::rethrow_exception(error_);
    return false;
}

// Written over 'into' as the work-table reader writes a text: its buffer serves the next row too.
void ReadAheadRows::text(int column, int, QString& into) const {
    const std::uint64_t kept = cell(column);
    if (kept == 0) {
        into = QString();
        return;
    }
    const auto size = static_cast<qsizetype>(sizeOf(kept));
    if (size == 0) {
        if (into.isDetached() && !into.isNull())
            into.resize(0);
        else
            into = QString(0, Qt::Uninitialized);
        return;
    }
    const char16_t* chars = chars_.data() + startOf(kept);
    // A text a phase still holds a copy of is mostly the one it gets again: it stays as it is.
    if (into.size() == size && !into.isNull() &&
        std::memcmp(into.constData(), chars, static_cast<std::size_t>(size) * sizeof(char16_t)) == 0)
        return;
    if (!into.isDetached() || into.capacity() < size)
        into = QString(size, Qt::Uninitialized);
    else if (into.size() != size)
        into.resize(size);
    std::memcpy(static_cast<void*>(into.data()), chars, static_cast<std::size_t>(size) * sizeof(char16_t));
}

double ReadAheadRows::number(int column) const {
    const std::uint64_t bits = cell(column);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace circular1835::b5
