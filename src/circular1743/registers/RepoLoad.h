#pragma once
// The rows of the repo register derived from the repo positions that a portfolio holds at a
// closing date: the valuation results joined to the operations that created them, every other
// column looked up (identities, addresses, relations, supervisor's codes, descriptors, exchange
// rates). A position whose row cannot be completed is not loaded and goes to the error list; one
// whose underlying's name cannot be generated is loaded with its ticker and listed too.

#include <QString>
#include <functional>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

namespace core {
class Progress;
}

namespace circular1743 {

struct RepoLoadKey {
    QString empresa;
    QString cartera;
    TDateTime fecha = 0;
};

// One entry of the error list, with the keys of the position it concerns.
struct RepoLoadError {
    QString nemotecnico, emisor, instrumento, serie, modulo, error;
};

enum class RepoLoadOutcome { Loaded, Cancelled, Failed };

class RepoLoad {
  public:
    std::function<void(const RepoLoadError&)> error;

    // Appends one row per loaded position to rows (the repo register's fields) only when every
    // position was read: a cancel or a database error (thrown) leaves rows as they were.
    // lastLoaded: there was no position, or the last one read was loaded.
    RepoLoadOutcome run(const RepoLoadKey& key, core::MemTable& rows, core::Progress& progress,
                        bool& lastLoaded);
};

}  // namespace circular1743
