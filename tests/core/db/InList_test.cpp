#include "core/db/InList.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/db/Database.h"
#include "support/TestEnv.h"

using namespace core;

namespace {

class InListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db.open(test::testDatabaseParams(dir));
        db.execute("CREATE TABLE C (CODE VARCHAR(20))");
        db.execute("INSERT INTO C VALUES ('A'), ('B'), ('O''Brien'), ('x'' OR ''1''=''1')");
    }

    QStringList select(const QString& inList, const Params& params = {}) {
        Query q = db.query();
        q.prepare("SELECT CODE FROM C WHERE CODE IN " + inList + " ORDER BY CODE");
        q.bindAll(params);
        q.exec();
        QStringList codes;
        while (q.next()) {
            codes << q.asString(0);
        }
        return codes;
    }

    QTemporaryDir dir;
    Database db{QStringLiteral("db_inlist")};
};

// Codes that would break out of a pasted literal.
const QStringList kHostileCodes = {"O'Brien", "') OR 1=1 --", "A' OR 'a'='a", "B); DROP TABLE C; --"};

TEST_F(InListTest, BoundParametersMatchOnlyTheExactCodes) {
    const InList list = makeInList("code", {"A", "O'Brien", "') OR 1=1 --"});
    EXPECT_EQ(list.sql, "(:code0, :code1, :code2)");
    ASSERT_EQ(list.params.size(), 3);
    EXPECT_EQ(list.params.at(1).first, ":code1");
    EXPECT_EQ(list.params.at(1).second.toString(), "O'Brien");

    EXPECT_EQ(select(list.sql, list.params), QStringList({"A", "O'Brien"}));
    EXPECT_EQ(select(makeInList("c", kHostileCodes).sql, makeInList("c", kHostileCodes).params),
              QStringList({"O'Brien"}));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM C").toInt(), 4);
}

TEST_F(InListTest, EmptyListMatchesNothing) {
    const InList list = makeInList("c", {});
    EXPECT_EQ(list.sql, "(NULL)");
    EXPECT_TRUE(list.params.isEmpty());
    EXPECT_TRUE(select(list.sql).isEmpty());
    EXPECT_TRUE(select(quotedInList({})).isEmpty());
}

TEST_F(InListTest, PrefixMustBeAnIdentifier) {
    EXPECT_THROW(makeInList("", {"A"}), std::invalid_argument);
    EXPECT_THROW(makeInList("p) OR (1", {"A"}), std::invalid_argument);
    EXPECT_THROW(makeInList("1p", {"A"}), std::invalid_argument);
    EXPECT_NO_THROW(makeInList("_p1", {"A"}));
}

TEST_F(InListTest, QuotedTextDoublesQuotes) {
    struct Case {
        QString text;
        QString quoted;
    };
    const Case cases[] = {
        {"", "''"},
        {"ABC", "'ABC'"},
        {"O'Brien", "'O''Brien'"},
        {"''", "''''''"},
        {"a'); DROP TABLE C; --", "'a''); DROP TABLE C; --'"},
        {QString("a") + QChar(u'\0') + "b", "'ab'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quoteSqlText(c.text), c.quoted) << c.text.toStdString();
    }
    EXPECT_EQ(quotedInList({"A", "O'Brien"}), "('A', 'O''Brien')");
}

TEST_F(InListTest, QuotedListMatchesOnlyTheExactCodes) {
    EXPECT_EQ(select(quotedInList(kHostileCodes)), QStringList({"O'Brien"}));
    EXPECT_EQ(select(quotedInList({"B", "x' OR '1'='1"})), QStringList({"B", "x' OR '1'='1"}));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM C").toInt(), 4);
}

}  // namespace
