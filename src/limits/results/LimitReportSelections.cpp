#include "limits/results/LimitReportSelections.h"

#include <QRegularExpression>

#include "session/dmBaseDatos.h"

namespace limits {

namespace {

// Every column of a stored result row, in the order the listings show them.
const QStringList kResultColumns{
    QStringLiteral("EMPRESA"),          QStringLiteral("CARTERA"),          QStringLiteral("FECHA_PROCESO"),
    QStringLiteral("PROCESO"),          QStringLiteral("CODIGO_LIMITE"),    QStringLiteral("TIPO_LIMITE"),
    QStringLiteral("EMISOR"),           QStringLiteral("INSTRUMENTO"),      QStringLiteral("GRUPO_EMISOR"),
    QStringLiteral("PORCENTAJE"),       QStringLiteral("VALOR_PTE_CARTERA"), QStringLiteral("MAXIMO_PERMITIDO"),
    QStringLiteral("MATRIZ"),           QStringLiteral("SERIES_INSCRITAS"), QStringLiteral("GRUPO_CARTERA"),
    QStringLiteral("NEMOTECNICO"),      QStringLiteral("MONEDA_INSTRUM"),   QStringLiteral("TIPO_CLASIF"),
    QStringLiteral("GRUPO_CLASIF"),     QStringLiteral("MONEDA_CONVERSION_INFORME"),
    QStringLiteral("PORCENTAJE_MIN"),   QStringLiteral("MINIMO_PERMITIDO"), QStringLiteral("CREDENCIAL_DEUDOR"),
    QStringLiteral("NOMBRE_DEUDOR"),    QStringLiteral("ID_CREDITO")};

const QString kNominalCodes = QStringLiteral("('EMISION', 'ACCIONES', 'CUOTAS')");

// A statement built in pieces; every value goes in as a parameter of its own name.
class Sql {
  public:
    Sql& operator<<(const QString& text) {
        sql_ += text;
        return *this;
    }
    QString value(const QVariant& v) {
        const QString name = QStringLiteral(":r%1").arg(params_.size());
        params_.append({name, v});
        return name;
    }
    QString date(TDateTime d) { return value(core::ToQDate(d)); }
    // A condition of the shared routines, its names made unique within this statement.
    void append(const SqlCondition& c) {
        const ReportSelection s = selectionOf(c);
        QString text = s.sql;
        const QString suffix = QStringLiteral("_%1").arg(++appended_);
        for (const auto& p : s.params) {
            QString name = p.first.startsWith(QLatin1Char(':')) ? p.first : QLatin1Char(':') + p.first;
            text.replace(QRegularExpression(QRegularExpression::escape(name) + QStringLiteral("(?![A-Za-z0-9_])")),
                         name + suffix);
            params_.append({name + suffix, p.second});
        }
        sql_ += text;
    }
    ReportSelection done() const { return {sql_, params_}; }

