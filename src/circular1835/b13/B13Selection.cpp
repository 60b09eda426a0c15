// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b13/B13Selection.h"

#include <QRegularExpression>
#include <utility>
#include <vector>

#include "core/db/Database.h"
#include "core/db/Dialect.h"
#include "core/db/Query.h"
#include "session/dmBaseDatos.h"

namespace circular1835::b13 {

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

core::DbKind kind() {
    return db().dialect().kind();
}

// ---- The dialect's forms of the few tests the statements make --------------------------------

QString hyphenAt(const QString& x) {
    return (kind() == core::DbKind::MsSql ? QStringLiteral("CHARINDEX('-', %1)")
                                          : QStringLiteral("INSTR(%1, '-')"))
        .arg(x);
}

QString part(const QString& x, const QString& from, const QString& length) {
    return (kind() == core::DbKind::MsSql ? QStringLiteral("SUBSTRING(%1, %2, %3)")
                                          : QStringLiteral("SUBSTR(%1, %2, %3)"))
        .arg(x, from, length);
}

// Digits and nothing else (on SQL Server, whatever ISNUMERIC takes).
QString isDigits(const QString& x) {
    switch (kind()) {
        case core::DbKind::MsSql:
            return QStringLiteral("ISNUMERIC(%1) = 1").arg(x);
        case core::DbKind::Oracle:
            return QStringLiteral("REGEXP_LIKE(%1, '^[0-9]+$')").arg(x);
        case core::DbKind::Sqlite:
            break;
    }
    return QStringLiteral("(%1 <> '' AND %1 NOT GLOB '*[^0-9]*')").arg(x);
}

// A tax id "digits-check" split at its first hyphen: the number (null without one, or when empty)
// and the check digit (the whole text without a hyphen).
QString taxNumber(const QString& id) {
    const QString x = QStringLiteral("LTRIM(RTRIM(%1))").arg(id);
    return QStringLiteral("NULLIF(CASE WHEN %1 > 0 THEN %2 END, '')")
        .arg(hyphenAt(x), part(x, QStringLiteral("1"), hyphenAt(x) + QStringLiteral(" - 1")));
}
QString taxCheck(const QString& id) {
    const QString x = QStringLiteral("LTRIM(RTRIM(%1))").arg(id);
    return QStringLiteral("CASE WHEN %1 > 0 THEN %2 ELSE %3 END")
        .arg(hyphenAt(x), part(x, hyphenAt(x) + QStringLiteral(" + 1"), QStringLiteral("20")), x);
}

// The kind of property from the register row's flags, the first that holds.
const QString kKindOfProperty = QStringLiteral(
    "CASE WHEN sb.Oficina = 'S' THEN 'Oficina' WHEN sb.Local = 'S' THEN 'Local'"
    " WHEN sb.Casa = 'S' OR sb.Departamento = 'S' THEN 'Habitacional' WHEN sb.Bodega = 'S' THEN 'Bodega'"
    " ELSE 'Otros' END");

// The register row in force of the position's roll: the latest validity start of the roll, over
// every company and portfolio, among those open at the date.
QString registerInForce(bool sameCompany) {
    return QStringLiteral(" JOIN YQ_SUP_BRAIZ sb ON sb.Rol = b4.Rol") +
           (sameCompany ? QStringLiteral(" AND sb.Empresa = b4.Empresa AND sb.Cartera = b4.Cartera")
                        : QString()) +
           QStringLiteral(
               " AND sb.Fecha_Desde = (SELECT MAX(x.Fecha_Desde) FROM YQ_SUP_BRAIZ x WHERE x.Rol = sb.Rol"
               " AND x.Fecha_Desde <= :fecha AND (x.Fecha_Hasta >= :fecha OR x.Fecha_Hasta IS NULL))");
}

const QString kContractOpen = QStringLiteral(
    " AND %1.Fecha_Desde_Con <= :fecha AND (%1.Fecha_Hasta_Con >= :fecha OR %1.Fecha_Hasta_Con IS NULL)");

// One contract per lease unit: the latest started and not ended at the date. A leasing contract
// also weighs the contracts of no unit.
QString contractInForce(bool unitOrNone) {
    return QStringLiteral(
               " JOIN YQ_SUP_BRAIZ_CONTRATO c ON c.Rol = sb.Rol AND c.Fecha_Desde = sb.Fecha_Desde"
               " AND c.Fecha_Desde_Con = (SELECT MAX(y.Fecha_Desde_Con) FROM YQ_SUP_BRAIZ_CONTRATO y"
               " WHERE y.Rol = c.Rol AND y.Fecha_Desde = c.Fecha_Desde AND (y.Unidad = c.Unidad") +
           (unitOrNone ? QStringLiteral(" OR y.Unidad IS NULL") : QString()) + QStringLiteral(")") +
           kContractOpen.arg(QStringLiteral("y")) + QStringLiteral(")");
}

// The property rolls of file B4 the statements A, B and D start from.
QString b4Rolls(const SelectionRun& run, bool leasing) {
    return QStringLiteral(
               " WHERE b4.Fecha_Proceso = :fecha AND COALESCE(b4.Uso, ' ') NOT IN ('P', 'D') AND ") +
           (leasing ? QStringLiteral("b4.Tipo_Instrumento_txt = 'CLEAS'")
                    : QStringLiteral("b4.Tipo_Instrumento = 'BZ'")) +
           run.scopeB4.sql;
}

using Values = std::vector<std::pair<const char*, QString>>;

// Runs an insert of the run's rows, binding the parameters its text names.
void execute(const SelectionRun& run, const QString& table, const Values& values, const QString& from) {
    QStringList columns, expressions;
    for (const auto& [column, expression] : values) {
        columns << QString::fromLatin1(column);
        expressions << expression;
    }
    const QString sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                        columns.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ") +
                        expressions.join(QStringLiteral(", ")) + from;
    core::Query q = db().query();
    q.prepare(sql);
    const auto names = [&sql](const QString& name) {
        return sql.contains(QRegularExpression(QRegularExpression::escape(name) + QStringLiteral("\\b")));
    };
    core::Params params = run.scopeB4.params;
    params << run.scopeB1.params;
    for (const auto& [name, value] : std::as_const(params))
        if (names(name))
            q.bind(name, value);
    q.bind(QStringLiteral(":pid"), run.pid);
    if (names(QStringLiteral(":creacion")))
        q.bindDate(QStringLiteral(":creacion"), run.fechaCreacion);
    if (names(QStringLiteral(":fecha")))
        q.bindDate(QStringLiteral(":fecha"), run.fechaProceso);
    if (names(QStringLiteral(":mes"))) {
        int year = 0, month = 0, day = 0;
        core::DecodeDate(run.fechaProceso, year, month, day);
        q.bindDate(QStringLiteral(":mes"), core::EncodeDate(year, month, 1));
    }
    for (int dias : {29, 30, 59, 60, 89, 90, 179, 180, 364, 365, 729, 730, 1094, 1095, 1459, 1460}) {
        const QString name = QStringLiteral(":dia%1").arg(dias);
        if (names(name))
            q.bindDate(name, run.fechaProceso - dias);
    }
    q.exec();
}

const char* const kContratoColumns[] = {"EMPRESA",
                                        "CARTERA",
                                        "FECHA_PROCESO",
                                        "TIPO_INSTRUMENTO",
                                        "ROL",
                                        "FECHA_DESDE",
                                        "COMUNA",
                                        "NOMBRE_ARREN_DEUDOR",
                                        "RUT_ARREN_DEUDOR",
                                        "DV_ARREN_DEUDOR",
                                        "CODIGO_ACT_ECONOMIC",
                                        "RELACION",
                                        "FECHA_VCTO_CONTRATO",
                                        "TIPO_BIEN_RAIZ",
                                        "TIPO_CONTRATO",
                                        "MONEDA_INSTRUM",
                                        "UNIDAD"};

Values contratoValues(const QStringList& expressions) {
    Values v{{"PID", QStringLiteral(":pid")}, {"FECHA_CREACION", QStringLiteral(":creacion")}};
    for (int i = 0; i < expressions.size(); ++i)
        v.emplace_back(kContratoColumns[i], expressions[i]);
    return v;
}

// Statements A and D: the lease units with a contract in force.
void contractUnits(const SelectionRun& run, bool leasing) {
    const QString rut = QStringLiteral("c.Rut_Arrendatario_Deudor");
    const QString activity = QStringLiteral("LTRIM(RTRIM(c.Codigo_Actividad_Economica))");
    execute(run, QStringLiteral("YQ_TEMP_B13_CONTRATO"),
            contratoValues(
                {QStringLiteral("b4.Empresa"), QStringLiteral("b4.Cartera"),
                 QStringLiteral("b4.Fecha_Proceso"), QStringLiteral("b4.Tipo_Instrumento"),
                 QStringLiteral("b4.Rol"), QStringLiteral("sb.Fecha_Desde"), QStringLiteral("sb.Comuna"),
                 QStringLiteral("COALESCE(c.Nombre_Arrendatario_Deudor, 'SIN ARRENDATARIO')"),
                 QStringLiteral("COALESCE(%1, '000000000')").arg(taxNumber(rut)),
                 QStringLiteral("COALESCE(%1, '0')").arg(taxCheck(rut)),
                 QStringLiteral("CASE WHEN %1 THEN %2 ELSE '000000' END").arg(isDigits(activity), activity),
                 QStringLiteral("COALESCE(c.Relacion, b4.Relacion)"), QStringLiteral("c.Fecha_Hasta_Con"),
                 kKindOfProperty, QStringLiteral("c.Tipo_Contrato"), QStringLiteral("b4.Moneda_Braiz"),
                 QStringLiteral("c.Unidad")}),
            QStringLiteral(" FROM YQ_SUP_1835_B4 b4") + registerInForce(true) + contractInForce(leasing) +
                b4Rolls(run, leasing));
}

// The fifteen sums of the instalments falling due of a position (alias p: Folio_Interno, Item_Omd,
// Transaccion), in its unit: the month's billing and collections, the unpaid ones by days overdue.
Values instalmentSums(const QString& p) {
    const QString base =
        QStringLiteral(
            "(SELECT SUM(e.%1) FROM YQ_TES_EGRING e WHERE e.Folio_Interno_Omd = %2.Folio_Interno"
            " AND e.Item_Omd = %2.Item_Omd AND e.Transaccion_Omd = %2.Transaccion"
            " AND e.Transaccion = 'VCTO' AND ")
            .replace(QStringLiteral("%2"), p);
    const auto sum = [&](const char* amount, const QString& condition) {
        return QString(base).replace(QStringLiteral("%1"), QLatin1String(amount)) + condition +
               QLatin1Char(')');
    };
    const QString unpaid = QStringLiteral("(e.Fecha_Pago IS NULL OR e.Fecha_Pago > :fecha) AND ");
    const auto overdue = [&](const char* from, const char* to) {
        // Whole days overdue from..to: due between the date less 'to' and the date less 'from'.
        return sum(
            "Monto_UM_Movimiento",
            unpaid +
                QStringLiteral("e.Fecha_Mov BETWEEN %1 AND %2").arg(QLatin1String(to), QLatin1String(from)));
    };
    return {
        {"FACTURACION_MES",
         sum("Monto_UM_Movimiento", QStringLiteral("e.Fecha_Mov BETWEEN :mes AND :fecha"))},
        {"RECAUDACION_MES_ACTUAL",
         sum("Monto_UM_Movimiento", QStringLiteral("e.Fecha_Pago BETWEEN :mes AND :fecha"
                                                   " AND e.Fecha_Mov BETWEEN :mes AND :fecha"))},
        {"RECAUDACION_MESES_ANT",
         sum("Monto_UM_Pagado",
             QStringLiteral("e.Fecha_Pago BETWEEN :mes AND :fecha AND e.Fecha_Mov < :mes"))},
        {"RECAUDACION_MES_TOTAL",
         sum("Monto_UM_Pagado", QStringLiteral("e.Fecha_Pago BETWEEN :mes AND :fecha"))},
        {"MONTO_SIN_MOROSIDAD", QStringLiteral("0")},
        {"MOROSIDAD_MENOR_30_DIAS", overdue(":fecha", ":dia29")},
        {"MOROSIDAD_ENTRE_30_60_DIAS", overdue(":dia30", ":dia59")},
        {"MOROSIDAD_ENTRE_60_90_DIAS", overdue(":dia60", ":dia89")},
        {"MOROSIDAD_ENTRE_90_180_DIAS", overdue(":dia90", ":dia179")},
        {"MOROSIDAD_ENTRE_180_1_ANO", overdue(":dia180", ":dia364")},
        {"MOROSIDAD_MAYOR_A_1_2_ANOS", overdue(":dia365", ":dia729")},
        {"MOROSIDAD_MAYOR_A_2_3_ANOS", overdue(":dia730", ":dia1094")},
        {"MOROSIDAD_MAYOR_A_3_4_ANOS", overdue(":dia1095", ":dia1459")},
        {"MOROSIDAD_MAYOR_A_4_ANOS",
         sum("Monto_UM_Movimiento", unpaid + QStringLiteral("e.Fecha_Mov <= :dia1460"))},
        {"MOROSIDAD_TOTAL", sum("Monto_UM_Movimiento", unpaid + QStringLiteral("e.Fecha_Mov <= :fecha"))},
    };
}

// The columns after the sums of a leasing contract or a mortgage loan: its provision and
// reprogramming, no kind of property nor square metres, its debt and currency from the valuation
// (alias rm) and its operation from file B1 (alias b1).
Values operationTail(const QString& provision, const QString& caracte, const QString& monto) {
    return {{"PROVISION_INCOBRABILIDAD", provision},
            {"TIPO_BIEN_RAIZ", QStringLiteral("' '")},
            {"NUMERO_CUOTAS_VENCIDAS", QStringLiteral("b1.Nro_Cuotas_Impagas")},
            {"CARACTE_REPROGRAMACION", caracte},
            {"MONTO_TOTAL_REPROGRAMACION", monto},
            {"TOTAL_M2_DISPONIBLES_ARRIENDO", QStringLiteral("0")},
            {"TOTAL_M2_EN_ARRIENDO", QStringLiteral("0")},
            {"TOTAL_M2_NO_ARRENDADOS", QStringLiteral("0")},
            {"TIPO_CONTRATO", QStringLiteral("' '")},
            {"VALOR_M2_ARRIENDO", QStringLiteral("0")},
            {"VALOR_M2_ESPERADO", QStringLiteral("0")},
            {"DEUDA_CAPITAL_INT_DEVEN_UM", QStringLiteral("rm.Valor_Par_UM")},
            {"DEUDA_CAPITAL_INT_DEVEN_MC", QStringLiteral("ROUND(rm.Valor_Par_MC / 1000.0, 0)")},
            {"MONEDA_INSTRUM", QStringLiteral("rm.Moneda_Instrum")},
            {"REGION", QStringLiteral("''")},
            {"FOLIO_INTERNO", QStringLiteral("b1.Folio_interno")},
            {"ITEM_OMD", QStringLiteral("b1.Item_OMD")},
            {"UNIDAD", QStringLiteral("''")}};
}

void append(Values& to, const Values& more) {
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

void cargaContratos(const SelectionRun& run) {
    contractUnits(run, false);
    // B: the rolls without any contract in force, one row per lease unit with a collection record
    // at the date (or one without unit).
    execute(run, QStringLiteral("YQ_TEMP_B13_CONTRATO"),
            contratoValues({QStringLiteral("b4.Empresa"), QStringLiteral("b4.Cartera"),
                            QStringLiteral("b4.Fecha_Proceso"), QStringLiteral("b4.Tipo_Instrumento"),
                            QStringLiteral("b4.Rol"), QStringLiteral("sb.Fecha_Desde"),
                            QStringLiteral("sb.Comuna"), QStringLiteral("'SIN ARRENDATARIO'"),
                            QStringLiteral("0"), QStringLiteral("' '"), QStringLiteral("'000000'"),
                            QStringLiteral("b4.Relacion"), QStringLiteral("NULL"), kKindOfProperty,
                            QStringLiteral("' '"), QStringLiteral("b4.Moneda_Braiz"),
                            QStringLiteral("ar.UNIDAD")}),
            QStringLiteral(" FROM YQ_SUP_1835_B4 b4") + registerInForce(true) +
                QStringLiteral(" LEFT JOIN YQ_SUP_BRAIZ_ARRIENDO ar ON ar.ROL = sb.Rol"
                               " AND ar.FECHA_DESDE = sb.Fecha_Desde AND ar.FECHA_PAGO = :fecha") +
                b4Rolls(run, false) +
                QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM YQ_SUP_BRAIZ_CONTRATO k WHERE k.Rol = sb.Rol"
                               " AND k.Fecha_Desde = sb.Fecha_Desde") +
                kContractOpen.arg(QStringLiteral("k")) + QStringLiteral(")"));
}

void seleccionaBraizContratos(const SelectionRun& run) {
    // The amounts of a lease unit are its collection record's, as loaded into the register.
    Values v{{"PID", QStringLiteral(":pid")},
             {"FECHA_CREACION", QStringLiteral(":creacion")},
             {"EMPRESA", QStringLiteral("k.EMPRESA")},
             {"CARTERA", QStringLiteral("k.CARTERA")},
             {"FECHA_PROCESO", QStringLiteral("k.FECHA_PROCESO")},
             {"TIPO_INSTRUMENTO", QStringLiteral("k.TIPO_INSTRUMENTO")},
             {"ROL", QStringLiteral("k.ROL")},
             {"COMUNA", QStringLiteral("k.COMUNA")},
             {"NOMBRE_ARREN_DEUDOR", QStringLiteral("k.NOMBRE_ARREN_DEUDOR")},
             {"RUT_ARREN_DEUDOR", QStringLiteral("k.RUT_ARREN_DEUDOR")},
             {"DV_ARREN_DEUDOR", QStringLiteral("k.DV_ARREN_DEUDOR")},
             {"CODIGO_ACT_ECONOMIC", QStringLiteral("k.CODIGO_ACT_ECONOMIC")},
             {"RELACION", QStringLiteral("k.RELACION")},
             {"FECHA_VCTO_CONTRATO", QStringLiteral("k.FECHA_VCTO_CONTRATO")},
             {"CODIGO_IDENTIFICACION", QStringLiteral("'Construir'")},
             {"FACTURACION_MES", QStringLiteral("ar.FACTURACION_MES")},
             {"RECAUDACION_MES_ACTUAL", QStringLiteral("ar.RECAUDACION_MES_ACTUAL")},
             {"RECAUDACION_MESES_ANT", QStringLiteral("ar.RECAUDACION_MESES_ANTERIORES")},
             {"RECAUDACION_MES_TOTAL", QStringLiteral("ar.RECAUDACION_MES_TOTAL")},
             {"MONTO_SIN_MOROSIDAD", QStringLiteral("ar.MONTO_SIN_MOROSIDAD")},
             {"MOROSIDAD_MENOR_30_DIAS", QStringLiteral("ar.MOROSIDAD_MENOR_A_30_DIAS")},
             {"MOROSIDAD_ENTRE_30_60_DIAS", QStringLiteral("ar.MOROSIDAD_ENTRE_30_60_DIAS")},
             {"MOROSIDAD_ENTRE_60_90_DIAS", QStringLiteral("ar.MOROSIDAD_ENTRE_60_90_DIAS")},
             {"MOROSIDAD_ENTRE_90_180_DIAS", QStringLiteral("ar.MOROSIDAD_ENTRE_90_180_DIAS")},
             {"MOROSIDAD_ENTRE_180_1_ANO", QStringLiteral("ar.MOROSIDAD_ENTRE_180_1_ANO")},
             {"MOROSIDAD_MAYOR_A_1_2_ANOS", QStringLiteral("ar.MOROSIDAD_MAYOR_A_1_2_ANOS")},
             {"MOROSIDAD_MAYOR_A_2_3_ANOS", QStringLiteral("ar.MOROSIDAD_MAYOR_A_2_3_ANOS")},
             {"MOROSIDAD_MAYOR_A_3_4_ANOS", QStringLiteral("ar.MOROSIDAD_MAYOR_A_3_4_ANOS")},
             {"MOROSIDAD_MAYOR_A_4_ANOS", QStringLiteral("ar.MOROSIDAD_MAYOR_A_4_ANOS")},
             {"MOROSIDAD_TOTAL", QStringLiteral("ar.MOROSIDAD_TOTAL")},
             {"PROVISION_INCOBRABILIDAD", QStringLiteral("ar.PROVISION_INCOBRABILIDAD")},
             {"TIPO_BIEN_RAIZ", QStringLiteral("k.TIPO_BIEN_RAIZ")},
             {"NUMERO_CUOTAS_VENCIDAS", QStringLiteral("ar.NUMERO_CUOTAS_VENCIDAS")},
             {"CARACTE_REPROGRAMACION", QStringLiteral("rp.CARACTE_REPROGRAMACION")},
             {"MONTO_TOTAL_REPROGRAMACION", QStringLiteral("rp.MONTO_TOTAL_REPROGRA")},
             {"TOTAL_M2_DISPONIBLES_ARRIENDO", QStringLiteral("ar.TOTAL_M2_DISPONIBLES_ARRIENDO")},
             {"TOTAL_M2_EN_ARRIENDO", QStringLiteral("ar.TOTAL_M2_EN_ARRIENDO")},
             {"TOTAL_M2_NO_ARRENDADOS", QStringLiteral("ar.TOTAL_M2_NO_ARRENDADOS")},
             {"TIPO_CONTRATO", QStringLiteral("k.TIPO_CONTRATO")},
             {"VALOR_M2_ARRIENDO", QStringLiteral("ar.VALOR_M2_ARRIENDO")},
             {"VALOR_M2_ESPERADO", QStringLiteral("ar.VALOR_M2_ESPERADO")},
             {"DEUDA_CAPITAL_INT_DEVEN_UM", QStringLiteral("0")},
             {"DEUDA_CAPITAL_INT_DEVEN_MC", QStringLiteral("0")},
             {"MONEDA_INSTRUM", QStringLiteral("k.MONEDA_INSTRUM")},
             {"REGION", QStringLiteral("''")},
             {"FOLIO_INTERNO", QStringLiteral("''")},
             {"ITEM_OMD", QStringLiteral("0")},
             {"UNIDAD", QStringLiteral("k.UNIDAD")}};
    execute(
        run, QStringLiteral("YQ_TEMP_B13_PASO1"), v,
        QStringLiteral(" FROM YQ_TEMP_B13_CONTRATO k"
                       " LEFT JOIN YQ_SUP_BRAIZ_ARRIENDO ar ON ar.ROL = k.ROL AND ar.UNIDAD = k.UNIDAD"
                       " AND ar.FECHA_DESDE = k.FECHA_DESDE AND ar.FECHA_PAGO = :fecha"
                       " LEFT JOIN YQ_SUP_BRAIZ_REPROGRAMACION rp ON rp.ROL = k.ROL AND rp.UNIDAD = k.UNIDAD"
                       " AND rp.FECHA_DESDE = k.FECHA_DESDE AND rp.FECHA_PAGO = :fecha"
                       " WHERE k.PID = :pid"));
}

void seleccionaArriendosCleas(const SelectionRun& run) {
    contractUnits(run, true);
    // E: one candidate per leasing contract valued and read into file B1 at the date.
    const QString credencial =
        run.deudor ? QStringLiteral("sb.Credencial") : QStringLiteral("idn.Credencial");
    Values v{
        {"PID", QStringLiteral(":pid")},
        {"FECHA_CREACION", QStringLiteral(":creacion")},
        {"EMPRESA", QStringLiteral("b4.Empresa")},
        {"CARTERA", QStringLiteral("b4.Cartera")},
        {"FECHA_PROCESO", QStringLiteral("b4.Fecha_Proceso")},
        {"TIPO_INSTRUMENTO", QStringLiteral("b4.Tipo_Instrumento_txt")},
        {"ROL", QStringLiteral("b4.Rol")},
        {"COMUNA", QStringLiteral("sb.Comuna")},
        {"NOMBRE_ARREN_DEUDOR", QStringLiteral("COALESCE(k.NOMBRE_ARREN_DEUDOR, b4.Arrendatario)")},
        {"RUT_ARREN_DEUDOR", QStringLiteral("CASE WHEN k.RUT_ARREN_DEUDOR IS NOT NULL THEN k.RUT_ARREN_DEUDOR"
                                            " ELSE %1 END")
                                 .arg(taxNumber(credencial))},
        {"DV_ARREN_DEUDOR", QStringLiteral("CASE WHEN k.RUT_ARREN_DEUDOR IS NOT NULL THEN k.DV_ARREN_DEUDOR"
                                           " ELSE %1 END")
                                .arg(taxCheck(credencial))},
        {"CODIGO_ACT_ECONOMIC", QStringLiteral("'000000'")},
        {"RELACION", QStringLiteral("COALESCE(k.RELACION, b4.Relacion)")},
        {"FECHA_VCTO_CONTRATO", QStringLiteral("rm.Fecha_Vcto")},
        {"CODIGO_IDENTIFICACION", QStringLiteral("b4.Nemotecnico_txt")}};
    append(v, instalmentSums(QStringLiteral("b4")));
    append(v, operationTail(QStringLiteral("b4.Provision"), QStringLiteral("rp.CARACTE_REPROGRAMACION"),
                            QStringLiteral("rp.MONTO_TOTAL_REPROGRA")));
    execute(
        run, QStringLiteral("YQ_TEMP_B13_PASO1"), v,
        QStringLiteral(" FROM YQ_SUP_1835_B4 b4") + registerInForce(false) +
            QStringLiteral(
                " JOIN YQ_RES_MERCADO rm ON rm.Fecha_Cierre = b4.Fecha_Proceso AND rm.Folio_Interno = "
                "b4.Folio_Interno"
                " AND rm.Item_Omd = b4.Item_Omd AND rm.Transaccion = b4.Transaccion AND rm.Empresa = "
                "b4.Empresa"
                " JOIN YQ_SUP_1835_B1 b1 ON b1.FECHA_PROCESO = b4.Fecha_Proceso AND b1.Folio_interno = "
                "b4.Folio_Interno"
                " AND b1.Item_OMD = b4.Item_Omd AND b1.Transaccion = b4.Transaccion AND b1.Empresa = "
                "b4.Empresa"
                " LEFT JOIN YQ_TRA_OMD_DET_RF det ON det.Folio_Interno = sb.Folio_Interno"
                " AND det.Item_Omd = sb.Item_Omd AND det.Transaccion = sb.Transaccion AND det.Empresa = "
                "sb.Empresa"
                " LEFT JOIN YQ_SYS_IDENTIDAD idn ON idn.Codigo_Identidad = det.Emisor"
                " LEFT JOIN YQ_SUP_BRAIZ_REPROGRAMACION rp ON rp.ROL = sb.Rol AND rp.FECHA_DESDE = "
                "sb.Fecha_Desde"
                " AND rp.FECHA_PAGO = :fecha"
                " LEFT JOIN YQ_TEMP_B13_CONTRATO k ON k.PID = :pid AND k.ROL = sb.Rol AND k.FECHA_DESDE = "
                "sb.Fecha_Desde"
                " WHERE b4.Fecha_Proceso = :fecha AND b4.Tipo_Instrumento_txt = 'CLEAS'") +
            run.scopeB4.sql);
}

void seleccionaArriendosMH(const SelectionRun& run) {
    Values v{
        {"PID", QStringLiteral(":pid")},
        {"FECHA_CREACION", QStringLiteral(":creacion")},
        {"EMPRESA", QStringLiteral("b1.Empresa")},
        {"CARTERA", QStringLiteral("b1.Cartera")},
        {"FECHA_PROCESO", QStringLiteral("b1.FECHA_PROCESO")},
        {"TIPO_INSTRUMENTO", QStringLiteral("b1.Instrumento_Equiv")},
        {"ROL", QStringLiteral("' '")},
        {"COMUNA", QStringLiteral("db.Ub_Geografica")},
        {"NOMBRE_ARREN_DEUDOR", QStringLiteral("db.Nombre_Deudor")},
        {"RUT_ARREN_DEUDOR", QStringLiteral("NULLIF(LTRIM(RTRIM(b1.Rut_Deudor_MH_txt)), '')")},
        {"DV_ARREN_DEUDOR", QStringLiteral("b1.Dv_Deudor_MH_txt")},
        {"CODIGO_ACT_ECONOMIC", QStringLiteral("NULLIF(LTRIM(RTRIM(b1.CODIGO_ACTIVIDAD_ECONOMICA)), '')")},
        {"RELACION", QStringLiteral("b1.Relacionado")},
        {"FECHA_VCTO_CONTRATO", QStringLiteral("b1.FECHA_VENCIMIENTO")},
        {"CODIGO_IDENTIFICACION", QStringLiteral("b1.Nemotecnico_txt")}};
    append(v, instalmentSums(QStringLiteral("b1")));
    append(v,
           operationTail(QStringLiteral("b1.Provision_MC"),
                         QStringLiteral("CASE WHEN du.Valor IS NULL OR LTRIM(RTRIM(du.Valor)) = '' THEN 'N/A'"
                                        " ELSE du.Valor END"),
                         QStringLiteral("0")));
    execute(
        run, QStringLiteral("YQ_TEMP_B13_PASO1"), v,
        QStringLiteral(
            " FROM YQ_SUP_1835_B1 b1"
            " JOIN YQ_RES_MERCADO rm ON rm.Fecha_Cierre = b1.FECHA_PROCESO AND rm.Folio_Interno = "
            "b1.Folio_interno"
            " AND rm.Item_Omd = b1.Item_OMD AND rm.Transaccion = b1.Transaccion AND rm.Empresa = b1.Empresa"
            " LEFT JOIN YQ_TRA_OMD_DAT_BRAIZ db ON db.Folio_Interno = b1.Folio_interno AND db.Item_Omd = "
            "b1.Item_OMD"
            " AND db.Transaccion = b1.Transaccion AND db.Empresa = b1.Empresa"
            " LEFT JOIN YQ_TRA_OMD_DATADI_UNI du ON du.Folio_Interno = b1.Folio_interno AND du.Item_Omd = "
            "b1.Item_OMD"
            " AND du.Transaccion = b1.Transaccion AND du.Empresa = b1.Empresa AND du.Tipo_Dato = 'TIPCAARR'"
            " AND du.Fecha_Desde <= :fecha AND (du.Fecha_Hasta >= :fecha OR du.Fecha_Hasta IS NULL)"
            " WHERE b1.FECHA_PROCESO = :fecha AND b1.Instrumento_Equiv IN ('MHA', 'MHB')") +
            run.scopeB1.sql);
}

}  // namespace circular1835::b13
