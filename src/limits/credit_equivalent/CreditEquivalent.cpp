#include "limits/credit_equivalent/CreditEquivalent.h"

#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace limits::credit {

namespace {

// The investment purposes whose contracts count.
const QString kPurposes = QStringLiteral(
    "(SELECT CODIGO_SISTEMA FROM YQ_SYS_EQUIVALEN WHERE CODIGO_PROCESO = 'SVS-1835' AND CODIGO_OBJETO = 'OBJETIVB7'"
    " AND CODIGO_EQUIV IN ('CBE', '1512'))");

struct Contract {
    QString empresa, cartera, omd, motivo, banco, derivado, monedaActivo, monedaPasivo;
    double nocionalActivo = 0, nocionalPasivo = 0;
    TDateTime vencimiento = 0;
    double anos = 0;
    std::optional<double> factor;
    double valorRazonable = 0;
    QString monedaCartera;
    double nocionalCartera = 0, nocionalConver = 0, tcCartera = 1, tcConver = 1, valorConver = 0;
    std::optional<double> nominalPorFactor;
};

// The latest version of a factor table in force at the date.
std::optional<TDateTime> versionInForce(const QString& table, const QString& proceso, TDateTime fecha) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    // A version whose end is still ahead is the one in force.
    q.prepare(QStringLiteral("SELECT MAX(Fecha_Desde) FROM %1 WHERE Proceso = :p AND Fecha_Desde <= :f"
                             " AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :f)")
                  .arg(table));
    q.bind(QStringLiteral(":p"), proceso);
    q.bindDate(QStringLiteral(":f"), fecha);
    q.exec();
    if (!q.next() || q.isNull(0)) return std::nullopt;
    return q.asDate(0);
}

std::optional<double> bandFactor(core::Query& q) {
    q.exec();
    if (!q.next() || q.isNull(0)) return std::nullopt;
    return q.asDouble(0);
}

void readContracts(const CreditRun& run, const QString& sql, const QString& derivado, QList<Contract>& out) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(sql);
    q.bindDate(QStringLiteral(":fecha"), run.fecha);
    q.exec();
    while (q.next()) {
        Contract c;
        c.empresa = q.asString(0).trimmed();
        c.cartera = q.asString(1).trimmed();
        c.omd = q.asString(2).trimmed();
        c.motivo = q.asString(3).trimmed();
        c.banco = q.asString(4).trimmed();
        c.derivado = derivado;
        c.monedaActivo = q.asString(5).trimmed();
        c.monedaPasivo = q.asString(6).trimmed();
        c.nocionalActivo = q.asDouble(7);
        c.nocionalPasivo = q.asDouble(8);
        c.vencimiento = q.asDate(9);
        c.valorRazonable = q.asDouble(10);
        c.monedaCartera = q.asString(11).trimmed();
        out.append(c);
    }
}

// The value of one unit of moneda in paridad at the date; 1 after telling when there is none.
double rateOrOne(const QString& moneda, const QString& paridad, TDateTime fecha, bool zeroIsOne,
                 const std::function<void(const QString&)>& missingRate) {
    double valor = 0;
    bool found = false;
    DM_Leer_Valor_Cambio().leer_valor_cambio2(moneda, paridad, QStringLiteral("BC"), fecha, valor, found);
    if (!found) {
        if (missingRate)
            missingRate(QStringLiteral("No se encontro tipo de cambio: ") + moneda.trimmed() + QStringLiteral(" a '") +
                        paridad.trimmed() + QStringLiteral("' al ") +
                        core::ToQDate(fecha).toString(QStringLiteral("dd-MM-yyyy")));
        return 1;
    }
    return zeroIsOne && valor == 0 ? 1 : valor;
}

QString runWhere(const CreditRun& run, const QString& alias = QStringLiteral("d")) {
    return QStringLiteral(" WHERE %1.FECHA_CIERRE = :fecha AND %1.EMPRESA IN %2 AND %1.CARTERA IN %3"
                          " AND %1.MONEDA_CONVERSION = :moneda")
        .arg(alias, run.empresas, run.carteras);
}

