#include "core/db/WorkTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/SelectionRow.h"
#include "support/TestEnv.h"

using namespace core;

namespace {

// A column handed the very buffer it was bound from is not compared again: each row must still be
// stored as it stands, when that buffer comes back after another text or a NULL, and when a text
// viewing characters it does not own, or a text its owner alone holds, changes in place.
TEST(WorkTableWriterTest, ATextHandedAgainByItsBufferIsStoredAsItStandsNow) {
    QTemporaryDir dir;
    Database db{QStringLiteral("db_work_table")};
    db.open(test::testDatabaseParams(dir));
    db.execute(QStringLiteral("CREATE TABLE W (K INTEGER, A VARCHAR(20))"));
    const WorkTable table{"W", {{"K", WorkColumnKind::Number, 0, ""}, {"A", WorkColumnKind::Text, 20, ""}}};
    const QString uno = QString::fromLatin1("uno");
    const QString unoHeld = uno;  // the buffer shared, as a row shares a kept text
    const QString dos = QString::fromLatin1("dos");
    const QString dosHeld = dos;
    char16_t chars[] = u"abc";
    const QString view = QString::fromRawData(reinterpret_cast<const QChar*>(chars), 3);
    QString owned = QString::fromLatin1("xyz");
    std::vector<std::optional<QString>> stored;
    {
        WorkTableWriter writer(db, table);
        const auto row = [&](const QString* value) {
            writer.integer(0, static_cast<qint64>(stored.size()));
            value ? writer.text(1, *value) : writer.null(1);
            writer.exec();
            stored.push_back(value ? std::optional<QString>(QString(value->constData(), value->size()))
                                   : std::nullopt);
        };
        row(&uno);
        row(&uno);
        row(&dos);
        row(&uno);
        row(nullptr);
        row(&uno);
        row(&view);
        chars[0] = u'x';
        row(&view);
        row(&owned);
        owned[0] = QLatin1Char('q');
        row(&owned);
        row(&uno);
    }
    Query q = db.query();
    q.exec(QStringLiteral("SELECT K, A FROM W ORDER BY K"));
    for (const std::optional<QString>& value : stored) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.isNull(1), !value) << q.asDouble(0);
        EXPECT_EQ(q.asString(1), value.value_or(QString())) << q.asDouble(0);
    }
    EXPECT_FALSE(q.next());
    EXPECT_EQ(stored[7], QStringLiteral("xbc"));
    EXPECT_EQ(stored[9], QStringLiteral("qyz"));
}

