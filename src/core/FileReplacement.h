#pragma once
// A file replaced together with database rows, so that wherever the program stops, the next run
// finds the old file beside the old rows or the new file beside the new ones:
//
//     core::FileReplacement replacement(db, path);
//     replacement.begin(&error);           // noted in the database
//     replacement.file().open();           // written beside the target
//     replacement.file().writeLine(...);
//     core::TransactionGuard guard(db);    // declared after the replacement: it rolls back first
//     ... the rows ...
//     replacement.commit(guard, &error);   // the new file's checksum commits with the rows, then
//                                          // the new file takes the target's place
//
// The commit of the rows decides: a replacement it recorded is finished (the new file renamed over
// the target), any other is undone (the new file removed, the target untouched). The next start
// does that for whatever a stopped program left, and so does the next replacement before its own.
// The old file is never copied: the disk needs room for the new file once.
// While a replacement is in progress its lock beside the target keeps every other program of the
// machine from settling it; the lock dies with the program that holds it.

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <initializer_list>

#include "core/AnsiTextFile.h"

namespace core {

class Database;
class TransactionGuard;

class FileReplacement {
  public:
    FileReplacement(Database& db, const QString& path);
    ~FileReplacement();  // unpublished: finished or undone as the database says; never throws
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Settles what earlier replacements of this machine left and notes this one (committed at once,
    // so no transaction may be open). False with the reason when another program of this machine is
    // replacing the same file or an earlier replacement of it cannot be finished. Throws DbError.
    bool begin(QString* error);
    // The new file, written beside the target; open it after begin().
    AnsiTextFile& file() { return file_; }
    // The new file complete and on disk, its checksum committed with the rows of the guard's own
    // transaction, then the new file in the target's place. False with the reason when the file
    // could not be completed (nothing committed) or could not take the target's place (the rows
    // are committed; the next start or replacement puts it there). Throws DbError.
    bool commit(TransactionGuard& guard, QString* error);
    // The same for files that go together: every one complete and recorded before the guard
    // commits, so a failure or a stop leaves all the old files or, after the commit, all the new.
    static bool commitAll(std::initializer_list<FileReplacement*> files, TransactionGuard& guard,
                          QString* error);

    // Tests stop the program at each named step to see what the next start makes of it.
    using StepHook = void (*)(const char* step);
    static void setStepHook(StepHook hook);

  private:
    bool record(QString* error);
    bool publish(QString* error);

    Database& db_;
    QString path_;
    QLockFile lock_;  // before the file: released only once the file is settled
    AnsiTextFile file_;
    QString checksum_;  // of the new file, once recorded
    bool noted_ = false;
    bool settled_ = false;
};

// Finishes or undoes every replacement this machine left unfinished; one still in progress in
// another program is left to it, and a database without the table of noted replacements has none.
// Gives what could not be put right, one text per file; a file whose new copy could not yet be put
// in place stays noted. Throws DbError.
QStringList finishInterruptedReplacements(Database& db);

}  // namespace core
