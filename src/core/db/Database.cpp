#include "core/db/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include "core/db/DatabaseFiles.h"
#include "core/db/DbError.h"
#include "core/db/LockWait.h"
#include "core/db/SqliteDirect.h"
#include "core/db/StatementPool.h"

namespace core {

namespace {

QString errorText(const QSqlError& error) {
    const QString text = error.text().trimmed();
    return text.isEmpty() ? QStringLiteral("Error desconocido de la base de datos") : text;
}

// ODBC's rule: a value with ';', braces or edge blanks goes in braces, a '}' inside doubled.
QString odbcValue(const QString& value) {
    const bool needsBraces = value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('{')) ||
                             value.contains(QLatin1Char('}')) || value != value.trimmed();
    if (!needsBraces) {
        return value;
    }
    QString escaped = value;
    escaped.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

// Splits "KEY=value;KEY={a;b}" at the semicolons that are outside braces.
QStringList odbcSegments(const QString& text) {
    QStringList segments;
    QString current;
    bool inBraces = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inBraces) {
            current += c;
            if (c == QLatin1Char('}')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('}')) {
                    current += text.at(++i);
                } else {
                    inBraces = false;
                }
            }
        } else if (c == QLatin1Char(';')) {
            segments << current.trimmed();
            current.clear();
        } else {
            if (c == QLatin1Char('{')) {
                inBraces = true;
            }
            current += c;
        }
    }
    segments << current.trimmed();
    segments.removeAll(QString());
    return segments;
}

QString keyOf(const QString& segment) {
    return segment.section(QLatin1Char('='), 0, 0).trimmed().toUpper();
}

}  // namespace

QString withoutCredentials(QString text, const ConnectionParams& params) {
    const QString mask = QStringLiteral("****");
    if (!params.password.isEmpty()) {
        text.replace(odbcValue(params.password), mask);
        text.replace(params.password, mask);
    }
    if (!params.user.trimmed().isEmpty()) {
        // Whole words only, so that a short login does not eat pieces of other words; in any case,
        // as servers echo logins upper-cased.
        if (odbcValue(params.user) != params.user) {
            text.replace(odbcValue(params.user), mask);  // the braced form of the connection string
        }
        const QRegularExpression login(
            QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(params.user)),
            QRegularExpression::CaseInsensitiveOption);
        text.replace(login, mask);
    }
    return text;
}

QString odbcConnectionString(const ConnectionParams& params) {
    const DbKind kind = dbKindFromDriver(params.driverKind);
    if (kind == DbKind::Sqlite && !params.throughOdbc) {
        throw DbError(QStringLiteral("SQLITE usa un archivo, no una cadena de conexión ODBC"));
    }
    QString driver = kind == DbKind::MsSql    ? QStringLiteral("{ODBC Driver 18 for SQL Server}")
                     : kind == DbKind::Oracle ? QStringLiteral("{Oracle ODBC Driver}")
                                              : QStringLiteral("{SQLite3}");
    QStringList extra;
    bool busyTimeoutGiven = false;
    for (const QString& segment : odbcSegments(params.options)) {
        busyTimeoutGiven = busyTimeoutGiven || keyOf(segment) == QLatin1String("TIMEOUT");
        if (keyOf(segment) == QLatin1String("DRIVER")) {
            driver = segment.section(QLatin1Char('='), 1).trimmed();
            if (!driver.startsWith(QLatin1Char('{'))) {
                driver = QLatin1Char('{') + driver + QLatin1Char('}');
            }
        } else {
            extra << segment;
        }
    }

    QStringList parts;
    if (kind == DbKind::Sqlite) {
        // BigInt: INTEGER columns as 64 bits, as the embedded driver reads them, not cut to 32.
        parts << QStringLiteral("DRIVER=") + driver
              << QStringLiteral("Database=") + odbcValue(params.database) << QStringLiteral("BigInt=1");
        if (!busyTimeoutGiven) {
            // The SQLite ODBC driver waits its Timeout twice for every statement that finds the lock
            // taken (measured by bench/db_busy: 2,050 ms at Timeout=1000 for each kind of write and
            // for BEGIN IMMEDIATE), so it is given half the wait a session allows. It waits once only
            // for a write after a read in a deferred transaction, which no transaction of ours is.
            parts << QStringLiteral("Timeout=%1").arg((params.busyTimeoutMilliseconds + 1) / 2);
        }
    } else if (params.database.contains(QLatin1Char('='))) {
        parts << odbcSegments(params.database);
    } else {
        parts << QStringLiteral("DRIVER=") + driver;
        if (kind == DbKind::MsSql) {
            if (!params.server.isEmpty()) {
                parts << QStringLiteral("SERVER=") + odbcValue(params.server);
            }
            if (!params.database.isEmpty()) {
                parts << QStringLiteral("DATABASE=") + odbcValue(params.database);
            }
        } else {
            QString dbq = params.server;
            if (!params.server.isEmpty() && !params.database.isEmpty()) {
                dbq += QLatin1Char('/');
            }
            dbq += params.database;
            parts << QStringLiteral("DBQ=") + odbcValue(dbq);
        }
    }
    if (!params.user.isEmpty()) {
        parts << QStringLiteral("UID=") + odbcValue(params.user);
    }
    if (!params.password.isEmpty()) {
        parts << QStringLiteral("PWD=") + odbcValue(params.password);
    }
    parts << extra;
    return parts.join(QLatin1Char(';'));
}

