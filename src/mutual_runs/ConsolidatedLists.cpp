#include "mutual_runs/ConsolidatedLists.h"

#include "core/db/Query.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"

namespace mutual_runs {

namespace {

QStringList codes(const QString& sql, const core::Params& params = {}) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindAll(params);
    q.bind(QStringLiteral(":pid"), session::RunId());
    q.exec();
    QStringList out;
    while (q.next())
        out << q.asString(0).trimmed();
    return out;
}

}  // namespace

QString ConsolidatedLists::condition(const QString& alias, core::Params& params) const {
    const core::InList e = core::makeInList(alias + QStringLiteral("_emp"), empresas);
    const core::InList c = core::makeInList(alias + QStringLiteral("_car"), carteras);
    params << e.params << c.params;
    return QStringLiteral(" AND %1.EMPRESA IN %2 AND %1.CARTERA IN %3").arg(alias, e.sql, c.sql);
}

ConsolidatedLists consolidatedLists(bool consolida, const QString& cartera) {
    ConsolidatedLists l;
    if (!consolida) {
        l.empresas = QStringList{DM_Variables_Menu().sEmpresa_Usuario.trimmed()};
        l.carteras = QStringList{cartera.trimmed()};
        return l;
    }
    l.empresas =
        codes(QStringLiteral("SELECT DISTINCT p.Empresa FROM YQ_SYS_PARAM_EMPRESA p"
                             " JOIN YQ_SYS_IDENTIDAD i ON i.Codigo_Identidad = p.Empresa"
                             " WHERE p.Pid = :pid AND NOT EXISTS (SELECT 1 FROM YQ_SYS_EST_CLA c WHERE "
                             "c.Codigo_Objeto = p.Empresa)"
                             " ORDER BY p.Empresa"));
    l.carteras = codes(QStringLiteral(
        "SELECT DISTINCT p.Cartera FROM YQ_SYS_PARAM_EMPRESA p"
        " JOIN YQ_FIN_CARTERAS c ON c.Cod_Cartera = p.Cartera WHERE p.Pid = :pid ORDER BY p.Cartera"));
    return l;
}

ConsolidatedLists stockLists(const QString& cartera) {
    ConsolidatedLists l;
    // The process of the run id keeps its parameters under the id written as text.
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral("SELECT DISTINCT valor FROM YQ_SYS_PARAM_PROCESO WHERE proceso = :proceso AND "
                       "parametro = 'EMPRESA'"));
    q.bind(QStringLiteral(":proceso"), QString::number(session::RunId()));
    q.exec();
    while (q.next())
        l.empresas << q.asString(0).trimmed();
    if (l.empresas.isEmpty())
        l.empresas = QStringList{DM_Variables_Menu().sEmpresa_Usuario.trimmed()};
    const core::InList enEmpresas = core::makeInList(QStringLiteral("e"), l.empresas);
    l.carteras = codes(QStringLiteral("SELECT DISTINCT Cartera FROM YQ_SYS_PARAM_EMPRESA WHERE Empresa IN %1"
                                      " AND Pid = :pid")
                           .arg(enEmpresas.sql),
                       enEmpresas.params);
    if (l.carteras.isEmpty())
        l.carteras = QStringList{cartera.trimmed()};
    return l;
}

}  // namespace mutual_runs
