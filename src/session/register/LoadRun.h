#pragma once
// The one loop of every load of a register from a file: the file's checks, its lines (ANSI, UTF-8
// when the bytes say so; CR LF, LF or CR), each line's fields, a per-line callback that writes the
// line or refuses it, the transaction rule the load's description gives, progress and cancel, and the
// refused lines for the error list. A load gives its checks and its writes; nothing else.
//
//     LoadRun run(caption, LoadTransaction::PerRecord);
//     run.separator = QLatin1Char(';');
//     run.refused = [&](int line, const QString& why) { errors.add(line, why); };
//     const LoadOutcome outcome = run.run(fileName, [&](const LoadLine& line, core::Database& db) {
//         if (...) return QStringLiteral("Campo ... no es válido");  // refused: nothing written
//         db.execute(...);                                              // accepted
//         return QString();
//     });

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace core {
class Database;
}

namespace session::reg {

// How the writes of a load hold together.
enum class LoadTransaction {
    // The file is one transaction and the first refused line ends the run: nothing of the file stays.
    AllOrNothing,
    // The file is one transaction; a refused line is listed and skipped and the accepted lines are
    // committed together at the end. A database error or a cancel undoes them all.
    PerLine,
    // The file is one transaction; every line is checked and a refused one listed, and the file is
    // committed only when no line was refused (otherwise nothing of it stays: Refused).
    WholeFile,
    // Each accepted line's writes are a transaction of their own (a failed insert after the delete of
    // its key keeps the stored row); a refused line is listed and skipped. What was committed before
    // a database error or a cancel stays.
    PerRecord,
};

enum class LoadOutcome {
    Loaded,     // every line read (refused lines of PerLine and PerRecord listed)
    Refused,    // AllOrNothing stopped at a refused line, or WholeFile had one: nothing written; also a
                // control character that no hook lists (PerRecord keeps the lines before it)
    Cancelled,  // the user cancelled between lines
    Failed,     // no file, an unreadable or empty one, or a database error: told to the user
};

struct LoadLine {
    int number = 0;  // from 1
    QString text;
    QStringList fields;  // separated, or cut by position; never fewer than fieldCount
};

class LoadRun {
  public:
    LoadRun(const QString& caption, LoadTransaction rule) : caption_(caption), rule_(rule) {}

    // Fields: separated by separator (double quotes around a field dropped), or, with widths,
    // cut by position from the first character.
    QChar separator = QLatin1Char(';');
    QList<int> widths;
    // The fields a line has at least (blanks added), so that a load may index them.
    int fieldCount = 0;
    // Title of "No se encontro archivo: <name>" (the caption when empty), and whether it is told as
    // information rather than as an error.
    QString missingTitle;
    bool missingIsInformation = false;
    // A load whose file replaces a whole set (in started) takes an empty file as an empty set
    // rather than refusing it.
    bool emptyFileLoads = false;
    // A load whose file replaces what is stored (started deletes it) keeps nothing of a file without
    // an accepted line (every line refused): the run ends Refused with started's writes undone, so
    // it needs a rule that holds the file in one transaction. Its caller says notLoaded().
    bool needsAcceptedLine = false;
    static QString notLoaded();
    // The headings of the load's own template: a first line whose fields are these (trimmed; any
    // further field blank) is the template's heading, passed over, neither accepted nor refused. A
    // file holding nothing else is refused as holding nothing to load.
    QStringList heading;
    bool isHeading(int line, const QStringList& fields) const;
    static QString onlyHeading(const QString& fileName);

    // What the file replaces (a date, a code and its date): remove deletes the stored rows of that
    // key. They are deleted once, inside the run's transaction, when the first line of the key is
    // about to be written (the load calls storing() just before its writes): a key whose every line
    // was refused, or that no line carries, keeps what it holds.
    void replaces(const QString& key, std::function<void(core::Database& db)> remove);
    void storing(const QString& key, core::Database& db);

    // Called once the file passed its checks, before the first line (a window resets its list). It
    // runs inside the run's transaction, if any; a core::DbError it throws fails the run.
    std::function<void(int total)> started;
    // Called before each line with the lines done and the total, and once more at the end.
    std::function<void(int done, int total)> progress;
    // Asked before each line; true ends the run as Cancelled.
    std::function<bool()> cancelled;
    // The window's bar and counts (and its event pass): told what progress hears, at the pace a
    // user can follow (the first line, at most once an interval, the last), and once more with the
    // lines done wherever the run ends. A hook that counts lines or checks a flag goes in progress
    // or cancelled, which hear every line.
    std::function<void(int done, int total)> paint;
    // A refused line with its number and the reason the callback gave (not for AllOrNothing, whose
    // refusal is shown to the user and ends the run).
    std::function<void(int line, const QString& reason)> refused;
    // No column takes a control character (a NUL, an escape ...): a line with one in a field is
    // refused before the load sees it. Its number and the field (from 1) go here; without this hook
    // `refused` hears controlCharacterRefusal(), and with neither hook the run ends there as
    // AllOrNothing's refusal does.
    std::function<void(int line, int field)> controlCharacter;
    static QString controlCharacterRefusal(int line, int field);
    // The first field (from 1) holding a control character; 0 when none does.
    static int controlCharacterField(const QStringList& fields);

    // The callback writes an accepted line through db and returns an empty text, or returns why the
    // line is refused (writing nothing). A core::DbError it throws ends the run as Failed with the
    // error shown, after the transaction rule undid what it says.
    using LineLoad = std::function<QString(const LoadLine& line, core::Database& db)>;
    LoadOutcome run(const QString& fileName, const LineLoad& load);

    // For a load that reads its file once before run(): each line's fields, or false after telling
    // the user why there are none or, at the first line holding a control character, its refusal.
    // The next run() of the same file loads the lines read here, not the file read again. 'eachLine',
    // when given, is called once a line read (a window's paced event pass).
    bool readFields(const QString& fileName, QList<QStringList>& lines,
                    const std::function<void()>& eachLine = {});

    // The lines the last run read, accepted and refused.
    int total() const { return total_; }
    int accepted() const { return accepted_; }
    int refusedCount() const { return refused_; }

  private:
    // The file's checks and lines alone: false after telling the user why there are none to load.
    bool readLines(const QString& fileName, QStringList& lines) const;
    // The lines readFields read, for the run of the same file.
    QString readFile_;
    QStringList readTexts_;
    // A line's fields as run() hands them to the callback.
    QStringList fieldsOf(const QString& text) const;

    struct Replaced {
        QString key;
        std::function<void(core::Database&)> remove;
        bool removed = false;
    };
    QList<Replaced> replaced_;

    QString caption_;
    LoadTransaction rule_;
    int total_ = 0;
    int accepted_ = 0;
    int refused_ = 0;
};

}  // namespace session::reg
