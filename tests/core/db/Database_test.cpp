// unity-build: separate (its file-local names repeat those of a file beside it)
#include "core/db/Database.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <stdexcept>

#include "core/DateTime.h"
#include "core/db/DbError.h"
#include "core/db/TransactionGuard.h"
#include "support/TestEnv.h"

using namespace core;

namespace {

ConnectionParams memoryParams() {
    return {QStringLiteral("SQLITE"), QStringLiteral(":memory:"), {}, {}, {}, {}};
}

ConnectionParams fileParams(const QString& path, bool create = false) {
    ConnectionParams params{QStringLiteral("SQLITE"), path, {}, {}, {}, {}};
    params.createIfMissing = create;
    params.throughOdbc = test::testsRunThroughOdbc();
    return params;
}

int countRows(Database& db, const QString& table) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
}

TEST(DatabaseTest, OpenCloseAndReopenInMemory) {
    Database db(QStringLiteral("db_open_close"));
    EXPECT_FALSE(db.isOpen());
    db.open(memoryParams());
    EXPECT_TRUE(db.isOpen());
    EXPECT_EQ(db.kind(), DbKind::Sqlite);
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
    db.close();
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("db_open_close")));
    db.open(memoryParams());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT 1 + 1")).toInt(), 2);
}

QStringList gWarnings;

void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        gWarnings << text;
    }
}

TEST(DatabaseTest, ConnectionIsRemovedCleanlyWhenTheObjectGoes) {
    gWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    {
        Database db(QStringLiteral("db_scoped"));
        db.open(memoryParams());
        db.StartTransaction();
        db.execute(QStringLiteral("CREATE TABLE T (A INTEGER)"));
        db.execute(QStringLiteral("INSERT INTO T VALUES (1), (2)"));
        Query q = db.query();
        q.exec(QStringLiteral("SELECT A FROM T"));
        q.next();  // left half read, with the transaction open
        db.close();
        EXPECT_THROW(q.exec(QStringLiteral("SELECT 1")), DbError);
    }
    qInstallMessageHandler(previous);
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("db_scoped")));
    EXPECT_TRUE(gWarnings.isEmpty()) << gWarnings.join('\n').toStdString();
}

TEST(DatabaseTest, MissingFileIsAnErrorAndNothingIsCreated) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing.db"));
    Database db(QStringLiteral("db_missing"));
    try {
        db.open(fileParams(path));
        FAIL() << "no error for a missing file";
    } catch (const DbError& error) {
        EXPECT_EQ(error.driverText(), QStringLiteral("No existe el archivo de base de datos ") + path);
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("db_missing")));
}

TEST(DatabaseTest, FileThatIsNoDatabaseNamesTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("garbage.db"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    Database db(QStringLiteral("db_garbage"));
    try {
        db.open(fileParams(path));
        FAIL() << "a text file opened as a database";
    } catch (const DbError& error) {
        EXPECT_TRUE(error.message().contains(path)) << error.what();
    }
    EXPECT_FALSE(db.isOpen());
}

TEST(DatabaseTest, AnEmptyOrForeignFileIsRefusedAndLeftAsItWas) {
    QTemporaryDir dir;
    const struct {
        const char* name;
        QByteArray bytes;
        const char* expected;
    } cases[] = {
        {"empty.db", QByteArray(), "está vacío"},
        {"text.db", QByteArray("[General]\r\nClave=1\r\n"), "no es una base de datos SQLite"},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        Database db(QStringLiteral("db_foreign"));
        try {
            db.open(fileParams(path));
            ADD_FAILURE() << c.name << " opened as a database";
        } catch (const DbError& error) {
            EXPECT_TRUE(error.driverText().contains(QString::fromUtf8(c.expected))) << error.what();
            EXPECT_TRUE(error.driverText().contains(path)) << error.what();
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.bytes) << c.name;
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal"))) << c.name;
    }
}

// What failed comes first in Spanish, the driver's own text after it.
TEST(DatabaseTest, AFailedStatementSaysWhatFailedBeforeTheDriversText) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.db"));
    {
        Database db(QStringLiteral("db_failures"));
        db.open(fileParams(path, true));
        db.execute(QStringLiteral("CREATE TABLE T (A INTEGER PRIMARY KEY)"));
        db.execute(QStringLiteral("INSERT INTO T (A) VALUES (1)"));
        try {
            db.execute(QStringLiteral("INSERT INTO T (A) VALUES (1)"));
            ADD_FAILURE() << "a duplicate key was written";
        } catch (const DbError& error) {
            EXPECT_TRUE(error.message().startsWith(
                QStringLiteral("Los datos no cumplen una restricción de la base de datos: ") +
                error.driverText()))
                << error.what();
            EXPECT_TRUE(error.driverText().contains(QStringLiteral("UNIQUE"))) << error.what();
        }
    }
    ConnectionParams readOnly = fileParams(path);
    readOnly.readOnly = true;
    Database db(QStringLiteral("db_failures"));
    db.open(readOnly);
    EXPECT_EQ(countRows(db, QStringLiteral("T")), 1);
    try {
        db.execute(QStringLiteral("INSERT INTO T (A) VALUES (2)"));
        ADD_FAILURE() << "written through a read-only connection";
    } catch (const DbError& error) {
        EXPECT_TRUE(error.message().startsWith(
            QStringLiteral("La base de datos es de solo lectura: no se pudo grabar: ")))
            << error.what();
        EXPECT_TRUE(error.driverText().contains(QStringLiteral("readonly"))) << error.what();
    }
}