SqliteFileCheck checkSqliteFile(const QString& path) {
    SqliteFileCheck check;
    const QFileInfo info(path);
    if (!info.exists()) {
        return check;
    }
    if (info.isDir()) {
        check.state = SqliteFileCheck::Folder;
        return check;
    }
    QFile file(path);
    QByteArray head;
    if (file.open(QIODevice::ReadOnly)) {
        head = file.read(16);
    }
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        check.state = SqliteFileCheck::Unreadable;
        check.reason = file.errorString();
    } else if (head.isEmpty()) {
        check.state = SqliteFileCheck::Empty;
    } else {
        // Every SQLite database starts with these 16 bytes.
        check.state =
            head == QByteArray("SQLite format 3", 16) ? SqliteFileCheck::Sqlite : SqliteFileCheck::NotSqlite;
    }
    return check;
}

int odbcLoginTimeoutSeconds(const ConnectionParams& params) {
    return params.loginTimeoutSeconds > 0 ? params.loginTimeoutSeconds
                                          : ConnectionParams::kDefaultLoginTimeoutSeconds;
}

QString odbcConnectOptions(const ConnectionParams& params) {
    const int seconds = odbcLoginTimeoutSeconds(params);
    return QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(seconds);
}

Database::Database(QString connectionName) : connectionName_(std::move(connectionName)) {}

Database::~Database() {
    close();
}

void Database::open(const ConnectionParams& params) {
    close();
    const DbKind kind = dbKindFromDriver(params.driverKind);
    if (QSqlDatabase::contains(connectionName_)) {
        throw DbError(QStringLiteral("El nombre de conexión %1 ya está en uso").arg(connectionName_));
    }
    kind_ = kind;
    pool_ = std::make_shared<detail::StatementPool>();
    if (kind == DbKind::Sqlite) {
        openSqlite(params);
    } else {
        openOdbc(params);
    }
    detail::markKind(db_, kind_);
}

