// Dates and times reach and leave the database as the civil values stored, whatever the machine's
// time zone: Chile moves its clocks forward at midnight, so 00:00 of that day does not exist there
// in local time, and a local QDateTime for it is invalid.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <ctime>

#include "core/DateTime.h"
#include "core/db/Database.h"
#include "core/db/LocalSql.h"
#include "core/db/Query.h"
#include "support/TestEnv.h"

using namespace core;

namespace {

// The process's time zone for one test, put back however it ends.
class TimeZoneGuard {
  public:
    explicit TimeZoneGuard(const char* zone) : had_(qEnvironmentVariableIsSet("TZ")), previous_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZoneGuard() {
        if (had_)
            qputenv("TZ", previous_);
        else
            qunsetenv("TZ");
        tzset();
    }
    TimeZoneGuard(const TimeZoneGuard&) = delete;
    TimeZoneGuard& operator=(const TimeZoneGuard&) = delete;

  private:
    bool had_;
    QByteArray previous_;
};

class DatesInAnyTimeZone : public ::testing::Test {
  protected:
    void SetUp() override {
        db.open(test::testDatabaseParams(dir));
        db.execute(QStringLiteral("CREATE TABLE D (K INTEGER, STAMP DATETIME, DAY DATE)"));
    }

    // The column as the database holds it, as text, past any driver's conversion of dates.
    QString stored(const char* column, int k) {
        return db
            .scalar(QStringLiteral("SELECT '' || %1 FROM D WHERE K = :k").arg(QLatin1String(column)), {{":k", k}})
            .toString();
    }

    TimeZoneGuard chile{"America/Santiago"};
    QTemporaryDir dir;
    Database db{QStringLiteral("db_dates_zone")};
};

struct Stamp {
    int k;
    const char* text;
    TDateTime value;
};
// Midnight and half past of the days Chile's clocks skip midnight, and an ordinary day.
const Stamp kStamps[] = {
    {1, "2024-09-08 00:00:00", EncodeDate(2024, 9, 8)},
    {2, "2024-09-08 00:30:00", EncodeDate(2024, 9, 8) + EncodeTime(0, 30, 0)},
    {3, "2023-09-03 00:00:00", EncodeDate(2023, 9, 3)},
    {4, "2024-09-09 00:00:00", EncodeDate(2024, 9, 9)},
};

TEST_F(DatesInAnyTimeZone, TheZoneSkipsMidnightOnThoseDays) {
    // Without this the cases below would prove nothing.
    EXPECT_FALSE(QDateTime(QDate(2024, 9, 8), QTime(0, 0)).isValid());
    EXPECT_TRUE(QDateTime(QDate(2024, 9, 9), QTime(0, 0)).isValid());
}

TEST_F(DatesInAnyTimeZone, StoredStampsReadAsStoredOnEveryWayOfReading) {
    for (const Stamp& s : kStamps) {
        db.execute(QStringLiteral("INSERT INTO D (K, STAMP) VALUES (:k, :s)"),
                   {{":k", s.k}, {":s", QString::fromLatin1(s.text)}});
    }
    for (const bool direct : {false, true}) {
        Query q = db.query();
        q.setDirect(direct);
        q.prepare(QStringLiteral("SELECT K, STAMP FROM D ORDER BY K"));
        q.exec();
        for (const Stamp& s : kStamps) {
            SCOPED_TRACE(testing::Message() << s.text << (direct ? ", direct" : ""));
            ASSERT_TRUE(q.next());
            EXPECT_DOUBLE_EQ(q.asDate(1), s.value);
            // Over ODBC a stamp reads as the program's own text for it.
            EXPECT_EQ(q.asString(1), test::testsRunThroughOdbc() ? ToIsoText(s.value) : QString::fromLatin1(s.text));
        }
    }
    const MemTable table = selectFrom(db.handle(), QStringLiteral("SELECT K, STAMP FROM D ORDER BY K"), {},
                                      {{QStringLiteral("STAMP"), FieldType::Date}});
    ASSERT_EQ(table.recordCount(), 4);
    for (int row = 0; row < 4; ++row)
        EXPECT_DOUBLE_EQ(table.at(row, 1).asDate(), kStamps[row].value) << kStamps[row].text;
}

TEST_F(DatesInAnyTimeZone, BoundDatesAreStoredAsGiven) {
    for (const Stamp& s : kStamps) {
        SCOPED_TRACE(s.text);
        Query insert = db.query();
        insert.prepare(QStringLiteral("INSERT INTO D (K, STAMP, DAY) VALUES (:k, :s, :d)"));
        insert.bind(QStringLiteral(":k"), s.k);
        insert.bindDate(QStringLiteral(":s"), s.value);
        insert.bindDate(QStringLiteral(":d"), std::floor(s.value));
        insert.exec();
        Query q = db.query();
        q.prepare(QStringLiteral("SELECT STAMP, DAY FROM D WHERE K = :k"));
        q.bind(QStringLiteral(":k"), s.k);
        q.exec();
        ASSERT_TRUE(q.next());
        EXPECT_DOUBLE_EQ(q.asDate(0), s.value);
        EXPECT_DOUBLE_EQ(q.asDate(1), std::floor(s.value));
        EXPECT_TRUE(stored("STAMP", s.k).startsWith(QString::fromLatin1(s.text).remove(QStringLiteral(" 00:00:00"))))
            << stored("STAMP", s.k).toStdString();
        EXPECT_TRUE(stored("DAY", s.k).startsWith(QString::fromLatin1(s.text).left(10)));
    }
}

// A parameter list may carry the machine's own QDateTime, invalid on those days but holding the day.
TEST_F(DatesInAnyTimeZone, AParameterListBindsTheCivilValue) {
    db.execute(QStringLiteral("INSERT INTO D (K, STAMP) VALUES (1, '2024-09-08 00:30:00'), (2, '2024-09-08')"));
    const QVariant values[] = {QDateTime(QDate(2024, 9, 8), QTime(0, 30)), QDateTime(QDate(2024, 9, 8), QTime(0, 0)),
                               QDate(2024, 9, 8)};
    const int keys[] = {1, 2, 2};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT K FROM D WHERE STAMP = :v"), {{":v", values[i]}}).toInt(), keys[i]);
        const MemTable table = selectFrom(db.handle(), QStringLiteral("SELECT K FROM D WHERE STAMP = :v"),
                                          {{QStringLiteral(":v"), values[i]}});
        ASSERT_EQ(table.recordCount(), 1);
        EXPECT_EQ(table.at(0, 0).asInteger(), keys[i]);
    }
}

}  // namespace