TEST(DatabaseTest, OdbcLoginTimeOut) {
    const struct {
        int seconds;
        const char* expected;
    } cases[] = {
        {30, "SQL_ATTR_LOGIN_TIMEOUT=30;SQL_ATTR_CONNECTION_TIMEOUT=30"},
        {5, "SQL_ATTR_LOGIN_TIMEOUT=5;SQL_ATTR_CONNECTION_TIMEOUT=5"},
        // 0 would wait for ever: the default instead.
        {0, "SQL_ATTR_LOGIN_TIMEOUT=30;SQL_ATTR_CONNECTION_TIMEOUT=30"},
        {-4, "SQL_ATTR_LOGIN_TIMEOUT=30;SQL_ATTR_CONNECTION_TIMEOUT=30"},
    };
    for (const auto& c : cases) {
        ConnectionParams params{"MSSQL", "INV", "srv", {}, {}, {}};
        params.loginTimeoutSeconds = c.seconds;
        EXPECT_EQ(odbcConnectOptions(params), QString::fromLatin1(c.expected)) << c.seconds;
    }
    EXPECT_EQ(ConnectionParams{}.loginTimeoutSeconds, 30);
}

TEST(DatabaseTest, CreateIfMissingMakesAFileDatabaseWithItsPragmas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.db"));
    {
        Database db(QStringLiteral("db_create"));
        db.open(fileParams(path, true));
        db.execute(QStringLiteral("CREATE TABLE T (A INTEGER)"));
    }
    ASSERT_TRUE(QFile::exists(path));
    Database db(QStringLiteral("db_create"));
    db.open(fileParams(path));
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
    EXPECT_EQ(countRows(db, QStringLiteral("T")), 0);
}

TEST(DatabaseTest, DriverKinds) {
    EXPECT_EQ(dbKindFromDriver(QStringLiteral(" sqlite ")), DbKind::Sqlite);
    EXPECT_EQ(dbKindFromDriver(QStringLiteral("MsSql")), DbKind::MsSql);
    EXPECT_EQ(dbKindFromDriver(QStringLiteral("ORACLE")), DbKind::Oracle);
    try {
        dbKindFromDriver(QStringLiteral("POSTGRES"));
        FAIL();
    } catch (const DbError& error) {
        EXPECT_EQ(error.driverText(), QStringLiteral("Tipo de base de datos desconocido: POSTGRES"));
    }
}

TEST(DatabaseTest, OneConnectionNameAtATime) {
    Database first(QStringLiteral("db_twice"));
    first.open(memoryParams());
    Database second(QStringLiteral("db_twice"));
    EXPECT_THROW(second.open(memoryParams()), DbError);
    EXPECT_TRUE(first.isOpen());
}

