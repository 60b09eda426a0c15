#pragma once
// One named connection of the program: the embedded SQLite file (or ":memory:"), or SQL Server and
// Oracle through ODBC. Statements outside an explicit transaction commit at once.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <memory>

#include "core/db/Dialect.h"
#include "core/db/Query.h"

namespace core {

namespace detail {
class LockWaitClock;
}

struct ConnectionParams {
    QString driverKind;  // "SQLITE", "MSSQL" or "ORACLE"
    QString database;    // SQLite: file path or ":memory:"; ODBC: database name, or a whole
                         // connection string / "DSN=name" when it contains '='
    QString server;
    QString user;
    QString password;
    QString options;  // extra ODBC keywords "KEY=value;..."; a DRIVER= among them replaces the default
    bool createIfMissing = false;  // SQLite only: for the builder of the demo database, nobody else
    // SQLite only: the file through QODBC and SQLite's ODBC driver ("SQLite3" unless options name a
    // DRIVER=), so that the tests run the path SQL Server and Oracle take. The dialect stays SQLite.
    bool throughOdbc = false;
    bool readOnly = false;         // SQLite only: reads only, and leaves the file as it is
    // ODBC only: how long the login (and any later request but a statement) may wait for the
    // server; a silent server would otherwise hold the program for minutes.
    int loginTimeoutSeconds = kDefaultLoginTimeoutSeconds;
    // SQLite only: how long a statement waits for another session's write to end before it fails
    // as busy, on either driver.
    int busyTimeoutMilliseconds = kDefaultBusyTimeoutMilliseconds;

    static constexpr int kDefaultLoginTimeoutSeconds = 30;
    static constexpr int kDefaultBusyTimeoutMilliseconds = 5000;
};

// The ODBC connection string for MSSQL and ORACLE (and SQLITE through ODBC). Values from the parameters are
// braced where needed so that none of them can add keywords; options are the administrator's own keywords and
// are taken as they stand. Throws DbError for plain SQLITE or an unknown kind.
QString odbcConnectionString(const ConnectionParams& params);
// The connect options QODBC gets: the login and connection time-outs (a value below 1 takes the
// default, as 0 would mean waiting for ever).
QString odbcConnectOptions(const ConnectionParams& params);
int odbcLoginTimeoutSeconds(const ConnectionParams& params);

// What a path holds, read without opening it as a database (which could write to it).
struct SqliteFileCheck {
    enum State { Missing, Folder, Unreadable, Empty, NotSqlite, Sqlite };
    State state = Missing;
    QString reason;  // Unreadable: what the system answered
};
SqliteFileCheck checkSqliteFile(const QString& path);

// A driver's message with the connection's password and login masked ("****"): drivers repeat
// either in their texts ("Login failed for user 'x'").
QString withoutCredentials(QString text, const ConnectionParams& params);

class Database {
  public:
    explicit Database(QString connectionName);
    ~Database();  // closes and removes the connection; Query objects must be gone by then
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Closes first when open. Throws DbError with the driver text (never the password). A SQLite
    // file that does not exist is an error, never an empty new database (unless createIfMissing);
    // an empty file or one that is no SQLite database is refused before anything is written to it.
    void open(const ConnectionParams& params);
    void close();  // rolls back an open transaction
    bool isOpen() const;
    bool throughOdbc() const { return odbc_; }  // QODBC, whatever the kind
    DbKind kind() const { return kind_; }
    const Dialect& dialect() const { return Dialect::forKind(kind_); }
    // For Qt's own classes. Do not keep the copy: a live copy makes Qt warn when the connection goes.
    QSqlDatabase handle() const { return db_; }
    QString connectionName() const { return connectionName_; }

    bool InTransaction() const { return inTransaction_; }
    // Throws when one is already open. On SQLite (either driver) the transaction takes the write
    // lock as it begins, waiting for another session's write to end: a transaction that read first
    // could not wait for the lock at its first write.
    void StartTransaction();
    void Commit();            // throws when none is open; a failed commit leaves it open to roll back
    void Rollback();          // throws when none is open; the transaction is over even when it fails

    // A SQLite file's wait for another session's lock (over ODBC the driver waits, and this counts
    // its waits and keeps brief ones brief); null for another kind of database.
    detail::LockWaitClock* lockWait() const { return lockWait_.get(); }

    Query query() const;
    // Where this connection's queries keep their prepared statements (empty when closed).
    std::shared_ptr<detail::StatementPool> statementPool() const { return pool_; }
    int execute(const QString& sql, const Params& params = {});      // rows affected
    QVariant scalar(const QString& sql, const Params& params = {});  // first column of the first row

  private:
    void openSqlite(const ConnectionParams& params);
    void openOdbc(const ConnectionParams& params);
    void applyWritingPragmas(bool inMemory);
    void requireOpen() const;
    void discardConnection();
    void dropStatementsIfCommitEndsThem();
    void runTransactionStatement(const QString& sql);

    QString connectionName_;
    QSqlDatabase db_;
    DbKind kind_ = DbKind::Sqlite;
    bool registered_ = false;  // this object added the named connection to Qt's list
    bool inTransaction_ = false;
    bool odbc_ = false;
    QString databaseFile_;  // the SQLite file this connection holds open, for isFileOfOpenDatabase
    std::shared_ptr<detail::StatementPool> pool_;
    std::unique_ptr<detail::LockWaitClock> lockWait_;  // a SQLite file's busy wait
};

}  // namespace core