// The writer does not bind again a value the statement already holds: each row must still be stored
// as it was set, whether a column repeats, changes to a text of the same length, gains or loses an
// accent, or goes to NULL and back.
TEST(WorkTableWriterTest, RowsAreStoredAsSetWhenColumnsRepeatOrChange) {
    QTemporaryDir dir;
    Database db{QStringLiteral("db_work_table")};
    db.open(test::testDatabaseParams(dir));
    db.execute(QStringLiteral("CREATE TABLE W (K INTEGER, A VARCHAR(20), B NUMERIC, C DATETIME, D VARCHAR(20))"));
    const WorkTable table{"W",
                          {{"K", WorkColumnKind::Number, 0, ""},
                           {"A", WorkColumnKind::Text, 20, ""},
                           {"B", WorkColumnKind::Number, 0, ""},
                           {"C", WorkColumnKind::Date, 0, ""},
                           {"D", WorkColumnKind::Text, 20, ""}}};
    struct Row {
        QString a;
        std::optional<double> b;
        TDateTime c;
        std::optional<QString> d;
    };
    const TDateTime day = EncodeDate(2024, 6, 28);
    const TDateTime stamp = day + EncodeTime(10, 30, 0, 0);
    const Row rows[] = {
        {QStringLiteral("ab"), 1.5, day, QStringLiteral("2024-06-28")},
        {QStringLiteral("ab"), 1.5, day, QStringLiteral("2024-06-28")},
        {QStringLiteral("ba"), 2, stamp, std::nullopt},
        {QStringLiteral("Peña"), std::nullopt, stamp, QStringLiteral("x")},
        {QStringLiteral("Peña"), std::nullopt, kNullDate, QStringLiteral("x")},
        {QStringLiteral("Peño"), 0, kNullDate, std::nullopt},
        {QStringLiteral("Pena"), -0.0, day, QStringLiteral("")},
        {QStringLiteral(""), -0.0, day, QStringLiteral("")},
        {QStringLiteral("abc"), 2, stamp, QStringLiteral("Peña")},
        // The UTF-8 bytes of "Pé" read one by one as characters.
        {QStringLiteral("Pé"), 2, stamp, QStringLiteral("Pé")},
        {QStringLiteral("P\u00C3\u00A9"), 2, stamp, QStringLiteral("P\u00C3\u00A9")},
    };
    {
        WorkTableWriter writer(db, table);
        int key = 0;
        for (const Row& row : rows) {
            writer.integer(0, key++);
            writer.text(1, row.a);
            row.b ? writer.number(2, *row.b) : writer.null(2);
            writer.date(3, row.c);
            row.d ? writer.text(4, *row.d) : writer.null(4);
            writer.exec();
        }
    }
    Query q = db.query();
    q.exec(QStringLiteral("SELECT A, B, C, D FROM W ORDER BY K"));
    for (const Row& row : rows) {
        ASSERT_TRUE(q.next());
        const std::string at = row.a.toStdString();
        EXPECT_EQ(q.asString(0), row.a) << at;
        EXPECT_EQ(q.isNull(1), !row.b) << at;
        EXPECT_EQ(q.asDouble(1), row.b.value_or(0)) << at;
        EXPECT_DOUBLE_EQ(q.asDate(2), row.c) << at;
        EXPECT_EQ(q.isNull(3), !row.d) << at;
        EXPECT_EQ(q.asString(3), row.d.value_or(QString())) << at;
    }
    EXPECT_FALSE(q.next());
}

// A number is stored as the column keeps one bound as a double: a whole number may go in as an
// integer only where the column's affinity would turn it into one (INT, NUMERIC, DECIMAL), never
// where it is kept as text ("2.0"), as a real or as it came (no declared type).
TEST(WorkTableWriterTest, NumbersAreStoredAsTheColumnKeepsADouble) {
    QTemporaryDir dir;
    Database db{QStringLiteral("db_work_table_numbers")};
    db.open(test::testDatabaseParams(dir));
    const char* const types[] = {"NUMERIC",          "INTEGER",     "BIGINT",
                                 "DECIMAL(18,4)",    "VARCHAR(30)", "REAL",
                                 "DOUBLE PRECISION", "FLOAT",       ""};
    // 2^53, 2^52 and -2^51: past 2^51 SQLite releases differ on turning a whole double into an integer.
    const double values[] = {2.0,  -7.0, -0.0, 1.5, 9007199254740992.0, 4503599627370496.0, -2251799813685248.0,
                             1e20, 123456789012.0};
    QString columns;
    WorkTable table{"N", {}};
    std::vector<QByteArray> names;
    for (size_t i = 0; i < std::size(types); ++i) {
        names.push_back("C" + QByteArray::number(static_cast<int>(i)));
        columns += (i ? QStringLiteral(", ") : QString()) + QString::fromLatin1(names.back()) +
                   QLatin1Char(' ') + QString::fromLatin1(types[i]);
    }
    for (const QByteArray& name : names) {
        table.columns.push_back({name.constData(), WorkColumnKind::Number, 0, ""});
    }
    db.execute(QStringLiteral("CREATE TABLE N (K INTEGER, ") + columns + QStringLiteral(")"));
    db.execute(QStringLiteral("CREATE TABLE R (K INTEGER, ") + columns + QStringLiteral(")"));
    {
        WorkTableWriter writer(db, table);
        for (const double value : values) {
            for (size_t i = 0; i < names.size(); ++i) {
                writer.number(static_cast<int>(i), value);
            }
            writer.exec();
        }
    }
    // The same values bound as doubles by the connection's own binding.
    int key = 0;
    for (const double value : values) {
        Query insert = db.query();
        QString sql = QStringLiteral("INSERT INTO R (K");
        for (const QByteArray& name : names)
            sql += QStringLiteral(", ") + QString::fromLatin1(name);
        sql += QStringLiteral(") VALUES (:k");
        for (size_t i = 0; i < names.size(); ++i)
            sql += QStringLiteral(", :v") + QString::number(i);
        sql += QStringLiteral(")");
        insert.prepare(sql);
        insert.bind(QStringLiteral(":k"), key++);
        for (size_t i = 0; i < names.size(); ++i)
            insert.bind(QStringLiteral(":v") + QString::number(i), value);
        insert.exec();
    }
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(types[i]);
        const QString column = QString::fromLatin1(names[i]);
        Query stored = db.query();
        stored.exec(QStringLiteral("SELECT typeof(") + column + QStringLiteral("), CAST(") + column +
                    QStringLiteral(" AS TEXT) FROM N ORDER BY rowid"));
        Query expected = db.query();
        expected.exec(QStringLiteral("SELECT typeof(") + column + QStringLiteral("), CAST(") + column +
                      QStringLiteral(" AS TEXT) FROM R ORDER BY K"));
        for (const double value : values) {
            ASSERT_TRUE(stored.next());
            ASSERT_TRUE(expected.next());
            EXPECT_EQ(stored.asString(0).toStdString(), expected.asString(0).toStdString()) << value;
            EXPECT_EQ(stored.asString(1).toStdString(), expected.asString(1).toStdString()) << value;
        }
    }
}