core::Params runParams(const CreditRun& run) {
    return {{QStringLiteral(":fecha"), core::ToQDate(run.fecha)}, {QStringLiteral(":moneda"), run.monedaConversion}};
}

// The presentation currency as it may stand in a column name.
QString columnCode(const QString& moneda) {
    QString code = moneda.trimmed();
    static const QRegularExpression other(QStringLiteral("[^A-Za-z0-9_$]"));
    return code.replace(other, QStringLiteral("_"));
}

reports::ExportQuery sheet(const QString& sql, const CreditRun& run) {
    return reports::OpenExportQuery(sql, runParams(run), {{QStringLiteral("FECHA_CIERRE"), core::FieldType::Date},
                                                          {QStringLiteral("FECHA_VENCIMIENTO"), core::FieldType::Date}});
}

// The column's sums over the forwards, the swaps and all contracts (each divided by 'divisor' when
// there is one), named as given.
QString sumsByKind(const QString& column, const QString& divisor, const std::array<QString, 3>& names) {
    const std::array<QString, 3> sums{
        QStringLiteral("SUM(CASE WHEN d.DERIVADO <> 'SWAP' THEN %1 ELSE 0 END)"),
        QStringLiteral("SUM(CASE WHEN d.DERIVADO = 'SWAP' THEN %1 ELSE 0 END)"), QStringLiteral("SUM(%1)")};
    QStringList out;
    for (size_t i = 0; i < sums.size(); ++i) {
        const QString sum = sums[i].arg(column);
        out << (divisor.isEmpty() ? sum : dmBaseDatos().Conexion_BaseDatos.dialect().quotient(sum, divisor)) +
                   QStringLiteral(" AS ") + names[i];
    }
    return out.join(QStringLiteral(", "));
}

// The credit equivalent per company, date and bank (banks with an identity only).
QString creditEquivalentSelect(const CreditRun& run) {
    const QString a = QStringLiteral("CASE WHEN SUM(d.VALOR_RAZONABLE_MON_CONVER) > 0 THEN SUM(d.VALOR_RAZONABLE_MON_CONVER)"
                                     " ELSE 0 END");
    const QString b1 = QStringLiteral("COALESCE(SUM(d.NOMINAL_POR_FACTOR), 0)");
    const QString b3 = QStringLiteral("SUM(CASE WHEN d.VALOR_RAZONABLE_MON_CONVER > 0 THEN d.VALOR_RAZONABLE_MON_CONVER"
                                      " ELSE 0 END)");
    const QString b = QStringLiteral("CASE WHEN %3 <> 0 THEN %2 * (0.4 + 0.6 * %1 / %3) ELSE %2 * 0.4 END").arg(a, b1, b3);
    return QStringLiteral("SELECT d.FECHA_CIERRE, d.EMPRESA AS Empresa, d.BANCO, i.CREDENCIAL, %1 AS A, %2 AS B,"
                          " %1 + %2 AS TOTAL FROM YQ_RES_520_DERIVADOS_DET d"
                          " JOIN YQ_SYS_IDENTIDAD i ON i.CODIGO_IDENTIDAD = d.BANCO")
               .arg(a, b) +
           runWhere(run) + QStringLiteral(" GROUP BY d.FECHA_CIERRE, d.EMPRESA, d.BANCO, i.CREDENCIAL ORDER BY d.BANCO");
}

}  // namespace

double yearsToMaturity(TDateTime fecha, TDateTime vencimiento) {
    return std::round((std::floor(vencimiento) - std::floor(fecha)) / 360.0 * 100.0) / 100.0;
}

std::optional<double> rateFactor(const QString& proceso, TDateTime fecha, double anos) {
    const std::optional<TDateTime> version = versionInForce(QStringLiteral("YQ_SUP_520_TASAS"), proceso, fecha);
    if (!version) return std::nullopt;
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT Factor FROM YQ_SUP_520_TASAS WHERE Proceso = :p AND Fecha_Desde = :v"
                             " AND Anos_Desde <= :a AND Anos_Hasta >= :a"));
    q.bind(QStringLiteral(":p"), proceso);
    q.bindDate(QStringLiteral(":v"), *version);
    q.bind(QStringLiteral(":a"), anos);
    return bandFactor(q);
}

