#include "core/db/Query.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/DateTime.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/SqliteDirect.h"
#include "support/TestEnv.h"

using namespace core;

namespace {

class QueryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db.open(test::testDatabaseParams(dir));
        db.execute(QStringLiteral(
            "CREATE TABLE T (CODE VARCHAR(10), NAME VARCHAR(40), AMOUNT NUMERIC, DAY DATE, STAMP DATETIME)"));
    }

    QTemporaryDir dir;
    Database db{QStringLiteral("db_query")};
};

TEST_F(QueryTest, NamedParametersBoundAndReadBackByAnyCase) {
    Query insert = db.query();
    insert.prepare(QStringLiteral("INSERT INTO T (CODE, NAME, AMOUNT) VALUES (:code, :name, :amount)"));
    insert.bind(QStringLiteral(":code"), "A1");
    insert.bind(QStringLiteral("name"), QStringLiteral("Peña ñandú"));  // the ':' may be left out
    insert.bind(QStringLiteral(":amount"), 1234.5);
    insert.exec();
    EXPECT_EQ(insert.numRowsAffected(), 1);

    Query q = db.query();
    q.prepare(QStringLiteral("SELECT CODE AS Code, NAME, AMOUNT FROM T WHERE CODE = :code OR NAME = :code"));
    q.bind(QStringLiteral(":code"), QStringLiteral("A1"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.columnNames(), QStringList({"Code", "NAME", "AMOUNT"}));
    EXPECT_EQ(q.asString(QStringLiteral("code")), QStringLiteral("A1"));
    EXPECT_EQ(q.asString(QStringLiteral("CODE")), QStringLiteral("A1"));
    EXPECT_EQ(q.asString(QStringLiteral("name")), QStringLiteral("Peña ñandú"));
    EXPECT_DOUBLE_EQ(q.asDouble(QStringLiteral("Amount")), 1234.5);
    EXPECT_DOUBLE_EQ(q.asDouble(2), 1234.5);
    EXPECT_THROW(q.value(QStringLiteral("NO_SUCH_COLUMN")), DbError);
    EXPECT_THROW(q.value(3), DbError);
    EXPECT_FALSE(q.next());
    EXPECT_THROW(q.value(0), DbError);  // past the last row
}

// A join whose tables share a column name reads the first one, by either name's case and either way
// of reading.
TEST_F(QueryTest, TwoColumnsOfOneNameReadTheFirst) {
    db.execute(QStringLiteral("INSERT INTO T (CODE, NAME) VALUES ('A1', 'first')"));
    for (const bool direct : {false, true}) {
        Query q = db.query();
        q.setDirect(direct);
        q.exec(QStringLiteral("SELECT NAME, CODE AS NAME, CODE AS name FROM T"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.asString(QStringLiteral("NAME")), QStringLiteral("first")) << direct;
        EXPECT_EQ(q.columnIndex(QStringLiteral("NAME")), 0) << direct;
        EXPECT_EQ(q.columnIndex(QStringLiteral("Name")), 0) << direct;
    }
}

TEST_F(QueryTest, DatesStoredAsIsoTextAndReadBack) {
    // A time goes in a DATETIME column: through ODBC a DATE column reads as the day only.
    struct DateCase {
        TDateTime date;
        const char* stored;
        const char* column;
    };
    const DateCase cases[] = {
        {EncodeDate(2024, 2, 29), "2024-02-29", "DAY"},
        {EncodeDate(2023, 12, 31) + EncodeTime(13, 45, 30), "2023-12-31 13:45:30", "STAMP"},
        {EncodeDate(2023, 12, 31), "2023-12-31", "STAMP"},
        {kNullDate, "1899-12-30", "DAY"},
    };
    for (const DateCase& c : cases) {
        const QString column = QString::fromLatin1(c.column);
        db.execute(QStringLiteral("DELETE FROM T"));
        Query insert = db.query();
        insert.prepare(QStringLiteral("INSERT INTO T (%1) VALUES (:day)").arg(column));
        insert.bindDate(QStringLiteral(":day"), c.date);
        insert.exec();

        Query q = db.query();
        q.exec(QStringLiteral("SELECT %1, typeof(%1) FROM T").arg(column));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.asString(0), QString::fromLatin1(c.stored));
        EXPECT_EQ(q.value(0), QVariant(QString::fromLatin1(c.stored)));
        EXPECT_EQ(q.asString(1), QStringLiteral("text"));
        EXPECT_DOUBLE_EQ(q.asDate(column), c.date) << c.stored;
    }
}

TEST_F(QueryTest, DateParameterComparesWithStoredDates) {
    for (int day = 1; day <= 5; ++day) {
        db.execute(QStringLiteral("INSERT INTO T (CODE, DAY) VALUES (:c, :d)"),
                   {{":c", QString::number(day)}, {":d", QStringLiteral("2024-03-0%1").arg(day)}});
    }
    Query q = db.query();
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM T WHERE DAY <= :day"));
    q.bindDate(QStringLiteral(":day"), EncodeDate(2024, 3, 3));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asInt(0), 3);
}

