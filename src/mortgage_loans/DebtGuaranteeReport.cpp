#include "mortgage_loans/DebtGuaranteeReport.h"

#include <QHash>
#include <QSet>

#include "core/db/Database.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "mortgage_loans/LoanTables.h"
#include "reports/script/DM_Funciones_Report.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/lookups/DM_Carteras.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/entry/Valoriza_General.h"

namespace mortgage_loans {

namespace {

QString percent(double value) { return QString::number(value, 'f', 2); }

// "Deptos.: 100.00 %               Casas  : 0.00 %"
QString dwellingShares(double departamentos, double casas, double total) {
    return QStringLiteral("Deptos.: ") + percent(departamentos / total * 100) + QStringLiteral(" %               ") +
           QStringLiteral("Casas  : ") + percent(casas / total * 100) + QStringLiteral(" %");
}

bool isApartment(const DebtGuaranteeLine& line) { return line.tipoVivienda == QLatin1String("DEPARTAMENTO"); }

}  // namespace

std::vector<DebtGuaranteeLine> readDebtGuarantee(TDateTime fechaProceso, bool consolida, const QString& cartera) {
    const QString keys = QStringLiteral(" ON %1.Empresa = a.Empresa AND %1.Transaccion = a.Transaccion"
                                        " AND %1.Folio_Interno = a.Folio_Interno AND %1.Item_Omd = a.Item_Omd");
    QString sql = QStringLiteral(
                      "SELECT a.Empresa, a.Cartera, a.Folio_Interno, a.Item_Omd, a.Emisor, a.Instrumento, a.Serie,"
                      " a.Nemotecnico, a.Tasa_Emision, a.Fecha_Emision, a.Fecha_Vcto, f.Tipo_Instrum, a.Valor_Nominal,"
                      " a.Moneda_Instrum, a.Fecha_Operacion, a.Plazo_al_Vcto, b.Tasacion_1, b.Moneda_Tas, b.Fecha_Desde,"
                      " e.Descripcion AS Ub_Geografica, d.Desc_Detail AS Tipo_Vivienda"
                      " FROM YQ_RES_MERCADO a"
                      " JOIN YQ_TRA_OMD_TAS_BRAIZ b") + keys.arg(QLatin1Char('b')) +
                  QStringLiteral(" JOIN YQ_TRA_OMD_DAT_BRAIZ c") + keys.arg(QLatin1Char('c')) +
                  QStringLiteral(" JOIN YQ_TRA_OMD_DET_RF f") + keys.arg(QLatin1Char('f')) +
                  QStringLiteral(" JOIN YQ_SYS_COD_DET d ON d.Cod_General = 'TIPVIV' AND d.Cod_Detail = c.Tipo_Vivienda"
                                 " LEFT JOIN YQ_SYS_DESC_GEO e ON e.Cod_Pais = :cod_Pais AND e.Cod_Desc_Division = c.Ub_Geografica"
                                 " WHERE a.Fecha_Cierre = :fecha_cierre AND b.Fecha_Desde <= :desde"
                                 " AND (b.Fecha_Hasta >= :hasta OR b.Fecha_Hasta IS NULL)");
    if (!consolida) sql += QStringLiteral(" AND a.Cartera = :CARTERA");
    sql += QStringLiteral(" ORDER BY a.Cartera, c.Ub_Geografica, a.Emisor, a.Folio_Interno");
    core::Query q = programDb().query();
    q.prepare(sql);
    q.bind(QStringLiteral(":cod_Pais"), QStringLiteral("CL"));
    for (const char* name : {":fecha_cierre", ":desde", ":hasta"}) q.bindDate(QString::fromLatin1(name), fechaProceso);
    if (!consolida) q.bind(QStringLiteral(":CARTERA"), cartera.trimmed());
    q.exec();
    QSet<QString> chosen;
    if (consolida) {
        for (const session::CompanyPortfolio& pair : session::runPairs())
            chosen.insert(pair.empresa.trimmed() + QLatin1Char('|') + pair.cartera.trimmed());
    }
    std::vector<DebtGuaranteeLine> lines;
    while (q.next()) {
        DebtGuaranteeLine l;
        l.empresa = q.asString(0).trimmed();
        l.cartera = q.asString(1).trimmed();
        if (consolida && !chosen.contains(l.empresa + QLatin1Char('|') + l.cartera)) continue;
        l.folio = q.asString(2).trimmed();
        l.item = q.asDouble(3);
        l.emisor = q.asString(4).trimmed();
        l.instrumento = q.asString(5).trimmed();
        l.serie = q.asString(6).trimmed();
        l.nemotecnico = q.asString(7).trimmed();
        l.tasaEmision = q.asDouble(8);
        l.fechaEmision = q.asDate(9);
        l.fechaVcto = q.asDate(10);
        l.tipoInstrum = q.asString(11).trimmed();
        l.valorNominal = q.asDouble(12);
        l.monedaInstrum = q.asString(13).trimmed();
        l.fechaOperacion = q.asDate(14);
        l.plazoAlVcto = q.asDouble(15);
        l.tasacion1 = q.asDouble(16);
        l.monedaTas = q.asString(17).trimmed();
        l.fechaDesde = q.asDate(18);
        l.comuna = q.asString(19).trimmed();
        l.tipoVivienda = q.asString(20).trimmed();
        lines.push_back(l);
    }
    q.finish();
    for (DebtGuaranteeLine& l : lines) computeLine(l, fechaProceso);
    return lines;
}

void computeLine(DebtGuaranteeLine& l, TDateTime fechaProceso) {
    QString modulo, texto;
    bool ok = true;
    double pesos = 0;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(l.monedaInstrum, QStringLiteral("CLP"), QStringLiteral("BC"),
                                                 l.fechaOperacion, l.valorNominal, pesos, modulo, texto, ok);
    l.valorNominalMC = ok ? pesos : 0;
    l.deudaGarantia = 0;
    double garantia = 0;
    ok = true;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(l.monedaTas, l.monedaInstrum, QStringLiteral("BC"), l.fechaDesde,
                                                 l.tasacion1, garantia, modulo, texto, ok);
    if (!ok || garantia <= 0) return;
    // Without a descriptor, a coupon table or a current coupon the line prints with a ratio of 0.
    TReg_descriptor descriptor;
    ok = true;
    Valoriza_General::Carga_RegDes(l.tipoInstrum, l.nemotecnico, l.emisor, l.instrumento, l.serie, l.monedaInstrum,
                                   l.tasaEmision, descriptor, modulo, texto, ok);
    if (!ok) return;
    TArray_Mem_Desarr table;
    TRegistro_Fechas fechas;
    fechas.Fecha_Calculo = fechaProceso;
    fechas.Fecha_Emision = l.fechaEmision;
    fechas.Fecha_Vencimiento = l.fechaVcto;
    DM_Tabla_Mem_Desarr_TFija().carga_Mem_Desarr(table, l.nemotecnico, descriptor, fechas, QString(), false, true, modulo,
                                                 texto, ok);
    if (!ok) return;
    int cupon = 0;
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(table, descriptor, fechaProceso, false, cupon, modulo, texto, ok);
    if (!ok || cupon < 1 || cupon >= static_cast<int>(table.size())) return;
    // The debt at the date is the balance before the running coupon is paid: the balance it leaves
    // would show a loan repaid at maturity as owing nothing.
    const double saldo =
        cupon > 1 ? table[cupon - 1].Saldo_Insoluto : table[cupon].Saldo_Insoluto + table[cupon].Amortizacion;
    l.deudaGarantia = l.valorNominal * saldo / 100 / garantia * 100;
}

reports::Report debtGuaranteeReport(const std::vector<DebtGuaranteeLine>& lines, TDateTime fechaProceso,
                                    const QString& dateText) {
    // The counts of each portfolio and commune, for the group footers.
    struct Counts {
        double lineas = 0, departamentos = 0, casas = 0;
    };
    QHash<QString, Counts> carteras, comunas;
    for (const DebtGuaranteeLine& l : lines) {
        for (Counts* c : {&carteras[l.cartera], &comunas[l.cartera + QLatin1Char('|') + l.comuna]}) {
            c->lineas += 1;
            (isApartment(l) ? c->departamentos : c->casas) += 1;
        }
    }
    QHash<QString, double> totals;  // the portfolio's loans with data and an appraisal in force
    QHash<QString, QString> descriptions;
    for (auto it = carteras.cbegin(); it != carteras.cend(); ++it) {
        double total = 1;
        frm_funciones_report().Total_viviendas_cartera(fechaProceso, it.key(), total);
        totals.insert(it.key(), total);
        QString descripcion, identidad, moneda, prorrateo;
        bool found = false;
        DM_Carteras().Leer_Cartera(DM_Variables_Menu().sEmpresa_Usuario, it.key(), descripcion, identidad, moneda,
                                   prorrateo, found);
        descriptions.insert(it.key(), descripcion.trimmed());
    }

    core::MemTable rows(QStringLiteral("Qry_General"));
    const QList<QPair<const char*, core::FieldType>> fields{
        {"Cartera_Titulo", core::FieldType::String}, {"Cartera_Pie", core::FieldType::String},
        {"Comuna_Pie", core::FieldType::String},     {"Folio", core::FieldType::String},
        {"emisor", core::FieldType::String},         {"Deuda_Garantia", core::FieldType::Float},
        {"ub_geografica", core::FieldType::String},  {"Valor_Nominal_MC", core::FieldType::Float},
        {"plazo_al_vcto", core::FieldType::Float},   {"Tipo_Vivienda", core::FieldType::String}};
    for (const auto& [name, type] : fields) rows.addField(QString::fromLatin1(name), type);
    for (const DebtGuaranteeLine& l : lines) {
        const Counts& cartera = carteras[l.cartera];
        const Counts& comuna = comunas[l.cartera + QLatin1Char('|') + l.comuna];
        const double total = totals.value(l.cartera, 1);
        rows.append();
        rows.setValue(QStringLiteral("Cartera_Titulo"), descriptions.value(l.cartera));
        rows.setValue(QStringLiteral("Cartera_Pie"), QStringLiteral("%1 %2   100.00 %   ").arg(l.cartera).arg(cartera.lineas) +
                                                         dwellingShares(cartera.departamentos, cartera.casas, total));
        rows.setValue(QStringLiteral("Comuna_Pie"), QStringLiteral("%1 %2   %3 %   ")
                                                        .arg(l.comuna)
                                                        .arg(comuna.lineas)
                                                        .arg(percent(comuna.lineas / total * 100)) +
                                                        dwellingShares(comuna.departamentos, comuna.casas, comuna.lineas));
        rows.setValue(QStringLiteral("Folio"), l.folio + QLatin1Char('-') + QString::number(l.item, 'f', 0));
        rows.setValue(QStringLiteral("emisor"), l.emisor);
        rows.setValue(QStringLiteral("Deuda_Garantia"), l.deudaGarantia);
        rows.setValue(QStringLiteral("ub_geografica"), l.comuna);
        rows.setValue(QStringLiteral("Valor_Nominal_MC"), l.valorNominalMC);
        rows.setValue(QStringLiteral("plazo_al_vcto"), l.plazoAlVcto);
        rows.setValue(QStringLiteral("Tipo_Vivienda"), l.tipoVivienda);
        rows.post();
    }

    reports::Report report(QStringLiteral("Informe Relacion Deuda Garantia"));
    report.title = QStringLiteral("INFORME REALCION DEUDA GARANTIA AL ") + dateText;
    report.pageLayout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                    QPageLayout::Millimeter);
    report.addColumn(QStringLiteral("Folio"), QStringLiteral("Folio\nOperacion"), 10);
    report.addColumn(QStringLiteral("emisor"), QStringLiteral("Nombre\nEmisor"), 10);
    report.addColumn(QStringLiteral("Deuda_Garantia"), QStringLiteral("Deuda / \nGarantia"), 10, reports::ColumnFormat::Number, 2)
        .setTotal();
    report.addColumn(QStringLiteral("ub_geografica"), QStringLiteral("Nombre\nComuna"), 14);
    report.addColumn(QStringLiteral("Valor_Nominal_MC"), QStringLiteral("Monto del\nCredito"), 12,
                     reports::ColumnFormat::Number, 2)
        .setTotal();
    report.addColumn(QStringLiteral("plazo_al_vcto"), QStringLiteral("Plazo\nen Anos"), 6, reports::ColumnFormat::Number, 0);
    report.addColumn(QStringLiteral("Tipo_Vivienda"), QStringLiteral("Tipo de\nVivienda"), 12);
    report.addGroup(QStringLiteral("Cartera_Titulo"), QStringLiteral("Cartera: %1"), QString());
    report.addGroup(QStringLiteral("Cartera_Pie"), QString(), QStringLiteral("Total Cartera : %1"));
    report.addGroup(QStringLiteral("Comuna_Pie"), QString(), QStringLiteral("Total Comuna : %1"));
    report.totalLabel.clear();
    report.setRows(rows);
    return report;
}

}  // namespace mortgage_loans
