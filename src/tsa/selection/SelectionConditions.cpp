#include "tsa/selection/SelectionConditions.h"

#include "core/Ui.h"
#include "core/db/InList.h"
#include "session/dmBaseDatos.h"
#include "session/register/LookupField.h"

namespace tsa {

namespace {

struct FilterColumn {
    const AssetFilter AssetSelectionScope::*filter;
    const char* param;
    const char* fixedIncome;  // column of YQ_RES_MERCADO a
    const char* equity;       // of YQ_RES_VALORIZA_RV a (c: YQ_FIN_NEM_RVARI); null: not applied
};

const FilterColumn kFilters[] = {
    {&AssetSelectionScope::emisor, ":Emisor", "a.Emisor", "c.Codigo_Identidad"},
    {&AssetSelectionScope::instrumento, ":Instrumento", "a.Instrumento", "a.Instrumento"},
    {&AssetSelectionScope::serie, ":Serie", "a.Serie", nullptr},
    {&AssetSelectionScope::nemotecnico, ":Nemotecnico", "a.Nemotecnico", "a.Nemotecnico"},
    {&AssetSelectionScope::moneda, ":Moneda", "a.Moneda_Instrum", "a.Moneda_Precio_Mdo"},
};

}  // namespace

QStringList pidColumn(const char* column, qint64 pid) {
    return session::reg::readCodes(QStringLiteral("SELECT DISTINCT ") + QLatin1String(column) +
                                       QStringLiteral(" FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :pid AND ") +
                                       QLatin1String(column) + QStringLiteral(" IS NOT NULL"),
                                   {{QStringLiteral(":pid"), pid}});
}

std::optional<QString> scopeCondition(const AssetSelectionScope& s, core::Params& params, core::Ui& ui) {
    if (!s.consolida) {
        params.append({QStringLiteral(":Empresa"), s.empresa});
        params.append({QStringLiteral(":Cartera"), s.cartera.trimmed()});
        return QStringLiteral(" AND a.Empresa = :Empresa AND a.Cartera = :Cartera");
    }
    const QStringList empresas = pidColumn("Empresa", s.pid);
    if (empresas.isEmpty()) {
        ui.information(QStringLiteral(" Informe Consolidado"),
                       QStringLiteral("Faltan datos de Empresa, Cartera Para Informe Consolidado"));
        return std::nullopt;
    }
    // Company and portfolio each against the pid's list, not as pairs.
    const core::InList e = core::makeInList(QStringLiteral("emp_"), empresas);
    const core::InList c = core::makeInList(QStringLiteral("car_"), pidColumn("Cartera", s.pid));
    params << e.params << c.params;
    return QStringLiteral(" AND a.Empresa IN ") + e.sql + QStringLiteral(" AND a.Cartera IN ") + c.sql;
}

QString filterCondition(const AssetSelectionScope& s, bool equity, core::Params& params) {
    QString sql;
    for (const FilterColumn& f : kFilters) {
        const AssetFilter& filter = s.*f.filter;
        const char* column = equity ? f.equity : f.fixedIncome;
        if (!filter.on || column == nullptr)
            continue;
        sql += QStringLiteral(" AND ") + QLatin1String(column) + QStringLiteral(" LIKE ") +
               QLatin1String(f.param);
        params.append({QLatin1String(f.param), filter.text});
    }
    return sql;
}

void addFields(core::MemTable& table, std::initializer_list<FieldDef> fields) {
    for (const FieldDef& f : fields)
        table.addField(QLatin1String(f.name), f.type, f.size);
}

void appendQueryRows(core::Query& q, core::MemTable& t, const QHash<QString, QString>& renamed,
                     const std::function<void(int, int)>& rowLoaded) {
    const QStringList columns = q.columnNames();
    while (q.next()) {
        t.append();
        for (int c = 0; c < columns.size(); ++c) {
            const QString field = renamed.value(columns[c].toLower(), columns[c]);
            const int i = t.fieldIndex(field);
            if (i < 0)
                continue;
            if (t.fieldType(i) == core::FieldType::String) {
                t.field(i).setValue(q.asString(c).trimmed());
            } else if (t.fieldType(i) == core::FieldType::Date) {
                t.field(i).setAsDate(q.asDate(c));
            } else {
                t.field(i).setValue(q.asDouble(c));
            }
        }
        t.post();
        if (rowLoaded)
            rowLoaded(t.rowCount(), 0);
    }
}

void deleteListedMarks(const AssetSelectionScope& s, const QStringList& carteras, bool allPages) {
    const core::InList lista = core::makeInList(QStringLiteral("car_"), carteras);
    const QString marks = QStringLiteral(
        "DELETE FROM YQ_SUP_TSA_INCLUYE WHERE Fecha_Cierre = :Fecha_cierre AND Empresa = :Empresa AND "
        "Proceso = :Proceso AND ");
    const QString same = QStringLiteral("YQ_SUP_TSA_INCLUYE.");
    QStringList deletes;
    deletes << marks + QStringLiteral("EXISTS (SELECT 1 FROM YQ_TRA_FWD x WHERE x.Folio_Interno = ") + same +
                   QStringLiteral("Folio_Interno AND x.Transaccion = ") + same +
                   QStringLiteral("Transaccion AND x.Empresa = ") + same +
                   QStringLiteral("Empresa AND x.Cartera IN ") + lista.sql + QStringLiteral(")");
    core::Params filterParams;
    QString fixedFilters = filterCondition(s, false, filterParams);
    fixedFilters.replace(QStringLiteral("a."), QStringLiteral("x."));
    deletes << marks + QStringLiteral("EXISTS (SELECT 1 FROM YQ_RES_MERCADO x WHERE x.Fecha_Cierre = ") +
                   same + QStringLiteral("Fecha_Cierre AND x.Folio_Interno = ") + same +
                   QStringLiteral("Folio_Interno AND x.Item_Omd = ") + same +
                   QStringLiteral("Item_Omd AND x.Transaccion = ") + same +
                   QStringLiteral("Transaccion AND x.Empresa = ") + same +
                   QStringLiteral("Empresa AND x.Cartera IN ") + lista.sql + fixedFilters +
                   QStringLiteral(")");
    core::Params equityParams;
    QString equityFilters = filterCondition(s, true, equityParams);
    equityFilters.replace(QStringLiteral("a."), QStringLiteral("x."));
    equityFilters.replace(
        QStringLiteral("c.Codigo_Identidad LIKE :Emisor"),
        QStringLiteral("x.Nemotecnico IN (SELECT n.Codigo_Nemotecnico FROM YQ_FIN_NEM_RVARI n"
                       " WHERE n.Codigo_Identidad LIKE :Emisor)"));
    deletes << marks + QStringLiteral("EXISTS (SELECT 1 FROM YQ_RES_VALORIZA_RV x WHERE x.Fecha_Cierre = ") +
                   same + QStringLiteral("Fecha_Cierre AND x.Nemotecnico = ") + same +
                   QStringLiteral("Nemotecnico AND x.Transaccion = ") + same +
                   QStringLiteral("Transaccion AND x.Cartera = ") + same +
                   QStringLiteral("Cartera AND x.Empresa = ") + same +
                   QStringLiteral("Empresa AND x.Cartera IN ") + lista.sql + equityFilters +
                   QStringLiteral(")");
    deletes << marks + QStringLiteral("EXISTS (SELECT 1 FROM YQ_SUP_BRAIZ x WHERE x.Rol = ") + same +
                   QStringLiteral("Nemotecnico AND x.Empresa = ") + same +
                   QStringLiteral("Empresa AND x.Cartera IN ") + lista.sql + QStringLiteral(")");
    deletes << marks + QStringLiteral("Folio_Interno = '0' AND Item_Omd = 0");

    if (!allPages)
        deletes = deletes.mid(0, 2);
    for (int d = 0; d < deletes.size(); ++d) {
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.prepare(deletes[d]);
        q.bindDate(QStringLiteral(":Fecha_cierre"), s.fechaCierre);
        q.bind(QStringLiteral(":Empresa"), s.empresa);
        q.bind(QStringLiteral(":Proceso"), s.proceso);
        if (d < 4)
            q.bindAll(lista.params);
        if (d == 1)
            q.bindAll(filterParams);
        if (d == 2)
            q.bindAll(equityParams);
        q.exec();
    }
}

}  // namespace tsa