TEST_F(QueryTest, DatesInAParameterListCompareLikeBoundDates) {
    db.execute(QStringLiteral("INSERT INTO T (CODE, DAY, STAMP) VALUES ('A', '2024-03-03', '2024-03-03 13:45:30')"));
    db.execute(QStringLiteral("INSERT INTO T (CODE, DAY, STAMP) VALUES ('B', '1899-12-30', '2024-03-04')"));
    struct ListCase {
        const char* where;
        QVariant value;
        const char* code;
    };
    const ListCase cases[] = {
        {"DAY = :v", QDate(2024, 3, 3), "A"},
        {"DAY = :v", QDateTime(QDate(2024, 3, 3), QTime(0, 0)), "A"},
        {"STAMP = :v", QDateTime(QDate(2024, 3, 3), QTime(13, 45, 30)), "A"},
        {"STAMP = :v", QDateTime(QDate(2024, 3, 4), QTime(0, 0)), "B"},
        {"DAY = :v", QDate(), "B"},  // no date: the null date
    };
    for (const ListCase& c : cases) {
        Query q = db.query();
        q.prepare(QStringLiteral("SELECT CODE FROM T WHERE ") + QString::fromLatin1(c.where));
        q.bindAll({{QStringLiteral(":v"), c.value}});
        q.exec();
        ASSERT_TRUE(q.next()) << c.where << " " << c.value.toString().toStdString();
        EXPECT_EQ(q.asString(0), QString::fromLatin1(c.code));
        EXPECT_FALSE(q.next());
    }
}

TEST_F(QueryTest, NullsAreKeptAndReadAsEmptyValues) {
    Query insert = db.query();
    insert.prepare(
        QStringLiteral("INSERT INTO T (CODE, NAME, AMOUNT, DAY) VALUES (:code, :name, :amount, :day)"));
    insert.bind(QStringLiteral(":code"), "NULLS");
    insert.bindNull(QStringLiteral(":name"));
    insert.bindNull(QStringLiteral(":amount"), QMetaType::fromType<double>());
    insert.bind(QStringLiteral(":day"), QVariant());
    insert.exec();
    // An empty text stays text, even from a null QString.
    insert.bind(QStringLiteral(":code"), "EMPTY");
    insert.bind(QStringLiteral(":name"), QString());
    insert.bind(QStringLiteral(":amount"), 0.0);
    insert.bind(QStringLiteral(":day"), QVariant(QString()));
    insert.exec();

    Query q = db.query();
    q.exec(QStringLiteral("SELECT NAME, AMOUNT, DAY, NAME IS NULL AS NAME_NULL FROM T ORDER BY CODE DESC"));
    ASSERT_TRUE(q.next());  // NULLS
    EXPECT_TRUE(q.isNull(QStringLiteral("NAME")));
    EXPECT_TRUE(q.isNull(QStringLiteral("AMOUNT")));
    EXPECT_TRUE(q.isNull(QStringLiteral("DAY")));
    EXPECT_EQ(q.asString(QStringLiteral("NAME")), QString());
    EXPECT_EQ(q.asDouble(QStringLiteral("AMOUNT")), 0.0);
    EXPECT_EQ(q.asInt(QStringLiteral("AMOUNT")), 0);
    EXPECT_EQ(q.asDate(QStringLiteral("DAY")), kNullDate);
    EXPECT_EQ(q.asInt(QStringLiteral("NAME_NULL")), 1);
    ASSERT_TRUE(q.next());  // EMPTY
    EXPECT_FALSE(q.isNull(QStringLiteral("NAME")));
    EXPECT_EQ(q.asInt(QStringLiteral("NAME_NULL")), 0);
    EXPECT_EQ(q.asDate(QStringLiteral("DAY")), kNullDate);
}

