#pragma once
// The rows of a selection read ahead of the pass that derives them, so that counting them is reading
// them: kept compactly as the work-table reader handed them (texts trimmed and cut, numbers and dates
// as doubles) and handed back one by one the same way. A row keeps only the columns that differ from
// the row above, so repeated codes cost nothing; texts of Latin-1 take a byte a character. The rows
// lie in blocks that never move: growing touches no memory twice.

#include <QLatin1StringView>
#include <QString>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <vector>

#include "core/DateTime.h"

namespace circular1835::b5 {

class ReadAheadRows {
  public:
    void clear();
    int size() const { return rows_; }

    // Keeping a row: its columns in their order, then endRow(). Every row keeps the first one's
    // columns, each a text or a number as in the first.
    // A value the row above holds in its column too is told inline: most of a row.
    Q_ALWAYS_INLINE void addText(const QString& text) {
        if (rows_ > 0 && column_ > 0 && column_ < columns_ &&
            textColumns_[static_cast<std::size_t>(column_)] != 0 && sameAsLast(text)) {
            ++column_;
            return;
        }
        addNewText(text);
    }
    // A text of plain ASCII as the database holds it, not yet a QString: the same as addText of the
    // text it makes.
    Q_ALWAYS_INLINE void addAscii(QLatin1StringView text) {
        if (rows_ > 0 && column_ > 0 && column_ < columns_ &&
            textColumns_[static_cast<std::size_t>(column_)] != 0 && sameAsLast(text)) {
            ++column_;
            return;
        }
        addNewAscii(text);
    }
    Q_ALWAYS_INLINE void addNumber(double value) {
        if (rows_ > 0 && column_ > 0 && column_ < columns_ &&
            textColumns_[static_cast<std::size_t>(column_)] == 0 &&
            std::memcmp(last_[static_cast<std::size_t>(column_)].at, &value, sizeof value) == 0) {
            ++column_;
            return;
        }
        addNewNumber(value);
    }
    // A row ends when each of its columns is kept; a row left unended is never read back.
    void endRow();
    // The selection could not hand over the row after the last one kept: reading back fails there.
    void failHere(std::exception_ptr error) { error_ = std::move(error); }
    bool failed() const { return error_ != nullptr; }

    // Reading back from the first row, once every row is kept: next() steps to the following one;
    // past the last it is false, or rethrows the error the reading ahead stopped at.
    void rewind();
    bool next();
    // The current row's column, as WorkText::read and the work-row macros read it.
    void text(int column, int width, QString& into) const;
    // Inline, as the give-back of a row asks every column.
    Q_ALWAYS_INLINE double number(int column) const {
        double value = 0;
        std::memcpy(&value, values_[static_cast<std::size_t>(column)].at, sizeof value);
        return value;
    }
    TDateTime date(int column) const { return number(column); }
    // Whether the current row's column holds what the row before it held (a number bit for bit):
    // a row that takes every kept row in turn holds it already.
    Q_ALWAYS_INLINE bool sameAsAbove(int column) const {
        return current_ > 0 && ((mask_[column / 8] >> (column % 8)) & 1) == 0;
    }

  private:
    enum class Kind : std::uint8_t { Number, Null, Latin1, Utf16 };
    // A kept value where it lies: a number's 8 bytes, or a text's characters and their count.
    struct Value {
        const unsigned char* at = nullptr;
        std::uint32_t size = 0;
        Kind kind = Kind::Null;
    };
    struct Block {
        std::unique_ptr<unsigned char[]> bytes;
        std::size_t size = 0, used = 0;
    };

    unsigned char* room(std::size_t bytes);
    void enter(bool text);
    void beginRow();
    void keep(Value value);
    void addNewText(const QString& text);
    void addNewAscii(QLatin1StringView text);
    void addNewNumber(double value);
    Q_ALWAYS_INLINE bool sameAsLast(const QString& text) const {
        const Value& v = last_[static_cast<std::size_t>(column_)];
        if (text.isNull() || v.kind == Kind::Null)
            return text.isNull() && v.kind == Kind::Null;
        if (v.size != static_cast<std::size_t>(text.size()))
            return false;
        const auto* chars = reinterpret_cast<const char16_t*>(text.constData());
        if (v.kind == Kind::Utf16)
            return std::memcmp(v.at, chars, std::size_t{v.size} * sizeof(char16_t)) == 0;
        // Codes of a few characters: compared in place, without a call.
        for (std::uint32_t i = 0; i < v.size; ++i)
            if (chars[i] != v.at[i])
                return false;
        return true;
    }
    Q_ALWAYS_INLINE bool sameAsLast(QLatin1StringView text) const {
        const Value& v = last_[static_cast<std::size_t>(column_)];
        return v.kind == Kind::Latin1 && v.size == static_cast<std::size_t>(text.size()) &&
               std::memcmp(v.at, text.data(), v.size) == 0;
    }
    std::size_t maskBytes() const { return (static_cast<std::size_t>(columns_) + 7) / 8; }

    std::vector<Block> blocks_;
    // Keeping: which columns hold texts, the row above's values, and where the row being kept
    // starts in the last block (after the first row, a bit per column that differs from above
    // leads it, then those columns' values).
    std::vector<char> textColumns_;
    std::vector<Value> last_;
    std::size_t rowStart_ = 0;
    int columns_ = 0;  // known from the first row's end
    int column_ = 0;   // the next column of the row being kept
    int rows_ = 0;
    // Reading back: the current row's values and its bits of those that differ from the row above
    // (the first row's: every column's).
    std::vector<Value> values_;
    std::vector<unsigned char> everyColumn_;
    const unsigned char* mask_ = nullptr;
    std::size_t block_ = 0, at_ = 0;
    int current_ = -1;
    std::exception_ptr error_;
};

}  // namespace circular1835::b5
