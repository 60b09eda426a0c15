// The shared query and the helpers about the database itself.

#include <QRegularExpression>
#include <stdexcept>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "session/common/DatabaseRoutines.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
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

// The name goes into statement text as it stands, so only a plain table name (optionally with its
// owner, "dbo.YQ_...") passes; anything else is a faulty definition.
void CommonDatabaseRoutines::pone_owner_MSSQL(QString& sTabla, bool& ok) {
    static const QRegularExpression plainName(
        QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*\\.)?[A-Za-z_][A-Za-z0-9_]*$"));
    ok = plainName.match(sTabla).hasMatch();
}

bool CommonDatabaseRoutines::pone_owner_MSSQL(QString& sTabla) {
    bool ok = false;
    pone_owner_MSSQL(sTabla, ok);
    return ok;
}

bool CommonDatabaseRoutines::tableOwnerChecked(QString& sTabla) {
    if (DM_Variables_Menu().sDriver != QLatin1String("MSSQL") || pone_owner_MSSQL(sTabla)) return true;
    MensajeBox(QStringLiteral("Sistema"), QStringLiteral("Error en definicion de tabla ") + sTabla);
    return false;
}

bool CommonDatabaseRoutines::Existe_Rol_Cartera(const QString& sEmpresa, const QString& sCartera, const QString& sRol,
                                                TDateTime dFecha, TDateTime& dFecha_Desde) {
    Q_UNUSED(sCartera);
    Q_UNUSED(dFecha);
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "SELECT MAX(Fecha_Desde) FROM YQ_SUP_BRAIZ WHERE Empresa = :e AND Rol = :r AND Fecha_Desde <= :d"
        " AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :d2)"));
    q.bind(QStringLiteral(":e"), sEmpresa);
    q.bind(QStringLiteral(":r"), sRol);
    q.bindDate(QStringLiteral(":d"), DM_Global_Var().dfecha_hora);
    q.bindDate(QStringLiteral(":d2"), core::DateOf(DM_Global_Var().dfecha_hora));
    q.exec();
    if (!q.next() || q.isNull(0)) return false;
    dFecha_Desde = q.asDate(0);
    return true;
}

void CommonDatabaseRoutines::Leer_Grabar_Folio(const QString& sIdentidad, const QString& sEntidad,
                                               const QString& sTransaccion, const QString& sTipo_Folio, TDateTime dFecha,
                                               double& fFolio, bool& ok) {
    ok = false;
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    const auto bindKey = [&](core::Query& q) {
        q.bind(QStringLiteral(":i"), sIdentidad);
        q.bind(QStringLiteral(":e"), sEntidad);
        q.bind(QStringLiteral(":t"), sTransaccion);
        q.bind(QStringLiteral(":k"), sTipo_Folio);
    };
    const QString key = QStringLiteral("Codigo_Identidad = :i AND Entidad = :e AND Transaccion = :t AND Tipo_Folio = :k");
    core::Query find = db.query();
    find.prepare(QStringLiteral("SELECT MAX(Fecha_Desde) FROM YQ_SYS_FOLIOS_DET WHERE ") + key +
                 QStringLiteral(" AND Fecha_Desde <= :d AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :h)"));
    bindKey(find);
    find.bindDate(QStringLiteral(":d"), dFecha);
    find.bindDate(QStringLiteral(":h"), dFecha);
    find.exec();
    if (!find.next() || find.isNull(0)) return;
    const TDateTime desde = find.asDate(0);
    // The update first: it holds the counter's row until the caller's transaction ends.
    core::Query next = db.query();
    next.prepare(QStringLiteral("UPDATE YQ_SYS_FOLIOS_DET SET Folio_Actual = Folio_Actual + 1 WHERE ") + key +
                 QStringLiteral(" AND Fecha_Desde = :d"));
    bindKey(next);
    next.bindDate(QStringLiteral(":d"), desde);
    next.exec();
    core::Query read = db.query();
    read.prepare(QStringLiteral("SELECT Folio_Actual FROM YQ_SYS_FOLIOS_DET WHERE ") + key + QStringLiteral(" AND Fecha_Desde = :d"));
    bindKey(read);
    read.bindDate(QStringLiteral(":d"), desde);
    read.exec();
    if (!read.next()) return;
    fFolio = read.asDouble(0) - 1;
    ok = true;
}

// Our queries convert each column by the reader the caller asks for, so there are no type-mapping
// rules to restore; kept for the callers that re-enable them after a process.
void CommonDatabaseRoutines::habilita_mapeo() {}