std::optional<double> currencyFactor(const QString& proceso, TDateTime fecha, const QString& moneda, double anos) {
    const std::optional<TDateTime> version = versionInForce(QStringLiteral("YQ_SUP_520_MONEDAS"), proceso, fecha);
    if (!version) return std::nullopt;
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT m.Factor FROM YQ_SUP_520_MONEDAS_DET m WHERE m.Proceso = :p AND m.Fecha_Desde = :v"
                             " AND m.Anos_Desde <= :a AND m.Anos_Hasta >= :a AND m.Clasificacion ="
                             " (SELECT MIN(c.Nodo) FROM YQ_SYS_CLASIF_OBJ c WHERE c.Objeto = 'MONEDA'"
                             " AND c.Codigo_Clasif = 'CANASTA' AND c.Elemento = :moneda)"));
    q.bind(QStringLiteral(":p"), proceso);
    q.bindDate(QStringLiteral(":v"), *version);
    q.bind(QStringLiteral(":a"), anos);
    q.bind(QStringLiteral(":moneda"), moneda);
    return bandFactor(q);
}

void calculate(core::Database& db, const CreditRun& run, const std::function<void(const QString&)>& missingRate) {
    // An earlier run of the session may have kept this date's values from before a correction.
    DM_FuncionesMemory().forgetExchangeValues();
    core::Query del = db.query();
    del.prepare(QStringLiteral("DELETE FROM YQ_RES_520_DERIVADOS_DET WHERE FECHA_CIERRE = :fecha AND EMPRESA IN ") +
                run.empresas);
    del.bindDate(QStringLiteral(":fecha"), run.fecha);
    del.exec();

    QList<Contract> contracts;
    const QString restrict = QStringLiteral(" AND %2.EMPRESA IN %1 AND %2.CARTERA IN ").arg(run.empresas);
    readContracts(run,
                  QStringLiteral("SELECT p.EMPRESA, p.CARTERA, p.FOLIO_INTERNO, p.MOTIVO_INV, o.CONTRAPARTE, a.MONEDA_INSTRUM,"
                                 " p.MONEDA_INSTRUM, a.VALOR_NOMINAL, p.VALOR_NOMINAL, a.FECHA_VCTO,"
                                 " a.VALOR_PTE_MC_MDO - p.VALOR_PTE_MC_MDO, c.MONEDA_CARTERA"
                                 " FROM YQ_RES_MERCADO p JOIN YQ_RES_MERCADO a ON a.FECHA_CIERRE = p.FECHA_CIERRE"
                                 " AND a.FOLIO_INTERNO = p.FOLIO_INTERNO AND a.TRANSACCION = p.TRANSACCION"
                                 " AND a.EMPRESA = p.EMPRESA AND a.ITEM_OMD = 2"
                                 " JOIN YQ_TRA_OMD o ON o.FOLIO_INTERNO = p.FOLIO_INTERNO AND o.TRANSACCION = p.TRANSACCION"
                                 " AND o.EMPRESA = p.EMPRESA"
                                 " JOIN YQ_FIN_CARTERAS c ON c.COD_EMPRESA = p.EMPRESA AND c.COD_CARTERA = p.CARTERA"
                                 " WHERE p.FECHA_CIERRE = :fecha AND p.TRANSACCION = 'S' AND p.ITEM_OMD = 1"
                                 " AND p.MOTIVO_INV IN ") +
                      kPurposes + restrict.arg(QStringLiteral("p")) + run.carteras,
                  QStringLiteral("SWAP"), contracts);
    readContracts(run,
                  QStringLiteral("SELECT f.EMPRESA, f.CARTERA, f.FOLIO_INTERNO, f.MOTIVO_INV, w.CONTRAPARTE, w.MONEDA_CONVERSION,"
                                 " w.MONEDA_ORIGEN, w.MONTO_OPE_UM_INDICE, w.MONTO_OPE_UM, w.FECHA_VCTO, f.VALOR_PTE_MC_MDO,"
                                 " c.MONEDA_CARTERA FROM YQ_RES_MERCADO f JOIN YQ_TRA_FWD_CURVA w"
                                 " ON w.FOLIO_INTERNO = f.FOLIO_INTERNO AND w.TRANSACCION = f.TRANSACCION AND w.EMPRESA = f.EMPRESA"
                                 " JOIN YQ_FIN_CARTERAS c ON c.COD_EMPRESA = f.EMPRESA AND c.COD_CARTERA = f.CARTERA"
                                 " WHERE f.FECHA_CIERRE = :fecha AND f.TRANSACCION = 'FWDV' AND f.MOTIVO_INV IN ") +
                      kPurposes + restrict.arg(QStringLiteral("f")) + run.carteras,
                  QStringLiteral("FWD"), contracts);
    std::stable_sort(contracts.begin(), contracts.end(), [](const Contract& x, const Contract& y) {
        return std::tie(x.derivado, x.omd) < std::tie(y.derivado, y.omd);
    });

    QMap<QPair<QString, QString>, double> carteraRates, converRates;
    for (Contract& c : contracts) {
        const double dias = std::floor(c.vencimiento) - std::floor(run.fecha);
        c.anos = yearsToMaturity(run.fecha, c.vencimiento);
        const bool tasas = c.monedaPasivo == QLatin1String("CLP") || c.monedaPasivo == QLatin1String("UF");
        // Only a swap's rate band is looked up with the stored, rounded term.
        const double banda = tasas && c.derivado == QLatin1String("SWAP") ? c.anos : dias / 360.0;
        c.factor = tasas ? rateFactor(run.proceso, run.fecha, banda)
                         : currencyFactor(run.proceso, run.fecha, c.monedaPasivo, banda);

        const QPair<QString, QString> pasivo{c.monedaPasivo, c.monedaCartera};
        if (!carteraRates.contains(pasivo))
            carteraRates[pasivo] = rateOrOne(c.monedaPasivo, c.monedaCartera, run.fecha, false, missingRate);
        c.tcCartera = carteraRates[pasivo];
        c.nocionalCartera = c.nocionalPasivo * c.tcCartera;

        const QPair<QString, QString> conver{c.monedaCartera, run.monedaConversion};
        if (!converRates.contains(conver))
            converRates[conver] = rateOrOne(run.monedaConversion, c.monedaCartera, run.fecha, true, missingRate);
        c.tcConver = converRates[conver];
        c.nocionalConver = c.nocionalCartera / c.tcConver;
        c.valorConver = c.valorRazonable / c.tcConver;
        if (c.factor) c.nominalPorFactor = c.nocionalConver * *c.factor / 100.0;
    }

    core::Query ins = db.query();
    ins.prepare(QStringLiteral(
        "INSERT INTO YQ_RES_520_DERIVADOS_DET (EMPRESA, FECHA_CIERRE, CARTERA, OMD, MOTIVO, BANCO, DERIVADO, MONEDA_ACTIVO,"
        " MONEDA_PASIVO, NOCIONAL_ACTIVO, NOCIONAL_PASIVO, NOCIONAL_PASIVO_MON_CARTERA, NOCIONAL_PASIVO_MON_CONVER,"
        " FECHA_VENCIMIENTO, ANOS360_AL_VCTO, FACTOR_DE_CONVERSION, NOMINAL_POR_FACTOR, VALOR_RAZONABLE_MON_CARTERA,"
        " TC_MON_CARTERA, TC_MON_CONVER, VALOR_RAZONABLE_MON_CONVER, MONEDA_CARTERA, MONEDA_CONVERSION) VALUES (:empresa,"
        " :fecha, :cartera, :omd, :motivo, :banco, :derivado, :mActivo, :mPasivo, :nActivo, :nPasivo, :nCartera, :nConver,"
        " :vcto, :anos, :factor, :npf, :vrCartera, :tcCartera, :tcConver, :vrConver, :mCartera, :mConver)"));
    for (const Contract& c : contracts) {
        ins.bind(QStringLiteral(":empresa"), c.empresa);
        ins.bindDate(QStringLiteral(":fecha"), run.fecha);
        ins.bind(QStringLiteral(":cartera"), c.cartera);
        ins.bind(QStringLiteral(":omd"), c.omd);
        ins.bind(QStringLiteral(":motivo"), c.motivo);
        ins.bind(QStringLiteral(":banco"), c.banco);
        ins.bind(QStringLiteral(":derivado"), c.derivado);
        ins.bind(QStringLiteral(":mActivo"), c.monedaActivo);
        ins.bind(QStringLiteral(":mPasivo"), c.monedaPasivo);
        ins.bind(QStringLiteral(":nActivo"), c.nocionalActivo);
        ins.bind(QStringLiteral(":nPasivo"), c.nocionalPasivo);
        ins.bind(QStringLiteral(":nCartera"), c.nocionalCartera);
        ins.bind(QStringLiteral(":nConver"), c.nocionalConver);
        ins.bindDate(QStringLiteral(":vcto"), c.vencimiento);
        ins.bind(QStringLiteral(":anos"), c.anos);
        if (c.factor) ins.bind(QStringLiteral(":factor"), *c.factor);
        else ins.bindNull(QStringLiteral(":factor"), QMetaType::fromType<double>());
        if (c.nominalPorFactor) ins.bind(QStringLiteral(":npf"), *c.nominalPorFactor);
        else ins.bindNull(QStringLiteral(":npf"), QMetaType::fromType<double>());
        ins.bind(QStringLiteral(":vrCartera"), c.valorRazonable);
        ins.bind(QStringLiteral(":tcCartera"), c.tcCartera);
        ins.bind(QStringLiteral(":tcConver"), c.tcConver);
        ins.bind(QStringLiteral(":vrConver"), c.valorConver);
        ins.bind(QStringLiteral(":mCartera"), c.monedaCartera);
        ins.bind(QStringLiteral(":mConver"), run.monedaConversion);
        ins.exec();
    }

    if (DM_Variables_Menu().sDriver.toUpper() == QLatin1String("ORACLE")) return;
    core::Query delEq = db.query();
    delEq.prepare(QStringLiteral("DELETE FROM YQ_RES_NCG_200_EQUIVALENTE_CREDITO WHERE FECHA_CIERRE = :fecha AND EMPRESA IN ") +
                  run.empresas);
    delEq.bindDate(QStringLiteral(":fecha"), run.fecha);
    delEq.exec();
    core::Query insEq = db.query();
    insEq.prepare(QStringLiteral("INSERT INTO YQ_RES_NCG_200_EQUIVALENTE_CREDITO (FECHA_CIERRE, Empresa, BANCO, CREDENCIAL,"
                                 " A, B, TOTAL) ") +
                  creditEquivalentSelect(run));
    insEq.bindDate(QStringLiteral(":fecha"), run.fecha);
    insEq.bind(QStringLiteral(":moneda"), run.monedaConversion);
    insEq.exec();
}

