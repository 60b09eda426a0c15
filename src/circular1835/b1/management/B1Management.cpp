#include "circular1835/b1/management/B1Management.h"

#include "core/db/LocalSql.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Carteras.h"

namespace circular1835 {

namespace {

using core::FieldType;

const QString kRfJoin = QStringLiteral(
    " JOIN YQ_TRA_OMD_DET_RF b ON b.Empresa = a.Empresa AND b.Transaccion = a.Transaccion"
    " AND b.Folio_Interno = a.Folio_Interno AND b.Item_Omd = a.Item_Omd");

core::MemTable select(const QString& sql, const core::Params& params, const core::ColumnTypes& types = {}) {
    return core::selectFrom(dmBaseDatos().Conexion_BaseDatos.handle(), sql, params, types);
}

// The work-table rows the detail and the summary share: Chilean issuers, no fund or ETF shares.
// The suffix keeps the parameters of two such parts of one statement apart.
QString b1ReportRows(const B1ManagementSelection& s, core::Params& params, const QString& joins = {},
                     const QString& suffix = {}) {
    const QString fecha = QStringLiteral(":Fecha_Vigencia") + suffix;
    QString sql = QStringLiteral(" FROM YQ_SUP_1835_B1 a") + kRfJoin + joins +
                  QStringLiteral(
                      " WHERE a.Fecha_Proceso = %1 AND a.Pais_Emisor = 'CL'"
                      " AND a.Instrumento_Equiv NOT IN (SELECT e.Codigo_Equiv FROM YQ_SYS_EQUIVALEN e"
                      " WHERE e.Codigo_Proceso = 'SVS-1835' AND e.Codigo_Objeto = 'INSTRUM'"
                      " AND e.Codigo_Equiv IN ('CFE', 'ETF', 'CFM'))")
                      .arg(fecha);
    params << qMakePair(fecha, QVariant(core::ToQDate(s.fechaCierre)));
    appendB1ReportScope(s, QStringLiteral("a"), sql, params, suffix);
    s.appendLikes(sql, params, QStringLiteral("b"), QStringLiteral("f") + suffix + QLatin1Char('_'));
    return sql;
}

}  // namespace

core::MemTable withOperation(const core::MemTable& in) {
    core::MemTable out(in.name());
    out.addField(QStringLiteral("Operacion"), FieldType::String);
    for (const QString& f : in.fieldNames()) out.addField(f, in.fieldType(in.fieldIndex(f)));
    for (int row : in.rows()) {
        out.append();
        out.setValue(QStringLiteral("Operacion"), in.at(row, QStringLiteral("Folio_Interno")).asString().trimmed() +
                                                      QLatin1Char('-') +
                                                      QString::number(in.at(row, QStringLiteral("Item_Omd")).asFloat(), 'g', 15));
        for (int f = 0; f < in.fieldCount(); ++f) out.field(f + 1).setValue(in.at(row, f).value());
        out.post();
    }
    return out;
}

namespace {

reports::Report controlReport(const B1ManagementSelection& s, const QString& name, const QString& title) {
    reports::Report report(name);
    report.heading = reports::ReportHeading::ofUserCompany();
    report.title = title + s.fechaTexto;
    report.subtitles = {b1PortfolioLabel(s)};
    report.totalLabel = QStringLiteral("TOTALES :");
    return report;
}

// Operation, its kind, issuer, instrument, series and ticker, under the printed titles.
void operationColumns(reports::Report& report, const char* transaccion, const char* instrumento, const char* nemotecnico) {
    report.addColumn(QStringLiteral("Operacion"), QStringLiteral("FOLIO"), 8);
    report.addColumn(QString::fromLatin1(transaccion), QStringLiteral("OPE."), 5);
    report.addColumn(QStringLiteral("Emisor"), QStringLiteral("EMISOR"), 8);
    report.addColumn(QString::fromLatin1(instrumento), QStringLiteral("INSTRUMENTO"), 8);
    report.addColumn(QStringLiteral("Serie"), QStringLiteral("SERIE"), 8);
    report.addColumn(QString::fromLatin1(nemotecnico), QStringLiteral("NEMOTECNICO"), 14);
}

void amountColumns(reports::Report& report, bool withCredit) {
    report.addColumn(QStringLiteral("Valor_Pte_UM_Cpa"), QStringLiteral("VALOR PRESENTE\nUM"), 11,
                     reports::ColumnFormat::Number, 4);
    report.addColumn(QStringLiteral("Valor_Pte_MC_Cpa"), QStringLiteral("VALOR PRESENTE\nMC"), 11,
                     reports::ColumnFormat::Number)
        .setTotal();
    if (withCredit) {
        report.addColumn(QStringLiteral("Dias_Castigo"), QStringLiteral("DIAS"), 5, reports::ColumnFormat::Number);
        report.addColumn(QStringLiteral("Porc_Castigo"), QStringLiteral("PORC.\nCASTIGO"), 6,
                         reports::ColumnFormat::Number, 2);
    }
    report.addColumn(QStringLiteral("Provision"), QStringLiteral("PROVISION"), 11, reports::ColumnFormat::Number)
        .setTotal();
    report.addColumn(QStringLiteral("Valor_Final_MC"), QStringLiteral("VALOR FINAL"), 11, reports::ColumnFormat::Number)
        .setTotal();
}

}  // namespace

bool b1ManagementPortfolios(QStringList& carteras) {
    carteras.clear();
    QList<session::CompanyPortfolio> pairs;
    if (!session::consolidationPairs(DM_Variables_Menu().sperfil_usuario, DM_Variables_Menu().sEmpresa_Usuario, pairs))
        return false;
    for (const auto& p : pairs)
        if (!carteras.contains(p.cartera)) carteras << p.cartera;
    carteras.sort();
    return true;
}

bool readB1Management(const B1ManagementSelection& s, core::MemTable& rows) {
    core::Params params{{QStringLiteral(":fecha"), core::ToQDate(s.fechaCierre)},
                        {QStringLiteral(":fecha2"), core::ToQDate(s.fechaCierre)},
                        {QStringLiteral(":empresa"), s.empresa}};
    QString cartera;
    if (s.consolida) {
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_PARAM_EMPRESA WHERE Empresa = :empresa AND Pid = :pid"));
        q.bind(QStringLiteral(":empresa"), s.empresa);
        q.bind(QStringLiteral(":pid"), s.pid);
        q.exec();
        if (!q.next() || q.asInt(0) == 0) {
            rows.clear();
            return false;
        }
        cartera = QStringLiteral(
            " AND a.Cartera IN (SELECT p.Cartera FROM YQ_SYS_PARAM_EMPRESA p WHERE p.Empresa = :empresa2 AND p.Pid = :pid)");
        params << qMakePair(QStringLiteral(":empresa2"), QVariant(s.empresa)) << qMakePair(QStringLiteral(":pid"), QVariant(s.pid));
    } else {
        cartera = QStringLiteral(" AND a.Cartera = :cartera");
        params << qMakePair(QStringLiteral(":cartera"), QVariant(s.cartera));
    }
    QString sql = QStringLiteral(
        "SELECT a.Cartera, a.Folio_interno, a.Item_OMD, a.Transaccion_txt, d.Fecha_Operacion AS fecha_operacion,"
        " a.Rut_txt, a.Dv_txt, a.Nemotecnico_txt, a.Emisor, a.Instrumento_Equiv, c.Serie, c.Valor_Nominal,"
        " a.Valor_Nominal_Vigente, a.Prohibicion, a.Activo_Margen, a.Instrumento_Vencido, a.Prepago_Rescate,"
        " a.Fecha_Prepago, a.Fecha_Emision, b.Fecha_Vencimiento, b.Tipo_Nominales, b.Tasa_Emision, a.Moneda_Equiv,"
        " b.Valor_Pactado_MC, b.Fecha_Vcto_Pacto, d.Tasa_Pacto, a.Moneda_Equiv_Pacto, a.Fecha_Primer_Dividendo,"
        " a.Nro_Cuotas_Impagas, a.Dividendo_Impago_UM, a.Dividendo_Impago_MC, a.Valor_Retasacion,"
        " c.Por_Valor_Par_Cpa, b.Valor_Invertido_MC, b.Tasa_Mercado, a.Valor_Pte_UM_Cpa, a.Valor_Pte_MC_Cpa,"
        " a.Provision_MC, a.Valor_Final_MC,"
        " a.Fecha_Proceso, a.Empresa, a.Transaccion, a.Emisor_Equiv, a.Fecha_Retasacion, a.Valor_Pte_UM_Mdo,"
        " a.Valor_Pte_MC_Mdo, a.Provision_UM, a.Valor_Final_UM, a.Clasif_Riesgo_Cpa, a.Clasif_Riesgo_Cierre,"
        " a.Plazo_Emision_Vcto, a.Nemotecnico, a.Instrumento, b.Tipo_Instrum, h.Tip_Tas_Valor_PTE AS Tasa_Base_TIR,"
        " d.Tasa_Base_Pacto"
        " FROM YQ_SUP_1835_B1 a") +
                  kRfJoin +
                  QStringLiteral(
                      " JOIN YQ_RES_MERCADO c ON c.Item_Omd = a.Item_Omd AND c.Folio_Interno = a.Folio_Interno"
                      " AND c.Transaccion = a.Transaccion AND c.Cartera = a.Cartera AND c.Empresa = a.Empresa"
                      " JOIN YQ_FIN_INSTRUM h ON h.Cod_Instrumento = b.Instrumento"
                      " JOIN YQ_TRA_OMD d ON d.Folio_Interno = a.Folio_Interno AND d.Transaccion = a.Transaccion"
                      " AND d.Empresa = a.Empresa"
                      " WHERE a.Fecha_Proceso = :fecha AND a.Empresa = :empresa AND c.Fecha_Cierre = :fecha2"
                      " AND c.Comprometido <> 'I'") +
                  cartera;
    s.appendLikes(sql, params, QStringLiteral("b"));
    sql += QStringLiteral(" ORDER BY a.Emisor_Equiv, b.Instrumento");
    rows = select(sql, params);
    return true;
}

QString b1PortfolioLabel(const B1ManagementSelection& s) {
    if (s.cartera.trimmed() == u"CONSOLIDA") return QStringLiteral("CARTERA : CONSOLIDACION");
    QString descripcion, cliente, moneda, prorrateo;
    bool found = false;
    DM_Carteras().Leer_Cartera(DM_Variables_Menu().sEmpresa, s.cartera.trimmed(), descripcion, cliente, moneda,
                               prorrateo, found);
    return QStringLiteral("CARTERA : ") + descripcion;
}

void appendB1ReportScope(const B1ManagementSelection& s, const QString& alias, QString& sql, core::Params& params,
                         const QString& suffix) {
    const auto name = [&](const char* base) { return QLatin1Char(':') + QLatin1String(base) + suffix; };
    if (s.consolida) {
        sql += QStringLiteral(" AND %1.Empresa IN (SELECT Empresa FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = %2)"
                              " AND %1.Cartera IN (SELECT Cartera FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = %3)")
                   .arg(alias, name("pid1"), name("pid2"));
        params << qMakePair(name("pid1"), QVariant(s.pid)) << qMakePair(name("pid2"), QVariant(s.pid));
    } else {
        sql += QStringLiteral(" AND %1.Empresa = %2 AND %1.Cartera = %3").arg(alias, name("empresa"), name("cartera"));
        params << qMakePair(name("empresa"), QVariant(s.empresa)) << qMakePair(name("cartera"), QVariant(s.cartera.trimmed()));
    }
}

reports::Report b1DetailReport(const B1ManagementSelection& s) {
    core::Params params;
    const QString sql =
        QStringLiteral("SELECT b.Folio_Interno, b.Item_Omd, a.Transaccion_txt, a.Emisor, a.Serie, a.Nemotecnico_Txt,"
                       " a.Instrumento_Equiv, a.Valor_Pte_UM_Cpa, a.Valor_Pte_MC_Cpa, a.Valor_Final_MC,"
                       " a.Provision_MC AS Provision") +
        b1ReportRows(s, params) + QStringLiteral(" ORDER BY b.Folio_Interno, b.Item_Omd");
    reports::Report report = controlReport(s, QStringLiteral("INFORME DETALLE ARCHIVO B1"),
                                           QStringLiteral("INFORME DETALLE ARCHIVO B1 AL "));
    operationColumns(report, "Transaccion_txt", "Instrumento_Equiv", "Nemotecnico_Txt");
    amountColumns(report, false);
    report.setRows(withOperation(select(sql, params)));
    return report;
}

reports::Report b1SummaryReport(const B1ManagementSelection& s) {
    const QString sums = QStringLiteral(
        " a.Instrumento_Equiv, SUM(a.Valor_Pte_UM_Cpa) AS Valor_Pte_UM_Cpa, SUM(a.Valor_Pte_MC_Cpa) AS Valor_Pte_MC_Cpa,"
        " SUM(a.Valor_Final_MC) AS Valor_Final_MC, SUM(a.Provision_MC) AS Provision,"
        " SUM(a.Valor_Nominal_Vigente) AS Valor_Nominal_Vigente");
    const QString clafon = QStringLiteral(
        "SELECT o.Elemento FROM YQ_SYS_CLASIF_OBJ o WHERE o.Codigo_Clasif = 'CLAFON-132' AND o.Objeto = 'CARTERA'");
    core::Params params;
    // Funds of the classification are summed by their own fund type under its label, so two fund
    // types of one such portfolio give two rows of one label; every other portfolio under the
    // description of its group node.
    const QString sql =
        QStringLiteral("SELECT 'CLAFON-132' AS Tipo_Fondo,") + sums + b1ReportRows(s, params) +
        QStringLiteral(" AND a.Cartera IN (") + clafon + QStringLiteral(") GROUP BY a.Tipo_Fondo, a.Instrumento_Equiv") +
        QStringLiteral(" UNION ALL SELECT n.Descripcion_Nodo AS Tipo_Fondo,") + sums +
        b1ReportRows(s, params,
                     QStringLiteral(" JOIN YQ_SYS_CLASIF_OBJ g ON g.Objeto = 'CARTERA' AND g.Codigo_Clasif = 'GRUPO'"
                                    " AND g.Elemento = a.Cartera"
                                    " JOIN YQ_SYS_EST_CLA n ON n.Codigo_Objeto = g.Codigo_Clasif AND n.Nodo = g.Nodo"),
                     QStringLiteral("g")) +
        QStringLiteral(" AND a.Cartera NOT IN (") + clafon +
        QStringLiteral(") GROUP BY n.Descripcion_Nodo, a.Instrumento_Equiv ORDER BY 1, 2");
    reports::Report report = controlReport(s, QStringLiteral("INFORME RESUMEN ARCHIVO B1"),
                                           QStringLiteral("INFORME RESUMEN ARCHIVO B1 AL "));
    report.addColumn(QStringLiteral("Instrumento_Equiv"), QStringLiteral("INSTRUMENTO"), 10);
    amountColumns(report, false);
    report.addColumn(QStringLiteral("Valor_Nominal_Vigente"), QStringLiteral("VALOR NOMINAL"), 11,
                     reports::ColumnFormat::Number);
    report.addGroup(QStringLiteral("Tipo_Fondo"), QStringLiteral("Tipo Fondo : %1"), QStringLiteral("TOTALES :"));
    report.totalLabel.clear();
    report.setRows(select(sql, params));
    return report;
}

reports::Report b1CreditProvisionReport(const B1ManagementSelection& s) {
    core::Params params{{QStringLiteral(":Fecha_Vigencia"), core::ToQDate(s.fechaCierre)}};
    QString sql = QStringLiteral(
        "SELECT a.Folio_Interno, a.Item_Omd, a.Transaccion, a.Emisor, a.Instrumento, a.Serie, a.Nemotecnico,"
        " a.Valor_Pte_UM_Cpa, a.Valor_Pte_MC_Cpa, p.Morosidad_Dias AS Dias_Castigo,"
        " p.Porcentaje_Prepago AS Porc_Castigo, p.Provision_MC AS Provision, a.Valor_Final_SVS_MC AS Valor_Final_MC"
        " FROM YQ_RES_MERCADO a"
        " JOIN YQ_RES_PROVISION p ON p.Fecha_Cierre = a.Fecha_Cierre AND p.Folio_Interno = a.Folio_Interno"
        " AND p.Item_Omd = a.Item_Omd AND p.Transaccion = a.Transaccion AND p.Empresa = a.Empresa"
        " WHERE a.Fecha_Cierre = :Fecha_Vigencia AND (a.Comprometido <> 'I' OR a.Comprometido IS NULL)"
        " AND a.Instrumento IN (SELECT e.Codigo_Sistema FROM YQ_SYS_EQUIVALEN e WHERE e.Codigo_Proceso = 'SUPER'"
        " AND e.Codigo_Objeto = 'INSTRUM' AND e.Codigo_Equiv = 'CH')");
    appendB1ReportScope(s, QStringLiteral("a"), sql, params);
    s.appendLikes(sql, params, QStringLiteral("a"));
    sql += QStringLiteral(" ORDER BY a.Folio_Interno, a.Item_Omd");
    reports::Report report =
        controlReport(s, QStringLiteral("INFORME CASTIGO MOROSIDAD CREDITOS LETRA F DFL 251"),
                      QStringLiteral("INFORME CASTIGO MOROSIDAD CREDITOS LETRA F DFL 251  AL "));
    operationColumns(report, "Transaccion", "Instrumento", "Nemotecnico");
    amountColumns(report, true);
    report.setRows(withOperation(select(sql, params)));
    return report;
}

}  // namespace circular1835
