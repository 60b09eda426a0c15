#include "limits/report/DistributionPage.h"

#include "core/db/Query.h"
#include "session/dmBaseDatos.h"
#include "session/tools/QW_Tools.h"

namespace limits::report {

namespace {

const QString kHeadingCell = QStringLiteral("<TH width=\"100%\" colspan=\"1\" bgcolor=\"#D3D3D3\">");
const QString kRowHeading = QStringLiteral("<TH width=\"100%\" style=\"text-align:justify\" bgcolor=\"#D3D3D3\">");
const QString kCell = QStringLiteral("<TD class=xl24 x:num>");
const QString kShadedCell = QStringLiteral("<TD class=xl24 bgcolor=\"#D3D3D3\" x:num>");

// The three strategies summed per column, as bound values.
QString strategySums(const QString& amount) {
    QStringList sums;
    for (int i = 0; i < 3; ++i) {
        sums << QStringLiteral("SUM(CASE WHEN estrategia = :e%1 THEN %2 ELSE 0 END)").arg(i).arg(amount);
    }
    return sums.join(QStringLiteral(", "));
}

void bindStrategies(core::Query& q) {
    for (int i = 0; i < 3; ++i) q.bind(QStringLiteral(":e%1").arg(i), strategyColumns()[i].Array_estrategia);
}

ColumnAmounts amountsFrom(const core::Query& q, int first) {
    ColumnAmounts a;
    for (int i = 0; i < 3; ++i) a.value[i] = q.asDouble(first + i);
    return a;
}

void add(ColumnAmounts& to, const ColumnAmounts& from) {
    for (int i = 0; i < 3; ++i) to.value[i] += from.value[i];
}

// A row of the page: its heading cell, the three columns and the total.
void amountRow(QStringList& lines, const QString& heading, const ColumnAmounts& amounts, const QString& cell,
               const QString& totalCell, Escala escala, const QLocale& locale) {
    lines << heading << QStringLiteral("</TH>");
    for (double v : amounts.value) lines << cell + amountText(v, escala, locale);
    lines << totalCell + amountText(amounts.total(), escala, locale);
}

}  // namespace

const std::array<StrategyColumn, 3>& strategyColumns() {
    static const std::array<StrategyColumn, 3> columns{{
        {QStringLiteral("R. TEC. INDIVID. Y PATRIMONIO DE RIESGO"), QStringLiteral("RT+PR"), QStringLiteral("RT+PR251")},
        {QStringLiteral("RESERVA TECNICA INSTITUCIONAL"), QStringLiteral("RTI"), QStringLiteral("RT1092")},
        {QStringLiteral("RESERVAS DE PATRIMONIO"), QStringLiteral("RP"), QStringLiteral("RP1092")},
    }};
    return columns;
}

DistributionFigures readFigures(double pid, const QString& empresa, TDateTime fechaCierre) {
    const core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    DistributionFigures f;

    core::Query respaldo(db);
    respaldo.prepare(QStringLiteral(
        "SELECT a.VALOR FROM YQ_FIN_DATADIC_EMPRESA a WHERE a.EMPRESA = :Empresa AND a.CODIGO = :Codigo"
        " AND a.FECHA = (SELECT MAX(b.FECHA) FROM YQ_FIN_DATADIC_EMPRESA b WHERE b.EMPRESA = a.EMPRESA"
        " AND b.CODIGO = a.CODIGO AND b.FECHA <= :Fecha)"));
    for (int i = 0; i < 3; ++i) {
        respaldo.bind(QStringLiteral(":Empresa"), empresa);
        respaldo.bind(QStringLiteral(":Codigo"), strategyColumns()[i].Array_Nombre);
        respaldo.bindDate(QStringLiteral(":Fecha"), fechaCierre);
        respaldo.exec();
        f.respaldar.value[i] = respaldo.next() ? respaldo.asDouble(0) : 0;
    }

    core::Query nodos(db);
    nodos.prepare(QStringLiteral("SELECT DISTINCT DESCRIPCION_NODO, NODO, ORDEN FROM YQ_TMP_DISTGLOBAL_PASO2"
                                 " WHERE PID = :Pid ORDER BY ORDEN, NODO, DESCRIPCION_NODO"));
    nodos.bind(QStringLiteral(":Pid"), pid);
    nodos.exec();
    while (nodos.next()) {
        NodeFigures n;
        n.descripcion = nodos.asString(0);
        n.nodo = nodos.asDouble(1);
        n.orden = nodos.asDouble(2);
        f.nodos << n;
    }

    // A node's sums go by its number alone, so every description a node shows carries them whole.
    core::Query sumas(db);
    sumas.prepare(QStringLiteral("SELECT NODO, NOM_INSTRUMENTO, ") + strategySums(QStringLiteral("VALOR_FINAL")) +
                  QStringLiteral(" FROM YQ_TMP_DISTGLOBAL_PASO2 WHERE PID = :Pid GROUP BY NODO, NOM_INSTRUMENTO"
                                 " ORDER BY NODO, NOM_INSTRUMENTO"));
    sumas.bind(QStringLiteral(":Pid"), pid);
    bindStrategies(sumas);
    sumas.exec();
    while (sumas.next()) {
        const double nodo = sumas.asDouble(0);
        const InstrumentFigures instrumento{sumas.asString(1), amountsFrom(sumas, 2)};
        add(f.distribuida, instrumento.amounts);
        for (NodeFigures& n : f.nodos) {
            if (n.nodo != nodo) continue;
            add(n.amounts, instrumento.amounts);
            n.instrumentos << instrumento;
        }
    }
    return f;
}

QString amountText(double amount, Escala escala, const QLocale& locale) {
    const double divisor = escala == Escala::Millones ? 1000000.0 : escala == Escala::Miles ? 1000.0 : 1.0;
    return QW_Tools::PadL(locale.toString(amount / divisor, 'f', 4), QStringLiteral(" "), 20);
}

QStringList pageLines(const DistributionFigures& f, const PageHeading& heading, Escala escala, const QLocale& locale) {
    QStringList lines{
        QStringLiteral("<HTML xmlns:o=\"urn:schemas-microsoft-com:office:office\""),
        QStringLiteral("xmlns:x=\"urn:schemas-microsoft-com:office:excel\""),
        QStringLiteral(">"),
        QStringLiteral("<head>"),
        QStringLiteral("<style>"),
        QStringLiteral("<!--table"),
        QStringLiteral("{mso-displayed-decimal-separator:\"\\.\";"),
        QStringLiteral("mso-displayed-thousand-separator:\"\\,\";}"),
        QStringLiteral(".xl25"),
        QStringLiteral("{mso-style-parent:style0;"),
        QStringLiteral("mso-number-format:\"Short Date\";}"),
        QStringLiteral(".xl24"),
        QStringLiteral("{mso-style-parent:style0;"),
        QStringLiteral("mso-number-format:Standard;}"),
        QStringLiteral(".xl32"),
        QStringLiteral("{mso-style-parent:style0;"),
        QStringLiteral("text-align:left;"),
        QStringLiteral("-->"),
        QStringLiteral("</style>"),
        QStringLiteral("<BODY topmargin=4 leftmargin=0 marginheight=0 marginwidth=0>"),
    };
    const QString font = QStringLiteral("<font color=\"#000080\" size=\"1\">");
    lines << QStringLiteral("<h3>") << font + QLatin1Char(' ') + heading.razonSocial << QStringLiteral("</h3>");
    lines << QStringLiteral("<h3>") << font + heading.direccion << QStringLiteral("</h3>");
    lines << QStringLiteral("<h3>") << font + heading.ubicacion << QStringLiteral("</h3>");

    const QString title = QStringLiteral("<TH width=\"100%\" colspan=\"5\" bgcolor=\"#D3D3D3\">");
    lines << QStringLiteral("<TABLE u1:str BORDER = 1 width = 100% aling = center bordercolor =#00008B >")
          << QStringLiteral("<tr>") << title + QStringLiteral("DISTRIBUCION GLOBAL DE INVERSIONES") << QStringLiteral("</TH>")
          << QStringLiteral("<tr>")
          << title + QStringLiteral("Balance al ") + core::ToQDate(heading.fechaCierre).toString(QStringLiteral("dd/MM/yyyy"))
          << QStringLiteral("</TH>");

    lines << QStringLiteral("<tr>") << kHeadingCell + QLatin1Char(' ') << QStringLiteral("</TH>");
    for (const StrategyColumn& c : strategyColumns()) lines << kHeadingCell + c.heading << QStringLiteral("</TH>");
    lines << kHeadingCell + QStringLiteral("TOTAL") << QStringLiteral("</TH>");

    ColumnAmounts superavit;
    for (int i = 0; i < 3; ++i) superavit.value[i] = f.distribuida.value[i] - f.respaldar.value[i];
    lines << QStringLiteral("<tr>");
    amountRow(lines, kRowHeading + QStringLiteral("VALOR A RESPALDAR"), f.respaldar, kCell, kCell, escala, locale);
    lines << QStringLiteral("<tr>");
    amountRow(lines, kRowHeading + QStringLiteral("INVERSION DISTRIBUIDA"), f.distribuida, kCell, kCell, escala, locale);
    lines << QStringLiteral("<tr>");
    amountRow(lines, kRowHeading + QStringLiteral("SUPERAVIT (DEFICIT)"), superavit, kShadedCell,
              kShadedCell + QLatin1Char(' '), escala, locale);
    lines << QStringLiteral("<tr>") << QStringLiteral("<tr>");

    for (const NodeFigures& n : f.nodos) {
        const QString shaded = kShadedCell + QLatin1Char(' ');
        amountRow(lines, kRowHeading + n.descripcion, n.amounts, shaded, shaded, escala, locale);
        lines << QStringLiteral("<tr>");
        for (const InstrumentFigures& i : n.instrumentos) {
            amountRow(lines, kRowHeading + i.nombre, i.amounts, kCell, kCell, escala, locale);
            lines << QStringLiteral("<tr>");
        }
    }
    lines << QStringLiteral("</TD >") << QStringLiteral("</TABLE>") << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return lines;
}

}  // namespace limits::report
