#include "core/db/SqlScript.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "support/TestEnv.h"

using namespace core;

namespace {

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(SplitSqlScriptTest, SemicolonsInsideTextAndCommentsDoNotSplit) {
    const QString script = QStringLiteral(
        "-- header; with a semicolon\n"
        "CREATE TABLE T (A VARCHAR(20), \"B;C\" INTEGER); /* block ; comment\n"
        "over two lines */\n"
        "INSERT INTO T VALUES ('x;y -- not a comment', 1);\n"
        "INSERT INTO T VALUES ('it''s; /* no comment */', 2) -- trailing; comment\n"
        ";\n"
        "-- only a comment at the end;\n");
    const QList<SqlStatement> statements = splitSqlScript(script);
    ASSERT_EQ(statements.size(), 3);
    EXPECT_EQ(statements[0].sql, QStringLiteral("CREATE TABLE T (A VARCHAR(20), \"B;C\" INTEGER)"));
    EXPECT_EQ(statements[0].line, 2);
    EXPECT_EQ(statements[1].sql, QStringLiteral("INSERT INTO T VALUES ('x;y -- not a comment', 1)"));
    EXPECT_EQ(statements[1].line, 4);
    EXPECT_EQ(statements[2].sql, QStringLiteral("INSERT INTO T VALUES ('it''s; /* no comment */', 2)"));
    EXPECT_EQ(statements[2].line, 5);
}

TEST(SplitSqlScriptTest, LastStatementWithoutSemicolonAndOpenTextOrComment) {
    EXPECT_EQ(splitSqlScript(QStringLiteral("SELECT 1;\nSELECT 2")).size(), 2);
    EXPECT_TRUE(splitSqlScript(QStringLiteral(" \n-- nothing\n")).isEmpty());
    EXPECT_THROW(splitSqlScript(QStringLiteral("SELECT 1;\nINSERT INTO T VALUES ('open);\n")), DbError);
    EXPECT_THROW(splitSqlScript(QStringLiteral("SELECT 1; /* open")), DbError);
}

class SqlScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db.open(test::testDatabaseParams(dir));
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    Database db{QStringLiteral("db_script")};
};

TEST_F(SqlScriptTest, RunsAFileWithCommentsAndSemicolonsInText) {
    writeFile(path("script.sql"),
              "-- the table; and its rows\n"
              "CREATE TABLE T (A VARCHAR(30), B INTEGER);\n"
              "INSERT INTO T VALUES ('Año; ''uno''', 1); /* first */\n"
              "INSERT INTO T VALUES ('dos -- dos', 2);\n");
    runSqlScript(db, path("script.sql"));
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(db.scalar("SELECT A FROM T WHERE B = 1").toString(), QStringLiteral("Año; 'uno'"));
    EXPECT_EQ(db.scalar("SELECT A FROM T WHERE B = 2").toString(), QStringLiteral("dos -- dos"));
}

TEST_F(SqlScriptTest, BrokenStatementNamesTheFileAndRollsTheFileBack) {
    writeFile(path("broken.sql"),
              "CREATE TABLE T (A INTEGER);\n"
              "INSERT INTO T VALUES (1);\n"
              "\n"
              "INSERT INTO NO_TABLE VALUES (2);\n");
    try {
        runSqlScript(db, path("broken.sql"));
        FAIL() << "no error";
    } catch (const DbError& error) {
        EXPECT_EQ(error.context(),
                  QDir::toNativeSeparators(path("broken.sql")) + ", instrucción 3 (línea 4)");
        EXPECT_EQ(error.sql(), "INSERT INTO NO_TABLE VALUES (2)");
        EXPECT_TRUE(error.driverText().contains("no such table")) << error.what();
    }
    EXPECT_FALSE(db.InTransaction());
    EXPECT_FALSE(tableExists(db, "T"));
}

TEST_F(SqlScriptTest, UnreadableFilesNameTheFile) {
    writeFile(path("open.sql"), "INSERT INTO T VALUES ('never closed);\n");
    writeFile(path("latin1.sql"), "SELECT 'A\xf1o';\n");
    for (const QString& name :
         {QStringLiteral("open.sql"), QStringLiteral("latin1.sql"), QStringLiteral("none.sql")}) {
        try {
            runSqlScript(db, path(name));
            FAIL() << "no error for " << name.toStdString();
        } catch (const DbError& error) {
            EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(path(name)))) << error.what();
        }
    }
}

TEST_F(SqlScriptTest, DirectoryRunsSqlFilesInNameOrder) {
    // Each file needs the one before it.
    writeFile(path("10_rows.sql"), "INSERT INTO T SELECT A + 1 FROM T;\n");
    writeFile(path("02_rows.sql"), "INSERT INTO T VALUES (1);\n");
    writeFile(path("01_table.sql"), "CREATE TABLE T (A INTEGER);\n");
    writeFile(path("notes.txt"), "not SQL at all;\n");
    runSqlDirectory(db, dir.path());
    EXPECT_EQ(db.scalar("SELECT SUM(A) FROM T").toInt(), 1 + 2);

    EXPECT_THROW(runSqlDirectory(db, path("no_such_folder")), DbError);
}

