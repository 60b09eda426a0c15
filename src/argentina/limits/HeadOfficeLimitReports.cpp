#include "argentina/limits/HeadOfficeLimitReports.h"

#include "core/Ui.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace argentina::limits {

namespace {

// The run's limit rows (a) of the code with their detail rows (b) and definition (d), in the
// selection; 'byIssuer' joins the detail on the issuer too.
struct LimitJoin {
    QString from;
    core::Params params;
};
LimitJoin limitJoin(const LimitReportInputs& in, const QString& codigo, const QString& extraJoin,
                    const SelectionFilter& filter, const QString& tag) {
    LimitJoin out{QStringLiteral(" FROM YQ_SUP_251 a JOIN YQ_SUP_251_DET b ON b.Empresa = a.Empresa"
                                 " AND b.Fecha_Proceso = a.Fecha_Proceso AND b.Proceso = a.Proceso"
                                 " AND b.Codigo_Limite = a.Codigo_Limite%1"
                                 " JOIN YQ_SUP_251_LIM d ON d.Codigo_Limite = b.Codigo_Limite"
                                 " WHERE a.Proceso = :proceso%2 AND a.Fecha_Proceso = :fecha%2"
                                 " AND a.Codigo_Limite %3 AND %4")
                      .arg(extraJoin, tag, codigo, filter.sql),
                  filter.params};
    out.params.append({QStringLiteral(":proceso") + tag, in.proceso});
    out.params.append({QStringLiteral(":fecha") + tag, core::ToQDate(in.fecha)});
    return out;
}

SelectionFilter detailFilter(const LimitReportInputs& in, const QString& tag) {
    return selectionFilter(in, QStringLiteral("b.Empresa"), QStringLiteral("b.Cartera"), tag);
}

// The exceeded limits' lines and the kept limits' lines. The excess of a limit is its value less
// its maximum; each line takes the part of it that its book value is of the limit's value, so a
// limit held through several lines counts its excess once in the total.
// 'columnsOf' gives a select's columns, their parameters named with its tag.
QString exceededOrKept(const std::function<QString(const QString& tag)>& columnsOf, const QString& groupBy,
                       const LimitReportInputs& in, const QString& codigo, const QString& extraJoin,
                       core::Params& params, const QString& orderBy) {
    const QString excess = QStringLiteral(
        "SUM(CASE WHEN a.Valor_Pte_Cartera = 0 THEN 0 ELSE b.Valor_Pte_MC_Cpa * 1.0 * (a.Valor_Pte_Cartera"
        " - a.Maximo_Permitido) / a.Valor_Pte_Cartera END)");
    QStringList parts;
    for (int i = 0; i < 2; ++i) {
        const QString tag = QString::number(i);
        const LimitJoin join = limitJoin(in, codigo, extraJoin, detailFilter(in, tag), tag);
        parts << QStringLiteral(
                     "SELECT %1, %2 AS monto_excedido%3 AND a.Valor_Pte_Cartera %4 a.Maximo_Permitido"
                     " GROUP BY %5")
                     .arg(columnsOf(tag), i == 0 ? excess : QStringLiteral("0.0"), join.from,
                          i == 0 ? QStringLiteral(">") : QStringLiteral("<="), groupBy);
        params.append(join.params);
    }
    return parts.join(QStringLiteral(" UNION ")) + orderBy;
}

// Portrait letter, the heading and the title at the date.
reports::Report portrait(const QString& name, const QString& title, TDateTime fecha) {
    reports::Report report(name);
    report.pageLayout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                    QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    report.title = titleAt(title, fecha);
    return report;
}

reports::ReportColumn& amount(reports::Report& report, const char* field, const QString& label) {
    return report.addColumn(QLatin1String(field), label, 14, reports::ColumnFormat::Number, 2);
}

// The columns of the issuer reports after the issuer and its rating.
void issuerColumns(reports::Report& report, const char* equityField, const QString& equityLabel) {
    report.addColumn(QStringLiteral("emisor"), QStringLiteral("Emisor"), 12).setAlignment(Qt::AlignCenter);
    report
        .addColumn(QStringLiteral("clasificacion_riesgo"), QStringLiteral("Clasificación de Riesgo\nEmisor"),
                   12)
        .setAlignment(Qt::AlignCenter);
    if (equityField)
        amount(report, equityField, equityLabel);
    amount(report, "valor_contable", QStringLiteral("Valor Contable")).setTotal();
    amount(report, "Participacion", QStringLiteral("Participación")).setTotal();
    amount(report, "limite", QStringLiteral("Limite"));
    amount(report, "monto_excedido", QStringLiteral("Monto\nExcedido")).setTotal();
}

QString issuerShare(const QString& base) {
    return QStringLiteral("CASE WHEN %1 = 0 THEN 0 ELSE SUM(b.Valor_Pte_MC_Cpa * 100.0) / (%1) END")
        .arg(base);
}

// CM_B and CM_C: the issuer's holdings against 'base', the excess over the limit's maximum.
QString issuerEquitySelection(const LimitReportInputs& in, const QString& codigo, const QString& equityColumn,
                              const QString& base, const QString& extraJoin, const QString& extraGroup,
                              core::Params& params) {
    const auto baseOf = [&](const QString& tag) { return base.contains(u"%1") ? base.arg(tag) : base; };
    QStringList parts;
    for (int i = 0; i < 2; ++i) {
        const QString tag = QString::number(i);
        const LimitJoin join =
            limitJoin(in, QStringLiteral("= '%1'").arg(codigo),
                      QStringLiteral(" AND b.Emisor = a.Emisor") + extraJoin, detailFilter(in, tag), tag);
        parts << QStringLiteral(
                     "SELECT a.Emisor AS emisor, b.Clasif_Riesgo AS clasificacion_riesgo, %1 AS %2,"
                     " SUM(b.Valor_Pte_MC_Cpa) AS valor_contable, %3 AS Participacion,"
                     " d.Porcentaje AS limite, %4 AS monto_excedido%5"
                     " GROUP BY a.Emisor, b.Clasif_Riesgo, d.Porcentaje, a.Maximo_Permitido%6"
                     " HAVING SUM(b.Valor_Pte_MC_Cpa) - a.Maximo_Permitido %7 0")
                     .arg(baseOf(tag), equityColumn, issuerShare(baseOf(tag)),
                          i == 0 ? QStringLiteral("SUM(b.Valor_Pte_MC_Cpa) - a.Maximo_Permitido")
                                 : QStringLiteral("0.0"),
                          join.from, extraGroup, i == 0 ? QStringLiteral(">") : QStringLiteral("<="));
        params.append(join.params);
    }
    return parts.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY emisor");
}

}  // namespace

