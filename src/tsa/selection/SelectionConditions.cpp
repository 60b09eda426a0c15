#include "tsa/selection/SelectionConditions.h"

#include "core/Ui.h"
#include "core/db/InList.h"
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
                         QStringLiteral(" FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :pid AND ") + QLatin1String(column) +
                         QStringLiteral(" IS NOT NULL"),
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
        if (!filter.on || column == nullptr) continue;
        sql += QStringLiteral(" AND ") + QLatin1String(column) + QStringLiteral(" LIKE ") + QLatin1String(f.param);
        params.append({QLatin1String(f.param), filter.text});
    }
    return sql;
}

}  // namespace tsa
