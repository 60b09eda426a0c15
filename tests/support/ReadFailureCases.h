#pragma once
// A run whose read fails part way: one statement of the run, picked by a piece of its SQL, fails at
// its second row or at its last, with an I/O error, a busy or a corrupt database. The run must end
// as when one of its writes fails: the error said, no success said, its tables and its folder as
// before the run, no transaction left open. Over ODBC a busy database is waited for and the read
// run again, so a busy step ends as the run does unfailed.
//
//     const test::reads::Flow flow{"B4 write step", prepare, {"YQ_SUPER_B4"}, {"exitósamente"}};
//     test::reads::expectToldAndNothingKept({&flow, "FROM YQ_SUP_1835_B4 a", test::reads::Row::Second});

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <climits>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "support/FaultInjection.h"
#include "support/StepFault.h"
#include "support/TestEnv.h"

namespace test::reads {

// SQLite's result codes.
constexpr int kIoErr = 10, kBusy = 5, kCorrupt = 11;

// First: the step that would give the first row (a statement read for whether it has a row).
// Second: the step after the first row (for a statement of one row, the one that finds no more).
enum class Row { First, Second, Last };

// prepare(env, folder) does, unfailed, what comes before the run (a read step before its write step,
// the window opened) and returns the run; the run writes its files in the folder.
using Prepare = std::function<std::function<void()>(TestEnv& env, const QString& folder)>;

struct Flow {
    Flow(const char* name, Prepare prepare, QStringList tables, QStringList success,
         std::function<bool(TestEnv&)> told = {})
        : name(name), prepare(std::move(prepare)), tables(std::move(tables)), success(std::move(success)),
          told(std::move(told)) {}

    const char* name;
    Prepare prepare;
    QStringList tables;   // what the run writes
    QStringList success;  // what it says when it went well (any piece of a message)
    // How the run tells a database error; unset: a database error box.
    std::function<bool(TestEnv&)> told;
};

struct Case {
    const Flow* flow;
    const char* statement;  // a piece of the failing statement's SQL
    Row row;
    int code = kIoErr;
    bool odbcToo = true;  // false: a statement only the embedded database runs
};

inline std::string nameOf(const Case& c) {
    return std::string(c.flow->name) + ": '" + c.statement + "' failing at " +
           (c.row == Row::First ? "its 1st step" : c.row == Row::Second ? "its 2nd step" : "its last row") +
           ", code " + std::to_string(c.code);
}

inline QMap<QString, QByteArray> filesIn(const QString& folder) {
    QMap<QString, QByteArray> out;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        QFile f(QDir(folder).filePath(name));
        out.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable"));
    }
    return out;
}

// The step that reads the statement's last row, from a run that fails nothing (its longest
// execution); kept for the cases of the same flow and statement.
inline int lastRowStep(const Case& c) {
    static std::map<std::pair<std::string, std::string>, int> known;
    const auto key = std::make_pair(std::string(c.flow->name), std::string(c.statement));
    if (const auto it = known.find(key); it != known.end())
        return it->second;
    TestEnv env{TestEnv::WithDemoData};
    QTemporaryDir folder;
    const auto run = c.flow->prepare(env, folder.path());
    int steps = 0;
    {
        StepFault probe(QString::fromUtf8(c.statement), INT_MAX);
        run();
        steps = probe.stepsSeen();
    }
    return known[key] = steps;
}

inline void expectToldAndNothingKept(const Case& c) {
    SCOPED_TRACE(nameOf(c));
    if (!c.odbcToo && testsRunThroughOdbc())
        return;
    const int step = c.row == Row::First ? 1 : c.row == Row::Second ? 2 : lastRowStep(c);
    ASSERT_GE(step, c.row == Row::First ? 1 : 2) << "the statement gives fewer than two rows";
    TestEnv env{TestEnv::WithDemoData};
    QTemporaryDir folder;
    const auto run = c.flow->prepare(env, folder.path());
    const TableSnapshot before(env, c.flow->tables);
    const auto files = filesIn(folder.path());
    env.ui().clear();
    bool fired = false;
    {
        StepFault fault(QString::fromUtf8(c.statement), step, c.code);
        run();
        fired = fault.fired();
    }
    ASSERT_TRUE(fired) << "no step of the statement failed";
    QStringList said;
    for (const auto& m : env.ui().messages())
        said << m.title + QStringLiteral(" / ") + m.text;
    EXPECT_TRUE(env.ui().unexpected().isEmpty()) << said.join(QLatin1Char('\n')).toStdString();
    // A run that failed before its question leaves the answer scripted for it.
    const auto clearUi = qScopeGuard([&env] { env.ui().clear(); });
    EXPECT_FALSE(env.db().InTransaction());
    if (c.code == kBusy && testsRunThroughOdbc()) {
        // SQLite's ODBC driver waits for a busy database and runs the statement again: every row
        // is read and the run ends as it does unfailed.
        EXPECT_EQ(databaseErrorBoxes(env), 0) << said.join(QLatin1Char('\n')).toStdString();
        return;
    }
    const bool told = c.flow->told ? c.flow->told(env) : databaseErrorBoxes(env) >= 1;
    EXPECT_TRUE(told) << "said:\n" << said.join(QLatin1Char('\n')).toStdString();
    for (const QString& s : c.flow->success)
        EXPECT_FALSE(env.ui().contains(s)) << "said " << s.toStdString();
    EXPECT_EQ(TableSnapshot(env, c.flow->tables), before);
    const auto after = filesIn(folder.path());
    EXPECT_EQ(after.keys(), files.keys());
    EXPECT_TRUE(after == files) << "a file of the folder changed";
}

}  // namespace test::reads
