#pragma once
// One step of one statement fails, as a failing disk, a network share or memory pressure make
// SQLite's step fail part way through a read:
//
//     test::StepFault fault("FROM YQ_FIN_DESARR", 2);  // its 2nd row fails with an I/O error
//     ... run ...
//     EXPECT_TRUE(fault.fired());
//
// While alive: the first time a statement whose SQL contains `sqlFragment` (case-insensitive)
// reaches its k-th step (1-based, counted from the statement's last reset or execution), that step
// does not run and returns `code` as a failing sqlite3_step would, the connection reporting that
// error (sqlite3_errcode, sqlite3_errmsg, and what sqlite3_reset of the statement returns) as
// SQLite itself does. It fires once. The connection's transaction is left as it is.
//
// Every test program carries its own sqlite3_step (and sqlite3_reset, sqlite3_finalize), which
// forward to SQLite's: the embedded database through Qt's driver and through our own statements,
// and SQLite's ODBC driver under Qt's ODBC driver, all go through them.

#include <QString>

namespace test {

class StepFault {
  public:
    StepFault(const QString& sqlFragment, int k, int code = 10 /*SQLITE_IOERR*/);
    ~StepFault();
    StepFault(const StepFault&) = delete;
    StepFault& operator=(const StepFault&) = delete;

    bool fired() const;     // the fault happened (a case that never fires is a wrong case)
    // The step of "the last row": the most rows a matching statement gave in one execution.
    int stepsSeen() const;
};

}  // namespace test
