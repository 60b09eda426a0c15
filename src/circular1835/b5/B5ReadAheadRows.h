#pragma once
// The rows of a selection read ahead of the pass that derives them, so that counting them is reading
// them: kept compactly as the work-table reader handed them (texts trimmed and cut, numbers and dates
// as doubles) and handed back one by one the same way. A text equal to the one above it in its
// column shares its characters, so repeated codes cost nothing.

#include <QString>
#include <cstdint>
#include <exception>
#include <vector>

#include "core/DateTime.h"

namespace circular1835::b5 {

class ReadAheadRows {
  public:
    void clear();
    int size() const { return rows_; }

    // Keeping a row: its columns in their order, then endRow().
    void addText(const QString& text);
    void addNumber(double value);
    void endRow();
    // The selection could not hand over the row after the last one kept: reading back fails there.
    void failHere(std::exception_ptr error) { error_ = std::move(error); }
    bool failed() const { return error_ != nullptr; }

    // Reading back from the first row: next() steps to the following one; past the last it is
    // false, or rethrows the error the reading ahead stopped at.
    void rewind() { current_ = -1; }
    bool next();
    // The current row's column, as WorkText::read and the work-row macros read it.
    void text(int column, int width, QString& into) const;
    double number(int column) const;
    TDateTime date(int column) const { return number(column); }
    // Whether the current row's column holds what the row before it held, a repeated text by its
    // shared characters: a row that takes every kept row in turn holds it already.
    bool sameAsAbove(int column) const {
        return current_ > 0 &&
               cell(column) ==
                   cells_[static_cast<std::size_t>(current_ - 1) * static_cast<std::size_t>(columns_) +
                          static_cast<std::size_t>(column)];
    }

  private:
    std::uint64_t cell(int column) const {
        return cells_[static_cast<std::size_t>(current_) * static_cast<std::size_t>(columns_) +
                      static_cast<std::size_t>(column)];
    }

    std::vector<char16_t> chars_;       // every kept text's characters, one after the other
    std::vector<std::uint64_t> cells_;  // per row, per column: a number's bits or where its text is
    int columns_ = 0;                   // known from the first row's end
    int column_ = 0;                    // the next column of the row being kept
    int rows_ = 0;
    int current_ = -1;
    std::exception_ptr error_;
};

}  // namespace circular1835::b5
