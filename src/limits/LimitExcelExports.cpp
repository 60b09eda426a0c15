#include "limits/LimitExcelExports.h"

#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "reports/export/ExportFailures.h"
#include "reports/export/RPreview.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"

namespace limits {

namespace {

// One export's statement in parts, so that the check of its bases reads the same rows.
struct ExportSql {
    QString select;
    QString from;
    QString where;
    QString groupBy;
    QString orderBy;
    bool byBase = false;  // the export divides by the base its limit applies to
    QString baseScope;    // what the base's rows share with the row besides date, process and limit
};

// Result rows a, the process description b and every stored version e of the limit's definition.
const QString kFrom = QStringLiteral(
    " FROM YQ_SUP_251 a"
    " JOIN YQ_SYS_COD_DET b ON b.COD_GENERAL = 'PROCLIMITE' AND b.COD_DETAIL = a.PROCESO"
    " JOIN YQ_SUP_251_LIM e ON e.CODIGO_LIMITE = a.CODIGO_LIMITE");

// And the positions c behind each result row, joined on what `more` adds too.
QString withPositions(const QString& more) {
    return kFrom + QStringLiteral(" JOIN YQ_SUP_251_DET c ON c.FECHA_PROCESO = a.FECHA_PROCESO AND c.PROCESO = a.PROCESO"
                                  " AND c.CODIGO_LIMITE = a.CODIGO_LIMITE") +
           more;
}

QString where(const QString& tipo, const QString& more = {}) {
    return QStringLiteral(" WHERE a.FECHA_PROCESO = :fecha AND e.TIPO_LIMITE = '%1'").arg(tipo) + more;
}

// The rows of the same date, process and limit (and what scope adds) that carry a percentage.
QString baseRows(const QString& scope) {
    return QStringLiteral(" FROM YQ_SUP_251 x WHERE x.FECHA_PROCESO = a.FECHA_PROCESO AND x.PROCESO = a.PROCESO"
                          " AND x.CODIGO_LIMITE = a.CODIGO_LIMITE AND x.PORCENTAJE <> 0") +
           scope;
}

// The amount the limit applies to: its maximum over its percentage.
const QString kBase = QStringLiteral("x.MAXIMO_PERMITIDO * 100.0 / x.PORCENTAJE");

QString base(const QString& scope) {
    return QStringLiteral("NULLIF((SELECT DISTINCT %1%2), 0)").arg(kBase, baseRows(scope));
}

ExportSql porInstrumento() {
    ExportSql s;
    s.select = QStringLiteral(
        "SELECT a.FECHA_PROCESO AS FECHA_PROCESO, a.TIPO_LIMITE AS TIPO_LIMITE, b.DESC_DETAIL AS Descripcion_Proceso, e.DESCRIPCION AS LIMITE,"
        " c.CODIGO_RTPR AS Codigo_Grupo, d.DESCRIPCION AS Grupo_Instrumentos,"
        " SUM(c.VALOR_PTE_MC_CPA) AS VALOR_PTE_CARTERA,"
        " SUM(c.VALOR_PTE_MC_CPA) * 100.0 / NULLIF((SELECT SUM(t.VALOR_PTE_MC_CPA) FROM YQ_SUP_251_DET t"
        " WHERE t.FECHA_PROCESO = a.FECHA_PROCESO AND t.PROCESO = a.PROCESO AND t.CODIGO_LIMITE IN"
        " (SELECT l.CODIGO_LIMITE FROM YQ_SUP_251_LIM l WHERE l.PROCESO = a.PROCESO AND l.TIPO_LIMITE = 'INSTRUMENT')),"
        " 0) AS Porcentaje,"
        " e.PORCENTAJE AS Limite_Porcentaje");
    s.from = withPositions(QString()) + QStringLiteral(" JOIN YQ_SUP_251_RTPR d ON d.CODIGO_RTPR = c.CODIGO_RTPR");
    s.where = where(QStringLiteral("INSTRUMENT"));
    s.groupBy = QStringLiteral(
        " GROUP BY a.FECHA_PROCESO, a.PROCESO, a.CODIGO_LIMITE, b.DESC_DETAIL, c.CODIGO_RTPR, d.DESCRIPCION,"
        " e.CODIGO_LIMITE, e.DESCRIPCION, a.TIPO_LIMITE, e.PORCENTAJE");
    s.orderBy = QStringLiteral(" ORDER BY a.FECHA_PROCESO, b.DESC_DETAIL, c.CODIGO_RTPR, a.CODIGO_LIMITE");
    return s;
}

// Joint limits: without issuer, or per issuer.
ExportSql conjunto(bool porEmisor) {
    const QString emisor = porEmisor ? QStringLiteral(", a.EMISOR") : QString();
    const QString emisorColumn = porEmisor ? QStringLiteral(", a.EMISOR AS EMISOR") : QString();
    ExportSql s;
    s.byBase = true;
    s.baseScope = porEmisor ? QStringLiteral(" AND x.EMISOR = a.EMISOR") : QString();
    s.select = QStringLiteral(
                   "SELECT a.FECHA_PROCESO AS FECHA_PROCESO, '%1' AS TIPO_LIMITE, a.CODIGO_LIMITE AS CODIGO_LIMITE, b.DESC_DETAIL AS Descripcion_Proceso,"
                   " e.DESCRIPCION AS LIMITE%2, SUM(a.VALOR_PTE_CARTERA) AS VALOR_PTE_CARTERA,"
                   " SUM(a.VALOR_PTE_CARTERA) * 100.0 / %3 AS Porcentaje, e.PORCENTAJE AS LIMITE_PORC")
                   .arg(porEmisor ? QStringLiteral("LIMITE CONJUNTO EMISOR INSTRUMENTO")
                                  : QStringLiteral("LIMITE CONJUNTOS INSTRUMENTO"),
                        emisorColumn, base(s.baseScope));
    s.from = kFrom;
    s.where = where(QStringLiteral("CONJUNTO"), porEmisor ? QStringLiteral(" AND a.EMISOR IS NOT NULL AND a.EMISOR <> ' '")
                                                          : QStringLiteral(" AND (a.EMISOR IS NULL OR a.EMISOR = ' ')"));
    s.groupBy = QStringLiteral(
                    " GROUP BY a.FECHA_PROCESO, a.PROCESO, a.CODIGO_LIMITE, b.DESC_DETAIL, e.CODIGO_LIMITE, e.DESCRIPCION,"
                    " a.TIPO_LIMITE, e.PORCENTAJE, a.MAXIMO_PERMITIDO * 100 * a.PORCENTAJE%1")
                    .arg(emisor);
    s.orderBy = QStringLiteral(" ORDER BY a.FECHA_PROCESO, b.DESC_DETAIL, e.DESCRIPCION%1").arg(emisor);
    return s;
}

ExportSql emision() {
    ExportSql s;
    s.byBase = true;
    s.baseScope = QStringLiteral(" AND x.SERIES_INSCRITAS = a.SERIES_INSCRITAS AND x.EMISOR = a.EMISOR");
    const QString size = base(s.baseScope);
    s.select = QStringLiteral(
                   "SELECT a.FECHA_PROCESO AS FECHA_PROCESO, a.TIPO_LIMITE AS TIPO_LIMITE, a.PROCESO AS PROCESO, b.DESC_DETAIL AS Descripcion_Proceso,"
                   " e.DESCRIPCION AS LIMITE, c.NEMOTECNICO AS nemotecnico, a.SERIES_INSCRITAS AS serie,"
                   " SUM(c.VALOR_NOMINAL) AS VALOR_NOMINAL, %1 AS EMISION_SERIE, c.MONEDA_INSTRUM AS MONEDA_INSTRUM,"
                   " SUM(c.VALOR_NOMINAL) * 100.0 / %1 AS PORCENTAJE_EMISION_SERIE, e.PORCENTAJE AS Porc_Limite")
                   .arg(size);
    s.from = withPositions(QStringLiteral(" AND c.EMISOR = a.EMISOR"));
    s.where = where(QStringLiteral("EMISION"));
    s.groupBy = QStringLiteral(
        " GROUP BY a.FECHA_PROCESO, a.TIPO_LIMITE, a.PROCESO, a.CODIGO_LIMITE, b.DESC_DETAIL, e.DESCRIPCION, a.EMISOR,"
        " c.NEMOTECNICO, a.SERIES_INSCRITAS, c.MONEDA_INSTRUM, e.PORCENTAJE");
    s.orderBy = QStringLiteral(" ORDER BY a.FECHA_PROCESO, b.DESC_DETAIL, a.CODIGO_LIMITE, c.NEMOTECNICO");
    return s;
}

ExportSql exportSql(LimitExcelExport which) {
    switch (which) {
        case LimitExcelExport::PorInstrumento: return porInstrumento();
        case LimitExcelExport::ConjuntoInstrumento: return conjunto(false);
        case LimitExcelExport::ConjuntoEmisor: return conjunto(true);
        case LimitExcelExport::EmisionNemotecnico: return emision();
    }
    return {};
}

core::Params dateParam(TDateTime fecha) { return {{QStringLiteral(":fecha"), core::ToQDate(fecha)}}; }

// A limit whose rows give several bases has no single percentage: refuse it by name.
void requireSingleBases(const ExportSql& s, TDateTime fecha) {
    if (!s.byBase) return;
    const QString sql = QStringLiteral("SELECT DISTINCT a.PROCESO, a.CODIGO_LIMITE") + s.from + s.where +
                        QStringLiteral(" AND (SELECT COUNT(DISTINCT %1)%2) > 1").arg(kBase, baseRows(s.baseScope));
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindDate(QStringLiteral(":fecha"), fecha);
    q.exec();
    if (q.next()) {
        throw core::DbError(QStringLiteral("El límite %1 del proceso %2 tiene más de una base al %3")
                                .arg(q.asString(1).trimmed(), q.asString(0).trimmed(),
                                     core::ToQDate(fecha).toString(QStringLiteral("dd/MM/yyyy"))),
                            sql);
    }
}

struct Names {
    const char* file;
    const char* title;
};

Names names(LimitExcelExport which) {
    switch (which) {
        case LimitExcelExport::PorInstrumento: return {"LIMITES_POR_INSTRUMENTO_", "LIMITES POR INSTRUMENTO AL: "};
        case LimitExcelExport::ConjuntoInstrumento:
            return {"LIMITE_CONJUNTO_INSTRUMENTO_", "LIMITE CONJUNTO INSTRUMENTO AL: "};
        case LimitExcelExport::ConjuntoEmisor:
            return {"LIMITE_CONJUNTO_EMISOR_INSTRUMENTO_", "LIMITE CONJUNTO EMISOR INSTRUMENTO AL: "};
        case LimitExcelExport::EmisionNemotecnico:
            return {"LIMITE_EMISION_NEMOTECNICO_", "LIMITE EMISION NEMOTECNICO AL: "};
    }
    return {"", ""};
}

}  // namespace

QString limitExcelTitle(LimitExcelExport which, TDateTime fecha) {
    return QString::fromUtf8(names(which).title) + core::ToQDate(fecha).toString(QStringLiteral("dd/MM/yyyy"));
}

QString limitExcelFileName(LimitExcelExport which, TDateTime fecha) {
    return QString::fromUtf8(names(which).file) + core::ToQDate(fecha).toString(QStringLiteral("dd-MM-yyyy")) +
           QLatin1Char('_') + QString::number(session::RunId());
}

reports::ExportQuery limitExcelQuery(LimitExcelExport which, TDateTime fecha) {
    const ExportSql s = exportSql(which);
    requireSingleBases(s, fecha);
    reports::ExportQuery q = reports::OpenExportQuery(s.select + s.from + s.where + s.groupBy + s.orderBy, dateParam(fecha),
                                                      {{QStringLiteral("FECHA_PROCESO"), core::FieldType::Date}});
    // Its percentage and the limit's description share the name.
    if (which == LimitExcelExport::PorInstrumento) q.display.setLabel(QStringLiteral("Limite_Porcentaje"), QStringLiteral("Limite"));
    return q;
}

bool writeLimitExcelExports(TDateTime fecha) {
    for (LimitExcelExport which : kLimitExcelExports) {
        reports::ExportQuery q = limitExcelQuery(which, fecha);
        if (!reports::exportWrote([&] {
                RPreview().Genera_Excel_Qry_Con_Nombre(q, limitExcelTitle(which, fecha), limitExcelFileName(which, fecha));
            }))
            return false;
    }
    return true;
}

}  // namespace limits
