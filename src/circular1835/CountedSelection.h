#pragma once
// A selection that carries its row count on every row, for a step that shows the count before it
// reads the rows: the count comes with the first row, so the selection's joins run once a run and
// not a second time for a COUNT. The database keeps the rows it has counted until they are read, in
// its own compact form, as it keeps a sorted selection's; the program holds one row at a time.

#include <QString>
#include <functional>
#include <optional>

#include "core/db/Query.h"

namespace circular1835 {

class CountedSelection {
  public:
    // Runs the selection and reads its first row; its row count. The selection has no ORDER BY of
    // its own: 'order' sorts it, by the selection's column names or positions. 'bindAndRun' binds
    // the statement's parameters and runs it. Throws DbError.
    int open(const QString& sql, const std::function<void(core::Query&)>& bindAndRun, const QString& order = {});
    int open(const QString& sql, const core::Params& params, const QString& order = {});

    // The rows read through the selection's own statement: the one read ahead, then each after it;
    // false past the last.
    bool next();
    const core::Query& row() const { return *rows_; }

    // The rows read through a frame's query instead: the statement moves into it, and nextIn() is
    // the frame's step to the next row.
    void handTo(core::Query& q);
    bool nextIn(core::Query& q);

    void close() { rows_.reset(); }

  private:
    std::optional<core::Query> rows_;
    bool firstPending_ = false;  // the row read ahead is not handed over yet
    bool hasFirst_ = false;
};

}  // namespace circular1835