double totalPosition(const LimitReportInputs& in) {
    const QString n = DM_Comun().moneda_nacional_pais_Usuario(DM_Variables_Menu().sPais_Usuario);
    core::Params params;
    QStringList parts;
    const auto filter = [&](const QString& tag) {
        SelectionFilter f =
            selectionFilter(in, QStringLiteral("a.Empresa"), QStringLiteral("a.Cartera"), tag);
        params.append(f.params);
        params.append({QStringLiteral(":fecha") + tag, core::ToQDate(in.fecha)});
        return f.sql;
    };
    const QString head = QStringLiteral(
        "SELECT SUM(%1) AS Valor_Pte_Mc_Cpa, c.Moneda_Cartera AS Moneda_Informe FROM %2 a"
        " JOIN YQ_FIN_CARTERAS c ON c.Cod_Cartera = a.Cartera WHERE a.Fecha_Cierre = :fecha%3"
        " AND %4 AND ");
    const QString estado =
        QStringLiteral("SELECT 1 FROM YQ_FIN_NEM_RVARI_EST s WHERE s.Codigo_Nemotecnico = a.Nemotecnico");
    parts << head.arg(QStringLiteral("a.Valor_Pte_MC_Cpa"), QStringLiteral("YQ_RES_MERCADO"),
                      QStringLiteral("0"), filter(QStringLiteral("0"))) +
                 QStringLiteral(
                     "a.Fecha_Vcto > :fechav AND a.Fecha_Operacion <= :fechao AND a.Transaccion NOT IN"
                     " (SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC WHERE Implicancia = 'PACTO')"
                     " GROUP BY c.Moneda_Cartera");
    params.append({{QStringLiteral(":fechav"), core::ToQDate(in.fecha)},
                   {QStringLiteral(":fechao"), core::ToQDate(in.fecha)}});
    const char* estados[] = {"NOCOTIZADO", "COTIZADO"};
    for (int i = 1; i <= 2; ++i) {
        const QString tag = QString::number(i);
        parts
            << head.arg(QStringLiteral("a.COSTO_CORREGIDO"), QStringLiteral("YQ_RES_VALORIZA_RV"), tag,
                        filter(tag)) +
                   QStringLiteral(
                       "EXISTS (%1 AND s.Codigo_Estado = '%2' AND s.Fecha_Desde <= :desde%3"
                       " AND (s.Fecha_Hasta >= :hasta%3 OR s.Fecha_Hasta IS NULL)) GROUP BY c.Moneda_Cartera")
                       .arg(estado, QLatin1String(estados[i - 1]), tag);
        params.append({{QStringLiteral(":desde") + tag, core::ToQDate(in.fecha)},
                       {QStringLiteral(":hasta") + tag, core::ToQDate(in.fecha)}});
    }
    parts << head.arg(QStringLiteral("a.COSTO_CORREGIDO"), QStringLiteral("YQ_RES_VALORIZA_RV"),
                      QStringLiteral("3"), filter(QStringLiteral("3"))) +
                 QStringLiteral("NOT EXISTS (%1) GROUP BY c.Moneda_Cartera").arg(estado);
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(parts.join(QStringLiteral(" UNION ")));
    q.bindAll(params);
    q.exec();
    double p = 0;
    while (q.next()) {
        const QString moneda = q.asString(1).trimmed();
        double factor = 1;
        if (moneda != n) {
            QString modulo, mensaje;
            bool ok = false;
            DM_Leer_Valor_Cambio().conversion_unidad_mon(moneda, n, QStringLiteral("BC"), in.fecha, 1.0,
                                                         factor, modulo, mensaje, ok);
            if (!ok)
                continue;
        }
        p += q.asDouble(0) * factor;
    }
    return p;
}

