#include "investments/comun/RunSelectionRoutines.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "session/lookups/LookupSupport.h"
#include "session/startup/RunId.h"

using session::lookups::prepareOnMainDb;

namespace {

// "(' '" + ",'value'" per row + ")": the blank entry keeps an empty selection valid SQL.
QString inListText(core::Query& q) {
    QString list = QStringLiteral("(' '");
    while (q.next()) {
        list += QLatin1Char(',') + core::quoteSqlText(q.asString(0));
    }
    return list + QLatin1Char(')');
}

QString currentRunProcess() {
    return QString::number(session::RunId());
}

}  // namespace

QString RunSelectionRoutines::String_Empresas(double /*fPid*/) {
    core::Query q = prepareOnMainDb(QStringLiteral(
        "SELECT Distinct a.Empresa   FROM YQ_SYS_PARAM_EMPRESA a      ,YQ_SYS_IDENTIDAD     b"
        " WHERE a.pid = :pid   AND b.Codigo_Identidad = a.Empresa "
        "   AND a.EMPRESA NOT IN (SELECT  x.CODIGO_OBJETO FROM YQ_SYS_EST_CLA x WHERE x.CODIGO_OBJETO = a.EMPRESA)"
        " ORDER BY Empresa"));
    q.bind(QStringLiteral(":pid"), session::RunId());
    q.exec();
    return inListText(q);
}

namespace {
core::Query carterasDelProceso() {
    core::Query q = prepareOnMainDb(QStringLiteral(
        "SELECT Distinct a.Cartera   FROM YQ_SYS_PARAM_EMPRESA a       ,YQ_FIN_CARTERAS      b "
        " WHERE a.pid = :pid   AND b.Cod_Cartera = a.Cartera  ORDER BY Cartera"));
    q.bind(QStringLiteral(":pid"), session::RunId());
    q.exec();
    return q;
}
}  // namespace

QString RunSelectionRoutines::String_Carteras(double /*fPid*/) {
    core::Query q = carterasDelProceso();
    return inListText(q);
}

QStringList RunSelectionRoutines::Carteras() {
    core::Query q = carterasDelProceso();
    QStringList carteras;
    while (q.next()) carteras << q.asString(0);
    return carteras;
}

QString RunSelectionRoutines::String_Seleccion(const QString& sParametro) {
    return String_Seleccion(currentRunProcess(), sParametro);
}

QString RunSelectionRoutines::String_Seleccion(const QString& sProceso, const QString& sParametro) {
    core::Query q = prepareOnMainDb(
        QStringLiteral("SELECT Distinct x.Valor FROM YQ_SYS_PARAM_PROCESO x WHERE x.Parametro = :Parametro"
                       "   AND x.Proceso   = :Proceso ORDER BY x.Valor"));
    q.bind(QStringLiteral(":Parametro"), sParametro);
    q.bind(QStringLiteral(":Proceso"), sProceso);
    q.exec();
    return inListText(q);
}

void RunSelectionRoutines::Graba_Empresas_param_proceso(const QString& sCod_Proceso, const QString& sParametro) {
    bool numeric = false;
    const qint64 pid = sCod_Proceso.trimmed().toLongLong(&numeric);
    if (!numeric) {
        throw core::DbError(QStringLiteral("'%1' no es un número de proceso válido").arg(sCod_Proceso));
    }
    // The old rows go only when the new ones are all in.
    core::TransactionGuard guard(session::lookups::mainDb());
    core::Query erase = prepareOnMainDb(QStringLiteral(
        "DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = :Proceso AND Parametro = :Parametro"));
    erase.bind(QStringLiteral(":Proceso"), sCod_Proceso);
    erase.bind(QStringLiteral(":Parametro"), sParametro);
    erase.exec();

    core::Query companies =
        prepareOnMainDb(QStringLiteral("SELECT DISTINCT Empresa FROM YQ_SYS_PARAM_EMPRESA WHERE pid = :Pid"));
    companies.bind(QStringLiteral(":Pid"), pid);
    companies.exec();
    core::Query insert = prepareOnMainDb(QStringLiteral(
        "INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES (:Proceso, :Parametro, :Valor)"));
    while (companies.next()) {
        insert.bind(QStringLiteral(":Proceso"), sCod_Proceso);
        insert.bind(QStringLiteral(":Parametro"), sParametro);
        insert.bind(QStringLiteral(":Valor"), companies.asString(0));
        insert.exec();
    }
    guard.commit();
}

QString RunSelectionRoutines::Determina_Cartera_Pid(const QString& sEmpresa_Usuario, double fPid) {
    core::Query q = prepareOnMainDb(
        QStringLiteral("SELECT Cartera FROM YQ_SYS_PARAM_EMPRESA WHERE pid = :pid AND Empresa = :Empresa"));
    q.bind(QStringLiteral(":pid"), fPid);
    q.bind(QStringLiteral(":Empresa"), sEmpresa_Usuario);
    q.exec();
    return q.next() ? q.asString(0) : QString();
}