// A text column holds what it is given trimmed of every kind of blank at either end and cut to its
// width: a text with nothing to trim is kept as given, whitespace inside it included.
TEST(WorkTextTest, AssignedTextsAreTrimmedAndCut) {
    const struct {
        QString given;
        QString held;
    } cases[] = {
        {QStringLiteral("ab"), QStringLiteral("ab")},
        {QStringLiteral("a  b"), QStringLiteral("a  b")},
        {QStringLiteral("  ab"), QStringLiteral("ab")},
        {QStringLiteral("ab  "), QStringLiteral("ab")},
        {QStringLiteral("\tab\r\n"), QStringLiteral("ab")},
        {QStringLiteral("\u00A0ab\u2003"), QStringLiteral("ab")},
        {QStringLiteral("Peña "), QStringLiteral("Peña")},
        {QStringLiteral("   "), QStringLiteral("")},
        {QStringLiteral("abcdef"), QStringLiteral("abcd")},
        {QStringLiteral(" abcdef"), QStringLiteral("abcd")},
        {QStringLiteral("ab  cd"), QStringLiteral("ab  ")},
    };
    for (const auto& c : cases) {
        WorkText<4> text;
        text = c.given;
        EXPECT_EQ(text.str(), c.held) << c.given.toStdString();
    }
    WorkText<4> text = QStringLiteral("x");
    text = QString();
    EXPECT_TRUE(text.isEmpty());
}

// The rule a text column has always kept: a text with a blank at either end is trimmed, any other
// (null and empty ones as they are) is held as given; then it is cut to the width.
QString heldByRule(const QString& given, int width) {
    QString held =
        given.isEmpty() || (!given.front().isSpace() && !given.back().isSpace()) ? given : given.trimmed();
    if (held.size() > width)
        held.truncate(width);
    return held;
}

// What a column holds after 'given' is set into it, by copy and by move, from a column that held
// nothing, held another text, or already held this very text.
template <int Width>
void expectHeldByRule(const QString& given) {
    const QString expected = heldByRule(given, Width);
    const auto check = [&](const WorkText<Width>& text, const char* how) {
        EXPECT_EQ(text.str(), expected)
            << how << " 0x" << std::hex << (given.isEmpty() ? 0 : given.back().unicode());
        EXPECT_EQ(text.str().isNull(), expected.isNull()) << how << ' ' << given.toStdString();
    };
    WorkText<Width> copied;
    copied = given;
    check(copied, "copied");
    WorkText<Width> moved = QStringLiteral("other");
    QString temporary = given;
    if (!temporary.isNull())
        temporary.detach();  // a buffer of its own, as a text just built is
    moved = std::move(temporary);
    check(moved, "moved");
    WorkText<Width> again = given;
    again = given;
    check(again, "set again");
}