double companyEquity(const LimitReportInputs& in) {
    const SelectionFilter filter =
        selectionFilter(in, QStringLiteral("a.Codigo_Identidad"), QStringLiteral("a.codigo_cartera"));
    core::Params params = filter.params;
    params.append({QStringLiteral(":fecha"), core::ToQDate(in.fecha)});
    return sumOf(
        QStringLiteral("SELECT SUM(a.Neto) FROM YQ_FIN_BALANCE a WHERE %1 AND a.Fecha_Cierre ="
                       " (SELECT MAX(x.Fecha_Cierre) FROM YQ_FIN_BALANCE x"
                       " WHERE x.Codigo_Identidad = a.Codigo_Identidad AND x.Fecha_Cierre <= :fecha)")
            .arg(filter.sql),
        params);
}

std::optional<reports::Report> limiteGestionEmisor(const LimitReportInputs& in) {
    const SelectionFilter filter = detailFilter(in, QStringLiteral("t"));
    core::Params totalParams = filter.params;
    totalParams.append(
        {{QStringLiteral(":procesot"), in.proceso}, {QStringLiteral(":fechat"), core::ToQDate(in.fecha)}});
    const double t = sumOf(
        QStringLiteral("SELECT SUM(b.Valor_Pte_MC_Cpa) FROM YQ_SUP_251_DET b WHERE b.Proceso = :procesot"
                       " AND b.Fecha_Proceso = :fechat AND b.Codigo_Limite LIKE 'G_EMI_%' AND ") +
            filter.sql,
        totalParams);
    core::Params params;
    const QString sql = exceededOrKept(
        [&](const QString& tag) {
            return QStringLiteral(
                       "a.Emisor AS emisor, b.Clasif_Riesgo AS clasificacion_riesgo, SUM(b.Valor_Pte_MC_Cpa)"
                       " AS valor_contable, %1 AS Participacion, d.Porcentaje AS limite")
                .arg(shareOf(QStringLiteral("SUM(b.Valor_Pte_MC_Cpa * 100.0)"), t, params, tag));
        },
        QStringLiteral("a.Emisor, b.Clasif_Riesgo, d.Porcentaje"), in, QStringLiteral("LIKE 'G_EMI_%'"),
        QStringLiteral(" AND b.Emisor = a.Emisor"), params, QStringLiteral(" ORDER BY emisor"));
    reports::Report report =
        portrait(QStringLiteral("Informe Limite por Emisor / Grupo de Instrumento"),
                 QStringLiteral("LIMITE POR EMISOR / GRUPO DE INSTRUMENTO AL "), in.fecha);
    report.setRowsFromSql(sql, params);
    issuerColumns(report, nullptr, {});
    return report;
}

