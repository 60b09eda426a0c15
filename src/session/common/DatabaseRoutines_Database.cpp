// The shared query and the helpers about the database itself.

#include <QRegularExpression>
#include <stdexcept>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "session/common/DatabaseRoutines.h"
#include "session/dmBaseDatos.h"

core::Query& SharedQuery::prepare(const QString& sql) {
    close();
    query_.emplace(dmBaseDatos().Conexion_BaseDatos);
    query_->prepare(sql);
    return *query_;
}

core::Query& SharedQuery::query() {
    if (!query_) {
        throw std::logic_error("QRY_General: no statement prepared");
    }
    return *query_;
}

void SharedQuery::close() {
    query_.reset();
}

void CommonDatabaseRoutines::Existe_Tabla_en_Base_de_datos(const QString& sDriver, const QString& sTabla,
                                                           bool& ok, bool& existe, QString& sTitulo,
                                                           QString& sMensaje) {
    ok = true;
    existe = false;
    sTitulo.clear();
    sMensaje.clear();
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    const QString driver = sDriver.trimmed().toUpper();
    if (driver == QLatin1String("ORACLE")) {
        // The table may be another owner's, reached through a synonym: only counting its rows
        // tells. The name is pasted into the statement, so anything but a (qualified) table name
        // cannot be one.
        static const QRegularExpression tableName(
            QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]*(\\.[A-Za-z][A-Za-z0-9_$#]*)?$"));
        if (!tableName.match(sTabla.trimmed()).hasMatch()) {
            return;
        }
        try {
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + sTabla.trimmed());
            existe = true;
        } catch (const core::DbError&) {
            existe = false;
        }
    } else if (driver == QLatin1String("MSSQL") || driver == QLatin1String("SQLITE")) {
        existe = core::tableExists(db, sTabla.trimmed());
    } else {
        ok = false;
        sTitulo = QStringLiteral("Sistema");
        sMensaje = QStringLiteral("No existe driver (Tipo de Base de Datos) o no esta definido ") + sDriver;
    }
}

void CommonDatabaseRoutines::pone_owner_MSSQL(QString& sTabla, bool& ok) {
    Q_UNUSED(sTabla);
    ok = true;
}

bool CommonDatabaseRoutines::pone_owner_MSSQL(QString& sTabla) {
    bool ok = false;
    pone_owner_MSSQL(sTabla, ok);
    return ok;
}

// Our queries convert each column by the reader the caller asks for, so there are no type-mapping
// rules to restore; kept for the callers that re-enable them after a process.
void CommonDatabaseRoutines::habilita_mapeo() {}