reports::ExportQuery creditEquivalentSheet(const CreditRun& run) { return sheet(creditEquivalentSelect(run), run); }

reports::ExportQuery detailSheet(const CreditRun& run) {
    return sheet(QStringLiteral("SELECT d.EMPRESA, d.FECHA_CIERRE, d.CARTERA, d.OMD, d.MOTIVO, d.BANCO, d.DERIVADO,"
                                " d.MONEDA_ACTIVO, d.MONEDA_PASIVO, d.NOCIONAL_ACTIVO, d.NOCIONAL_PASIVO,"
                                " d.NOCIONAL_PASIVO_MON_CARTERA, d.NOCIONAL_PASIVO_MON_CONVER, d.FECHA_VENCIMIENTO,"
                                " d.ANOS360_AL_VCTO, d.FACTOR_DE_CONVERSION, d.NOMINAL_POR_FACTOR,"
                                " d.VALOR_RAZONABLE_MON_CARTERA, d.TC_MON_CARTERA, d.TC_MON_CONVER,"
                                " d.VALOR_RAZONABLE_MON_CONVER, d.MONEDA_CARTERA, d.MONEDA_CONVERSION,"
                                " CASE WHEN d.VALOR_RAZONABLE_MON_CONVER > 0 THEN d.VALOR_RAZONABLE_MON_CONVER ELSE 0 END"
                                " AS VR_MON_CONVER_POS FROM YQ_RES_520_DERIVADOS_DET d") +
                     runWhere(run) + QStringLiteral(" ORDER BY d.CARTERA, d.FECHA_CIERRE"),
                 run);
}

