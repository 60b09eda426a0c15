#include "core/db/SqlScript.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/TransactionGuard.h"

namespace core {

namespace {

QChar closingQuote(QChar opening) {
    if (opening == QLatin1Char('[')) {
        return QLatin1Char(']');
    }
    return opening;
}

bool isQuote(QChar c) {
    return c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[') || c == QLatin1Char('`');
}

QString readUtf8File(const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        throw DbError(
            file.errorString(), {},
            QStringLiteral("No se puede leer el archivo SQL %1").arg(QDir::toNativeSeparators(filePath)));
    }
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        throw DbError(
            QStringLiteral("El archivo no está en UTF-8 válido"), {},
            QStringLiteral("No se puede leer el archivo SQL %1").arg(QDir::toNativeSeparators(filePath)));
    }
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    return text;
}

}  // namespace

QList<SqlStatement> splitSqlScript(const QString& script) {
    QList<SqlStatement> statements;
    QString current;
    int line = 1;
    int statementLine = 0;  // 0 until the statement's first character that is not blank
    const qsizetype size = script.size();

    const auto append = [&](QChar c) {
        if (statementLine == 0 && !c.isSpace()) {
            statementLine = line;
        }
        current += c;
    };
    const auto endStatement = [&] {
        const QString sql = current.trimmed();
        if (!sql.isEmpty()) {
            statements.append({sql, statementLine});
        }
        current.clear();
        statementLine = 0;
    };

    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = script.at(i);
        const QChar following = i + 1 < size ? script.at(i + 1) : QChar();
        if (c == QLatin1Char('-') && following == QLatin1Char('-')) {
            while (i < size && script.at(i) != QLatin1Char('\n')) {
                ++i;
            }
            if (i < size) {
                ++line;
                current += QLatin1Char('\n');
            }
        } else if (c == QLatin1Char('/') && following == QLatin1Char('*')) {
            const int startLine = line;
            i += 2;
            while (i < size && !(script.at(i) == QLatin1Char('*') && i + 1 < size &&
                                 script.at(i + 1) == QLatin1Char('/'))) {
                if (script.at(i) == QLatin1Char('\n')) {
                    ++line;
                }
                ++i;
            }
            if (i >= size) {
                throw DbError(
                    QStringLiteral("El comentario abierto en la línea %1 no se cierra").arg(startLine));
            }
            ++i;  // on the closing '/'
            current += QLatin1Char(' ');
        } else if (isQuote(c)) {
            // A doubled closing quote inside stays part of the text.
            const QChar closing = closingQuote(c);
            const int startLine = line;
            append(c);
            bool closed = false;
            while (++i < size) {
                const QChar q = script.at(i);
                current += q;
                if (q == QLatin1Char('\n')) {
                    ++line;
                }
                if (q == closing) {
                    if (i + 1 < size && script.at(i + 1) == closing && closing != QLatin1Char(']')) {
                        current += script.at(++i);
                    } else {
                        closed = true;
                        break;
                    }
                }
            }
            if (!closed) {
                throw DbError(QStringLiteral("El texto entre comillas abierto en la línea %1 no se cierra")
                                  .arg(startLine));
            }
        } else if (c == QLatin1Char(';')) {
            endStatement();
        } else {
            if (c == QLatin1Char('\n')) {
                ++line;
            }
            append(c);
        }
    }
    endStatement();
    return statements;
}

namespace {

// The table an INSERT, REPLACE or UPDATE statement writes; empty for any other statement.
QString writtenTable(const QString& sql) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*(?:(?:INSERT|REPLACE)(?:\s+OR\s+\w+)?\s+INTO|UPDATE(?:\s+OR\s+\w+)?)\s+)"
                       R"(["`\[]?(\w+)["`\]]?)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(sql);
    return match.hasMatch() ? match.captured(1) : QString();
}

// Whether a statement may change a table's columns: the date columns known so far are then asked again.
bool changesSchema(const QString& sql) {
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*(?:CREATE|ALTER|DROP)\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(sql).hasMatch();
}

// The DATE columns of the tables a script writes, by the table's name in lower case: each table is
// asked the first time a script of the run writes it, and kept while no statement changes the
// schema, so that a folder of scripts asks once per table and not once per table of each file.
class DateColumns {
  public:
    const QStringList& of(Query& query, const QString& table) {
        const QString key = table.toLower();
        auto it = byTable_.constFind(key);
        if (it == byTable_.constEnd()) {
            query.prepare(
                QStringLiteral("SELECT name FROM pragma_table_info(:table) WHERE upper(type) = 'DATE'"));
            query.bind(QStringLiteral(":table"), table);
            query.exec();
            QStringList columns;
            while (query.next()) {
                columns << query.asString(0);
            }
            it = byTable_.insert(key, columns);
        }
        return it.value();
    }
    void forget() { byTable_.clear(); }

  private:
    QHash<QString, QStringList> byTable_;
};

// The program writes a whole day as 'YYYY-MM-DD', and SQLite compares dates as text, so a day
// written from outside as '2024-06-28 00:00:00' would sort after the day it is and fail every
// "on or before the date" test. Such midnight stamps in the DATE columns of the written tables are
// cut to the day, which is the same value; a real time of day is kept.
void normaliseMidnightDays(Query& query, const QStringList& tables, DateColumns& dateColumns) {
    for (const QString& table : tables) {
        const QStringList columns = dateColumns.of(query, table);
        for (const QString& column : columns) {
            query.exec(QStringLiteral("UPDATE \"%1\" SET \"%2\" = date(\"%2\")"
                                      " WHERE typeof(\"%2\") = 'text' AND length(\"%2\") > 10"
                                      "   AND strftime('%H:%M:%f', \"%2\") = '00:00:00.000'")
                           .arg(table, column));
        }
    }
}

// A statement's error under the script's own place keeps what it said failed before its text.
QString toldText(const DbError& error) {
    return error.context().isEmpty() ? error.driverText() : error.context() + QStringLiteral(": ") + error.driverText();
}

void runStatements(Database& db, const QList<SqlStatement>& statements, const QString& sourceName,
                   DateColumns& dateColumns) {
    TransactionGuard guard(db);
    Query query = db.query();
    QStringList writtenTables;
    for (qsizetype i = 0; i < statements.size(); ++i) {
        const SqlStatement& statement = statements.at(i);
        try {
            query.exec(statement.sql);
        } catch (const DbError& error) {
            throw DbError(toldText(error), statement.sql,
                          QStringLiteral("%1, instrucción %2 (línea %3)")
                              .arg(sourceName, QString::number(i + 1), QString::number(statement.line)));
        }
        if (changesSchema(statement.sql)) {
            dateColumns.forget();
        }
        const QString table = writtenTable(statement.sql);
        if (!table.isEmpty() && !writtenTables.contains(table, Qt::CaseInsensitive)) {
            writtenTables << table;
        }
    }
    if (db.kind() == DbKind::Sqlite) {
        try {
            normaliseMidnightDays(query, writtenTables, dateColumns);
        } catch (const DbError& error) {
            throw DbError(toldText(error), error.sql(), sourceName);
        }
    }
    query.finish();
    guard.commit();
}

QList<SqlStatement> splitNamed(const QString& script, const QString& sourceName) {
    try {
        return splitSqlScript(script);
    } catch (const DbError& error) {
        throw DbError(error.driverText(), {}, sourceName);
    }
}

}  // namespace

namespace {

void runFile(Database& db, const QString& filePath, DateColumns& dateColumns) {
    const QString fileName = QDir::toNativeSeparators(filePath);
    runStatements(db, splitNamed(readUtf8File(filePath), fileName), fileName, dateColumns);
}

}  // namespace

void runSqlScript(Database& db, const QString& filePath) {
    DateColumns dateColumns;
    runFile(db, filePath, dateColumns);
}

void runSqlText(Database& db, const QString& script, const QString& sourceName) {
    const QString name = sourceName.isEmpty() ? QStringLiteral("texto SQL") : sourceName;
    DateColumns dateColumns;
    runStatements(db, splitNamed(script, name), name, dateColumns);
}

void runSqlDirectory(Database& db, const QString& dir) {
    const QDir folder(dir);
    if (!folder.exists()) {
        throw DbError(QStringLiteral("No existe la carpeta SQL %1").arg(QDir::toNativeSeparators(dir)));
    }
    QStringList files = folder.entryList({QStringLiteral("*.sql")}, QDir::Files);
    // Plain code-point order, whatever the locale.
    std::sort(files.begin(), files.end());
    // The schema stays as it is from file to file unless a file changes it.
    DateColumns dateColumns;
    for (const QString& file : files) {
        runFile(db, folder.filePath(file), dateColumns);
    }
}

}  // namespace core