// A null text in a parameter list, as a filter built once passes it, binds as the empty text.
TEST_F(QueryTest, ANullTextInAParameterListBindsAsEmptyText) {
    db.execute(QStringLiteral("INSERT INTO T (CODE, NAME) VALUES ('A', '')"));
    Query q = db.query();
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM T WHERE NAME = :name"));
    q.bindAll({{QStringLiteral(":name"), QString()}});
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asInt(0), 1);
}

TEST_F(QueryTest, FailingStatementCarriesDriverTextAndSql) {
    const QString sql = QStringLiteral("SELECT * FROM NO_SUCH_TABLE WHERE A = :a");
    try {
        db.execute(sql, {{":a", 1}});
        FAIL() << "no error";
    } catch (const DbError& error) {
        EXPECT_EQ(error.sql(), sql);
        EXPECT_TRUE(error.driverText().contains(QStringLiteral("no such table"))) << error.what();
        // What failed in Spanish, then the driver's own words, then the statement.
        EXPECT_EQ(error.message(), QStringLiteral("La base de datos rechazó la instrucción: ") + error.driverText() +
                                       QLatin1Char('\n') + sql);
    }
    Query q = db.query();
    EXPECT_THROW(q.exec(QStringLiteral("INSERT INTO T (NO_COLUMN) VALUES (1)")), DbError);
}

TEST_F(QueryTest, PreparedStatementReexecutedForManyRows) {
    const int rows = 2000;
    Query insert = db.query();
    insert.prepare(QStringLiteral("INSERT INTO T (CODE, AMOUNT) VALUES (:code, :amount)"));
    db.StartTransaction();
    for (int i = 1; i <= rows; ++i) {
        insert.bind(QStringLiteral(":code"), QStringLiteral("C%1").arg(i));
        insert.bind(QStringLiteral(":amount"), i);
        insert.exec();
    }
    db.Commit();
    // 1 + 2 + ... + n = n (n + 1) / 2
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT SUM(AMOUNT) FROM T")).toLongLong(),
              qint64(rows) * (rows + 1) / 2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT AMOUNT FROM T WHERE CODE = :c"), {{":c", "C777"}}).toInt(),
              777);

    Query q = db.query();
    q.exec(QStringLiteral("SELECT CODE, AMOUNT FROM T ORDER BY AMOUNT"));
    qint64 sum = 0;
    int count = 0;
    while (q.next()) {
        sum += q.asInt64(QStringLiteral("amount"));
        ++count;
        EXPECT_EQ(q.asString(QStringLiteral("code")), QStringLiteral("C%1").arg(count));
    }
    EXPECT_EQ(count, rows);
    EXPECT_EQ(sum, qint64(rows) * (rows + 1) / 2);
}

TEST_F(QueryTest, RowsAffectedAndTypedReadErrors) {
    db.execute(
        QStringLiteral("INSERT INTO T (CODE, NAME, AMOUNT, DAY) VALUES ('A', 'x', '2.5', 'not a date')"));
    db.execute(QStringLiteral("INSERT INTO T (CODE, NAME, AMOUNT) VALUES ('B', 'y', 7)"));
    EXPECT_EQ(db.execute(QStringLiteral("UPDATE T SET NAME = :n"), {{":n", "z"}}), 2);

    Query q = db.query();
    q.exec(QStringLiteral("SELECT NAME, AMOUNT, DAY FROM T WHERE CODE = 'A'"));
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.asDouble(QStringLiteral("AMOUNT")), 2.5);
    EXPECT_EQ(q.asInt64(QStringLiteral("AMOUNT")), 2);  // 2.5 to the nearest even
    if (!test::testsRunThroughOdbc()) {  // SQLite's ODBC driver reads a date it cannot parse as NULL
        EXPECT_THROW(q.asDate(QStringLiteral("DAY")), DbError);
    }
    EXPECT_THROW(q.asDouble(QStringLiteral("NAME")), DbError);
}