std::optional<reports::Report> limiteCMGrupo(const LimitReportInputs& in) {
    const double p = totalPosition(in);
    core::Params params;
    const QString sql = exceededOrKept(
        [&](const QString& tag) {
            params.append({QStringLiteral(":posicion") + tag, p});
            return QStringLiteral(
                       "'RENTA VARIABLE DIRECTA' AS grupo, :posicion%1 AS total_posicion,"
                       " SUM(b.Valor_Pte_MC_Cpa) AS valor_contable, %2 AS Participacion,"
                       " d.Porcentaje AS limite")
                .arg(tag, shareOf(QStringLiteral("SUM(b.Valor_Pte_MC_Cpa * 100.0)"), p, params, tag));
        },
        QStringLiteral("d.Porcentaje"), in, QStringLiteral("= 'CM_A'"), QString(), params, QString());
    reports::Report report =
        portrait(QStringLiteral("Informe Limites por Tipo de Producto o Inversión"),
                 QStringLiteral("LIMITES POR TIPO DE PRODUCTO O INVERSION  AL "), in.fecha);
    report.setRowsFromSql(sql, params);
    report.addColumn(QStringLiteral("grupo"), QStringLiteral("Grupo"), 22);
    amount(report, "total_posicion", QStringLiteral("Total Posición"));
    amount(report, "valor_contable", QStringLiteral("Valor Contable"));
    amount(report, "Participacion", QStringLiteral("Participación"));
    amount(report, "limite", QStringLiteral("Limite"));
    amount(report, "monto_excedido", QStringLiteral("Monto\nExcedido"));
    return report;
}

std::optional<reports::Report> limiteCMEmisorPatrimonioCia(const LimitReportInputs& in) {
    const double e = companyEquity(in);
    if (e == 0) {
        core::ui().error(headOfficeKind(2).caption,
                         QStringLiteral("No se pued obtener el Patrimonio Neto de la Cia. al ") +
                             core::DateToStr(in.fecha) +
                             QStringLiteral("\nSe aborta ejecucion del informe."));
        return std::nullopt;
    }
    core::Params params{{QStringLiteral(":patrimonio0"), e}, {QStringLiteral(":patrimonio1"), e}};
    const QString sql =
        issuerEquitySelection(in, QStringLiteral("CM_B"), QStringLiteral("Patrimonio_Neto_Cia"),
                              QStringLiteral(":patrimonio%1"), QString(), QString(), params);
    reports::Report report =
        portrait(QStringLiteral("Informe Limites por Emisor sobre Fondos Propios de la Compañía"),
                 QStringLiteral("LIMITES POR EMISOR SOBRE FONDOS PROPIOS DE LA COMPAÑIA  AL "), in.fecha);
    report.setRowsFromSql(sql, params);
    issuerColumns(report, "Patrimonio_Neto_Cia", QStringLiteral("Patrimonio Neto\nCompañia"));
    return report;
}

