#pragma once
// What a run asks the embedded database, and how the database answers it: every statement text the
// connection runs while a StatementLog lives (with how often it ran), and the statements whose plan
// reads a whole table. Only the embedded database over Qt's SQLite driver can be watched.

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

// One table a plan reads whole: the statement and the step of its plan.
struct FullScan {
    QString table;
    QString step;  // "SCAN a", as the plan says it
    QString sql;
};

// The full scans in the plans of 'texts', leaving out the tables in 'allowed' (names in upper
// case). A plan step names a table by its alias: each alias is read back to the tables the text
// gives it.
QList<FullScan> fullScans(core::Database& db, const QStringList& texts, const QSet<QString>& allowed);

class TestEnv;

// Masters and settings whose size does not follow the holdings: a few rows read whole are cheap.
inline const QSet<QString> kSmallMasterTables = {
    QStringLiteral("YQ_SYS_TRAN_IMPLIC"),  // the implications of the transaction codes
};

// The plans a run makes per holding: 'prepare' sets up the demo company (in a new TestEnv), which
// is then copied once and twice (DemoCopies.h) before 'run'; the statements that run more often
// over two copies are the run's per-holding look-ups. Their full scans of tables outside 'allowed',
// one line each: "table | plan step | statement". Empty when the connection cannot be watched
// (*watched false).
QStringList perHoldingFullScans(const std::function<void(TestEnv&)>& prepare,
                                const std::function<void(TestEnv&)>& run, bool* watched,
                                const QSet<QString>& allowed = kSmallMasterTables);

}  // namespace test
