#pragma once
// The rows of a selection kept from the first to the last, for a step that must know how many there
// are before it writes the first. Each value stays as the database holds it (a number, a text, a
// NULL), packed in a few bytes into large blocks: no heap object per value, and tens of thousands of
// rows of a hundred columns take a few megabytes rather than tens.

#include <cstddef>
#include <memory>
#include <vector>

#include "core/RecordLayout.h"

namespace core {

class WorkTableReader;

class ReadAheadRows {
  public:
    // A value each row keeps: where the reader's row has it, and where values() hands it back.
    struct Column {
        int selection = -1;  // position in the reader's row; -1: none, always missing
        int position = 0;    // in the values values() fills
        bool date = false;   // read as a date; its NULL is a null value, another column's is missing
    };

    explicit ReadAheadRows(std::vector<Column> columns = {});
    ~ReadAheadRows();
    ReadAheadRows(ReadAheadRows&&) noexcept;
    ReadAheadRows& operator=(ReadAheadRows&&) noexcept;

    // Keeps the reader's current row: a number as a number (a date as its TDateTime), any other value
    // as its text. Throws DbError as the reader does.
    void keep(const WorkTableReader& reader);
    size_t size() const { return rows_.size(); }
    void clear();

    // A kept row's values at their columns' positions in 'out', which must hold them all; the other
    // positions are left alone. Its texts view characters held here until the next call.
    void values(size_t row, std::vector<FieldValue>& out);

  private:
    struct Row {
        const unsigned char* bytes;
        size_t size;
    };
    // At least that many bytes free after at_.
    void room(size_t bytes) {
        if (static_cast<size_t>(end_ - at_) < bytes) {
            nextBlock(bytes);
        }
    }
    void nextBlock(size_t bytes);

    std::vector<Column> columns_;
    std::vector<std::unique_ptr<unsigned char[]>> blocks_;
    unsigned char* rowBegin_ = nullptr;  // the row being kept, in the last block
    unsigned char* at_ = nullptr;
    unsigned char* end_ = nullptr;  // of the last block
    std::vector<Row> rows_;
    std::vector<char16_t> chars_;  // the texts of the row values() handed back last
};

}  // namespace core