TEST_F(SqlScriptTest, ThousandsOfInsertsLoadInOneTransaction) {
    QByteArray script = "CREATE TABLE T (A INTEGER, B VARCHAR(20));\n";
    const int rows = 5000;
    for (int i = 1; i <= rows; ++i) {
        script +=
            "INSERT INTO T VALUES (" + QByteArray::number(i) + ", 'row; " + QByteArray::number(i) + "');\n";
    }
    writeFile(path("many.sql"), script);
    runSqlScript(db, path("many.sql"));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM T").toInt(), rows);
    EXPECT_EQ(db.scalar("SELECT B FROM T WHERE A = 4321").toString(), "row; 4321");
}

// A whole day written from outside with a midnight time compares as the day the program writes;
// a real time of day, a DATETIME column and text that is no date are left as they are. The stored
// text is read as text: an ODBC driver would read a DATE column as its day.
TEST_F(SqlScriptTest, MidnightStampsOfDateColumnsBecomeTheDay) {
    runSqlText(db, QStringLiteral("CREATE TABLE R (K INTEGER, D DATE, H DATETIME, X VARCHAR(20))"));
    runSqlText(db, QStringLiteral("INSERT INTO R VALUES (1, '2024-06-28 00:00:00', '2024-06-28 00:00:00', "
                                  "'2024-06-28 00:00:00');"
                                  "INSERT INTO \"R\" VALUES (2, '2024-06-28T00:00:00.000', NULL, NULL);"
                                  "INSERT INTO R VALUES (3, '2024-06-28 10:30:00', NULL, NULL);"
                                  "INSERT INTO R VALUES (4, 'mañana 00:00:00', NULL, NULL);"
                                  "INSERT INTO R VALUES (5, NULL, NULL, NULL)"));
    EXPECT_EQ(db.scalar("SELECT CAST(D AS TEXT) FROM R WHERE K = 1").toString(), QStringLiteral("2024-06-28"));
    EXPECT_EQ(db.scalar("SELECT CAST(H AS TEXT) FROM R WHERE K = 1").toString(), QStringLiteral("2024-06-28 00:00:00"));
    EXPECT_EQ(db.scalar("SELECT CAST(X AS TEXT) FROM R WHERE K = 1").toString(), QStringLiteral("2024-06-28 00:00:00"));
    EXPECT_EQ(db.scalar("SELECT CAST(D AS TEXT) FROM R WHERE K = 2").toString(), QStringLiteral("2024-06-28"));
    EXPECT_EQ(db.scalar("SELECT CAST(D AS TEXT) FROM R WHERE K = 3").toString(), QStringLiteral("2024-06-28 10:30:00"));
    EXPECT_EQ(db.scalar("SELECT CAST(D AS TEXT) FROM R WHERE K = 4").toString(), QStringLiteral("mañana 00:00:00"));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM R WHERE D <= '2024-06-28'").toInt(), 2);
    // So does a row changed from outside.
    runSqlText(db, QStringLiteral("UPDATE R SET D = '2024-07-01 00:00:00' WHERE K = 5"));
    EXPECT_EQ(db.scalar("SELECT CAST(D AS TEXT) FROM R WHERE K = 5").toString(), QStringLiteral("2024-07-01"));
}

// A folder's files share what they know of the date columns, until a file changes a table: a
// column a later file adds is normalised too, and one a file creates with its rows as well.
TEST_F(SqlScriptTest, MidnightStampsInAFolderFollowItsSchemaChanges) {
    writeFile(path("01_table.sql"), "CREATE TABLE R (K INTEGER, D DATE);\n"
                                    "INSERT INTO R VALUES (1, '2024-06-28 00:00:00');\n");
    writeFile(path("02_rows.sql"), "INSERT INTO R VALUES (2, '2024-06-29 00:00:00');\n");
    writeFile(path("03_column.sql"), "ALTER TABLE R ADD COLUMN E DATE;\n"
                                     "UPDATE R SET E = '2024-07-01 00:00:00';\n"
                                     "CREATE TABLE S (F DATE);\n"
                                     "INSERT INTO S VALUES ('2024-07-02 00:00:00');\n");
    writeFile(path("04_rows.sql"), "INSERT INTO R VALUES (3, '2024-06-30 00:00:00', '2024-07-03 00:00:00');\n");
    runSqlDirectory(db, dir.path());
    EXPECT_EQ(db.scalar("SELECT GROUP_CONCAT(CAST(D AS TEXT) || '/' || CAST(E AS TEXT), ' ') FROM"
                        " (SELECT D, E FROM R ORDER BY K)")
                  .toString(),
              QStringLiteral("2024-06-28/2024-07-01 2024-06-29/2024-07-01 2024-06-30/2024-07-03"));
    EXPECT_EQ(db.scalar("SELECT CAST(F AS TEXT) FROM S").toString(), QStringLiteral("2024-07-02"));
}

}  // namespace
