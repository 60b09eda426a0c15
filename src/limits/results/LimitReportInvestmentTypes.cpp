#include "limits/results/LimitReportInvestmentTypes.h"

#include <algorithm>

#include "reports/export/ExportValueText.h"
#include "session/dmBaseDatos.h"

namespace limits {

namespace {

struct KindFields {
    const char* valor;
    const char* maximo;
    const char* porcentaje;
};

constexpr KindFields kInstrumento{"Por_Intrum_251", "Max_Intrum_251", "Porcen_Intrum"};
constexpr KindFields kConjunto{"Por_Conj_251", "Max_Conj_251", "Porcen_Conj"};
constexpr KindFields kEmision{"Por_Emisor_251", "Max_Emisor_251", "Porcen_Emisor"};

void writeLevel(core::MemTable& t, const KindFields& f, const InvestmentLevel& level) {
    t.setValue(QLatin1String(f.valor), level.valor);
    t.setValue(QLatin1String(f.maximo), level.maximo);
    // A zero percentage leaves the text as it was.
    if (level.porcentaje != 0) {
        t.setValue(QLatin1String(f.porcentaje),
                   reports::GeneralFloatText(level.porcentaje, reports::SessionDecimalSeparator()).trimmed() +
                       QLatin1Char('%'));
    }
}

QList<InvestmentLevel> levels(const QString& sql, const ResultsContext& ctx, const ConsolidatedLists& lists,
                              const QString& tipo, const QString& grupo) {
    const SqlCondition portfolio = detailPortfolioCondition(ctx, lists, QStringLiteral("b"), QStringLiteral("a"));
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql.arg(portfolio.sql));
    q.bind(QStringLiteral(":tipo"), tipo);
    q.bind(QStringLiteral(":empresa"), ctx.empresa);
    q.bindDate(QStringLiteral(":fecha"), ctx.fechaProceso);
    q.bind(QStringLiteral(":grupo"), grupo);
    portfolio.bindTo(q);
    q.exec();
    QList<InvestmentLevel> out;
    while (q.next()) out.append({q.asDouble(0), q.asDouble(1), q.asDouble(2)});
    return out;
}

}  // namespace

void defineInvestmentTypes(core::MemTable& t) {
    using core::FieldType;
    t.setName(QStringLiteral("T_DatosGrupo"));
    t.addField(QStringLiteral("Tipo_Inversion"), FieldType::String, 1);
    t.addField(QStringLiteral("CODIGO_RTPR"), FieldType::String, 10);
    t.addField(QStringLiteral("Descripcion"), FieldType::String, 100);
    for (const KindFields& f : {kInstrumento, kConjunto, kEmision}) {
        t.addField(QLatin1String(f.valor), FieldType::Float);
        t.addField(QLatin1String(f.maximo), FieldType::Float);
        t.addField(QLatin1String(f.porcentaje), FieldType::String, 4);
    }
}

void fillInvestmentTypes(core::MemTable& t, const QList<InvestmentGroup>& groups) {
    t.clear();
    for (const InvestmentGroup& g : groups) {
        const qsizetype rows = std::max<qsizetype>({1, g.instrumento.size(), g.conjunto.size(), g.emision.size()});
        for (qsizetype n = 0; n < rows; ++n) {
            t.append();
            t.setValue(QStringLiteral("Tipo_Inversion"), g.codigo.left(1));
            t.setValue(QStringLiteral("CODIGO_RTPR"), g.codigo);
            if (n == 0) t.setValue(QStringLiteral("Descripcion"), g.descripcion);
            if (n < g.instrumento.size()) writeLevel(t, kInstrumento, g.instrumento[n]);
            if (n < g.conjunto.size()) writeLevel(t, kConjunto, g.conjunto[n]);
            if (n < g.emision.size()) writeLevel(t, kEmision, g.emision[n]);
            t.post();
        }
    }
    t.first();
}

QList<InvestmentLevel> issueLevels(const QList<InvestmentLevel>& rows) {
    QList<InvestmentLevel> out;
    for (const InvestmentLevel& r : rows) {
        if (!out.isEmpty() && out.last().porcentaje == r.porcentaje) {
            out.last().valor += r.valor;
            out.last().maximo += r.maximo;
        } else {
            out.append(r);
        }
    }
    return out;
}

QList<InvestmentGroup> readInvestmentGroups(const ResultsContext& ctx, const ConsolidatedLists& lists) {
    QList<InvestmentGroup> groups;
    {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(QStringLiteral("SELECT Codigo_RTPR, Descripcion FROM YQ_SUP_251_RTPR WHERE Fecha_Desde <= :fecha"
                                 " AND (Fecha_Hasta >= :fecha2 OR Fecha_Hasta IS NULL) ORDER BY Codigo_RTPR"));
        q.bindDate(QStringLiteral(":fecha"), ctx.fechaProceso);
        q.bindDate(QStringLiteral(":fecha2"), ctx.fechaProceso);
        q.exec();
        while (q.next()) groups.append({q.asString(0).trimmed(), q.asString(1), {}, {}, {}});
    }
    // The results a of one kind whose holdings b belong to the group; the process is not asked.
    const QString from = QStringLiteral(
        " FROM YQ_SUP_251 a JOIN YQ_SUP_251_DET b ON b.Empresa = a.Empresa AND b.Fecha_Proceso = a.Fecha_Proceso"
        " AND b.Proceso = a.Proceso AND b.Codigo_Limite = a.Codigo_Limite"
        " WHERE a.Tipo_Limite = :tipo AND a.Empresa = :empresa AND a.Fecha_Proceso = :fecha AND b.Codigo_RTPR = :grupo%1");
    const QString summed = QStringLiteral("SELECT a.Porcentaje, SUM(b.Valor_Pte_MC_Cpa), a.Maximo_Permitido") + from +
                           QStringLiteral(" GROUP BY a.Porcentaje, a.Maximo_Permitido ORDER BY a.Porcentaje, a.Maximo_Permitido");
    const QString distinct = QStringLiteral("SELECT DISTINCT a.Porcentaje, a.Valor_Pte_Cartera, a.Maximo_Permitido") +
                             from + QStringLiteral(" ORDER BY a.Porcentaje");
    for (InvestmentGroup& g : groups) {
        g.instrumento = levels(summed, ctx, lists, QStringLiteral("INSTRUMENT"), g.codigo);
        g.conjunto = levels(summed, ctx, lists, QStringLiteral("CONJUNTO"), g.codigo);
        g.emision = issueLevels(levels(distinct, ctx, lists, QStringLiteral("EMISION"), g.codigo));
    }
    return groups;
}

QString investmentClassHeading(const QString& tipo) {
    if (tipo == QLatin1String("1")) return QStringLiteral("Inversiones de Renta Fija");
    if (tipo == QLatin1String("2")) return QStringLiteral("Inversiones de Renta Variable");
    if (tipo == QLatin1String("3")) return QStringLiteral("Inversiones en el Exterior");
    if (tipo == QLatin1String("4")) return QStringLiteral("Bienes Raíces");
    return {};
}

}  // namespace limits
