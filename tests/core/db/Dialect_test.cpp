#include "core/db/Dialect.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "support/TestEnv.h"

using namespace core;

namespace {

TEST(DialectTest, SqlServerFragments) {
    const Dialect& d = Dialect::forKind(DbKind::MsSql);
    EXPECT_EQ(d.dateToDay("F.FECHA"), "CAST(CONVERT(varchar(10), F.FECHA, 112) AS datetime)");
    EXPECT_EQ(d.blankText(), "''");
    EXPECT_EQ(d.numericOrder("FOLIO"), "CAST(FOLIO AS numeric(18,0))");
    EXPECT_EQ(d.topN("SELECT A FROM T ORDER BY A", 5), "SELECT TOP 5 A FROM T ORDER BY A");
    EXPECT_EQ(d.topN(" select distinct A FROM T;", 1), "select distinct TOP 1 A FROM T");
    EXPECT_EQ(d.concat({"A", "'-'", "B"}), "A + '-' + B");
    EXPECT_EQ(d.tableExistsSql(),
              "SELECT COUNT(*) FROM INFORMATION_SCHEMA.TABLES WHERE UPPER(TABLE_NAME) = UPPER(:table_name)");
    EXPECT_EQ(d.currentDateTime(), "GETDATE()");
    EXPECT_EQ(d.isNull("A", "0"), "ISNULL(A, 0)");
    EXPECT_EQ(d.substring("A", 2, 3), "SUBSTRING(A, 2, 3)");
    EXPECT_EQ(d.length("A"), "LEN(A)");
    EXPECT_EQ(d.monthsBetween("A", "B"), "DATEDIFF(month, A, B)");
    EXPECT_EQ(d.quotient("A * B", "100"), "(CAST(A * B AS FLOAT) / (100))");
}

TEST(DialectTest, OracleFragments) {
    const Dialect& d = Dialect::forKind(DbKind::Oracle);
    EXPECT_EQ(d.dateToDay("F.FECHA"), "TRUNC(F.FECHA)");
    EXPECT_EQ(d.blankText(), "' '");
    EXPECT_EQ(d.numericOrder("FOLIO"), "TO_NUMBER(FOLIO)");
    EXPECT_EQ(d.topN("SELECT A FROM T ORDER BY A", 5),
              "SELECT * FROM (SELECT A FROM T ORDER BY A) WHERE ROWNUM <= 5");
    EXPECT_EQ(d.concat({"A", "'-'", "B"}), "A || '-' || B");
    EXPECT_EQ(d.tableExistsSql(), "SELECT COUNT(*) FROM USER_TABLES WHERE TABLE_NAME = UPPER(:table_name)");
    EXPECT_EQ(d.currentDateTime(), "SYSDATE");
    EXPECT_EQ(d.isNull("A", "0"), "NVL(A, 0)");
    EXPECT_EQ(d.substring("A", 2, 3), "SUBSTR(A, 2, 3)");
    EXPECT_EQ(d.length("A"), "LENGTH(A)");
    EXPECT_EQ(d.monthsBetween("A", "B"), "MONTHS_BETWEEN(B, A)");
    EXPECT_EQ(d.quotient("A * B", "100"), "((A * B) / (100))");
}

TEST(DialectTest, SqliteFragments) {
    const Dialect& d = Dialect::forKind(DbKind::Sqlite);
    EXPECT_EQ(d.dateToDay("F.FECHA"), "date(F.FECHA)");
    EXPECT_EQ(d.blankText(), "''");
    EXPECT_EQ(d.numericOrder("FOLIO"), "CAST(FOLIO AS INTEGER)");
    EXPECT_EQ(d.topN("SELECT A FROM T ORDER BY A", 5), "SELECT A FROM T ORDER BY A LIMIT 5");
    EXPECT_EQ(d.concat({"A", "'-'", "B"}), "A || '-' || B");
    EXPECT_EQ(d.concat({}), "''");
    EXPECT_EQ(
        d.tableExistsSql(),
        "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = :table_name COLLATE NOCASE");
    EXPECT_EQ(d.currentDateTime(), "datetime('now', 'localtime')");
    EXPECT_EQ(d.isNull("A", "0"), "IFNULL(A, 0)");
    EXPECT_EQ(d.substring("A", 2, 3), "substr(A, 2, 3)");
    EXPECT_EQ(d.length("A"), "length(A)");
}

TEST(DialectTest, TopNRefusesWhatItCannotRewrite) {
    for (DbKind kind : {DbKind::Sqlite, DbKind::MsSql, DbKind::Oracle}) {
        const Dialect& d = Dialect::forKind(kind);
        EXPECT_THROW(d.topN("DELETE FROM T", 1), std::invalid_argument);
        EXPECT_THROW(d.topN("SELECTED", 1), std::invalid_argument);
        EXPECT_THROW(d.topN("SELECT A FROM T", -1), std::invalid_argument);
    }
}

TEST(DialectTest, ExpressionsWithPercentSignsAreNotRewritten) {
    const Dialect& d = Dialect::forKind(DbKind::Sqlite);
    EXPECT_EQ(d.substring("'%1%2'", 1, 2), "substr('%1%2', 1, 2)");
    EXPECT_EQ(d.isNull("'%1'", "'%2'"), "IFNULL('%1', '%2')");
}

// The SQLite fragments run on SQLite and mean what they promise.
TEST(DialectTest, SqliteFragmentsRunOnSqlite) {
    QTemporaryDir dir;
    Database db(QStringLiteral("db_dialect"));
    db.open(test::testDatabaseParams(dir));
    const Dialect& d = db.dialect();
    db.execute("CREATE TABLE Folios (FOLIO VARCHAR(10), NAME VARCHAR(10))");
    db.execute("INSERT INTO Folios VALUES ('9', NULL), ('10', 'ten'), ('100', 'hundred'), ('2', 'two')");

    EXPECT_EQ(db.scalar("SELECT " + d.dateToDay("'2024-03-05 10:11:12'")).toString(), "2024-03-05");
    EXPECT_EQ(db.scalar(d.topN("SELECT FOLIO FROM Folios ORDER BY " + d.numericOrder("FOLIO") + " DESC", 1))
                  .toString(),
              "100");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM (" + d.topN("SELECT FOLIO FROM Folios", 3) + ")").toInt(), 3);
    EXPECT_EQ(db.scalar("SELECT " + d.concat({"FOLIO", "'-'", d.isNull("NAME", "'?'")}) +
                        " FROM Folios WHERE FOLIO = '9'")
                  .toString(),
              "9-?");
    EXPECT_EQ(db.scalar("SELECT " + d.substring("'abcdef'", 2, 3)).toString(), "bcd");
    EXPECT_EQ(db.scalar("SELECT " + d.length("'abcdef'")).toInt(), 6);
    // Whole months on the same day of the month, a day counting as a 31st otherwise.
    EXPECT_DOUBLE_EQ(db.scalar("SELECT " + d.monthsBetween("'2024-06-30'", "'2026-12-30'")).toDouble(), 30);
    EXPECT_DOUBLE_EQ(db.scalar("SELECT " + d.monthsBetween("'2024-06-30'", "'2024-07-15'")).toDouble(), 1 - 15 / 31.0);
    EXPECT_DOUBLE_EQ(db.scalar("SELECT " + d.monthsBetween("'2025-03-01'", "'2025-01-01'")).toDouble(), -2);
    // Whole numbers on both sides divide exactly: 10 * 25 / 100 is 2.5, not 2; 1001 * 70 / 100 is 700.7.
    db.execute("CREATE TABLE Shares (UNITS NUMERIC, PERCENT NUMERIC)");
    db.execute("INSERT INTO Shares VALUES (10, 25), (1001, 70)");
    EXPECT_DOUBLE_EQ(
        db.scalar("SELECT SUM(" + d.quotient("UNITS * PERCENT", "100") + ") FROM Shares").toDouble(),
        2.5 + 700.7);
    EXPECT_DOUBLE_EQ(db.scalar("SELECT " + d.quotient("7", "2")).toDouble(), 3.5);

    EXPECT_TRUE(tableExists(db, "Folios"));
    EXPECT_TRUE(tableExists(db, "FOLIOS"));
    EXPECT_FALSE(tableExists(db, "Missing"));
    EXPECT_FALSE(tableExists(db, "Folios' OR '1'='1"));
}

}  // namespace