TEST_F(QueryTest, FirstWorksOnlyBeforeReadingOnAForwardOnlyQuery) {
    db.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('A'), ('B')"));
    Query q = db.query();
    q.exec(QStringLiteral("SELECT CODE FROM T ORDER BY CODE"));
    ASSERT_TRUE(q.first());
    EXPECT_EQ(q.asString(0), QStringLiteral("A"));
    ASSERT_TRUE(q.next());
    EXPECT_THROW(q.first(), DbError);

    Query scrollable = db.query();
    scrollable.setForwardOnly(false);
    scrollable.exec(QStringLiteral("SELECT CODE FROM T ORDER BY CODE"));
    ASSERT_TRUE(scrollable.next());
    ASSERT_TRUE(scrollable.next());
    ASSERT_TRUE(scrollable.first());
    EXPECT_EQ(scrollable.asString(0), QStringLiteral("A"));
}

TEST_F(QueryTest, LastInsertId) {
    if (test::testsRunThroughOdbc()) {
        GTEST_SKIP() << "Qt's ODBC driver reports no last insert id";
    }
    db.execute(QStringLiteral("CREATE TABLE K (ID INTEGER PRIMARY KEY AUTOINCREMENT, A TEXT)"));
    Query q = db.query();
    q.exec(QStringLiteral("INSERT INTO K (A) VALUES ('x')"));
    q.exec(QStringLiteral("INSERT INTO K (A) VALUES ('y')"));
    EXPECT_EQ(q.lastInsertId().toInt(), 2);
}

TEST(QueryOnClosedDatabase, Throws) {
    Database db(QStringLiteral("db_closed"));
    EXPECT_THROW(db.query(), DbError);
}

// A statement prepared again is taken from the connection's kept ones: it must behave as new.
TEST_F(QueryTest, AStatementPreparedAgainCarriesNothingOfItsLastUse) {
    db.execute(QStringLiteral("INSERT INTO T (CODE, NAME) VALUES ('A', 'x')"));
    db.execute(QStringLiteral("INSERT INTO T (CODE, NAME) VALUES ('B', 'y')"));
    const QString sql = QStringLiteral("SELECT CODE FROM T WHERE CODE = :code OR NAME = :name ORDER BY CODE");
    const auto codes = [](Query& q) {
        q.exec();
        QStringList found;
        while (q.next()) found << q.asString(0);
        return found;
    };
    {
        Query first = db.query();
        first.prepare(sql);
        first.bind(QStringLiteral(":code"), QStringLiteral("A"));
        first.bind(QStringLiteral(":name"), QStringLiteral("y"));
        EXPECT_EQ(codes(first), QStringList({"A", "B"}));
        first.exec();
        ASSERT_TRUE(first.next());  // left in the middle of its rows
    }
    Query again = db.query();
    again.prepare(sql);
    again.bind(QStringLiteral(":code"), QStringLiteral("A"));  // :name left unbound is NULL again
    EXPECT_EQ(codes(again), QStringList({"A"}));

    // Two live queries of one text read apart, and one moved away keeps its rows.
    Query other = db.query();
    other.prepare(sql);
    other.bind(QStringLiteral(":code"), QStringLiteral("B"));
    other.exec();
    again.exec();
    ASSERT_TRUE(other.next());
    ASSERT_TRUE(again.next());
    Query moved = std::move(other);
    EXPECT_EQ(moved.asString(0), QStringLiteral("B"));
    EXPECT_EQ(again.asString(0), QStringLiteral("A"));

    // A kept statement names a table as it now is.
    again.finish();
    moved.finish();
    db.execute(QStringLiteral("DROP TABLE T"));
    db.execute(QStringLiteral("CREATE TABLE T (CODE VARCHAR(10), NAME VARCHAR(40))"));
    db.execute(QStringLiteral("INSERT INTO T (CODE, NAME) VALUES ('C', 'x')"));
    Query after = db.query();
    after.prepare(sql);
    after.bind(QStringLiteral(":code"), QStringLiteral("C"));
    after.bind(QStringLiteral(":name"), QStringLiteral("z"));
    EXPECT_EQ(codes(after), QStringList({"C"}));
}

