#include "session/DatabaseBuilder.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/SqlScript.h"

namespace session {

namespace {

void removeDatabaseFiles(const QString& file) {
    for (const QString& suffix :
         {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
        QFile::remove(file + suffix);
    }
}

}  // namespace

void buildDatabaseFile(const QString& file, const QString& schemaDir, const QString& dataDir) {
    if (QFileInfo::exists(file)) {
        throw std::runtime_error(
            QStringLiteral("El archivo de base de datos ya existe: %1").arg(file).toStdString());
    }
    try {
        core::Database db(QStringLiteral("DatabaseBuilder"));
        core::ConnectionParams params;
        params.driverKind = QStringLiteral("SQLITE");
        params.database = file;
        params.createIfMissing = true;
        db.open(params);
        core::runSqlDirectory(db, schemaDir);
        core::runSqlDirectory(db, dataDir);
        db.close();
    } catch (const std::exception& e) {
        removeDatabaseFiles(file);
        throw std::runtime_error(QStringLiteral("No se pudo crear la base de datos %1:\n%2")
                                     .arg(file, QString::fromUtf8(e.what()))
                                     .toStdString());
    }
}

}  // namespace session
