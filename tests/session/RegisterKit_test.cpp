// The register kit: the load loop under each transaction rule with refused lines, an injected
// database failure and a cancel; the edit cycle's states and its one atomic store call.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/db/Query.h"
#include "session/register/LoadNumber.h"
#include "session/register/LoadRun.h"
#include "session/register/RecordEditor.h"
#include "session/register/RegisterChecks.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::LoadOutcome;
using session::reg::LoadRun;
using session::reg::LoadTransaction;
using session::reg::RecordEditor;

namespace {

class RegisterKit : public test::DbTest {
  protected:
    RegisterKit() {
        // The stored row of key "C": a line of that key replaces it.
        env.exec(u"INSERT INTO YQ_SUP_1658_SPREAD VALUES ('E', 'C', 'C', 1, 99)"_s);
    }

    QString file(const QByteArray& content) {
        const QString path = dir.filePath(u"carga.csv"_s);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }
    // The insert of key `folio` raises, as a full disk or a broken constraint would.
    void failInsertOf(const QString& folio) {
        env.db().query().exec(u"CREATE TRIGGER fail_ins BEFORE INSERT ON YQ_SUP_1658_SPREAD WHEN NEW.Folio_Interno = '"_s +
                              folio + u"' BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    }
    // Folio=spread of every stored row, by folio.
    QString stored() {
        core::Query q = env.db().query();
        q.exec(u"SELECT Folio_Interno, Spread FROM YQ_SUP_1658_SPREAD ORDER BY Folio_Interno"_s);
        QStringList rows;
        while (q.next()) rows << q.asString(0).trimmed() + u'=' + QString::number(q.asDouble(1));
        return rows.join(u' ');
    }

    // Each line "<key>;<number>" replaces its key's row; a line whose number is none is refused.
    LoadOutcome load(LoadRun& run, const QString& path) {
        run.refused = [this](int line, const QString& why) { refusals << QString::number(line) + u": "_s + why; };
        return run.run(path, [](const session::reg::LoadLine& line, core::Database& db) {
            bool number = false;
            const double spread = line.fields[1].toDouble(&number);
            if (!number) return u"Spread no válido"_s;
            db.execute(u"DELETE FROM YQ_SUP_1658_SPREAD WHERE Folio_Interno = :f"_s, {{u":f"_s, line.fields[0]}});
            db.execute(u"INSERT INTO YQ_SUP_1658_SPREAD VALUES ('E', 'C', :f, 1, :s)"_s,
                       {{u":f"_s, line.fields[0]}, {u":s"_s, spread}});
            return QString();
        });
    }

    QTemporaryDir dir;
    QStringList refusals;
};

// Four lines, the third refused; then the same file with the insert of key "C" (its fourth line)
// made to fail after the delete of its stored row.
TEST_F(RegisterKit, EachTransactionRuleKeepsWhatItSays) {
    struct Case {
        LoadTransaction rule;
        bool failC;
        LoadOutcome outcome;
        QString stored;
        int refused;
    };
    const Case cases[] = {
        // The first refused line ends the run and undoes it.
        {LoadTransaction::AllOrNothing, false, LoadOutcome::Refused, u"C=99"_s, 0},
        {LoadTransaction::PerLine, false, LoadOutcome::Loaded, u"A=1 B=2 C=4"_s, 1},
        {LoadTransaction::PerRecord, false, LoadOutcome::Loaded, u"A=1 B=2 C=4"_s, 1},
        // A database error: the run fails; the whole file or only the failing line is undone, and
        // the delete of the failing key never stands without its insert.
        {LoadTransaction::PerLine, true, LoadOutcome::Failed, u"C=99"_s, 1},
        {LoadTransaction::PerRecord, true, LoadOutcome::Failed, u"A=1 B=2 C=99"_s, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        env.db().query().exec(u"DROP TRIGGER IF EXISTS fail_ins"_s);
        env.exec(u"DELETE FROM YQ_SUP_1658_SPREAD; INSERT INTO YQ_SUP_1658_SPREAD VALUES ('E', 'C', 'C', 1, 99)"_s);
        if (c.failC) failInsertOf(u"C"_s);
        refusals.clear();
        env.ui().clear();
        LoadRun run(u"Carga"_s, c.rule);
        EXPECT_EQ(load(run, file("A;1\r\nB;2\r\nX;x\r\nC;4\r\nD;5\r\n")), c.outcome);
        EXPECT_EQ(stored(), c.stored + (c.outcome == LoadOutcome::Loaded ? u" D=5"_s : QString()));
        EXPECT_EQ(refusals.size(), c.refused);
        EXPECT_FALSE(env.db().InTransaction());
        if (c.outcome == LoadOutcome::Refused) {
            EXPECT_EQ(env.ui().lastMessage().text, u"Spread no válido"_s);
        }
        if (c.outcome == LoadOutcome::Failed) {
            EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
        }
    }
    EXPECT_EQ(refusals, QStringList{u"3: Spread no válido"_s});
}

TEST_F(RegisterKit, ACancelBetweenLinesKeepsOnlyWhatTheRuleCommitted) {
    for (LoadTransaction rule : {LoadTransaction::PerLine, LoadTransaction::PerRecord}) {
        env.exec(u"DELETE FROM YQ_SUP_1658_SPREAD"_s);
        LoadRun run(u"Carga"_s, rule);
        int asked = 0;
        run.cancelled = [&asked] { return ++asked == 3; };  // before the third line
        EXPECT_EQ(load(run, file("A;1\nB;2\nC;3\n")), LoadOutcome::Cancelled);
        EXPECT_EQ(stored(), rule == LoadTransaction::PerLine ? QString() : u"A=1 B=2"_s);
        EXPECT_FALSE(env.db().InTransaction());
    }
}

// A long file reaches the window's paint a few times, its first line and its end at once, while the
// run's own hooks hear every line; a run that stops half way shows the lines done where it stopped.
TEST_F(RegisterKit, ALongFileIsPaintedAFewTimesAndWhereItStops) {
    static constexpr int lines = 20000;
    QByteArray content;
    for (int i = 0; i < lines; ++i) content += "K" + QByteArray::number(i) + ";1\n";
    const QString path = file(content);
    // Lines "<key>;1" are taken without a write; any other is refused.
    const auto take = [](const session::reg::LoadLine& line, core::Database&) {
        return line.fields[1] == u"1"_s ? QString() : u"Spread no válido"_s;
    };
    struct Case {
        LoadTransaction rule;
        int cancelAt;  // the line before which the user cancels; 0: never
        LoadOutcome outcome;
        int lastPainted;
    };
    const Case cases[] = {
        {LoadTransaction::PerLine, 0, LoadOutcome::Loaded, lines},
        {LoadTransaction::PerLine, 12345, LoadOutcome::Cancelled, 12344},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cancelAt);
        LoadRun run(u"Carga"_s, c.rule);
        int reported = 0, asked = 0;
        QList<int> painted;
        run.progress = [&reported](int, int) { ++reported; };
        run.cancelled = [&asked, &c] { return ++asked == c.cancelAt; };
        run.paint = [&painted](int done, int total) {
            EXPECT_EQ(total, lines);
            painted << done;
        };
        EXPECT_EQ(run.run(path, take), c.outcome);
        EXPECT_EQ(asked, c.cancelAt == 0 ? lines : c.cancelAt);
        EXPECT_EQ(reported, c.cancelAt == 0 ? lines + 1 : c.cancelAt);
        ASSERT_FALSE(painted.isEmpty());
        EXPECT_EQ(painted.first(), 0);
        EXPECT_EQ(painted.last(), c.lastPainted);
        EXPECT_LT(painted.size(), lines / 20);
    }

    // All or nothing: a refused line shows the lines before it.
    content.insert(content.indexOf("K5000;1") + 7, "x");
    LoadRun refusing(u"Carga"_s, LoadTransaction::AllOrNothing);
    int painted = -1;
    refusing.paint = [&painted](int done, int) { painted = done; };
    EXPECT_EQ(refusing.run(file(content), take), LoadOutcome::Refused);
    EXPECT_EQ(painted, 5000);
}

// No column takes a control character: a line with one in a field is refused before the load sees
// it, with its line and field, whichever way the load lists its refusals; a load that lists none
// ends there with the message, as an all-or-nothing refusal does.
TEST_F(RegisterKit, AFieldHoldingAControlCharacterRefusesItsLine) {
    const QString path = file(QByteArray("A;1\r\nB").append('\0').append(";2\r\nC;3\x1b\r\nD;4\r\n"));

    LoadRun hooked(u"Carga"_s, LoadTransaction::PerRecord);
    QStringList bad;
    hooked.controlCharacter = [&bad](int line, int field) { bad << u"%1:%2"_s.arg(line).arg(field); };
    EXPECT_EQ(load(hooked, path), LoadOutcome::Loaded);
    EXPECT_EQ(bad, (QStringList{u"2:1"_s, u"3:2"_s}));
    EXPECT_TRUE(refusals.isEmpty());
    EXPECT_EQ(stored(), u"A=1 C=99 D=4"_s);

    env.exec(u"DELETE FROM YQ_SUP_1658_SPREAD WHERE Folio_Interno <> 'C'"_s);
    LoadRun listed(u"Carga"_s, LoadTransaction::PerLine);
    EXPECT_EQ(load(listed, path), LoadOutcome::Loaded);
    EXPECT_EQ(refusals, (QStringList{u"2: Caracter de control en Campo 1, Linea 2"_s,
                                     u"3: Caracter de control en Campo 2, Linea 3"_s}));
    EXPECT_EQ(stored(), u"A=1 C=99 D=4"_s);

    env.exec(u"DELETE FROM YQ_SUP_1658_SPREAD WHERE Folio_Interno <> 'C'"_s);
    LoadRun silent(u"Carga"_s, LoadTransaction::PerLine);
    int seen = 0;
    EXPECT_EQ(silent.run(path,
                         [&seen](const session::reg::LoadLine&, core::Database& db) {
                             ++seen;
                             db.execute(u"INSERT INTO YQ_SUP_1658_SPREAD VALUES ('E', 'C', 'Z', 1, 0)"_s);
                             return QString();
                         }),
              LoadOutcome::Refused);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
    EXPECT_EQ(env.ui().lastMessage().text, u"Caracter de control en Campo 1, Linea 2"_s);
    EXPECT_EQ(stored(), u"C=99"_s);
    EXPECT_FALSE(env.db().InTransaction());
}

// CR alone ends a line (spreadsheets of old Macs write it), and a UTF-8 file without a mark keeps
// its accents; an empty file is an error, not a load of nothing.
TEST_F(RegisterKit, LinesFieldsAndFilesThatHoldNoLine) {
    LoadRun run(u"Carga"_s, LoadTransaction::PerRecord);
    QStringList keys;
    const auto keep = [&keys](const session::reg::LoadLine& line, core::Database&) {
        keys << line.fields[0] + u'|' + line.fields[2];
        return QString();
    };
    run.fieldCount = 3;
    EXPECT_EQ(run.run(file("PE\xC3\x91" "A;1\rB;2;z\r"), keep), LoadOutcome::Loaded);
    EXPECT_EQ(keys, (QStringList{u"PEÑA|"_s, u"B|z"_s}));

    run.widths = {2, 1};
    keys.clear();
    EXPECT_EQ(run.run(file("ABCD\n"), keep), LoadOutcome::Loaded);
    EXPECT_EQ(keys, QStringList{u"AB|"_s});

    keys.clear();
    const QString empty = file({});
    EXPECT_EQ(run.run(empty, keep), LoadOutcome::Failed);
    EXPECT_EQ(env.ui().lastMessage().text, u"El archivo está vacío: "_s + empty);
    EXPECT_EQ(run.run(dir.filePath(u"none.csv"_s), keep), LoadOutcome::Failed);
    EXPECT_EQ(env.ui().lastMessage().text, u"No se encontro archivo: "_s + dir.filePath(u"none.csv"_s));
    EXPECT_TRUE(keys.isEmpty());
}

// A load that checked its file first stores the lines it checked, even when the file changes in
// between; the next run reads the file again.
TEST_F(RegisterKit, ARunLoadsTheLinesItsFileWasCheckedWith) {
    env.exec(u"DELETE FROM YQ_SUP_1658_SPREAD"_s);
    LoadRun run(u"Carga"_s, LoadTransaction::AllOrNothing);
    const QString path = file("A;1\nB;2\n");
    QList<QStringList> lines;
    ASSERT_TRUE(run.readFields(path, lines));
    ASSERT_EQ(lines.size(), 2);
    file("A;7\nB;8\nC;9\n");
    EXPECT_EQ(load(run, path), LoadOutcome::Loaded);
    EXPECT_EQ(stored(), u"A=1 B=2"_s);
    EXPECT_EQ(load(run, path), LoadOutcome::Loaded);
    EXPECT_EQ(stored(), u"A=7 B=8 C=9"_s);
}

// A number is kept only when its field can hold it: an amount's 15 digits before the decimals (what
// a double keeps whole), a folio's ten whole digits, a share from 0 to 100. A file's text that is no
// number is none, or 0 for a field that reads it so, but never a number its field cannot hold.
TEST_F(RegisterKit, ANumberIsReadByWhatItsFieldStandsFor) {
    using session::reg::NumberKind;
    const session::reg::NumberWriting point;
    const session::reg::NumberWriting comma{.decimal = u',', .eitherMark = false, .otherTextIsZero = false};
    const session::reg::NumberWriting loose{.eitherMark = true, .otherTextIsZero = true};
    const struct {
        const char* field;
        NumberKind kind;
        session::reg::NumberWriting writing;
        std::optional<double> read;
    } cases[] = {
        {"999999999999999.5", NumberKind::amount(), point, 999999999999999.5},
        {"-999999999999999", NumberKind::amount(), point, -999999999999999.0},
        {"1000000000000000", NumberKind::amount(), point, std::nullopt},
        {"1e308", NumberKind::amount(), point, std::nullopt},
        {"1,5", NumberKind::amount(), point, std::nullopt},
        {"1,5", NumberKind::amount(), comma, 1.5},
        {"", NumberKind::amount(), point, std::nullopt},
        {"9999999999", session::reg::kFolioNumber, point, 9999999999.0},
        {"10000000000", session::reg::kFolioNumber, point, std::nullopt},
        {"12.5", session::reg::kFolioNumber, point, std::nullopt},
        {"1e3", session::reg::kFolioNumber, point, 1000.0},
        {"100", NumberKind::percentage(), point, 100.0},
        {"0", NumberKind::percentage(), point, 0.0},
        {"100.01", NumberKind::percentage(), point, std::nullopt},
        {"-0.01", NumberKind::percentage(), point, std::nullopt},
        {" 2,5 ", NumberKind::amount(), loose, 2.5},
        {"diez", NumberKind::amount(), loose, 0.0},
        {"-", NumberKind::amount(), loose, 0.0},
        {"1e999", NumberKind::amount(), loose, 0.0},  // an overflow is no number at all
        {"1e308", NumberKind::amount(), loose, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(session::reg::readLoadNumber(QString::fromLatin1(c.field), c.kind, c.writing), c.read);
    }
}

// The cycle: insert and edit only from their states; a refused or failed save leaves the record
// open; a store step's database error shows the register's own message and undoes the save.
TEST_F(RegisterKit, TheEditCycleSavesAndDeletesInOneTransaction) {
    RecordEditor editor;
    QList<RecordEditor::State> shown;
    editor.show = [&shown](RecordEditor::State s) { shown << s; };
    bool valid = false;
    editor.validate = [&valid] { return valid || session::reg::refuse(u"T"_s, u"Debe ingresar"_s); };
    const auto replace = [](core::Database& db) {
        db.execute(u"DELETE FROM YQ_SUP_1658_SPREAD WHERE Folio_Interno = 'C'"_s);
        session::reg::refuseOnError(u"ERROR AL GRABAR"_s, u"Error al Insertar"_s, [&db] {
            db.execute(u"INSERT INTO YQ_SUP_1658_SPREAD VALUES ('E', 'C', 'C', 1, 7)"_s);
        });
    };

    EXPECT_FALSE(editor.beginEdit());  // nothing shown
    EXPECT_FALSE(editor.save(replace));
    ASSERT_TRUE(editor.beginInsert());
    EXPECT_FALSE(editor.beginInsert());
    EXPECT_FALSE(editor.save(replace));
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe ingresar"_s);
    EXPECT_EQ(editor.state(), RecordEditor::State::Inserting);

    valid = true;
    failInsertOf(u"C"_s);
    EXPECT_FALSE(editor.save(replace));
    EXPECT_EQ(env.ui().lastMessage().title, u"ERROR AL GRABAR"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Error al Insertar"_s);
    EXPECT_EQ(stored(), u"C=99"_s);  // the delete undone with the insert
    EXPECT_EQ(editor.state(), RecordEditor::State::Inserting);

    env.db().query().exec(u"DROP TRIGGER fail_ins"_s);
    EXPECT_TRUE(editor.save(replace));
    EXPECT_EQ(stored(), u"C=7"_s);
    EXPECT_EQ(editor.state(), RecordEditor::State::Browse);

    env.ui().answerQuestion(false);
    const auto removeC = [](core::Database& db) { db.execute(u"DELETE FROM YQ_SUP_1658_SPREAD"_s); };
    EXPECT_FALSE(editor.remove(u"T"_s, u"¿Borrar?"_s, removeC));
    EXPECT_EQ(stored(), u"C=7"_s);
    env.ui().answerQuestion(true);
    EXPECT_TRUE(editor.remove(u"T"_s, u"¿Borrar?"_s, removeC));
    EXPECT_EQ(stored(), QString());
    EXPECT_EQ(shown, (QList<RecordEditor::State>{RecordEditor::State::Inserting, RecordEditor::State::Browse,
                                                 RecordEditor::State::Empty}));
    EXPECT_FALSE(env.db().InTransaction());
}

}  // namespace
