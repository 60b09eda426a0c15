#pragma once
// Runs files of SQL statements: the schema (schema/*.sql) and the demo data (demo/*.sql).
// Statements end with ';'. Quoted text ('...', "...", [...], `...`), "--" line comments and
// "/* */" comments are understood; a trigger body with BEGIN ... END is not. The runner owns the
// transaction, so files hold no BEGIN/COMMIT of their own.

#include <QList>
#include <QString>

namespace core {

class Database;

struct SqlStatement {
    QString sql;  // comments removed, trimmed, without the ';'
    int line;     // 1-based line where the statement starts
};

// Throws DbError for quoted text or a comment left open at the end.
QList<SqlStatement> splitSqlScript(const QString& script);

// One transaction per file (it joins the caller's when one is open). A failure throws DbError
// naming the file, the statement number and its line, after rolling the file back.
void runSqlScript(Database& db, const QString& filePath);
// The same for a text held in memory; errors name sourceName (or "SQL text") in place of a file.
void runSqlText(Database& db, const QString& script, const QString& sourceName = {});
// Every *.sql file of the folder in name order; a missing folder throws DbError.
void runSqlDirectory(Database& db, const QString& dir);

}  // namespace core