// A long read may take its rows straight from the database: every value must read as it does
// through the ordinary path, NULLs, empty texts, whole and decimal numbers and dates included.
TEST_F(QueryTest, ADirectReadGivesWhatTheOrdinaryReadGives) {
    for (const char* row :
         {"INSERT INTO T (CODE, NAME, AMOUNT, DAY, STAMP) VALUES ('A', 'Peña', 1234.5, '2024-02-29', "
          "'2023-12-31 13:45:30')",
          "INSERT INTO T (CODE, NAME, AMOUNT, DAY) VALUES ('B', '', 7, NULL)",
          "INSERT INTO T (CODE, NAME, AMOUNT, DAY) VALUES ('C', NULL, NULL, '')",
          "INSERT INTO T (CODE, NAME, AMOUNT, DAY) VALUES ('D', ' 12.25 ', 0.1, '1899-12-30')",
          "INSERT INTO T (CODE, NAME, AMOUNT, DAY) VALUES ('E', 'x', 1e15, 'no es fecha')",
          // a text repeated from the row before, then one longer, then another of its length
          "INSERT INTO T (CODE, NAME, AMOUNT, DAY) VALUES ('A1', 'x', 2, '2024-02-29')",
          "INSERT INTO T (CODE, NAME, AMOUNT, DAY) VALUES ('A2', 'x', 2, '2024-02-29')",
          "INSERT INTO T (CODE, NAME, AMOUNT, DAY) VALUES ('A3', 'xy', 2, '2024-02-29')",
          "INSERT INTO T (CODE, NAME, AMOUNT, DAY) VALUES ('A4', 'xz', 2, '2024-02-29')"}) {
        db.execute(QString::fromUtf8(row));
    }
    const QString sql = QStringLiteral(
        "SELECT t.CODE, NAME, AMOUNT, DAY, STAMP, AMOUNT * 3 AS TRIPLE, CAST(AMOUNT AS INTEGER) AS WHOLE"
        " FROM T t WHERE CODE >= :from ORDER BY CODE");
    Query plain = db.query();
    Query direct = db.query();
    direct.setDirect(true);
    Query kept = db.query();  // its rows read ahead
    kept.setDirect(true);
    for (Query* q : {&plain, &direct, &kept}) {
        q->prepare(sql);
        q->bind(QStringLiteral(":from"), QStringLiteral("A"));
        q->exec();
    }
    EXPECT_EQ(plain.keepRows(), -1);  // not read straight from the database: nothing read
    EXPECT_EQ(kept.readsDirect(), detail::sqliteHandle(db) != nullptr);  // the embedded database
    EXPECT_EQ(kept.keepRows(), kept.readsDirect() ? 9 : -1);
    EXPECT_THROW(direct.value(0), DbError);  // before the first row
    EXPECT_THROW(kept.value(0), DbError);
    int rows = 0;
    while (plain.next()) {
        ++rows;
        for (Query* q : {&direct, &kept}) {
            ASSERT_TRUE(q->next());
            ASSERT_EQ(q->columnNames(), plain.columnNames());
            for (int c = 0; c < plain.columnNames().size(); ++c) {
                const std::string at = (q == &kept ? "kept " : "direct ") + plain.asString(0).toStdString() + " " +
                                       plain.columnNames().at(c).toStdString();
                EXPECT_EQ(q->isNull(c), plain.isNull(c)) << at;
                EXPECT_EQ(q->value(c), plain.value(c)) << at;
                EXPECT_EQ(q->asString(c), plain.asString(c)) << at;
                EXPECT_EQ(q->asString(c).isNull(), plain.asString(c).isNull()) << at;
                bool plainNumber = true;
                double number = 0;
                try {
                    number = plain.asDouble(c);
                } catch (const DbError&) {
                    plainNumber = false;
                }
                if (plainNumber) {
                    EXPECT_EQ(q->asDouble(c), number) << at;
                    EXPECT_EQ(q->asInt64(c), plain.asInt64(c)) << at;
                } else {
                    EXPECT_THROW(q->asDouble(c), DbError) << at;
                }
            }
            // A text that is no date fails alike.
            const auto dateOf = [](const Query& q, const QString& column) -> std::optional<TDateTime> {
                try {
                    return q.asDate(column);
                } catch (const DbError&) {
                    return std::nullopt;
                }
            };
            EXPECT_EQ(dateOf(*q, QStringLiteral("day")), dateOf(plain, QStringLiteral("DAY")));
            EXPECT_EQ(dateOf(*q, QStringLiteral("STAMP")), dateOf(plain, QStringLiteral("STAMP")));
        }
    }
    EXPECT_EQ(rows, 9);
    for (Query* q : {&direct, &kept}) {
        EXPECT_FALSE(q->next());
        EXPECT_FALSE(q->next());

        // Run again with another value, the statement reads from its start (the kept one from the
        // statement again).
        q->bind(QStringLiteral(":from"), QStringLiteral("D"));
        q->exec();
        ASSERT_TRUE(q->first());
        EXPECT_EQ(q->asString(QStringLiteral("code")), QStringLiteral("D"));
        EXPECT_THROW(q->first(), DbError);
        ASSERT_TRUE(q->next());
        EXPECT_FALSE(q->next());
    }
    // Nothing to keep: no row.
    kept.bind(QStringLiteral(":from"), QStringLiteral("Z"));
    kept.exec();
    EXPECT_EQ(kept.keepRows(), kept.readsDirect() ? 0 : -1);
    EXPECT_FALSE(kept.next());
}