reports::ExportQuery nominalSheet(const CreditRun& run) {
    const QString code = columnCode(run.monedaConversion);
    const QString uf = QStringLiteral("MAX(v.VALOR_MONEDA)");
    return sheet(QStringLiteral("SELECT d.EMPRESA, d.FECHA_CIERRE, d.BANCO, i.CREDENCIAL, ") +
                     sumsByKind(QStringLiteral("d.NOCIONAL_PASIVO_MON_CARTERA"), uf,
                                {QStringLiteral("FWD_UF"), QStringLiteral("SWAP_UF"), QStringLiteral("TOTAL_UF")}) +
                     QStringLiteral(", ") +
                     sumsByKind(QStringLiteral("d.NOCIONAL_PASIVO_MON_CONVER"), QString(),
                                {QStringLiteral("\"FWD_%1\"").arg(code), QStringLiteral("\"SWAP_%1\"").arg(code),
                                 QStringLiteral("\"TOTAL_%1\"").arg(code)}) +
                     QStringLiteral(" FROM YQ_RES_520_DERIVADOS_DET d LEFT JOIN YQ_SYS_IDENTIDAD i"
                                    " ON i.CODIGO_IDENTIDAD = d.BANCO JOIN YQ_SYS_VAL_CAMBIO v"
                                    " ON v.FECHA_PARIDAD = d.FECHA_CIERRE AND v.COD_MONEDA = 'UF'"
                                    " AND v.TIPO_DE_PARIDAD = 'BC' AND v.MONEDA_PARIDAD = 'CLP'") +
                     runWhere(run) +
                     QStringLiteral(" GROUP BY d.FECHA_CIERRE, d.EMPRESA, d.BANCO, i.CREDENCIAL ORDER BY d.BANCO"),
                 run);
}