std::optional<reports::Report> limiteCMEmisorPatrimonioEmisor(const LimitReportInputs& in) {
    core::Params params;
    // The issuer's equity in force at the date: its latest statement from then on.
    const QString sql = issuerEquitySelection(
        in, QStringLiteral("CM_C"), QStringLiteral("Patrimonio_Neto_Emi"),
        QStringLiteral("c.PATRIMONIO * 1000"),
        QStringLiteral(
            " JOIN YQ_FIN_ESTADO_EMI c ON c.EMISOR = a.Emisor AND c.FECHA_DESDE = (SELECT MAX(y.FECHA_DESDE)"
            " FROM YQ_FIN_ESTADO_EMI y WHERE y.EMISOR = a.Emisor AND y.FECHA_DESDE <= a.Fecha_Proceso)"
            " AND (c.FECHA_HASTA IS NULL OR c.FECHA_HASTA >= a.Fecha_Proceso)"),
        QStringLiteral(", c.PATRIMONIO"), params);
    reports::Report report = portrait(
        QStringLiteral("Informe Limites por Emisor sobre Fondos Propios de la Entidad Emisora"),
        QStringLiteral("LIMITES POR EMISOR SOBRE FONDOS PROPIOS DE LA ENTIDAD EMISORA  AL "), in.fecha);
    report.setRowsFromSql(sql, params);
    issuerColumns(report, "Patrimonio_Neto_Emi", QStringLiteral("Patrimonio Neto\nCompañia"));
    return report;
}

std::optional<reports::Report> limiteCMDivisas(const LimitReportInputs& in) {
    const SelectionFilter filter =
        selectionFilter(in, QStringLiteral("a.Empresa"), QStringLiteral("b.Cartera"));
    const LimitJoin join =
        limitJoin(in, QStringLiteral("= 'CM_D'"), QStringLiteral(" AND b.Moneda_Instrum = a.Moneda_Instrum"),
                  filter, QString());
    reports::Report report = portrait(QStringLiteral("Informe Limites por Divisas"),
                                      QStringLiteral("LIMITES POR DIVISAS  AL "), in.fecha);
    report.setRowsFromSql(
        QStringLiteral("SELECT a.Moneda_Instrum AS codigo_moneda, SUM(b.Valor_Pte_MC_Cpa) AS"
                       " total_inversiones, a.Maximo_Permitido AS total_pasivos,"
                       " SUM(b.Valor_Pte_MC_Cpa) - a.Maximo_Permitido AS diferencia%1"
                       " GROUP BY a.Moneda_Instrum, a.Maximo_Permitido ORDER BY a.Moneda_Instrum")
            .arg(join.from),
        join.params);
    report.addColumn(QStringLiteral("codigo_moneda"), QStringLiteral("Codigo Moneda"), 12)
        .setAlignment(Qt::AlignRight);
    amount(report, "total_inversiones", QStringLiteral("Total Inversiones en\nMoneda Extranjera"));
    amount(report, "total_pasivos", QStringLiteral("Total de Pasivos en\nMoneda Extranjera"));
    amount(report, "diferencia", QStringLiteral("\nDiferencia"));
    return report;
}

const LimitReportKind& headOfficeKind(int index) {
    static const LimitReportKind kinds[] = {
        {QStringLiteral("Frm_Limite_Gestion_Emisor"),
         QStringLiteral("Limite por Emisor / Grupo de Instrumento"), QStringLiteral("LIMEMISOR"),
         PortfolioList::All, limiteGestionEmisor},
        {QStringLiteral("Frm_Limite_CM_Grupo"), QStringLiteral("Limites por Tipo de Producto o Inversión"),
         QStringLiteral("LIMGRUPO"), PortfolioList::All, limiteCMGrupo},
        {QStringLiteral("Frm_Limite_CM_Emisor_Patrimonio_Cia"),
         QStringLiteral("Limites por Emisor sobre Fondos Propios de la Compañía"),
         QStringLiteral("LIMPATCIA"), PortfolioList::All, limiteCMEmisorPatrimonioCia},
        {QStringLiteral("Frm_Limite_CM_Emisor_Patrimonio_Emisor"),
         QStringLiteral("Limites por Emisor sobre Fondos Propios de la Entidad Emisora"),
         QStringLiteral("LIMPATEMI"), PortfolioList::All, limiteCMEmisorPatrimonioEmisor},
        {QStringLiteral("Frm_Limite_CM_Divisas"), QStringLiteral("Limites por Divisas"),
         QStringLiteral("LIMDIVISAS"), PortfolioList::All, limiteCMDivisas}};
    return kinds[index];
}

}  // namespace argentina::limits