// Dates and texts read straight from the database take a short way for their common forms: every
// stored form, common or not, reads as the ordinary path reads it, or fails alike.
TEST_F(QueryTest, ADirectReadOfDatesAndTextsMatchesTheOrdinaryRead) {
    const char* values[] = {
        "NULL", "''", "'  '", "'2024-02-29'", "'2023-02-29'", "'1899-12-30'", "'1850-06-15'", "'0000-01-01'",
        "'9999-12-31'", "'2024-01-01 00:00:00'", "'2024-01-01 23:59:59'", "'1850-06-15 12:30:00'",
        "'2024-01-01 24:00:00'", "'2024-01-01 10:60:00'", "'2024-01-01T10:00:00'", "'2024-01-01 10:00:00.5'",
        "' 2024-01-01 '", "'2024-1-01'", "'2024-01-01x'", "'2024/01/01'", "'2024-01-01 10:00'",
        "'no es fecha'", "'Peña'", "'２０２４-01-01'", "'2024-01-0١'", "45000", "1.5", "X'41'",
        // a column's value read again after itself, after another and after a NULL or a blank
        "'2024-02-29'", "'2024-02-29'", "'2024-03-01'", "'2024-02-29'", "NULL", "'2024-02-29'", "''",
        "'2024-02-29'", "'2024-02-29 00:00:00'", "'2024-02-29'", "'2024-02-29 '", "'Peña'", "'Peña'",
        // numbers at their ends
        "9223372036854775807", "-9223372036854775808", "-0.0", "-1.25e-300", "1e308"};
    int code = 0;
    for (const char* value : values) {
        db.execute(QStringLiteral("INSERT INTO T (CODE, NAME, DAY) VALUES ('%1', %2, %2)")
                       .arg(code++, 3, 10, QLatin1Char('0'))
                       .arg(QString::fromUtf8(value)));
    }
    const QString sql = QStringLiteral("SELECT CODE, NAME, DAY FROM T ORDER BY CODE");
    Query plain = db.query();
    Query direct = db.query();
    direct.setDirect(true);
    Query kept = db.query();  // its rows read ahead: each value answers as the statement's did
    kept.setDirect(true);
    for (Query* q : {&plain, &direct, &kept}) {
        q->prepare(sql);
        q->exec();
    }
    EXPECT_EQ(kept.keepRows(), kept.readsDirect() ? static_cast<int>(std::size(values)) : -1);
    const auto dateOf = [](const Query& q, int column) -> std::optional<TDateTime> {
        try {
            return q.asDate(column);
        } catch (const DbError&) {
            return std::nullopt;
        }
    };
    int rows = 0;
    while (plain.next()) {
        ASSERT_TRUE(direct.next());
        ASSERT_TRUE(kept.next());
        const std::string at = values[rows++];
        for (int c = 1; c <= 2; ++c) {
            EXPECT_EQ(direct.asString(c), plain.asString(c)) << at;
            EXPECT_EQ(direct.asString(c).isNull(), plain.asString(c).isNull()) << at;
            EXPECT_EQ(dateOf(direct, c), dateOf(plain, c)) << at << " column " << c;
            EXPECT_EQ(kept.value(c), direct.value(c)) << at;
            EXPECT_EQ(kept.value(c).metaType(), direct.value(c).metaType()) << at;
            EXPECT_EQ(kept.asString(c), direct.asString(c)) << at;
            EXPECT_EQ(kept.asString(c).isNull(), direct.asString(c).isNull()) << at;
            EXPECT_EQ(dateOf(kept, c), dateOf(direct, c)) << at << " column " << c;
        }
    }
    EXPECT_EQ(rows, static_cast<int>(std::size(values)));
    EXPECT_FALSE(direct.next());
    EXPECT_FALSE(kept.next());
}