struct OdbcCase {
    const char* name;
    ConnectionParams params;
    QString expected;
};

TEST(DatabaseTest, OdbcConnectionStrings) {
    const QString sqlServer = QStringLiteral("DRIVER={ODBC Driver 18 for SQL Server}");
    const OdbcCase cases[] = {
        {"sql server",
         {"MSSQL", "INV", "srv01", "ana", "pw", {}},
         sqlServer + ";SERVER=srv01;DATABASE=INV;UID=ana;PWD=pw"},
        // A ';' in a value would start a new keyword: braced, and a '}' inside doubled.
        {"injection through the password",
         {"MSSQL", "INV", "srv01", "ana", "x;DATABASE=master", {}},
         sqlServer + ";SERVER=srv01;DATABASE=INV;UID=ana;PWD={x;DATABASE=master}"},
        {"closing brace",
         {"MSSQL", "INV", "s}rv", "a{b", "p}w;", {}},
         sqlServer + ";SERVER={s}}rv};DATABASE=INV;UID={a{b};PWD={p}}w;}"},
        {"edge blanks kept",
         {"MSSQL", "INV", "srv", "ana", " pw ", {}},
         sqlServer + ";SERVER=srv;DATABASE=INV;UID=ana;PWD={ pw }"},
        {"driver from the options",
         {"MSSQL", "INV", "srv", {}, {}, "DRIVER=ODBC Driver 17 for SQL Server;TrustServerCertificate=yes"},
         "DRIVER={ODBC Driver 17 for SQL Server};SERVER=srv;DATABASE=INV;TrustServerCertificate=yes"},
        {"whole connection string", {"MSSQL", "DSN=Prod", {}, "ana", "pw", {}}, "DSN=Prod;UID=ana;PWD=pw"},
        {"oracle",
         {"ORACLE", "ORCL", "dbhost", "ana", "pw", {}},
         "DRIVER={Oracle ODBC Driver};DBQ=dbhost/ORCL;UID=ana;PWD=pw"},
        {"oracle tns name",
         {"ORACLE", "PROD", {}, "ana", "pw", {}},
         "DRIVER={Oracle ODBC Driver};DBQ=PROD;UID=ana;PWD=pw"},
        {"sqlite file through odbc",
         {"SQLITE", "/tmp/a;b.db", {}, {}, {}, "Timeout=2000", false, true},
         "DRIVER={SQLite3};Database={/tmp/a;b.db};BigInt=1;Timeout=2000"},
        {"sqlite waits for a busy file as the embedded driver does",
         {"SQLITE", "/tmp/a.db", {}, {}, {}, {}, false, true},
         "DRIVER={SQLite3};Database=/tmp/a.db;BigInt=1;Timeout=2500"},
    };
    for (const OdbcCase& c : cases) {
        EXPECT_EQ(odbcConnectionString(c.params), c.expected) << c.name;
    }
    EXPECT_THROW(odbcConnectionString(memoryParams()), DbError);
}

TEST(DatabaseTest, FailedOdbcConnectionDoesNotShowThePassword) {
    Database db(QStringLiteral("db_odbc"));
    // The driver manager repeats the driver's name in its error: here it is the password too.
    ConnectionParams params{"MSSQL", "INV", "no-such-host.invalid", "ana", "S3cret", "DRIVER=S3cret"};
    try {
        db.open(params);
        FAIL() << "connected to nowhere";
    } catch (const DbError& error) {
        EXPECT_FALSE(error.message().contains(QStringLiteral("S3cret"))) << error.what();
        EXPECT_FALSE(error.driverText().isEmpty());
    }
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("db_odbc")));
}