// Every UTF-16 unit at either end of a text, alone, and at the point where the width cuts it: the
// blanks Qt knows beyond ASCII (U+0085, U+00A0, U+2000-U+200A...) are trimmed, a near miss
// (U+007F, U+200B, U+FEFF, a half of a surrogate pair) is kept.
TEST(WorkTextTest, EveryEndUnitIsHeldByTheTrimmingRule) {
    for (int unit = 0; unit <= 0xFFFF; ++unit) {
        const QChar c(static_cast<char16_t>(unit));
        expectHeldByRule<4>(QString(c));
        expectHeldByRule<4>(c + QStringLiteral("ab"));
        expectHeldByRule<4>(QStringLiteral("ab") + c);
        expectHeldByRule<4>(c + QStringLiteral("abcdef") + c);
        expectHeldByRule<4>(QStringLiteral("abc") + c + QStringLiteral("de"));
        expectHeldByRule<1>(c + QStringLiteral("b"));
        if (::testing::Test::HasFailure())
            return;  // one unit's failures say enough
    }
}

// Null stays null and empty stays empty (a work table stores them apart); texts of every length
// around the width, all blank, or beyond ASCII.
TEST(WorkTextTest, NullEmptyBlankAndLongTextsAreHeldByTheRule) {
    const QString cases[] = {
        QString(),
        QStringLiteral(""),
        QString(0, Qt::Uninitialized),
        QStringLiteral(" "),
        QStringLiteral(" \t\r\n\v\f\u0085\u00A0\u3000"),
        QStringLiteral("abcd"),
        QStringLiteral("abcde"),
        QStringLiteral("abc d"),
        QStringLiteral(" abcde "),
        QStringLiteral("Peña"),
        QStringLiteral("ÑÑÑÑÑ "),
        QString::fromUtf8("\xF0\x9D\x90\x80xyz\xF0\x9D\x90\x80"),
        QString::fromRawData(reinterpret_cast<const QChar*>(u"ab  "), 4),
    };
    for (const QString& given : cases) {
        expectHeldByRule<4>(given);
        expectHeldByRule<30>(given);
    }
}

// A text cut at a blank ends in it; set again from itself it is trimmed, as any text ending in one.
TEST(WorkTextTest, ATextCutAtABlankIsTrimmedWhenSetFromItself) {
    WorkText<3> text = QStringLiteral("ab cd");
    ASSERT_EQ(text.str(), QStringLiteral("ab "));
    text = text.str();
    EXPECT_EQ(text.str(), QStringLiteral("ab"));
}

// A selection row over a join: each column read by its position in the row's own list, a joined or
// computed column under its expression, texts trimmed and cut as a work row holds them, NULLs as
// the empty values. A name that is no column of the row is refused rather than selected as written.
#define TEST_SELECTION_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(Code, 4, "")                              \
    NUMBER(Amount, "")                             \
    TEXT(Currency, 3, "")                          \
    DATE(Since, "")                                \
    TEXT(Source, 2, "")

struct TestSelection {
    XJV_WORK_ROW_MEMBERS(TEST_SELECTION_COLUMNS)
    static const WorkTable& table();
    void readFrom(const WorkTableReader& reader);
};
XJV_WORK_ROW_DEFINE_READ(TestSelection, TEST_SELECTION_COLUMNS)