// Each arm of a compound statement, and a statement of one column, give their rows' own values, read
// in any order of columns.
TEST_F(QueryTest, ADirectReadOfEveryArmOfACompoundStatement) {
    db.execute(
        QStringLiteral("INSERT INTO T (CODE, NAME, AMOUNT, DAY) VALUES ('A', 'Peña', 1.5, '2024-02-29')"));
    db.execute(QStringLiteral("INSERT INTO T (CODE, NAME, AMOUNT, DAY) VALUES ('B', NULL, 7, '2024-03-01')"));
    for (const char* sql :
         {"SELECT CODE, NAME, AMOUNT, DAY FROM T UNION ALL SELECT 'Z' || CODE, AMOUNT, DAY, NULL FROM T"
          " UNION ALL SELECT 1, 2.5, 'x', '2024-01-01'",
          "SELECT CODE FROM T UNION ALL SELECT NAME FROM T"}) {
        Query plain = db.query();
        Query direct = db.query();
        direct.setDirect(true);
        for (Query* q : {&plain, &direct}) {
            q->prepare(QString::fromLatin1(sql));
            q->exec();
        }
        int rows = 0;
        while (plain.next()) {
            ASSERT_TRUE(direct.next()) << sql;
            ++rows;
            for (qsizetype c = plain.columnNames().size() - 1; c >= 0; --c) {
                const int column = static_cast<int>(c);
                EXPECT_EQ(direct.value(column), plain.value(column))
                    << sql << " row " << rows << " column " << c;
                EXPECT_EQ(direct.isNull(column), plain.isNull(column))
                    << sql << " row " << rows << " column " << c;
                EXPECT_EQ(direct.asString(column), plain.asString(column))
                    << sql << " row " << rows << " column " << c;
            }
        }
        EXPECT_FALSE(direct.next());
        EXPECT_EQ(rows, plain.columnNames().size() == 1 ? 4 : 5);
    }
}