TEST(DatabaseTest, FailedOdbcConnectionDoesNotShowTheLogin) {
    Database db(QStringLiteral("db_odbc_login"));
    // The driver manager repeats the driver's name in its error: here it is the login.
    ConnectionParams params{"MSSQL",           "INV", "no-such-host.invalid",
                            "svc_inversiones", "pw",  "DRIVER=svc_inversiones"};
    try {
        db.open(params);
        FAIL() << "connected to nowhere";
    } catch (const DbError& error) {
        EXPECT_TRUE(error.driverText().contains(QStringLiteral("****"))) << error.what();
        EXPECT_FALSE(error.message().contains(QStringLiteral("svc_inversiones"), Qt::CaseInsensitive))
            << error.what();
    }
}

TEST(DatabaseTest, CredentialsAreMaskedAsWholeWordsInAnyCase) {
    const ConnectionParams params{"ORACLE", "PROD", {}, "ana", "pw;x", {}};
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"ORA-01017: invalid username/password; logon denied for ANA",
         "ORA-01017: invalid username/password; logon denied for ****"},
        {"Login failed for user 'ana'.", "Login failed for user '****'."},
        {"Banana and analysis stay", "Banana and analysis stay"},  // not a word of its own
        {"PWD={pw;x} refused", "PWD=**** refused"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withoutCredentials(QString::fromUtf8(c.text), params), QString::fromUtf8(c.expected))
            << c.text;
    }
}

class TransactionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db.open(test::testDatabaseParams(dir));
        db.execute(QStringLiteral("CREATE TABLE T (A INTEGER)"));
    }
    void insert(int a) { db.execute(QStringLiteral("INSERT INTO T (A) VALUES (:a)"), {{":a", a}}); }
    int rows() { return countRows(db, QStringLiteral("T")); }

    QTemporaryDir dir;
    Database db{QStringLiteral("db_transactions")};
};

TEST_F(TransactionTest, StartCommitRollbackAndTheirMisuse) {
    EXPECT_FALSE(db.InTransaction());
    EXPECT_THROW(db.Commit(), DbError);
    EXPECT_THROW(db.Rollback(), DbError);

    db.StartTransaction();
    EXPECT_TRUE(db.InTransaction());
    EXPECT_THROW(db.StartTransaction(), DbError);
    insert(1);
    db.Rollback();
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(rows(), 0);

    db.StartTransaction();
    insert(2);
    db.Commit();
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(rows(), 1);
}