TEST(WorkTableReaderTest, SelectionRowReadsAJoinByPosition) {
    QTemporaryDir dir;
    Database db{QStringLiteral("db_selection_row")};
    db.open(test::testDatabaseParams(dir));
    db.execute(QStringLiteral("CREATE TABLE H (Code VARCHAR(10), Amount NUMERIC, Since DATETIME, Cur VARCHAR(5))"));
    db.execute(QStringLiteral("CREATE TABLE M (Cur VARCHAR(5), Name VARCHAR(20))"));
    db.execute(QStringLiteral("INSERT INTO H VALUES (' ab ', 2.5, '2024-06-28', 'USD'), ('abcdef', NULL, NULL, 'EUR')"));
    db.execute(QStringLiteral("INSERT INTO M VALUES ('USD', 'Dólar  '), ('EUR', NULL)"));

    const QString columns = selectColumns(TestSelection::table(), QStringLiteral("h."),
                                          {{QStringLiteral("Currency"), QStringLiteral("m.Name")},
                                           {QStringLiteral("Source"), QStringLiteral("'H1'")}});
    EXPECT_EQ(columns, QStringLiteral("h.Code, h.Amount, m.Name AS Currency, h.Since, 'H1' AS Source"));
    WorkTableReader reader(db,
                           QStringLiteral("SELECT ") + columns +
                               QStringLiteral(" FROM H h JOIN M m ON m.Cur = h.Cur WHERE h.Amount IS NULL OR "
                                              "h.Amount > :least ORDER BY h.Code"),
                           {{QStringLiteral(":least"), 1}});
    TestSelection row;
    ASSERT_TRUE(reader.next());
    reader.read(row);
    EXPECT_EQ(row.Code.str(), QStringLiteral("ab"));
    EXPECT_EQ(row.Amount, 2.5);
    EXPECT_EQ(row.Currency.str(), QStringLiteral("Dól"));
    EXPECT_DOUBLE_EQ(row.Since, EncodeDate(2024, 6, 28));
    EXPECT_EQ(row.Source.str(), QStringLiteral("H1"));
    ASSERT_TRUE(reader.next());
    reader.read(row);  // the same record again: nothing of the row before stays
    EXPECT_EQ(row.Code.str(), QStringLiteral("abcd"));
    EXPECT_EQ(row.Amount, 0);
    EXPECT_TRUE(row.Currency.isEmpty());
    EXPECT_EQ(row.Since, kNullDate);
    EXPECT_FALSE(reader.next());

    EXPECT_THROW(selectColumns(TestSelection::table(), QString(), {{QStringLiteral("Curency"), QStringLiteral("m.Name")}}),
                 std::invalid_argument);
}

// A work row read into again reuses its texts' buffers: a copy kept of the row before must keep its
// own texts when the next row's are of the same length, and a text blank at one end only is trimmed
// there. A date is read again whenever its text changes, a blank one is the null date, and text that
// is no date fails the read with the column's name.
TEST(WorkTableReaderTest, RowsReadIntoTheSameRecordLeaveAKeptCopyAlone) {
    QTemporaryDir dir;
    Database db{QStringLiteral("db_kept_copy")};
    db.open(test::testDatabaseParams(dir));
    db.execute(QStringLiteral("CREATE TABLE H (N INTEGER, Code VARCHAR(10), Since VARCHAR(20))"));
    db.execute(
        QStringLiteral("INSERT INTO H VALUES (1, 'abc', '2024-06-28'), (2, ' xyz', '2024-06-28'), "
                       "(3, 'uvw  ', '2024-06-29'), (4, 'rst', '  '), (5, 'rst', 'x')"));
    WorkTableReader reader(db, QStringLiteral("SELECT Code, Since FROM H ORDER BY N"));
    WorkText<4> code;
    const struct {
        const char16_t* code;
        TDateTime since;
    } rows[] = {{u"abc", EncodeDate(2024, 6, 28)},
                {u"xyz", EncodeDate(2024, 6, 28)},
                {u"uvw", EncodeDate(2024, 6, 29)},
                {u"rst", kNullDate}};
    QString before;
    const char16_t* previous = nullptr;
    for (const auto& row : rows) {
        ASSERT_TRUE(reader.next());
        code.read(reader, 0);
        EXPECT_EQ(code.str(), QStringView(row.code));
        EXPECT_EQ(reader.date(1), row.since) << QStringView(row.code).toString().toStdString();
        if (previous != nullptr) {
            EXPECT_EQ(before, QStringView(previous));  // the copy of the row before is still its own
        }
        before = code.str();
        previous = row.code;
    }
    ASSERT_TRUE(reader.next());
    try {
        reader.date(1);
        ADD_FAILURE() << "a text that is no date was read as one";
    } catch (const core::DbError& e) {
        EXPECT_TRUE(e.driverText().contains(QStringLiteral("Since"))) << e.driverText().toStdString();
    }
}

}  // namespace