void Database::openSqlite(const ConnectionParams& params) {
    const QString& path = params.database;
    const bool inMemory = path == QLatin1String(":memory:");
    if (path.trimmed().isEmpty()) {
        throw DbError(QStringLiteral("No se indicó el archivo de base de datos"));
    }
    // A file this process already has open is a database, and reading it through a descriptor of
    // our own would drop the open connection's locks when it closes.
    if (!inMemory && !isFileOfOpenDatabase(path)) {
        // QSQLITE would quietly create an empty database in place of a missing file, and turn an
        // empty file into one.
        const SqliteFileCheck file = checkSqliteFile(path);
        switch (file.state) {
            case SqliteFileCheck::Missing:
                if (!params.createIfMissing) {
                    throw DbError(QStringLiteral("No existe el archivo de base de datos %1").arg(path));
                }
                break;
            case SqliteFileCheck::Folder:
                throw DbError(QStringLiteral("%1 es una carpeta, no un archivo de base de datos").arg(path));
            case SqliteFileCheck::Unreadable:
                throw DbError(QStringLiteral("No se puede leer el archivo %1: %2").arg(path, file.reason));
            case SqliteFileCheck::Empty:
                throw DbError(QStringLiteral("El archivo %1 está vacío: no es una base de datos").arg(path));
            case SqliteFileCheck::NotSqlite:
                throw DbError(QStringLiteral("El archivo %1 no es una base de datos SQLite").arg(path));
            case SqliteFileCheck::Sqlite:
                break;
        }
    }
    const QString context = QStringLiteral("No se pudo abrir el archivo de base de datos %1").arg(path);
    // A read-only look at a file is the embedded driver's: the ODBC driver has no such mode.
    if (params.throughOdbc && !params.readOnly) {
        openOdbc(params);
        if (!inMemory) {
            // A transaction of this connection holds or takes the lock itself: nothing to look at.
            lockWait_ = std::make_unique<detail::LockWaitClock>(
                params.busyTimeoutMilliseconds,
                [this, path](int ms) { return inTransaction_ || detail::writeLockFreeWithin(path, ms); });
        }
    } else {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        registered_ = true;
        db_.setDatabaseName(path);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(params.busyTimeoutMilliseconds);
        if (params.readOnly) {
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        }
        db_.setConnectOptions(options);
        if (!db_.open()) {
            const QString text = errorText(db_.lastError());
            discardConnection();
            throw DbError(text, {}, context);
        }
        lockWait_ = std::make_unique<detail::LockWaitClock>(params.busyTimeoutMilliseconds);
        lockWait_->install(detail::sqliteHandle(*this));
    }
    try {
        // A file that is no database shows only on the first read.
        scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
        if (!params.readOnly) {
            applyWritingPragmas(inMemory);
        }
    } catch (const DbError& error) {
        discardConnection();
        throw DbError(error.driverText(), error.sql(), context);
    }
    if (!inMemory) {
        databaseFile_ = path;
        registerOpenDatabaseFile(path);
    }
}

void Database::applyWritingPragmas(bool inMemory) {
    execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    execute(QStringLiteral("PRAGMA temp_store = MEMORY"));
    if (!inMemory) {
        // WAL lets a second session read while one writes; normal sync is safe against crashes in
        // WAL and much faster.
        execute(QStringLiteral("PRAGMA journal_mode = WAL"));
        execute(QStringLiteral("PRAGMA synchronous = NORMAL"));
        execute(QStringLiteral("PRAGMA cache_size = -32000"));
    }
}

void Database::openOdbc(const ConnectionParams& params) {
    QString connection = odbcConnectionString(params);
    // Qt puts "DSN=" before a string naming neither DRIVER= nor SERVER=.
    const QString upper = connection.toUpper();
    if (upper.startsWith(QLatin1String("DSN=")) && !upper.contains(QLatin1String("DRIVER=")) &&
        !upper.contains(QLatin1String("SERVER="))) {
        connection = connection.mid(4);
    }
    const QString context = QStringLiteral("No se pudo conectar a la base de datos %1 del servidor %2")
                                .arg(driverNameOf(kind_), params.server);
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connectionName_);
    registered_ = true;
    odbc_ = true;
    if (!db_.isValid()) {
        discardConnection();
        throw DbError(QStringLiteral("El driver QODBC no está instalado"), {}, context);
    }
    db_.setConnectOptions(odbcConnectOptions(params));
    db_.setDatabaseName(connection);
    const bool opened = db_.open();
    // The string holds the password: keep it no longer than the connection needs it.
    db_.setDatabaseName(QString());
    if (!opened) {
        const QString text = withoutCredentials(errorText(db_.lastError()), params);
        discardConnection();
        throw DbError(text, {}, context);
    }
}