// A look-up run again for row after row: each run finds by the values bound for it, on a direct
// statement as on the ordinary one, and its columns read by name on every run.
TEST_F(QueryTest, ADirectLookUpRunAgainFindsByTheValuesBoundForEachRun) {
    const QString largo = QString(70, QLatin1Char('L'));  // longer than a short key
    db.execute(QStringLiteral("INSERT INTO T (CODE, NAME, AMOUNT) VALUES ('A', 'Peña', 1), ('B', '', 2), ('C', '") +
               largo + QStringLiteral("', 3), ('D', 'x', 4)"));
    const struct {
        QString name;
        const char* code;  // of the row found; none: no row
    } casos[] = {
        {QStringLiteral("Peña"), "A"}, {QString(), "B"},  // a null text binds as ''
        {largo, "C"},                  {QStringLiteral("x"), "D"},
        {QStringLiteral("Pena"), nullptr}, {largo.left(69), nullptr},
    };
    Query plain = db.query();
    Query direct = db.query();
    direct.setDirect(true);
    for (Query* q : {&plain, &direct}) q->prepare(QStringLiteral("SELECT CODE, AMOUNT FROM T WHERE NAME = :name"));
    for (const auto& c : casos) {
        const std::string at = c.name.left(8).toStdString();
        for (Query* q : {&plain, &direct}) {
            q->finish();
            // The ':' may be left out.
            q->bind(q == &direct ? QStringLiteral("name") : QStringLiteral(":name"), c.name);
            q->exec();
            ASSERT_EQ(q->next(), c.code != nullptr) << at << (q == &direct ? " direct" : " plain");
            if (c.code == nullptr) continue;
            EXPECT_EQ(q->asString(QStringLiteral("code")), QString::fromLatin1(c.code)) << at;
            EXPECT_EQ(q->asDouble(QStringLiteral("AMOUNT")), q->asDouble(1)) << at;
        }
    }
}

}  // namespace

namespace {

// Each bind changes one place of a direct statement run again and again: the row shows what each
// place holds, so a value left bound from an earlier run, or a text whose buffer moved, shows.
TEST(DirectParameters, EachRunSeesTheValueLastBoundAtEachPlace) {
    if (test::testsRunThroughOdbc()) GTEST_SKIP() << "over ODBC every statement takes Qt's binding";
    QTemporaryDir dir;
    Database db{QStringLiteral("db_direct_parameters")};
    db.open(test::testDatabaseParams(dir));
    const QString largo = QString(70, QLatin1Char('L'));
    const QString otro = QString(70, QLatin1Char('M'));
    const struct {
        QString name;
        QVariant value;
        QString row;  // typeof and quote of :a, then of :b
    } pasos[] = {
        {QStringLiteral(":a"), QStringLiteral("x"), QStringLiteral("text 'x' null NULL")},
        {QStringLiteral(":b"), 1, QStringLiteral("text 'x' integer 1")},
        {QStringLiteral(":a"), QStringLiteral("x"), QStringLiteral("text 'x' integer 1")},
        {QStringLiteral(":a"), 1.5, QStringLiteral("real 1.5 integer 1")},
        {QStringLiteral(":a"), QStringLiteral("1.5"), QStringLiteral("text '1.5' integer 1")},
        {QStringLiteral(":a"), QVariant(), QStringLiteral("null NULL integer 1")},
        {QStringLiteral("a"), QStringLiteral("1.5"), QStringLiteral("text '1.5' integer 1")},  // without its ':'
        {QStringLiteral(":a"), largo, QStringLiteral("text '") + largo + QStringLiteral("' integer 1")},
        {QStringLiteral(":a"), otro, QStringLiteral("text '") + otro + QStringLiteral("' integer 1")},
        {QStringLiteral("a"), largo, QStringLiteral("text '") + largo + QStringLiteral("' integer 1")},
        {QStringLiteral(":b"), 1.0, QStringLiteral("text '") + largo + QStringLiteral("' real 1.0")},
        {QStringLiteral(":b"), 1, QStringLiteral("text '") + largo + QStringLiteral("' integer 1")},
        {QStringLiteral(":a"), QStringLiteral("Peña"), QStringLiteral("text 'Peña' integer 1")},
        {QStringLiteral(":z"), QStringLiteral("y"), QStringLiteral("text 'Peña' integer 1")},  // not in it
        {QStringLiteral(":b"), QDate(2024, 2, 29), QStringLiteral("text 'Peña' text '2024-02-29'")},
        {QStringLiteral(":a"), QString(), QStringLiteral("text '' text '2024-02-29'")},
    };
    Query direct = db.query();
    direct.setDirect(true);
    direct.prepare(QStringLiteral(
        "SELECT typeof(:a) || ' ' || quote(:a) || ' ' || typeof(:b) || ' ' || quote(:b)"));
    for (const auto& paso : pasos) {
        direct.bind(paso.name, paso.value);
        direct.exec();
        ASSERT_TRUE(direct.next());
        EXPECT_EQ(direct.asString(0).toStdString(), paso.row.toStdString()) << paso.name.toStdString();
    }
}

}  // namespace
