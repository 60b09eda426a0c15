#include "real_estate/book_value/BookValueReports.h"

#include <QDate>
#include <QPageLayout>

namespace real_estate {

namespace {

struct Amount {
    const char* column;
    const char* label;
};

// The amounts both printed reports share, in their order.
const Amount kAmounts[] = {
    {"VALOR_COMPRA", "Valor \nCompra"},
    {"DEPRECIACION_EJERCICIO", "Depreciación\nEjercicio"},
    {"DEPRECIACION_ACUMULADA", "Depreciación\nAcumulada"},
    {"CORMON_EJERCICIO", "Corrección\nMonetaria\nEjercicio"},
    {"CORMON_ACUM", "Corrección\nMonetaria\nAcumulada"},
    {"CORMON_ACUM_DEPRECIACION", "Corrección\nMonetaria\nAcumulada\nDepreciación"},
    {"CORMON_EJERCICIO_DEPRECIACION", "Corrección\nMonetaria\nEjercicio\nDepreciación"},
    {"CORMON_DEPRECIACION_EJERCICIO", "Corrección\nMonetaria\nDepreciación\nEjercicio"},
    {"VALOR_NETO_CONTABLE", "Valor\nNeto\nContable"},
};

void landscape(reports::Report& report) {
    report.pageLayout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(5, 10, 5, 10),
                                    QPageLayout::Millimeter);
    report.orientationFixed = true;
}

reports::ReportColumn& amount(reports::Report& report, const char* column, const QString& label) {
    return report.addColumn(QString::fromLatin1(column), label, 10, reports::ColumnFormat::Number, 2);
}

// The date's result rows of identifiers not dropped at the date; its two marks end in n.
QString held(int n) {
    return QStringLiteral(" FROM YQ_BRAIZ_VALORES v, YQ_BRAIZ b WHERE b.IDENTIFICADOR = v.IDENTIFICADOR AND v.FECHA = :f%1"
                          " AND (b.FECHA_BAJA IS NULL OR b.FECHA_BAJA > :b%1)")
        .arg(n);
}
void bindHeld(core::Params& params, int n, TDateTime fecha) {
    params.append({QStringLiteral(":f%1").arg(n), core::ToQDate(fecha)});
    params.append({QStringLiteral(":b%1").arg(n), core::ToQDate(fecha)});
}

}  // namespace

reports::Report identifierValuesReport(const QString& identificador) {
    reports::Report report(QStringLiteral("INFORME VALORES POR IDENTIFICADOR BIEN RAIZ"));
    report.title = report.name;
    landscape(report);
    report.addColumn(QStringLiteral("FECHA"), QStringLiteral("Fecha Proceso"), 8, reports::ColumnFormat::Date);
    for (const Amount& a : kAmounts) amount(report, a.column, QString::fromUtf8(a.label));
    amount(report, "VIDA_UTIL_ASIGNADA", QStringLiteral("Vida\nUtil\nAsignada"));
    amount(report, "VIDA_UTIL_UTILIZADA", QStringLiteral("Vida\nUtil\nUtilizada"));
    amount(report, "VIDA_UTIL_UTILIZADA_PERIODO", QStringLiteral("Vida\nUtil\nUtilizada\nPeríodo"));
    amount(report, "VIDA_UTIL_POR_USAR", QStringLiteral("Vida\nUtil\npor Usar"));
    report.addGroup(QStringLiteral("IDENTIFICADOR"), QStringLiteral("Identificador: %1"), QString());
    report.totalLabel.clear();
    report.setRowsFromSql(QStringLiteral("SELECT * FROM YQ_BRAIZ_VALORES WHERE IDENTIFICADOR = :id ORDER BY FECHA"),
                          {{QStringLiteral(":id"), identificador.trimmed()}},
                          {{QStringLiteral("FECHA"), core::FieldType::Date}});
    return report;
}

reports::Report bookValueDetailReport(TDateTime fecha, const QString& dateText) {
    reports::Report report(QStringLiteral("INFORME BIENES RAICES VIGENTES AL ") + dateText);
    report.title = report.name;
    landscape(report);
    report.addColumn(QStringLiteral("ROL_AGRUPA"), QStringLiteral("ROL\nCMF"), 8);
    report.addColumn(QStringLiteral("IDENTIFICADOR"), QStringLiteral("ID Activo"), 8);
    report.addColumn(QStringLiteral("DESCRIPCION"), QStringLiteral("Descripción"), 14);
    report.addColumn(QStringLiteral("TIPO"), QStringLiteral("Tipo\nBien"), 6);
    report.addColumn(QStringLiteral("FECHA_COMPRA"), QStringLiteral("Fecha\nCompra"), 8, reports::ColumnFormat::Date);
    for (const Amount& a : kAmounts) amount(report, a.column, QString::fromUtf8(a.label));
    amount(report, "VIDA_UTIL_UTILIZADA", QStringLiteral("Vida\nUtil\nUtilizada"));
    amount(report, "VIDA_UTIL_POR_USAR", QStringLiteral("Vida\nUtil\npor Usar"));
    report.totalLabel.clear();
    core::Params params;
    bindHeld(params, 0, fecha);
    QString amounts;
    for (const Amount& a : kAmounts) amounts += QStringLiteral(", v.") + QString::fromLatin1(a.column);
    report.setRowsFromSql(QStringLiteral("SELECT b.ROL_AGRUPA, b.IDENTIFICADOR, b.DESCRIPCION, b.TIPO, b.FECHA_COMPRA") +
                              amounts +
                              QStringLiteral(", v.VIDA_UTIL_UTILIZADA, v.VIDA_UTIL_POR_USAR,"
                                             " v.VARIACION_IPC_PERIODO * 100 AS VARIACION_IPC_PERIODO") +
                              held(0) + QStringLiteral(" ORDER BY v.FECHA, b.ROL_AGRUPA"),
                          params, {{QStringLiteral("FECHA_COMPRA"), core::FieldType::Date}});
    return report;
}

GroupedStatement bookValueGroupedStatement(TDateTime fecha) {
    QString sums;
    for (const Amount& a : kAmounts)
        sums += QStringLiteral(", SUM(v.%1) AS %1").arg(QString::fromLatin1(a.column));
    sums += QStringLiteral(", SUM(v.VIDA_UTIL_UTILIZADA) AS VIDA_UTIL_UTILIZADA, SUM(v.VIDA_UTIL_POR_USAR) AS"
                           " VIDA_UTIL_POR_USAR, SUM(v.VARIACION_IPC_PERIODO) * 100 AS VARIACION_IPC_PERIODO");
    const auto set = [&](const char* tipo, const char* like, int n) {
        return QStringLiteral("SELECT '%1' AS Tipo, b.ROL_AGRUPA AS ROL_Agrupa").arg(QString::fromLatin1(tipo)) + sums +
               held(n) + QStringLiteral(" AND RTRIM(b.TIPO) %1 LIKE '%L' GROUP BY b.ROL_AGRUPA")
                                                .arg(QString::fromLatin1(like));
    };
    GroupedStatement statement;
    statement.sql = set("BZ", "NOT", 1) + QStringLiteral(" UNION ") + set("LEASING", "", 2) + QStringLiteral(" ORDER BY 2, 1");
    bindHeld(statement.params, 1, fecha);
    bindHeld(statement.params, 2, fecha);
    return statement;
}

}  // namespace real_estate