TEST_F(TransactionTest, GuardRollsBackOnExceptionAndKeepsWhatWasCommitted) {
    try {
        TransactionGuard guard(db);
        insert(1);
        throw std::runtime_error("failure in the middle");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(rows(), 0);

    {
        TransactionGuard guard(db);
        EXPECT_TRUE(guard.ownsTransaction());
        insert(1);
        insert(2);
        guard.commit();
        EXPECT_THROW(guard.commit(), DbError);
    }
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(rows(), 2);
}

TEST_F(TransactionTest, InnerGuardJoinsTheOuterTransaction) {
    {
        TransactionGuard outer(db);
        {
            TransactionGuard inner(db);
            EXPECT_FALSE(inner.ownsTransaction());
            insert(1);
            inner.commit();  // the outer one decides
            EXPECT_TRUE(db.InTransaction());
        }
        EXPECT_TRUE(db.InTransaction());
    }  // outer never committed
    EXPECT_EQ(rows(), 0);

    {
        TransactionGuard outer(db);
        {
            TransactionGuard inner(db);
            insert(1);
        }  // an uncommitted inner guard does not end the outer transaction
        EXPECT_TRUE(db.InTransaction());
        outer.commit();
    }
    EXPECT_EQ(rows(), 1);
}

// What the SQL Server and Oracle connections go through: every value read through ODBC is the
// value the embedded driver reads from the same file.
TEST(DatabaseTest, ValuesThroughOdbcReadAsThroughTheEmbeddedDriver) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("both.db"));
    ConnectionParams odbcParams = fileParams(path, true);
    odbcParams.throughOdbc = true;
    Database odbc(QStringLiteral("db_through_odbc"));
    odbc.open(odbcParams);
    EXPECT_TRUE(odbc.throughOdbc());
    EXPECT_EQ(odbc.kind(), DbKind::Sqlite);
    odbc.execute(QStringLiteral("CREATE TABLE T (K INTEGER, TXT VARCHAR(10), N NUMERIC, I INTEGER, "
                                "D DATE, S DATETIME, F BOOLEAN)"));
    Query insert = odbc.query();
    insert.prepare(QStringLiteral("INSERT INTO T VALUES (:k, :t, :n, :i, :d, :s, :f)"));
    struct Row {
        QVariant text, number, whole;
        TDateTime day, stamp;
        QVariant flag;
    };
    const QVariant null;
    const Row rows[] = {
        {QStringLiteral("Peña"), 1234.5, qint64(12345678901), EncodeDate(2024, 2, 29),
         EncodeDate(2023, 12, 31) + EncodeTime(13, 45, 30), 1},
        {QString(), 0.0, -7, kNullDate, EncodeDate(2024, 1, 31), 0},  // empty text stays text
        {null, null, null, EncodeDate(2000, 1, 1), EncodeDate(2000, 1, 1), null},
    };
    for (int k = 0; k < 3; ++k) {
        const Row& r = rows[k];
        insert.bind(QStringLiteral(":k"), k);
        insert.bind(QStringLiteral(":t"), r.text);
        insert.bind(QStringLiteral(":n"), r.number);
        insert.bind(QStringLiteral(":i"), r.whole);
        insert.bindDate(QStringLiteral(":d"), r.day);
        insert.bindDate(QStringLiteral(":s"), r.stamp);
        insert.bind(QStringLiteral(":f"), r.flag);
        insert.exec();
    }

    Database embedded(QStringLiteral("db_embedded"));
    ConnectionParams embeddedParams = fileParams(path);
    embeddedParams.throughOdbc = false;
    embedded.open(embeddedParams);
    const QString select = QStringLiteral(
        "SELECT TXT, N, I, D, S, F, MAX(D) AS LATEST, COUNT(*) AS ROWS_, TXT IS NULL AS NO_TEXT "
        "FROM T WHERE K = :k GROUP BY K");
    for (int k = 0; k < 3; ++k) {
        Query viaOdbc = odbc.query();
        viaOdbc.prepare(select);
        viaOdbc.bind(QStringLiteral(":k"), k);
        viaOdbc.exec();
        Query direct = embedded.query();
        direct.prepare(select);
        direct.bind(QStringLiteral(":k"), k);
        direct.exec();
        ASSERT_TRUE(viaOdbc.next());
        ASSERT_TRUE(direct.next());
        for (int c = 0; c < direct.columnNames().size(); ++c) {
            const std::string at = QStringLiteral("row %1, %2").arg(k).arg(direct.columnNames().at(c)).toStdString();
            EXPECT_EQ(viaOdbc.isNull(c), direct.isNull(c)) << at;
            EXPECT_EQ(viaOdbc.asString(c), direct.asString(c)) << at;
            if (!direct.isNull(c)) {
                EXPECT_EQ(viaOdbc.value(c), direct.value(c)) << at;
            }
        }
        EXPECT_EQ(viaOdbc.asInt64(QStringLiteral("I")), direct.asInt64(QStringLiteral("I")));
        EXPECT_EQ(viaOdbc.asDate(QStringLiteral("S")), rows[k].stamp);
        EXPECT_EQ(viaOdbc.asDate(QStringLiteral("D")), rows[k].day);
    }
}

TEST(DatabaseTest, StatementsOutsideATransactionCommitAtOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shared.db"));
    Database writer(QStringLiteral("db_writer"));
    writer.open(fileParams(path, true));
    writer.execute(QStringLiteral("CREATE TABLE T (A INTEGER)"));
    writer.execute(QStringLiteral("INSERT INTO T (A) VALUES (1)"));
    Database reader(QStringLiteral("db_reader"));
    reader.open(fileParams(path));
    EXPECT_EQ(countRows(reader, QStringLiteral("T")), 1);

    writer.StartTransaction();
    writer.execute(QStringLiteral("INSERT INTO T (A) VALUES (2)"));
    EXPECT_EQ(countRows(reader, QStringLiteral("T")), 1);
    writer.Commit();
    EXPECT_EQ(countRows(reader, QStringLiteral("T")), 2);
}

}  // namespace
