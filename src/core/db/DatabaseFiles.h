#pragma once
// The files of the SQLite databases this process has open. The program must never open one of them
// through a descriptor of its own: closing that descriptor drops every POSIX lock the process holds
// on the file, and another process may then change or remove it under the open connection.

#include <QString>

namespace core {

// Counted, as several connections may share one file.
void registerOpenDatabaseFile(const QString& databasePath);
void unregisterOpenDatabaseFile(const QString& databasePath);

// True when path (existing or not, relative to the current folder) names an open database file or
// one of its companions: -wal, -shm, -journal.
bool isFileOfOpenDatabase(const QString& path);

}  // namespace core