void Database::close() {
    if (inTransaction_) {
        try {
            Rollback();
        } catch (const DbError&) {
            // Closing ends the transaction anyway.
        }
    }
    if (registered_) {
        discardConnection();
    }
}

void Database::discardConnection() {
    // The kept statements belong to the connection and must be gone before it is removed.
    if (pool_) {
        pool_->clear(true);
        pool_.reset();
    }
    if (db_.isValid()) {
        db_.close();
    }
    lockWait_.reset();
    // No copy of the handle may be alive when the connection is removed.
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
    if (!databaseFile_.isEmpty()) {
        unregisterOpenDatabaseFile(databaseFile_);
        databaseFile_.clear();
    }
    registered_ = false;
    inTransaction_ = false;
    odbc_ = false;
}

bool Database::isOpen() const {
    return db_.isValid() && db_.isOpen();
}

void Database::requireOpen() const {
    if (!isOpen()) {
        throw DbError(QStringLiteral("La conexión a base de datos %1 no está abierta").arg(connectionName_));
    }
}

void Database::StartTransaction() {
    requireOpen();
    if (inTransaction_) {
        throw DbError(QStringLiteral("Ya hay una transacción abierta"));
    }
    if (kind_ == DbKind::Sqlite) {
        // A deferred BEGIN takes the write lock at the first write, and SQLite does not wait there
        // when this transaction has read: the write fails at once, halfway through the work, and
        // even after the wait, once another session wrote since that read. IMMEDIATE takes it now,
        // waiting out the busy time-out.
        runTransactionStatement(QStringLiteral("BEGIN IMMEDIATE"));
    } else if (!db_.transaction()) {
        throw DbError(errorText(db_.lastError()), QStringLiteral("BEGIN TRANSACTION"));
    }
    inTransaction_ = true;
}

void Database::runTransactionStatement(const QString& sql) {
    QSqlQuery statement(db_);
    const auto attempt = [&] { return statement.exec(sql); };
    const bool done =
        lockWait_ ? lockWait_->run(attempt, [&] { return detail::isBusyCode(statement.lastError().nativeErrorCode()); })
                  : attempt();
    if (!done) {
        throw detail::statementFailure(kind_, statement.lastError().nativeErrorCode(),
                                       errorText(statement.lastError()), sql);
    }
}

void Database::Commit() {
    if (!inTransaction_) {
        throw DbError(QStringLiteral("No hay una transacción abierta que confirmar"));
    }
    if (kind_ == DbKind::Sqlite) {
        // A reader of another session can keep the commit of a journal from ending.
        runTransactionStatement(QStringLiteral("COMMIT"));
    } else if (!db_.commit()) {
        throw detail::statementFailure(kind_, db_.lastError().nativeErrorCode(), errorText(db_.lastError()),
                                       QStringLiteral("COMMIT"));
    }
    inTransaction_ = false;
    dropStatementsIfCommitEndsThem();
}

void Database::Rollback() {
    if (!inTransaction_) {
        throw DbError(QStringLiteral("No hay una transacción abierta que deshacer"));
    }
    inTransaction_ = false;
    dropStatementsIfCommitEndsThem();
    if (kind_ == DbKind::Sqlite) {
        QSqlQuery statement(db_);
        if (!statement.exec(QStringLiteral("ROLLBACK"))) {
            throw DbError(errorText(statement.lastError()), QStringLiteral("ROLLBACK"));
        }
    } else if (!db_.rollback()) {
        throw DbError(errorText(db_.lastError()), QStringLiteral("ROLLBACK"));
    }
}

void Database::dropStatementsIfCommitEndsThem() {
    // Some ODBC drivers delete prepared statements when a transaction ends; SQLite keeps them.
    if (odbc_ && pool_) {
        pool_->clear();
    }
}

Query Database::query() const {
    return Query(*this);
}

int Database::execute(const QString& sql, const Params& params) {
    Query q(*this);
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    return q.numRowsAffected();
}

QVariant Database::scalar(const QString& sql, const Params& params) {
    Query q(*this);
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    return q.next() ? q.value(0) : QVariant();
}

}  // namespace core
