#include "argentina/limits/SsnLimitReports.h"

namespace argentina::limits {

namespace {

// The detail rows of the run (alias b) whose limit code matches 'pattern' ("_" is any character),
// in the selection.
struct RunRows {
    QString where;
    core::Params params;
};
RunRows runRows(const LimitReportInputs& in, const QString& pattern, const QString& tag = {}) {
    const SelectionFilter filter =
        selectionFilter(in, QStringLiteral("b.Empresa"), QStringLiteral("b.Cartera"), tag);
    RunRows out{
        QStringLiteral(" b.Proceso = :proceso%1 AND b.Fecha_Proceso = :fecha%1 AND b.Codigo_Limite LIKE '%2'"
                       " AND %3")
            .arg(tag, pattern, filter.sql),
        filter.params};
    out.params.append({QStringLiteral(":proceso") + tag, in.proceso});
    out.params.append({QStringLiteral(":fecha") + tag, core::ToQDate(in.fecha)});
    return out;
}

const QString kTypeJoins = QStringLiteral(
    " JOIN YQ_SUP_251_RTPR c ON c.Codigo_RTPR = b.Codigo_RtPr"
    " JOIN YQ_SUP_251_LIM d ON d.Codigo_Limite = b.Codigo_Limite AND d.Proceso = b.Proceso");

const QString kTypeColumns = QStringLiteral(
    "b.Empresa AS empresa, c.Codigo_RTPR AS codigo_rtpr, c.Descripcion AS descripcion,"
    " c.Descripcion2 AS descripcion2");
const QString kTypeGroup = QStringLiteral("b.Empresa, c.Codigo_RTPR, c.Descripcion, c.Descripcion2");

QString thousands(const QString& date) {
    return QStringLiteral("VALOR\nCONTABLE\nAL ") + date + QStringLiteral("\n(Miles de $)");
}

const QString kShareOfInvestments = QStringLiteral("PORCENTAJE\nRESPECTO DEL\nTOTAL\nINVERSIONES");

// The page every report of the four shares: landscape letter, the heading, the title at the date,
// the unit, and the investment type over each group.
reports::Report page(const QString& name, const QString& title, TDateTime fecha,
                     const QString& groupFooter = {}) {
    reports::Report report(name);
    report.pageLayout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                    QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    report.orientationFixed = true;
    report.title = titleAt(title, fecha);
    report.subtitles = {QStringLiteral("Expresado en Milles $")};
    report.addColumn(QStringLiteral("codigo_rtpr"), QStringLiteral("TIPO DE INVERSION"), 10);
    report.addGroup(QStringLiteral("descripcion"), QStringLiteral("%1"), groupFooter);
    report.addGroup(QStringLiteral("descripcion2"), QStringLiteral("%1"), QString());
    return report;
}

double total(const RunRows& rows) {
    return sumOf(QStringLiteral("SELECT SUM(b.Valor_Pte_MC_Cpa) FROM YQ_SUP_251_DET b WHERE") + rows.where,
                 rows.params);
}

const QString kShareSum = QStringLiteral("SUM(b.Valor_Pte_MC_Cpa * 100.0)");

}  // namespace

double ssnIssuerTotal(const LimitReportInputs& in) {
    return total(runRows(in, QStringLiteral("%_E")));
}

double ssnTickerTotal(const LimitReportInputs& in) {
    return total(runRows(in, QStringLiteral("%_S")));
}

double ssnInstrumentTotal(const LimitReportInputs& in) {
    const SelectionFilter filter =
        selectionFilter(in, QStringLiteral("b.Empresa"), QStringLiteral("b.Cartera"));
    core::Params params = filter.params;
    params.append(
        {{QStringLiteral(":proceso"), in.proceso}, {QStringLiteral(":fecha"), core::ToQDate(in.fecha)}});
    return sumOf(QStringLiteral("SELECT SUM(b.Valor_Pte_MC_Cpa) FROM YQ_SUP_251 a JOIN YQ_SUP_251_DET b"
                                " ON b.Empresa = a.Empresa AND b.Fecha_Proceso = a.Fecha_Proceso"
                                " AND b.Proceso = a.Proceso AND b.Codigo_Limite = a.Codigo_Limite"
                                " WHERE a.Proceso = :proceso AND a.Fecha_Proceso = :fecha"
                                " AND a.Tipo_Limite = 'INSTRUMENT' AND ") +
                     filter.sql,
                 params);
}

std::optional<reports::Report> limiteEmisor(const LimitReportInputs& in) {
    RunRows rows = runRows(in, QStringLiteral("%_E"));
    const double t = total(rows);
    const QString share = shareOf(kShareSum, t, rows.params);
    reports::Report report =
        page(QStringLiteral("Limites Por Emisor"), QStringLiteral("LIMITES POR EMISOR AL "), in.fecha);
    report.setRowsFromSql(
        QStringLiteral("SELECT %1, e.Razon_Social_Pat AS emisor, d.Porcentaje AS porcentaje,"
                       " SUM(b.Valor_Pte_MC_Cpa / 1000.0) AS valor_pte_mc_cpa, %2 AS Porc_Participa"
                       " FROM YQ_SUP_251_DET b%3 JOIN YQ_SYS_IDENTIDAD e ON e.Codigo_Identidad = b.Emisor"
                       " WHERE%4 GROUP BY %5, e.Razon_Social_Pat, d.Porcentaje"
                       " ORDER BY descripcion, emisor")
            .arg(kTypeColumns, share, kTypeJoins, rows.where, kTypeGroup),
        rows.params);
    const QString date = core::DateToStr(in.fecha);
    report.addColumn(QStringLiteral("emisor"), QStringLiteral("EMISOR"), 30);
    report.addColumn(QStringLiteral("porcentaje"), QStringLiteral("PORCENTAJE\nNPPI"), 10,
                     reports::ColumnFormat::Number);
    report.addColumn(QStringLiteral("valor_pte_mc_cpa"), thousands(date), 14, reports::ColumnFormat::Number)
        .setTotal();
    report.addColumn(QStringLiteral("Porc_Participa"), kShareOfInvestments, 12, reports::ColumnFormat::Number)
        .setTotal();
    return report;
}

std::optional<reports::Report> limiteNemotecnico(const LimitReportInputs& in) {
    const double t = total(runRows(in, QStringLiteral("%_S")));
    // Fixed income by the registered amount; equities by the registered quantity at the closing
    // price; a group whose registered amount is nothing has no share of the issue.
    struct Select {
        const char* tipo;
        bool priced;
        bool withIssue;
    };
    const Select selects[] = {
        {"RF", false, true}, {"RF", false, false}, {"RV", true, true}, {"RV", true, false}};
    QStringList parts;
    core::Params params;
    for (int i = 0; i < 4; ++i) {
        const Select& s = selects[i];
        const QString tag = QString::number(i);
        RunRows rows = runRows(in, QStringLiteral("%_S"), tag);
        const QString share = shareOf(kShareSum, t, rows.params, tag);
        const QString inscrito =
            s.priced ? QStringLiteral("b.Monto_Inscrito * f.Precio") : QStringLiteral("b.Monto_Inscrito");
        const QString emision = s.withIssue
                                    ? QStringLiteral("SUM(b.Valor_Pte_MC_Cpa * 100.0) / (%1)").arg(inscrito)
                                    : QStringLiteral("0.0");
        parts << QStringLiteral(
                     "SELECT %1, b.Nemotecnico AS nemotecnico, d.Porcentaje AS porcentaje,"
                     " %2 AS monto_inscrito, SUM(b.Valor_Pte_MC_Cpa / 1000.0) AS valor_pte_mc_cpa,"
                     " %3 AS Porc_Participa, %4 AS Porc_Emision"
                     " FROM YQ_SUP_251_DET b%5 JOIN YQ_FIN_INSTRUM e ON e.Cod_Instrumento = b.Instrumento"
                     "%6 WHERE%7 AND e.Tipo_Instrumento = '%8'"
                     " GROUP BY %9, b.Nemotecnico, d.Porcentaje, %2 HAVING SUM(%2) %10 0")
                     .arg(kTypeColumns, inscrito, share, emision, kTypeJoins,
                          s.priced ? QStringLiteral(
                                         " JOIN YQ_FIN_PRECIOS f ON f.Nemotecnico = b.Nemotecnico"
                                         " AND f.Fecha_Precio = b.Fecha_Proceso AND f.Tipo_Precio = 'CIERRE'")
                                   : QString(),
                          rows.where, QLatin1String(s.tipo), kTypeGroup,
                          s.withIssue ? QStringLiteral(">") : QStringLiteral("="));
        params.append(rows.params);
    }
    reports::Report report = page(QStringLiteral("Limites Por Nemotecnico"),
                                  QStringLiteral("LIMITES POR NEMOTECNICO AL "), in.fecha);
    report.setRowsFromSql(
        parts.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY descripcion, nemotecnico"), params);
    const QString date = core::DateToStr(in.fecha);
    report.addColumn(QStringLiteral("nemotecnico"), QStringLiteral("DETALLE"), 16);
    report.addColumn(QStringLiteral("porcentaje"), QStringLiteral("PORCENTAJE\nNPPI"), 10,
                     reports::ColumnFormat::Number, 4);
    report
        .addColumn(QStringLiteral("valor_pte_mc_cpa"), thousands(date), 14, reports::ColumnFormat::Number, 4)
        .setTotal();
    report.addColumn(QStringLiteral("monto_inscrito"), QStringLiteral("EMISION\nAL ") + date, 14,
                     reports::ColumnFormat::Number, 4);
    report
        .addColumn(QStringLiteral("Porc_Participa"), kShareOfInvestments, 12, reports::ColumnFormat::Number,
                   4)
        .setTotal();
    report.addColumn(QStringLiteral("Porc_Emision"),
                     QStringLiteral("PORCENTAJE\nRESPECTO DEL\nTOTAL\nDE LA EMISION"), 12,
                     reports::ColumnFormat::Number, 4);
    return report;
}

std::optional<reports::Report> limiteInstrumento(const LimitReportInputs& in) {
    const double t = ssnInstrumentTotal(in);
    const SelectionFilter filter =
        selectionFilter(in, QStringLiteral("b.Empresa"), QStringLiteral("b.Cartera"));
    core::Params params = filter.params;
    params.append(
        {{QStringLiteral(":proceso"), in.proceso}, {QStringLiteral(":fecha"), core::ToQDate(in.fecha)}});
    const QString share = shareOf(kShareSum, t, params);
    reports::Report report =
        page(QStringLiteral("Limites Por Instrumento"), QStringLiteral("LIMITES POR INSTRUMENTO AL "),
             in.fecha, QStringLiteral("Sub-Total"));
    report.setRowsFromSql(
        QStringLiteral(
            "SELECT %1, b.Instrumento AS instrumento, d.Porcentaje AS porcentaje,"
            " SUM(b.Valor_Pte_MC_Cpa / 1000.0) AS valor_pte_mc_cpa, %2 AS Porc_Participa"
            " FROM YQ_SUP_251 a JOIN YQ_SUP_251_DET b ON b.Empresa = a.Empresa"
            " AND b.Fecha_Proceso = a.Fecha_Proceso AND b.Proceso = a.Proceso"
            " AND b.Codigo_Limite = a.Codigo_Limite"
            " JOIN YQ_SUP_251_RTPR c ON c.Codigo_RTPR = b.Codigo_RtPr"
            " JOIN YQ_SUP_251_LIM d ON d.Proceso = a.Proceso AND d.Codigo_Limite = b.Codigo_Limite"
            " WHERE a.Proceso = :proceso AND a.Fecha_Proceso = :fecha AND a.Tipo_Limite = 'INSTRUMENT'"
            " AND %3 GROUP BY %4, b.Instrumento, d.Porcentaje ORDER BY descripcion, instrumento")
            .arg(kTypeColumns, share, filter.sql, kTypeGroup),
        params);
    const QString date = core::DateToStr(in.fecha);
    report.addColumn(QStringLiteral("instrumento"), QStringLiteral("DETALLE"), 14);
    // The group's sub-total stands under the value, in the group's footer.
    report
        .addColumn(QStringLiteral("valor_pte_mc_cpa"), thousands(date) + QStringLiteral("\nPOR SUB-TOTALES"),
                   16, reports::ColumnFormat::Number, 4)
        .setTotal();
    report
        .addColumn(QStringLiteral("Porc_Participa"),
                   QStringLiteral("PORCENTAJE\nRESPECTO DEL\nTOTAL INVERSIONES"), 12,
                   reports::ColumnFormat::Number, 4)
        .setTotal();
    report.addColumn(QStringLiteral("porcentaje"), QStringLiteral("PORCENTAJE\nNPPI"), 10,
                     reports::ColumnFormat::Number, 4);
    return report;
}

std::optional<reports::Report> limiteCalificacion(const LimitReportInputs& in) {
    const RunRows rows = runRows(in, QStringLiteral("%_S"));
    reports::Report report = page(QStringLiteral("Limites Por Calificacion"),
                                  QStringLiteral("LIMITES POR CALIFICACION AL "), in.fecha);
    report.subtitles.clear();
    report.setRowsFromSql(
        QStringLiteral("SELECT %1, b.Nemotecnico AS nemotecnico, b.Clasif_Riesgo AS clasif_riesgo"
                       " FROM YQ_SUP_251_DET b%2 WHERE%3"
                       " GROUP BY %4, b.Nemotecnico, b.Clasif_Riesgo ORDER BY descripcion, nemotecnico")
            .arg(kTypeColumns, kTypeJoins, rows.where, kTypeGroup),
        rows.params);
    report.addColumn(QStringLiteral("nemotecnico"), QStringLiteral("DETALLE"), 20);
    report.addColumn(QStringLiteral("clasif_riesgo"), QStringLiteral("CALIFICACION"), 12);
    return report;
}

const LimitReportKind& ssnLimitKind(int index) {
    static const LimitReportKind kinds[] = {
        {QStringLiteral("Frm_SSN_Limite_Emisor"), QStringLiteral("Informe de Limites por Emisor"),
         QStringLiteral("SSNEMISOR"), PortfolioList::ByProfile, limiteEmisor},
        {QStringLiteral("Frm_SSN_Limite_Nemotecnico"), QStringLiteral("Informe de Limites por Nemotecnico"),
         QStringLiteral("SSNNEMOTEC"), PortfolioList::ByProfile, limiteNemotecnico},
        {QStringLiteral("Frm_SSN_Limite_Instrumento"), QStringLiteral("Informe de Limites por Instrumento"),
         QStringLiteral("SSNINSTRUM"), PortfolioList::ByProfile, limiteInstrumento},
        {QStringLiteral("Frm_SSN_Limite_Calificacion"), QStringLiteral("Informe de Limites por Calificacion"),
         QStringLiteral("SSNCALIFIC"), PortfolioList::ByProfile, limiteCalificacion}};
    return kinds[index];
}

}  // namespace argentina::limits
