#include "limits/results/ResultsContext.h"

#include "core/db/InList.h"
#include "limits/TFrmCalculoLimites.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"

#include <QCheckBox>
#include <QComboBox>

namespace limits {

namespace {

QStringList column(const QString& sql, const core::Params& params) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    QStringList values;
    while (q.next()) values << q.asString(0);
    return values;
}

}  // namespace

void SqlCondition::bindTo(core::Query& q) const {
    q.bindAll(params);
    for (const auto& d : dates) q.bindDate(d.first, d.second);
}

ResultsContext contextOf(const TFrmCalculoLimites& form) {
    ResultsContext ctx;
    ctx.empresa = DM_Variables_Menu().sEmpresa_Usuario;
    ctx.cartera = form.Combo_Cartera->currentText();
    ctx.proceso = form.Ed_Proceso->currentText().trimmed();
    ctx.fechaProceso = form.dFecha_Cierre;
    ctx.consolida = form.Chk_Carteras->isChecked();
    // The run id is the program's, not the last run's: a run found by a search is keyed by it too.
    ctx.pid = session::RunId();
    return ctx;
}

ConsolidatedLists consolidatedLists(const ResultsContext& ctx) {
    ConsolidatedLists lists;
    const QString pid = QString::number(ctx.pid);
    lists.empresas = column(QStringLiteral("SELECT DISTINCT valor FROM YQ_SYS_PARAM_PROCESO"
                                           " WHERE proceso = :proceso AND parametro = 'EMPRESA'"),
                            {{QStringLiteral(":proceso"), pid}});
    // The first value decides, as an empty one means the run named no company.
    if (lists.empresas.isEmpty() || lists.empresas.first().trimmed().isEmpty())
        lists.empresas = QStringList{ctx.empresa};
    const core::InList empresas = core::makeInList(QStringLiteral("cle"), lists.empresas);
    core::Params p = empresas.params;
    p.append({QStringLiteral(":clpid"), ctx.pid});
    lists.carteras = column(QStringLiteral("SELECT Cartera FROM YQ_SYS_PARAM_EMPRESA WHERE Empresa IN ") +
                                empresas.sql + QStringLiteral(" AND Pid = :clpid"),
                            p);
    if (!lists.carteras.isEmpty() && lists.carteras.first().trimmed().isEmpty()) lists.carteras.clear();
    return lists;
}

SqlCondition detailPortfolioCondition(const ResultsContext& ctx, const ConsolidatedLists& lists,
                                      const QString& detail, const QString& rows) {
    SqlCondition c;
    if (ctx.consolida) {
        const core::InList empresas = core::makeInList(QStringLiteral("pce"), lists.empresas);
        const core::InList carteras = core::makeInList(QStringLiteral("pcc"), lists.carteras);
        c.sql = QStringLiteral(" AND %1.Empresa IN %2 AND %1.Cartera IN %3").arg(detail, empresas.sql, carteras.sql);
        c.params = empresas.params + carteras.params;
        if (!rows.isEmpty()) {
            c.sql += QStringLiteral(" AND %1.Cartera = :pcrows").arg(rows);
            c.params.append({QStringLiteral(":pcrows"), ctx.cartera});
        }
    } else {
        c.sql = QStringLiteral(" AND %1.Empresa = :pcemp AND %1.Cartera = :pccar").arg(detail);
        c.params = {{QStringLiteral(":pcemp"), ctx.empresa}, {QStringLiteral(":pccar"), ctx.cartera}};
    }
    return c;
}

SqlCondition upperListSelect(const ResultsContext& ctx) {
    SqlCondition c;
    const auto part = [&](const QString& n, const QString& join, const QString& desc, const QString& clasif) {
        QString sql = QStringLiteral("SELECT a.*, %1 AS desc_detail, a.Maximo_Permitido - a.Valor_Pte_Cartera AS Margen"
                                     " FROM YQ_SUP_251 a %2 WHERE a.Tipo_Clasif IS %3"
                                     " AND a.Empresa = :emp%4 AND a.Fecha_Proceso = :fec%4 AND a.Proceso = :pro%4")
                          .arg(desc, join, clasif, n);
        c.params.append({QStringLiteral(":emp") + n, ctx.empresa});
        c.params.append({QStringLiteral(":pro") + n, ctx.proceso});
        c.dates.append({QStringLiteral(":fec") + n, ctx.fechaProceso});
        if (ctx.consolida) {
            sql += QStringLiteral(" AND a.Empresa IN (SELECT Empresa FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :pid%1)"
                                  " AND a.Cartera = :car%1").arg(n);
            c.params.append({QStringLiteral(":pid") + n, ctx.pid});
        } else {
            sql += QStringLiteral(" AND a.Cartera = :car%1").arg(n);
        }
        c.params.append({QStringLiteral(":car") + n, ctx.cartera});
        return sql;
    };
    c.sql = part(QStringLiteral("1"),
                 QStringLiteral("LEFT JOIN YQ_SYS_EST_CLA e ON e.Codigo_Objeto = a.Tipo_Clasif AND e.Nodo = a.Grupo_Clasif"),
                 QStringLiteral("e.Descripcion_Nodo"), QStringLiteral("NOT NULL")) +
            QStringLiteral(" UNION ALL ") +
            part(QStringLiteral("2"),
                 QStringLiteral("LEFT JOIN YQ_SYS_COD_DET g ON g.Cod_General = 'GRUPOSEMP' AND g.Cod_Detail = a.Grupo_Emisor"),
                 QStringLiteral("g.Desc_Detail"), QStringLiteral("NULL"));
    return c;
}

}  // namespace limits
