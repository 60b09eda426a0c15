#include "core/db/SqlScript.h"

#include <QDir>
#include <QFile>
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

void runStatements(Database& db, const QList<SqlStatement>& statements, const QString& sourceName) {
    TransactionGuard guard(db);
    Query query = db.query();
    for (qsizetype i = 0; i < statements.size(); ++i) {
        const SqlStatement& statement = statements.at(i);
        try {
            query.exec(statement.sql);
        } catch (const DbError& error) {
            throw DbError(error.driverText(), statement.sql,
                          QStringLiteral("%1, instrucción %2 (línea %3)")
                              .arg(sourceName, QString::number(i + 1), QString::number(statement.line)));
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

void runSqlScript(Database& db, const QString& filePath) {
    const QString fileName = QDir::toNativeSeparators(filePath);
    runStatements(db, splitNamed(readUtf8File(filePath), fileName), fileName);
}

void runSqlText(Database& db, const QString& script, const QString& sourceName) {
    const QString name = sourceName.isEmpty() ? QStringLiteral("texto SQL") : sourceName;
    runStatements(db, splitNamed(script, name), name);
}

void runSqlDirectory(Database& db, const QString& dir) {
    const QDir folder(dir);
    if (!folder.exists()) {
        throw DbError(QStringLiteral("No existe la carpeta SQL %1").arg(QDir::toNativeSeparators(dir)));
    }
    QStringList files = folder.entryList({QStringLiteral("*.sql")}, QDir::Files);
    // Plain code-point order, whatever the locale.
    std::sort(files.begin(), files.end());
    for (const QString& file : files) {
        runSqlScript(db, folder.filePath(file));
    }
}

}  // namespace core
