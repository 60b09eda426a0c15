#pragma once
// What a run asks the embedded database, and how the database answers it: every statement text the
// connection runs while a StatementLog lives (with how often it ran), and the statements whose plan
// reads a whole table, or every row under a part of an index when the statement states more
// equalities than the part holds. Only the embedded database over Qt's SQLite driver can be watched.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include "core/db/Database.h"

struct sqlite3;

namespace test {

class StatementLog {
  public:
    // False when the connection is not the embedded database's own (through ODBC): nothing is logged.
    explicit StatementLog(core::Database& db);
    ~StatementLog();
    StatementLog(const StatementLog&) = delete;
    StatementLog& operator=(const StatementLog&) = delete;

    bool watching() const { return handle_ != nullptr; }
    // The texts run, in the order first run, and how many times each ran.
    const QStringList& texts() const { return texts_; }
    int runs(const QString& sql) const { return runs_.value(sql); }

  private:
    static int record(unsigned kind, void* self, void* statement, void* text);

    sqlite3* handle_ = nullptr;
    QStringList texts_;
    QHash<QString, int> runs_;
};

// One table a plan reads whole, or by fewer columns than the statement states equalities on: the
// statement, the step of its plan and the stated columns the step leaves out (empty for a scan).
struct FullScan {
    QString table;
    QString step;  // "SCAN a", "SEARCH a USING INDEX k (Empresa=?)", as the plan says it
    QString sql;
    QStringList unsearched;
};

// The full scans in the plans of 'texts', leaving out the tables in 'allowed' (names in upper
// case). A plan step names a table by its alias: each alias is read back to the tables the text
// gives it. A transient index the plan builds counts as a scan (it is built from one at every
// run); a search counts as one when the statement states an equality on a column of the table
// (to a parameter or a literal) that the search does not use, unless what it uses holds a whole
// unique key. With 'growing' (the tables that copies of the demo company made larger), such a
// search counts only on a growing table and when it uses none of a copy's own columns (folio,
// role): each look-up then reads the rows of every copy.
QList<FullScan> fullScans(core::Database& db, const QStringList& texts, const QSet<QString>& allowed,
                          const QSet<QString>* growing = nullptr);

class TestEnv;

// Masters and settings whose size does not follow the holdings: a few rows read whole are cheap.
inline const QSet<QString> kSmallMasterTables = {
    QStringLiteral("YQ_SYS_TRAN_IMPLIC"),  // the implications of the transaction codes
};

// The plans a run makes per holding: 'prepare' sets up the demo company (in a new TestEnv), which
// is then copied once and twice (DemoCopies.h; XJV_PLAN_COPIES in the environment gives the second
// run more copies: the plans are the same, the run slower) before 'run'; the statements that run
// more often over more copies are the run's per-holding look-ups. Their full scans of tables outside
// 'allowed', and their searches that read the rows of every copy (fullScans with the tables the
// copies made larger), one line each: "table | plan step | statement", followed by
// " | not searched: columns" for a search. Empty when the connection cannot be watched (*watched
// false).
QStringList perHoldingFullScans(const std::function<void(TestEnv&)>& prepare,
                                const std::function<void(TestEnv&)>& run, bool* watched,
                                const QSet<QString>& allowed = kSmallMasterTables);

}  // namespace test
