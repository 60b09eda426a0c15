#include "ifrs_notes/EfectivoEquivalente.h"

#include "core/db/InList.h"
#include "core/db/LocalSql.h"
#include "core/db/Query.h"
#include "ifrs_notes/NotePositions.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

namespace ifrs_notes {

namespace {

const char* const kCashValues[] = {"Valor_Moneda_1", "Valor_Moneda_2", "Valor_Moneda_3",
                                   "Valor_Otras_Monedas"};

enum class CashSource { E1, E2, E3, E4, K, B };

// The statement's selects, each one row summing one column; their parameters are numbered apart.
class CashStatement {
  public:
    CashStatement(const NoteRun& run, const EfectivoInputs& in) : run_(run), in_(in) {}

    void add(CashSource source, int column);
    core::Query open() const;

  private:
    const NoteRun& run_;
    const EfectivoInputs& in_;
    QStringList selects_;
    core::Params params_;
};

void CashStatement::add(CashSource source, int column) {
    const int n = int(selects_.size());
    const auto p = [n](const char* name) { return QStringLiteral(":%1%2").arg(QLatin1String(name)).arg(n); };
    const bool register_ = source == CashSource::K || source == CashSource::B;
    const QString amount = source == CashSource::E2 ? QStringLiteral("SUM(ROUND(a.Total_Final / 1000.0, 0))")
                           : register_              ? QStringLiteral("SUM(ROUND(b.Valor_Final, 0))")
                                       : QStringLiteral("SUM(ROUND(a.Valor_Final_SVS_MC / 1000.0, 0))");
    const QString descripcion = source == CashSource::K   ? QStringLiteral(" EFECTIVO EN CAJA      ")
                                : source == CashSource::B ? QStringLiteral("BANCOS                 ")
                                                          : QStringLiteral("EQUIVALENTE AL EFECTIVO");
    QString sql = QStringLiteral("SELECT %1 AS Descripcion").arg(p("descripcion"));
    params_.append({p("descripcion"), descripcion});
    for (int c = 0; c < 4; ++c)
        sql += (c == column ? QStringLiteral(", ") + amount : QStringLiteral(", 0")) +
               QStringLiteral(" AS ") + QLatin1String(kCashValues[c]);
    const QString moneda = source == CashSource::E2 ? QStringLiteral("a.Moneda_Precio_Mdo")
                           : register_              ? QStringLiteral("a.Unidad_Monetaria")
                                                    : QStringLiteral("a.Moneda_Instrum");
    if (register_) {
        sql += QStringLiteral(
                   " FROM YQ_SUP_OTRASINV1835 a, YQ_SUP_OTRASINV_DET1835 b WHERE b.Fecha_Proceso = %1"
                   " AND a.Empresa = b.Empresa AND a.Cartera = b.Cartera AND a.Codigo_Inversion ="
                   " b.Codigo_Inversion AND a.Tipo_Inversion = b.Tipo_Inversion AND a.Unidad_Monetaria ="
                   " b.Unidad_Monetaria AND b.Tipo_Inversion IN ")
                   .arg(p("fecha")) +
               (source == CashSource::K ? QStringLiteral("('CJ')") : QStringLiteral("('CT','CTE')"));
    } else {
        sql += (source == CashSource::E2 ? QStringLiteral(" FROM YQ_RES_VALORIZA_RV a")
                                         : QStringLiteral(" FROM YQ_RES_MERCADO a")) +
               QStringLiteral(" WHERE a.Fecha_Cierre = %1").arg(p("fecha"));
    }
    params_.append({p("fecha"), core::ToQDate(run_.closing)});
    // Each placeholder is bound once: every select has its own names for the portfolios.
    const core::InList carteras = core::makeInList(QStringLiteral("cartera%1_").arg(n), run_.portfolios);
    sql += QStringLiteral(" AND a.Cartera IN ") + carteras.sql;
    params_.append(carteras.params);
    if (source == CashSource::E4) {
        sql += QStringLiteral(
                   " AND EXISTS (SELECT 1 FROM YQ_SYS_MONEDAS c WHERE c.Cod_Moneda = a.Moneda_Instrum"
                   " AND c.Tipo_Moneda <> 'M' AND c.Unidad_Conversion = %1)")
                   .arg(p("moneda"));
        params_.append({p("moneda"), in_.monedas.value(0)});
    } else if (column < 3) {
        sql += QStringLiteral(" AND %1 = %2").arg(moneda, p("moneda"));
        params_.append({p("moneda"), in_.monedas.value(column)});
    } else {
        sql += QStringLiteral(" AND %1 NOT IN (%2, %3, %4)").arg(moneda, p("otra1"), p("otra2"), p("otra3"));
        params_.append({p("otra1"), in_.monedas.value(0)});
        params_.append({p("otra2"), in_.monedas.value(1)});
        params_.append({p("otra3"), in_.monedas.value(2)});
    }
    switch (source) {
        case CashSource::E1:
            sql += QStringLiteral(" AND a.Motivo_Inv = %1").arg(p("motivo"));
            params_.append({p("motivo"), in_.motivo});
            break;
        case CashSource::E2:
            sql += QStringLiteral(
                       " AND a.Instrumento IN (SELECT e.Elemento FROM YQ_SYS_CLASIF_OBJ e WHERE e.Objeto ="
                       " 'INSTRUM' AND e.Codigo_Clasif = %1)")
                       .arg(p("clasif"));
            params_.append({p("clasif"), in_.clasificacion});
            break;
        case CashSource::E3:
        case CashSource::E4:
            // A deposit counts once however many equivalence rows are in force.
            sql += QStringLiteral(
                       " AND a.Motivo_Inv <> %1 AND EXISTS (SELECT 1 FROM YQ_SYS_EQUIVALEN b WHERE "
                       "b.Codigo_Objeto ="
                       " 'INSTRUM' AND b.Codigo_Proceso = 'SVS-1835' AND b.Codigo_Sistema = a.Instrumento AND"
                       " b.Codigo_Equiv IN ('DPC','DPL') AND b.Fecha_Desde <= %2 AND (b.Fecha_Hasta >= %3 OR"
                       " b.Fecha_Hasta IS NULL)) AND a.Fecha_Vcto < %4")
                       .arg(p("motivo"), p("desde"), p("hasta"), p("limite"));
            params_.append({p("motivo"), in_.motivo});
            params_.append({p("desde"), core::ToQDate(run_.closing)});
            params_.append({p("hasta"), core::ToQDate(run_.closing)});
            // Fewer than 90 days from the closing date to the maturity.
            params_.append({p("limite"), core::ToQDate(run_.closing + 90)});
            break;
        case CashSource::K:
        case CashSource::B:
            break;
    }
    selects_ << sql;
}

core::Query CashStatement::open() const {
    // UNION ALL: two sources of equal sums are two amounts, never one.
    core::Query q = preparedQuery(selects_.join(QStringLiteral(" UNION ALL ")));
    q.bindAll(params_);
    q.exec();
    return q;
}

}  // namespace

core::MemTable efectivoEquivalenteNote(const NoteRun& run, const EfectivoInputs& in) {
    bool hasEquity = false;
    if (!in.clasificacion.isEmpty()) {
        core::Query q = preparedQuery(QStringLiteral(
            "SELECT COUNT(*) FROM YQ_SYS_CLASIF_OBJ WHERE Objeto = 'INSTRUM' AND Codigo_Clasif = :clasif"));
        q.bind(QStringLiteral(":clasif"), in.clasificacion);
        q.exec();
        hasEquity = q.next() && q.asDouble(0) > 0;
    }
    QString valor;
    const bool sinDepositos =
        DM_Comun().Busca_param_proceso(QStringLiteral("SUPERB1"), QStringLiteral("EFECTEQUIV"), valor);

    CashStatement statement(run, in);
    for (int c = 0; c < 4; ++c) {
        statement.add(CashSource::E1, c);
        if (hasEquity)
            statement.add(CashSource::E2, c);
        if (c == 0 && !sinDepositos)
            statement.add(CashSource::E4, 0);
        if (c < 3 && !sinDepositos)
            statement.add(CashSource::E3, c);
    }
    for (CashSource source : {CashSource::K, CashSource::B}) {
        for (int c = 0; c < 4; ++c)
            statement.add(source, c);
    }

    core::MemTable T_Reporte(QStringLiteral("T_Reporte"));
    T_Reporte.addField(QStringLiteral("Activo"), core::FieldType::String, 60);
    for (const char* f : kCashValues)
        T_Reporte.addField(QString::fromLatin1(f), core::FieldType::Float);
    T_Reporte.addField(QStringLiteral("Total"), core::FieldType::Float);
    double totals[4] = {0, 0, 0, 0};
    const auto append = [&T_Reporte](const QString& activo, const double* v) {
        T_Reporte.append();
        T_Reporte.setValue(QStringLiteral("Activo"), activo);
        for (int c = 0; c < 4; ++c)
            T_Reporte.setValue(QString::fromLatin1(kCashValues[c]), v[c]);
        T_Reporte.post();
    };
    core::Query rows = statement.open();
    while (rows.next()) {
        const double v[4] = {rows.asDouble(1), rows.asDouble(2), rows.asDouble(3), rows.asDouble(4)};
        append(rows.asString(0), v);
        for (int c = 0; c < 4; ++c)
            totals[c] += v[c];
    }
    append(QStringLiteral("TOTAL EFECTIVO Y EFECTIVO EQUIVALENTE"), totals);

    core::LocalSql local(dmBaseDatos().SQLLITEConnexion.connectionName());
    local.registerTable(T_Reporte.name(), T_Reporte);
    core::ColumnTypes types;
    for (const char* f : kCashValues)
        types.insert(QString::fromLatin1(f), core::FieldType::Float);
    types.insert(QStringLiteral("Total"), core::FieldType::Float);
    return local.select(
        QStringLiteral(
            "SELECT Activo, SUM(Valor_Moneda_1) AS Valor_Moneda_1, SUM(Valor_Moneda_2) AS Valor_Moneda_2,"
            " SUM(Valor_Moneda_3) AS Valor_Moneda_3, SUM(Valor_Otras_Monedas) AS Valor_Otras_Monedas,"
            " SUM(Valor_Moneda_1 + Valor_Moneda_2 + Valor_Moneda_3 + Valor_Otras_Monedas) AS Total"
            " FROM T_Reporte GROUP BY Activo ORDER BY Activo"),
        {}, types);
}

}  // namespace ifrs_notes
