// Process parameters: named values per process code in YQ_SYS_PARAM_PROCESO.

#include <QScopeGuard>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/TransactionGuard.h"
#include "session/common/DatabaseRoutines.h"
#include "session/dmBaseDatos.h"

void CommonDatabaseRoutines::Busca_param_proceso(const QString& sProceso, const QString& sParametro,
                                                 QString& sValor, bool& bEncontro) {
    sValor.clear();
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral(
        "SELECT Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = :proceso AND Parametro = :parametro"));
    q.bind(QStringLiteral(":proceso"), sProceso);
    q.bind(QStringLiteral(":parametro"), sParametro);
    q.exec();
    bEncontro = q.next();
    if (bEncontro) {
        sValor = q.asString(0);
    }
}

bool CommonDatabaseRoutines::Busca_param_proceso(const QString& sProceso, const QString& sParametro,
                                                 QString& sValor) {
    bool found = false;
    Busca_param_proceso(sProceso, sParametro, sValor, found);
    return found;
}

void CommonDatabaseRoutines::Existe_param_proceso(const QString& sProceso, const QString& sParametro,
                                                  const QString& sValor, bool& bExiste) {
    QString sql = QStringLiteral(
        "SELECT Valor FROM YQ_SYS_PARAM_PROCESO"
        " WHERE Proceso = :proceso AND Parametro = :parametro AND Valor IS NOT NULL");
    if (!sValor.isEmpty()) {
        sql += QStringLiteral(" AND Valor = :valor");
    }
    const auto closeQuery = qScopeGuard([this] { QRY_General.close(); });
    core::Query& q = QRY_General.prepare(sql);
    q.bind(QStringLiteral(":proceso"), sProceso);
    q.bind(QStringLiteral(":parametro"), sParametro);
    if (!sValor.isEmpty()) {
        q.bind(QStringLiteral(":valor"), sValor);
    }
    q.exec();
    bExiste = q.next();
}

bool CommonDatabaseRoutines::Existe_param_proceso(const QString& sProceso, const QString& sParametro,
                                                  const QString& sValor) {
    bool exists = false;
    Existe_param_proceso(sProceso, sParametro, sValor, exists);
    return exists;
}

void CommonDatabaseRoutines::writeParameter(const QString& sProceso, const QString& sParametro,
                                            const QString& sValor, bool replace) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    core::TransactionGuard guard(db);
    if (replace) {
        db.execute(QStringLiteral("DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = :proceso AND "
                                  "Parametro = :parametro"),
                   {{QStringLiteral(":proceso"), sProceso}, {QStringLiteral(":parametro"), sParametro}});
    }
    db.execute(QStringLiteral("INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor)"
                              " VALUES (:proceso, :parametro, :valor)"),
               {{QStringLiteral(":proceso"), sProceso},
                {QStringLiteral(":parametro"), sParametro},
                {QStringLiteral(":valor"), sValor}});
    // Inside a caller's transaction the value is the caller's to commit or roll back with the
    // rest of its work: a run that fails keeps nothing of what it wrote.
    if (guard.ownsTransaction()) {
        guard.commit();
    }
}

void CommonDatabaseRoutines::Graba_param_proceso(const QString& sProceso, const QString& sParametro,
                                                 const QString& sValor) {
    writeParameter(sProceso, sParametro, sValor, true);
}

void CommonDatabaseRoutines::Agrega_param_proceso(const QString& sProceso, const QString& sParametro,
                                                  const QString& sValor) {
    writeParameter(sProceso, sParametro, sValor, false);
}

void CommonDatabaseRoutines::Elimina_Param_proceso2(const QString& sProceso, const QString& sParametro) {
    try {
        dmBaseDatos().Conexion_BaseDatos.execute(
            QStringLiteral(
                "DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = :proceso AND Parametro = :parametro"),
            {{QStringLiteral(":proceso"), sProceso}, {QStringLiteral(":parametro"), sParametro}});
    } catch (const core::DbError&) {
        // A parameter that cannot be removed only leaves an old choice on the screen.
    }
}
