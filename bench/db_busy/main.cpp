// How long each kind of statement waits for another session's write lock before it fails as busy,
// on the embedded driver and on SQLite's ODBC driver, with bare connections (none of the program's
// own layers): what the busy time-out of the connection options is set from.
//
//     bench_db_busy [timeout ms, default 1000]
//
// Another connection holds the write lock (BEGIN IMMEDIATE and a row written) for the whole of each
// attempt; every attempt runs on a fresh connection so that no statement is already prepared.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

struct Kind {
    const char* name;
    QStringList statements;  // run in order; the last one is timed
    bool manualCommit;       // Qt's transaction(): the driver begins its own transaction
    bool warm;               // the connection has read the table before the lock is taken
};

QString connectionName(int i) {
    return QStringLiteral("probe%1").arg(i);
}

// The connections compared: the embedded driver with its busy time-out; SQLite's ODBC driver with
// its own Timeout keyword; the ODBC driver with its own wait off and SQLite's busy time-out set by
// a pragma.
enum class Way { Embedded, OdbcTimeout, OdbcPragma };
const char* const kWayNames[] = {"QSQLITE", "ODBC Timeout", "ODBC pragma"};

bool openProbe(QSqlDatabase& db, Way way, const QString& path, int timeoutMs, int i) {
    if (way == Way::Embedded) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName(i));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(timeoutMs));
        return db.open();
    }
    db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connectionName(i));
    db.setDatabaseName(QStringLiteral("DRIVER={SQLite3};Database=%1;BigInt=1;Timeout=%2")
                           .arg(path)
                           .arg(way == Way::OdbcTimeout ? timeoutMs : 1));
    if (!db.open())
        return false;
    return way == Way::OdbcTimeout ||
           QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(timeoutMs));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const int timeoutMs = argc > 1 ? std::atoi(argv[1]) : 1000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("probe.sqlite"));

    sqlite3* holder = nullptr;
    sqlite3_open(path.toUtf8().constData(), &holder);
    sqlite3_exec(holder,
                 "PRAGMA journal_mode=WAL; CREATE TABLE T (A INTEGER); INSERT INTO T VALUES (1);"
                 "CREATE TABLE U (A INTEGER);",
                 nullptr, nullptr, nullptr);

    const Kind kinds[] = {
        {"SELECT", {QStringLiteral("SELECT COUNT(*) FROM T")}, false, false},
        {"INSERT", {QStringLiteral("INSERT INTO T VALUES (2)")}, false, false},
        {"INSERT, warm", {QStringLiteral("INSERT INTO T VALUES (2)")}, false, true},
        {"UPDATE", {QStringLiteral("UPDATE T SET A = A + 1")}, false, false},
        {"DELETE", {QStringLiteral("DELETE FROM T WHERE A = 2")}, false, false},
        {"CREATE TABLE", {QStringLiteral("CREATE TABLE V (A INTEGER)")}, false, false},
        {"BEGIN IMMEDIATE", {QStringLiteral("BEGIN IMMEDIATE")}, false, false},
        {"BEGIN IMMEDIATE, warm", {QStringLiteral("BEGIN IMMEDIATE")}, false, true},
        {"INSERT after BEGIN IMMEDIATE's wait", {QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("INSERT INTO T VALUES (2)")}, false, true},
        {"INSERT in the driver's transaction", {QStringLiteral("INSERT INTO T VALUES (2)")}, true, false},
        {"INSERT after a SELECT in the driver's transaction",
         {QStringLiteral("SELECT COUNT(*) FROM T"), QStringLiteral("INSERT INTO T VALUES (2)")},
         true, true},
        {"INSERT after a SELECT in BEGIN (deferred)",
         {QStringLiteral("BEGIN"), QStringLiteral("SELECT COUNT(*) FROM T"), QStringLiteral("INSERT INTO T VALUES (2)")},
         false, true},
    };

    std::printf("busy time-out %d ms; elapsed ms until the statement fails (or ends)\n", timeoutMs);
    std::printf("%-52s", "statement");
    for (const char* name : kWayNames)
        std::printf(" %14s", name);
    std::printf("\n");
    int i = 0;
    for (const Kind& kind : kinds) {
        std::printf("%-52s", kind.name);
        for (const Way way : {Way::Embedded, Way::OdbcTimeout, Way::OdbcPragma}) {
            ++i;
            {
                QSqlDatabase db;
                if (!openProbe(db, way, path, timeoutMs, i)) {
                    std::printf(" %14s", "no open");
                    continue;
                }
                if (kind.warm) {
                    QSqlQuery read(db);
                    read.exec(QStringLiteral("SELECT COUNT(*) FROM T"));
                    while (read.next()) {
                    }
                }
                sqlite3_exec(holder, "BEGIN IMMEDIATE; INSERT INTO U VALUES (1);", nullptr, nullptr, nullptr);
                if (kind.manualCommit)
                    db.transaction();
                QSqlQuery q(db);
                bool ok = true;
                qint64 ms = 0;
                for (int s = 0; s < kind.statements.size(); ++s) {
                    QElapsedTimer clock;
                    clock.start();
                    ok = q.exec(kind.statements.at(s));
                    if (ok && q.isSelect())
                        while (q.next()) {
                        }
                    ms = clock.elapsed();
                    if (!ok)
                        break;
                }
                std::printf(" %11lld %s", static_cast<long long>(ms), ok ? "ok" : "  ");
                q.finish();
                q = QSqlQuery();
                if (kind.manualCommit)
                    db.rollback();
                else
                    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                sqlite3_exec(holder, "ROLLBACK;", nullptr, nullptr, nullptr);
                db.close();
            }
            QSqlDatabase::removeDatabase(connectionName(i));
        }
        std::printf("\n");
    }
    sqlite3_close(holder);
    return 0;
}