reports::ExportQuery mtmSheet(const CreditRun& run) {
    const QString code = columnCode(run.monedaConversion);
    return sheet(QStringLiteral("SELECT d.EMPRESA, d.FECHA_CIERRE, d.BANCO, i.CREDENCIAL, ") +
                     sumsByKind(QStringLiteral("d.VALOR_RAZONABLE_MON_CARTERA"), QString(),
                                {QStringLiteral("FWD_MON_CARTERA"), QStringLiteral("SWAP_MON_CARTERA"),
                                 QStringLiteral("TOTAL_MON_CARTERA")}) +
                     QStringLiteral(", ") +
                     sumsByKind(QStringLiteral("d.VALOR_RAZONABLE_MON_CONVER"), QString(),
                                {QStringLiteral("\"FWD__%1\"").arg(code), QStringLiteral("\"SWAP__%1\"").arg(code),
                                 QStringLiteral("\"TOTAL__%1\"").arg(code)}) +
                     QStringLiteral(", SUM(CASE WHEN d.DERIVADO <> 'SWAP' THEN 1 ELSE 0 END) AS NUM_FWD,"
                                    " SUM(CASE WHEN d.DERIVADO = 'SWAP' THEN 1 ELSE 0 END) AS NUM_SWAP, COUNT(*) AS TOTAL"
                                    " FROM YQ_RES_520_DERIVADOS_DET d LEFT JOIN YQ_SYS_IDENTIDAD i"
                                    " ON i.CODIGO_IDENTIDAD = d.BANCO") +
                     runWhere(run) +
                     QStringLiteral(" GROUP BY d.EMPRESA, d.FECHA_CIERRE, d.BANCO, i.CREDENCIAL ORDER BY d.BANCO"),
                 run);
}

}  // namespace limits::credit