  private:
    QString sql_;
    core::Params params_;
    int appended_ = 0;
};

// A column of the result row a that is blank or NULL matches any holding, otherwise the holding's.
// Blank text compares equal to one blank wherever it is stored (trailing blanks are not compared,
// and Oracle keeps '' as NULL).
QString blankOrEqual(const QString& column) {
    return QStringLiteral(" AND (a.%1 IS NULL OR a.%1 = ' ' OR a.%1 = b.%1)").arg(column);
}

// The holdings b of the result row a: same date, process, limit, company and issuer.
QString holdingsOf() {
    return QStringLiteral(" JOIN YQ_SUP_251_DET b ON b.Fecha_Proceso = a.Fecha_Proceso AND b.Proceso = a.Proceso"
                          " AND b.Codigo_Limite = a.Codigo_Limite AND b.Empresa = a.Empresa AND b.Emisor = a.Emisor");
}

// The definition of the limit in force at the result's date.
QString definitionInForce(bool required) {
    return QStringLiteral(" %1 YQ_SUP_251_LIM l ON l.Codigo_Limite = a.Codigo_Limite AND l.Proceso = a.Proceso"
                          " AND l.Fecha_Desde = (SELECT MAX(l2.Fecha_Desde) FROM YQ_SUP_251_LIM l2"
                          " WHERE l2.Codigo_Limite = a.Codigo_Limite AND l2.Proceso = a.Proceso"
                          " AND l2.Fecha_Desde <= a.Fecha_Proceso"
                          " AND (l2.Fecha_Hasta >= a.Fecha_Proceso OR l2.Fecha_Hasta IS NULL))")
        .arg(required ? QStringLiteral("JOIN") : QStringLiteral("LEFT JOIN"));
}

enum class Valuation { Stored, FixedIncome, Equity };

struct Scale {
    QString join, value, scale;
};

Scale scaleOf(Valuation v) {
    if (v == Valuation::FixedIncome) {
        return {QStringLiteral(" JOIN YQ_RES_MERCADO m ON m.Fecha_Cierre = b.Fecha_Proceso"
                               " AND m.Folio_Interno = b.Folio_Interno AND m.Item_Omd = b.Item_Omd"
                               " AND m.Transaccion = b.Transaccion AND m.Empresa = b.Empresa"),
                QStringLiteral("m.Valor_Final_SVS_MC"), QStringLiteral("m.Valor_Pte_MC_Cpa")};
    }
    return {QStringLiteral(" JOIN YQ_RES_VALORIZA_RV v ON v.Fecha_Cierre = b.Fecha_Proceso"
                           " AND v.Nemotecnico = b.Nemotecnico AND v.Transaccion = b.Transaccion"
                           " AND v.Cartera = b.Cartera AND v.Empresa = b.Empresa"),
            QStringLiteral("v.Total_Final"), QStringLiteral("v.Total_Final")};
}

QString valuedBound(const Scale& s, const QString& column) {
    return QStringLiteral("SUM(") +
           dmBaseDatos().Conexion_BaseDatos.dialect().quotient(
               s.scale + QStringLiteral(" * a.") + column, QStringLiteral("NULLIF(a.Valor_Pte_Cartera, 0)")) +
           QLatin1Char(')');
}

// One part of the valued listings: the result rows a of the context's company, date and process,
// stored (limits not counted in nominals) or valued over their holdings. 'description' adds the
// business group's description; 'where' is appended to the part's conditions.
void resultPart(Sql& sql, const ResultsContext& ctx, Valuation v, bool description,
                const std::function<void(Sql&)>& where) {
    const bool valued = v != Valuation::Stored;
    const Scale s = valued ? scaleOf(v) : Scale{};
    QStringList columns;
    QStringList groupBy;
    for (const QString& c : kResultColumns) {
        if (valued && c == QLatin1String("VALOR_PTE_CARTERA")) {
            columns << QStringLiteral("SUM(%1) AS %2").arg(s.value, c);
        } else if (valued && (c == QLatin1String("MAXIMO_PERMITIDO") || c == QLatin1String("MINIMO_PERMITIDO"))) {
            columns << valuedBound(s, c) + QStringLiteral(" AS ") + c;
        } else {
            columns << QStringLiteral("a.") + c;
            groupBy << QStringLiteral("a.") + c;
        }
    }
    if (description) {
        columns << QStringLiteral("g.Desc_Detail AS DESC_DETAIL");
        groupBy << QStringLiteral("g.Desc_Detail");
    }
    columns << (valued ? valuedBound(s, QStringLiteral("MAXIMO_PERMITIDO")) + QStringLiteral(" - SUM(") + s.value +
                             QStringLiteral(")")
                       : QStringLiteral("a.Maximo_Permitido - a.Valor_Pte_Cartera")) +
                   QStringLiteral(" AS MARGEN");
    sql << QStringLiteral("SELECT ") << columns.join(QStringLiteral(", ")) << QStringLiteral(" FROM YQ_SUP_251 a");
    sql << definitionInForce(valued);
    if (valued) {
        sql << holdingsOf() << blankOrEqual(QStringLiteral("Instrumento")) << blankOrEqual(QStringLiteral("Nemotecnico"))
            << blankOrEqual(QStringLiteral("Series_Inscritas")) << s.join;
    }
    if (description) {
        sql << QStringLiteral(" LEFT JOIN YQ_SYS_COD_DET g ON g.Cod_General = 'GRUPOSEMP' AND g.Cod_Detail = a.Grupo_Emisor");
    }
    sql << QStringLiteral(" WHERE a.Empresa = ") << sql.value(ctx.empresa) << QStringLiteral(" AND a.Fecha_Proceso = ")
        << sql.date(ctx.fechaProceso) << QStringLiteral(" AND a.Proceso = ") << sql.value(ctx.proceso);
    sql << (valued ? QStringLiteral(" AND l.Codigo_Porcentaje IN ") + kNominalCodes
                   : QStringLiteral(" AND (l.Codigo_Porcentaje IS NULL OR l.Codigo_Porcentaje NOT IN ") + kNominalCodes +
                         QStringLiteral(")"));
    where(sql);
    if (valued) {
        groupBy << QStringLiteral("l.Codigo_Porcentaje");
        sql << QStringLiteral(" GROUP BY ") << groupBy.join(QStringLiteral(", "));
    }
}

// The three parts of a valued listing, in their order.
void valuedParts(Sql& sql, const ResultsContext& ctx, bool description, const std::function<void(Sql&)>& where) {
    bool first = true;
    for (Valuation v : {Valuation::Stored, Valuation::FixedIncome, Valuation::Equity}) {
        if (!first) sql << QStringLiteral(" UNION ALL ");
        first = false;
        resultPart(sql, ctx, v, description, where);
    }
}

// The upper list's portfolio condition on the result rows a.
void upperPortfolio(Sql& sql, const ResultsContext& ctx) {
    if (ctx.consolida) {
        sql << QStringLiteral(" AND a.Empresa IN (SELECT Empresa FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = ")
            << sql.value(ctx.pid) << QStringLiteral(")");
    }
    sql << QStringLiteral(" AND a.Cartera = ") << sql.value(ctx.cartera);
}

// Result rows a of the user's company and date joined with their holdings b on company, date,
// process and limit code.
void resultsWithHoldings(Sql& sql, const ResultsContext& ctx, const QString& moreJoin) {
    sql << QStringLiteral(" FROM YQ_SUP_251 a JOIN YQ_SUP_251_DET b ON b.Empresa = a.Empresa"
                          " AND b.Fecha_Proceso = a.Fecha_Proceso AND b.Proceso = a.Proceso"
                          " AND b.Codigo_Limite = a.Codigo_Limite")
        << moreJoin << QStringLiteral(" WHERE a.Empresa = ") << sql.value(ctx.empresa)
        << QStringLiteral(" AND a.Fecha_Proceso = ") << sql.date(ctx.fechaProceso);
}

// The holdings' present value summed per key of the result rows a (their limit's percentage and
// maximum among the keys) of the user's company and date, whatever the process, under the portfolio
// condition, with the margin each limit leaves.
ReportSelection holdingSums(const ResultsContext& ctx, const ConsolidatedLists& lists, const QString& keys,
                            const QString& join, const std::function<void(Sql&)>& where, const QString& orderBy) {
    Sql sql;
    sql << QStringLiteral("SELECT ") << keys
        << QStringLiteral(", SUM(b.Valor_Pte_MC_Cpa) AS VALOR_PTE_CARTERA,"
                          " a.Maximo_Permitido - SUM(b.Valor_Pte_MC_Cpa) AS Margen_Permitido");
    resultsWithHoldings(sql, ctx, join);
    where(sql);
    sql.append(detailPortfolioCondition(ctx, lists, QStringLiteral("b"), QStringLiteral("a")));
    QString groupBy = keys;
    groupBy.remove(QRegularExpression(QStringLiteral(" AS [A-Za-z_]+")));
    sql << QStringLiteral(" GROUP BY ") << groupBy << QStringLiteral(" ORDER BY ") << orderBy;
    return sql.done();
}

}  // namespace

ReportSelection selectionOf(const SqlCondition& condition) {
    ReportSelection s{condition.sql, condition.params};
    for (const auto& d : condition.dates) s.params.append({d.first, core::ToQDate(d.second)});
    return s;
}

const core::ColumnTypes& resultColumnTypes() {
    static const core::ColumnTypes types{{QStringLiteral("FECHA_PROCESO"), core::FieldType::Date}};
    return types;
}

core::MemTable selectRows(const ReportSelection& selection) {
    return core::selectFrom(dmBaseDatos().Conexion_BaseDatos.handle(), selection.sql, selection.params,
                            resultColumnTypes());
}

ReportSelection detailedSelection(const ResultsContext& ctx, bool valorizados) {
    if (!valorizados) return selectionOf(upperListSelect(ctx));
    Sql sql;
    QStringList columns;
    for (const QString& c : kResultColumns) columns << QStringLiteral("u.") + c;
    sql << QStringLiteral("SELECT ") << columns.join(QStringLiteral(", "))
        << QStringLiteral(", u.desc_detail AS DESC_DETAIL, u.Margen AS MARGEN FROM (");
    sql.append(upperListSelect(ctx));
    sql << QStringLiteral(") u WHERE u.Tipo_Clasif IS NOT NULL UNION ALL ");
    valuedParts(sql, ctx, true, [&](Sql& s) {
        s << QStringLiteral(" AND a.Tipo_Clasif IS NULL");
        upperPortfolio(s, ctx);
    });
    return sql.done();
}

ReportSelection businessGroupSelection(const ResultsContext& ctx, const ConsolidatedLists& lists, bool bSBS) {
    return holdingSums(ctx, lists, QStringLiteral("a.Grupo_Emisor, b.Emisor, a.Porcentaje, a.Maximo_Permitido"),
                       QStringLiteral(" AND b.Grupo_Emisor = a.Grupo_Emisor"),
                       [&](Sql& sql) {
                           sql << QStringLiteral(" AND a.Tipo_Limite = ")
                               << sql.value(bSBS ? QStringLiteral("GLOBALES") : QStringLiteral("CONJUNTO"))
                               << QStringLiteral(" AND a.Grupo_Emisor <> ' '");
                       },
                       QStringLiteral("a.Grupo_Emisor, b.Emisor, a.Porcentaje"));
}

ReportSelection parentAffiliateSelection(const ResultsContext& ctx, const ConsolidatedLists& lists) {
    return holdingSums(ctx, lists,
                       QStringLiteral("a.Emisor AS Matriz, b.Emisor AS Filial, b.Instrumento, a.Porcentaje, a.Maximo_Permitido"),
                       QStringLiteral(" AND (b.Emisor = a.Emisor OR b.Matriz = a.Emisor)"),
                       [](Sql& sql) {
                           sql << QStringLiteral(" AND a.Tipo_Limite = 'CONJUNTO' AND a.Emisor <> ' '"
                                                 " AND (a.Grupo_Emisor = ' ' OR a.Grupo_Emisor IS NULL)");
                       },
                       QStringLiteral("a.Emisor, b.Emisor, a.Porcentaje, b.Instrumento"));
}

ReportSelection issueValuedSelection(const ResultsContext& ctx, const ConsolidatedLists& lists) {
    Sql sql;
    bool first = true;
    for (Valuation v : {Valuation::FixedIncome, Valuation::Equity}) {
        const Scale s = scaleOf(v);
        if (!first) sql << QStringLiteral(" UNION ALL ");
        first = false;
        sql << QStringLiteral("SELECT a.Codigo_Limite, b.Codigo_RTPR, a.Emisor, a.Instrumento, a.Porcentaje,"
                              " a.Valor_Pte_Cartera AS NOMINALES_CARTERA, a.Maximo_Permitido AS MAXIMO_PERMITIDO_NOMINAL, SUM(")
            << s.value << QStringLiteral(") AS VALOR_PTE_CARTERA, ") << valuedBound(s, QStringLiteral("Maximo_Permitido"))
            << QStringLiteral(" AS Maximo_Permitido, ") << valuedBound(s, QStringLiteral("Maximo_Permitido"))
            << QStringLiteral(" - SUM(") << s.value << QStringLiteral(") AS Margen, a.Series_Inscritas FROM YQ_SUP_251 a")
            << definitionInForce(true) << holdingsOf() << blankOrEqual(QStringLiteral("Nemotecnico"))
            << blankOrEqual(QStringLiteral("Series_Inscritas")) << s.join
            << QStringLiteral(" WHERE a.Tipo_Limite = 'EMISION' AND a.Fecha_Proceso = ") << sql.date(ctx.fechaProceso)
            << QStringLiteral(" AND a.Proceso = ") << sql.value(ctx.proceso)
            << QStringLiteral(" AND a.Codigo_Limite NOT IN ('LIMEMI_A1', 'LIMEMI_A2') AND l.Codigo_Porcentaje = 'EMISION'");
        sql.append(detailPortfolioCondition(ctx, lists, QStringLiteral("b"), QStringLiteral("a")));
        sql << QStringLiteral(" GROUP BY a.Codigo_Limite, b.Codigo_RTPR, a.Emisor, a.Instrumento, a.Porcentaje,"
                              " a.Valor_Pte_Cartera, a.Maximo_Permitido, a.Series_Inscritas");
    }
    return sql.done();
}

ReportSelection issueNominalSelection(const ResultsContext& ctx, const ConsolidatedLists& lists) {
    Sql sql;
    for (int part = 0; part < 2; ++part) {
        if (part > 0) sql << QStringLiteral(" UNION ");
        sql << QStringLiteral("SELECT b.Emisor AS Emisor, b.Instrumento AS Instrumento, a.Series_Inscritas AS Series_Inscritas,"
                              " a.Porcentaje AS Porcentaje, a.Maximo_Permitido AS Maximo_Permitido,"
                              " SUM(b.Valor_Nominal) AS Nominales, a.Maximo_Permitido - SUM(b.Valor_Nominal) AS Margen_Permitido");
        resultsWithHoldings(sql, ctx, QStringLiteral(" AND b.Emisor = a.Emisor") + blankOrEqual(QStringLiteral("Series_Inscritas")));
        sql << QStringLiteral(" AND a.Tipo_Limite = 'EMISION'");
        sql << (part == 0 ? QStringLiteral(" AND a.Nemotecnico = b.Nemotecnico")
                          : QStringLiteral(" AND a.Codigo_Limite NOT IN ('LIMEMI_A1', 'LIMEMI_A2')"
                                           " AND (a.Nemotecnico = ' ' OR a.Nemotecnico IS NULL)"));
        sql.append(detailPortfolioCondition(ctx, lists, QStringLiteral("b"), QStringLiteral("a")));
        sql << QStringLiteral(" GROUP BY b.Emisor, b.Instrumento, a.Series_Inscritas, a.Porcentaje, a.Maximo_Permitido");
    }
    sql << QStringLiteral(" ORDER BY Emisor, Instrumento, Porcentaje");
    return sql.done();
}

ReportSelection allDetailSelection(const ResultsContext& ctx) {
    Sql sql;
    sql << QStringLiteral("SELECT b.*, r.Credencial AS Credencial_Deudor, r.Nombre_Deudor, c.ID_Credito"
                          " FROM YQ_SUP_251_DET b"
                          " LEFT JOIN YQ_TRA_OMD_DAT_BRAIZ r ON r.Folio_Interno = b.Folio_Interno AND r.Item_Omd = b.Item_Omd"
                          " AND r.Transaccion = b.Transaccion AND r.Empresa = b.Empresa"
                          " LEFT JOIN YQ_TRA_OMD_DAT_CRESIN c ON c.Folio_Interno = b.Folio_Interno AND c.Item_Omd = b.Item_Omd"
                          " AND c.Transaccion = b.Transaccion AND c.Empresa = b.Empresa"
                          " WHERE b.Fecha_Proceso = ")
        << sql.date(ctx.fechaProceso) << QStringLiteral(" AND b.Proceso = ") << sql.value(ctx.proceso)
        << QStringLiteral(" AND b.Empresa = ") << sql.value(ctx.empresa) << QStringLiteral(" ORDER BY b.Codigo_Limite");
    return sql.done();
}

ReportSelection excessSelection(const ResultsContext& ctx, bool valorizados) {
    Sql sql;
    // The excess is always judged on the stored figures, so a limit in nominals is listed by its
    // nominals and then shown valued.
    const auto exceeded = [](Sql& s) { s << QStringLiteral(" AND a.Maximo_Permitido - a.Valor_Pte_Cartera < 0"); };
    if (valorizados) {
        valuedParts(sql, ctx, false, exceeded);
        return sql.done();
    }
    QStringList columns;
    for (const QString& c : kResultColumns) columns << QStringLiteral("a.") + c;
    sql << QStringLiteral("SELECT ") << columns.join(QStringLiteral(", "))
        << QStringLiteral(", a.Maximo_Permitido - a.Valor_Pte_Cartera AS MARGEN FROM YQ_SUP_251 a WHERE a.Empresa = ")
        << sql.value(ctx.empresa) << QStringLiteral(" AND a.Fecha_Proceso = ") << sql.date(ctx.fechaProceso)
        << QStringLiteral(" AND a.Proceso = ") << sql.value(ctx.proceso);
    exceeded(sql);
    sql << QStringLiteral(" ORDER BY a.Codigo_Limite");
    return sql.done();
}

}  // namespace limits
