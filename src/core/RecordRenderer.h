#pragma once
// The records of one layout rendered one after another, each exactly as renderRecord renders it.
// The record before is kept: a field whose value is the one it had there keeps its characters
// instead of being written again. Most fields of a file's detail records repeat from one record to
// the next (zeros, blanks, dates, the rates of a series), so whoever writes a file holds one
// renderer per layout for the file's run.

#include <QString>
#include <memory>

#include "core/RecordLayout.h"

namespace core {

class RecordRenderer {
  public:
    explicit RecordRenderer(const RecordLayout& layout);  // the layout outlives the renderer
    ~RecordRenderer();
    RecordRenderer(const RecordRenderer&) = delete;
    RecordRenderer& operator=(const RecordRenderer&) = delete;

    const RecordLayout& layout() const { return layout_; }

    // As renderRecord with the same arguments: the same characters, or false and the same error.
    bool render(const FieldValues& values, QString& record, QString* error = nullptr);
    bool render(const RecordValues& values, QString& record, QString* error = nullptr);

    struct State;

  private:
    const RecordLayout& layout_;
    std::unique_ptr<State> state_;
};

}  // namespace core
