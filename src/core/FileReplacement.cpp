#include "core/FileReplacement.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <filesystem>
#include <system_error>

#include "core/db/Database.h"
#include "core/db/Dialect.h"
#include "core/db/TransactionGuard.h"

namespace core {

namespace {

const QString kTable = QStringLiteral("YQ_SYS_REEMPLAZO_ARCHIVO");

FileReplacement::StepHook stepHook = nullptr;

void reached(const char* step) {
    if (stepHook != nullptr) {
        stepHook(step);
    }
}

// Paths in the database are of this machine's folders: another machine's rows are its own to settle.
QString machine() {
    return QSysInfo::machineHostName();
}

QString besideTarget(const QString& path, const QString& ending) {
    const QFileInfo info(path);
    return info.dir().filePath(QStringLiteral(".") + info.fileName() + ending);
}

QString stagingPathOf(const QString& path) {
    return besideTarget(path, QStringLiteral(".nuevo"));
}

// Earlier versions kept a whole copy of the old file there while replacing it.
QString oldCopyOf(const QString& path) {
    return besideTarget(path, QStringLiteral(".anterior"));
}

QString lockPathOf(const QString& path) {
    return besideTarget(path, QStringLiteral(".lock"));
}

// Only a lock whose program has ended counts as stale, however long a replacement takes; taking
// such a lock removes it.
bool take(QLockFile& lock) {
    lock.setStaleLockTime(0);
    return lock.tryLock(0);
}

// Earlier versions recorded the bare SHA-256 hex of the file; the recorded form says which hash to
// take. BLAKE2b-256 is as strong at a fraction of the cost of Qt's SHA-256; in base64 it fits the
// column beside its prefix.
const QString kBlake2bPrefix = QStringLiteral("blake2b:");

// A BLAKE2b-256 digest as it is recorded; empty for none.
QString recordedForm(const QByteArray& blake2b) {
    if (blake2b.isEmpty()) {
        return QString();
    }
    return kBlake2bPrefix + QString::fromLatin1(blake2b.toBase64(QByteArray::Base64UrlEncoding |
                                                                 QByteArray::OmitTrailingEquals));
}

// Empty when the file cannot be read. In the form 'recorded' has, the current one when it is empty.
QString checksumOf(const QString& path, const QString& recorded = QString()) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    const bool earlier = !recorded.isEmpty() && !recorded.startsWith(kBlake2bPrefix);
    QCryptographicHash hash(earlier ? QCryptographicHash::Sha256 : QCryptographicHash::Blake2b_256);
    if (!hash.addData(&file)) {
        return QString();
    }
    if (earlier) {
        return QString::fromLatin1(hash.result().toHex());
    }
    return recordedForm(hash.result());
}

// The same table as schema/YQ_SYS_REEMPLAZO_ARCHIVO.sql, for a database made before it.
void createTable(Database& db) {
    const Dialect& dialect = db.dialect();
    db.execute(QStringLiteral("CREATE TABLE %1 (Nombre_MAQ %2 NOT NULL, Archivo %3 NOT NULL, Suma_Control "
                              "%4, PRIMARY KEY (Nombre_MAQ, Archivo))")
                   .arg(kTable, dialect.textColumn(255), dialect.textColumn(1000), dialect.textColumn(64)));
}

Params keyOf(const QString& path) {
    return {{QStringLiteral(":maquina"), machine()}, {QStringLiteral(":archivo"), path}};
}

void forget(Database& db, const QString& path) {
    db.execute(QStringLiteral("DELETE FROM ") + kTable +
                   QStringLiteral(" WHERE Nombre_MAQ = :maquina AND Archivo = :archivo"),
               keyOf(path));
}

struct Settled {
    bool done = true;  // the file is no longer noted
    QString problem;
};

// Brings a noted file in line with the committed rows: their checksum says whether the new file
// belongs at the target. 'written' is the new file's checksum when this process has just taken
// it from the file and nothing has written the file since, so it need not be read again.
Settled settle(Database& db, const QString& path, const QString& written = QString()) {
    Settled out;
    const QString staging = stagingPathOf(path);
    Query q = db.query();
    q.prepare(QStringLiteral("SELECT Suma_Control FROM ") + kTable +
              QStringLiteral(" WHERE Nombre_MAQ = :maquina AND Archivo = :archivo"));
    q.bindAll(keyOf(path));
    q.exec();
    const bool noted = q.next();
    const QString recorded = noted ? q.asString(0).trimmed() : QString();
    q.finish();
    if (recorded.isEmpty()) {
        // The rows never committed: the target is as it was.
        QFile::remove(staging);
        if (noted) {
            forget(db, path);
        }
        return out;
    }
    if (QFileInfo::exists(staging) &&
        (written.isEmpty() ? checksumOf(staging, recorded) : written) == recorded) {
        std::error_code failed;
        // Replaces the target in one step, on Windows too.
        std::filesystem::rename(std::filesystem::path(staging.toStdU16String()),
                                std::filesystem::path(path.toStdU16String()), failed);
        if (failed) {
            out.done = false;
            out.problem = QStringLiteral("No se pudo reemplazar el archivo %1: %2")
                              .arg(QDir::toNativeSeparators(path), QString::fromStdString(failed.message()));
            return out;
        }
        reached("published");
    } else {
        QFile::remove(staging);  // not the file the rows name
        if (checksumOf(path, recorded) != recorded) {
            // The new file is gone and the target is not it: only a new run can bring them in line.
            out.problem =
                QStringLiteral(
                    "El archivo %1 no es el que se registró en la base de datos: vuelva a generarlo")
                    .arg(QDir::toNativeSeparators(path));
        }
    }
    forget(db, path);
    QFile::remove(oldCopyOf(path));
    return out;
}

QString absolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

FileReplacement::FileReplacement(Database& db, const QString& path)
    : db_(db), path_(absolute(path)), lock_(lockPathOf(path_)), file_(path, stagingPathOf(path_)) {
    file_.hashWhileWriting();
}

FileReplacement::~FileReplacement() {
    // Inside a transaction the rows' outcome is still open: the next start settles it.
    if (!noted_ || settled_ || db_.InTransaction()) {
        return;
    }
    try {
        file_.discard();
        settle(db_, path_);
    } catch (...) {
        qWarning("The replacement of %s is left to the next start", qPrintable(path_));
    }
}

bool FileReplacement::begin(QString* error) {
    if (!take(lock_)) {
        if (error) {
            *error = lock_.error() == QLockFile::LockFailedError
                         ? QStringLiteral("El archivo %1 se está generando en otra sesión de este equipo")
                               .arg(QDir::toNativeSeparators(path_))
                         : QStringLiteral("No se pudo escribir en la carpeta del archivo %1")
                               .arg(QDir::toNativeSeparators(path_));
        }
        return false;
    }
    if (!tableExists(db_, kTable)) {
        createTable(db_);
    }
    finishInterruptedReplacements(db_);  // passes over this file: its lock is already held
    const Settled earlier = settle(db_, path_);
    if (!earlier.done) {
        lock_.unlock();
        if (error) {
            *error = earlier.problem;
        }
        return false;
    }
    db_.execute(QStringLiteral("INSERT INTO ") + kTable +
                    QStringLiteral(" (Nombre_MAQ, Archivo, Suma_Control) VALUES (:maquina, :archivo, NULL)"),
                keyOf(path_));
    noted_ = true;
    reached("noted");
    return true;
}

bool FileReplacement::record(QString* error) {
    if (!file_.commit(error)) {
        return false;
    }
    // The bytes as written are the file's: its checksum needs no second reading of it.
    checksum_ = recordedForm(file_.digest());
    if (checksum_.isEmpty()) {
        if (error) {
            *error = QStringLiteral("No se pudo leer el archivo %1").arg(QDir::toNativeSeparators(path_));
        }
        return false;
    }
    db_.execute(
        QStringLiteral("UPDATE ") + kTable +
            QStringLiteral(" SET Suma_Control = :suma WHERE Nombre_MAQ = :maquina AND Archivo = :archivo"),
        Params{{QStringLiteral(":suma"), checksum_}} + keyOf(path_));
    reached("recorded");
    return true;
}

bool FileReplacement::commit(TransactionGuard& guard, QString* error) {
    return commitAll({this}, guard, error);
}

bool FileReplacement::commitAll(std::initializer_list<FileReplacement*> files, TransactionGuard& guard,
                                QString* error) {
    for (FileReplacement* file : files) {
        if (!file->record(error)) {
            return false;
        }
    }
    guard.commit();
    bool published = true;
    for (FileReplacement* file : files) {
        // Every file is put in place even when an earlier one could not be: the rows name them all.
        QString problem;
        if (!file->publish(&problem)) {
            if (published && error) {
                *error = problem;
            }
            published = false;
        }
    }
    return published;
}

bool FileReplacement::publish(QString* error) {
    reached("committed");
    settled_ = true;
    const Settled outcome = settle(db_, path_, checksum_);
    lock_.unlock();
    if (!outcome.problem.isEmpty() && error) {
        *error = outcome.problem;
    }
    return outcome.problem.isEmpty();
}

void FileReplacement::setStepHook(StepHook hook) {
    stepHook = hook;
}

QStringList finishInterruptedReplacements(Database& db) {
    QStringList problems;
    // A database made before replacements were noted has nothing to settle; its table is made by
    // the first replacement, so a start never needs the right to create tables.
    if (!tableExists(db, kTable)) {
        return problems;
    }
    QStringList paths;
    Query q = db.query();
    q.prepare(QStringLiteral("SELECT Archivo FROM ") + kTable +
              QStringLiteral(" WHERE Nombre_MAQ = :maquina"));
    q.bind(QStringLiteral(":maquina"), machine());
    q.exec();
    while (q.next()) {
        paths << q.asString(0);
    }
    q.finish();
    for (const QString& path : paths) {
        QLockFile lock(lockPathOf(path));
        if (!take(lock)) {
            continue;  // still being replaced, or its folder is out of reach
        }
        const Settled settled = settle(db, path);
        if (!settled.problem.isEmpty()) {
            problems << settled.problem;
        }
    }
    return problems;
}

}  // namespace core
