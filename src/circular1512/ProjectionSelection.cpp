// The run's holdings, written to the work table the projection reads: rebuilt from the operations
// with their sold nominals (YQ_TEMP_PROYVCTO_SUPER2), or the committed positions of the valuation
// at the cut-off date (YQ_TEMP_PROYVCTO_SUPER3). Every statement runs on the main connection in
// one transaction; rows of concurrent runs are kept apart by the run id.

#include <QRegularExpression>
#include <vector>

#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/TransactionGuard.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/common/VersionInForce.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"

namespace {

// The holding columns of YQ_TEMP_PROYVCTO_SUPER, SUPER1 and SUPER2, up to Motivo.
const QStringList kHoldingColumns{
    "Fecha_Operacion", "Cartera",          "Moneda_Operacion", "Empresa",         "Transaccion",
    "Folio_Interno",   "Item_Omd",         "Nemotecnico",      "Tipo_Instrum",    "Valor_Nominal",
    "Tasa_Mercado",    "Moneda_Instrum",   "Tipo_Nominales",   "Porcen_Valor_PAR", "Tasa_Estimada",
    "Valor_Invertido_MC", "Emisor",        "Instrumento",      "Serie",           "Fecha_Emision",
    "Fecha_Vencimiento", "Tasa_Emision",   "Tasa_Compra",      "Tasa_Base_Par",   "Tasa_Base_Pte",
    "Dia_Vencimiento", "Tipo_Vencimiento", "Nro_Cupones",      "Periodo_Pago",    "Base_Conversion",
    "Tasa_Base_Pacto", "Tasa_Pacto",       "Moneda_Pacto",     "Cupones_Cortados", "Opcion_Prepago",
    "Fecha_Prepago",   "Valor_Pactado_UM", "Fecha_Vcto_Pacto", "Emision_Implicita", "Motivo"};
const QStringList kSoldColumns{"Nominales_Ventas_Dia", "Nominales_Vendidos", "Nominales_Vendidos_Reales"};

const QStringList kValuationColumns{
    "Fecha_Operacion", "Cartera",          "Moneda_Operacion", "Empresa",          "Transaccion",
    "Folio_Interno",   "Item_Omd",         "Nemotecnico",      "Tipo_Instrum",     "Valor_Nominal",
    "Tasa_Mercado",    "Moneda_Instrum",   "Tipo_Nominales",   "Emisor",           "Instrumento",
    "Serie",           "Fecha_Emision",    "Fecha_Vencimiento", "Tasa_Emision",    "Tasa_Compra",
    "Tasa_Base_Par",   "Tipo_Vencimiento", "Nro_Cupones",      "Base_Conversion",  "Tasa_Base_Pacto",
    "Moneda_Pacto",    "Opcion_Prepago",   "Valor_Pactado_UM", "Fecha_Vcto_Pacto", "Duration",
    "Clasif_Riesgo",   "Fecha_Prepago",    "Valor_Pte_UM_Mdo", "Valor_Pte_MC_Mdo", "Valor_Pte_UM_Cpa",
    "Valor_Pte_MC_Cpa", "Fecha_De_Pago",   "Nominal_Cpa",      "Motivo"};

QString prefixed(const QString& alias, const QStringList& columns) {
    QStringList out;
    for (const QString& c : columns) {
        out << alias + QLatin1Char('.') + c;
    }
    return out.join(QStringLiteral(", "));
}

// A list of quoted codes in parentheses, as the run builds it; anything else would change the
// statement it is pasted into.
bool isQuotedList(const QString& list) {
    static const QRegularExpression shape(
        QStringLiteral("^\\(\\s*'(?:[^']|'')*'(?:\\s*,\\s*'(?:[^']|'')*')*\\s*\\)$"));
    return shape.match(list).hasMatch();
}

const QString kPactoTransactions =
    QStringLiteral("(SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC WHERE Implicancia = 'PACTO')");

struct Options {
    bool carteras = false;
    QString sCarteras;
    bool instrumentos = false;
    QString sInstrumentos;
    bool prepagos = false;
    bool vigencia = false;
    bool incluye = false;
    bool tsa = false;
};

// The optional clauses shared by the statements; seriesAlias names the alias that holds the
// instrument code ("c" for the series statements, "b" for the others).
void addFilters(QStringList& sql, const Options& o, bool series, const QString& portfolioAlias) {
    if (o.carteras) {
        sql << QStringLiteral(" AND ") + portfolioAlias + QStringLiteral(".Cartera IN ") + o.sCarteras;
    }
    if (o.instrumentos) {
        sql << (series ? QStringLiteral(" AND c.Codigo_Instrumento IN ") : QStringLiteral(" AND b.Instrumento IN ")) +
                   o.sInstrumentos;
    }
}

void addPrepaidExclusion(QStringList& sql, const Options& o) {
    if (!o.prepagos) {
        return;
    }
    sql << QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM YQ_TRA_OMD_PREPAGO_PACTO p")
        << QStringLiteral("   WHERE p.Folio_Interno_Rel = a.Folio_Interno AND p.Transaccion_Rel = a.Transaccion")
        << QStringLiteral("     AND p.Empresa_Rel = a.Empresa AND p.Fecha_Prepago <= :Fecha_Corte")
        << QStringLiteral("     AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION n WHERE n.Folio = p.Folio_Interno")
        << QStringLiteral("                     AND n.Transaccion = p.Transaccion AND n.Empresa = p.Empresa))");
}

void addValidity(QStringList& sql, const Options& o) {
    if (!o.vigencia) {
        // One version per series even when the table keeps several: joined plainly, each version
        // would select the holding again and its flows would clash on the result's key: only the one
        // in force at the cut-off.
        const auto one = [&sql](const QString& alias, const QString& table, const QString& issuer) {
            sql << session::versionInForceCondition(
                alias, table, {QStringLiteral("Serie"), QStringLiteral("Codigo_Instrumento"), issuer},
                QStringLiteral(":Fecha_Corte"));
        };
        one(QStringLiteral("c"), QStringLiteral("YQ_FIN_NEM_RFIJA"), QStringLiteral("Codigo_Identidad"));
        one(QStringLiteral("g"), QStringLiteral("YQ_FIN_DESCRIPTOR"), QStringLiteral("Codigo_Emisor"));
        return;
    }
    sql << QStringLiteral(" AND c.Fecha_Vig = (SELECT MAX(c2.Fecha_Vig) FROM YQ_FIN_NEM_RFIJA c2")
        << QStringLiteral("   WHERE c2.Serie = c.Serie AND c2.Codigo_Instrumento = c.Codigo_Instrumento")
        << QStringLiteral("     AND c2.Codigo_Identidad = c.Codigo_Identidad AND c2.Fecha_Vig <= :Fecha_Corte)")
        << QStringLiteral(" AND g.Fecha_Vig = (SELECT MAX(g2.Fecha_Vig) FROM YQ_FIN_DESCRIPTOR g2")
        << QStringLiteral("   WHERE g2.Serie = g.Serie AND g2.Codigo_Instrumento = g.Codigo_Instrumento")
        << QStringLiteral("     AND g2.Codigo_Emisor = g.Codigo_Emisor AND g2.Fecha_Vig <= :Fecha_Corte)");
}

const QString kSeriesJoins = QStringLiteral(
    " JOIN YQ_FIN_NEM_RFIJA c ON c.Codigo_Nemotecnico = %1.Nemotecnico"
    " JOIN YQ_FIN_DESCRIPTOR g ON g.Serie = c.Serie AND g.Codigo_Instrumento = c.Codigo_Instrumento"
    " AND g.Codigo_Emisor = c.Codigo_Identidad");

// One of the six statements of the recompute source.
QStringList recomputeStatement(int number, const Options& o) {
    const bool series = number != 3 && number != 6;
    const bool pacto = number >= 4;
    const bool implicit = number == 2 || number == 5;
    QStringList sql;
    sql << QStringLiteral("INSERT INTO YQ_TEMP_PROYVCTO_SUPER (") + kHoldingColumns.join(QStringLiteral(", ")) +
               QStringLiteral(", PID, Fecha_Creacion)");
    sql << QStringLiteral("SELECT a.Fecha_Operacion, b.Cartera, a.Moneda_Operacion, b.Empresa, b.Transaccion,")
        << QStringLiteral("       b.Folio_Interno, b.Item_Omd, b.Nemotecnico, b.Tipo_Instrum, b.Valor_Nominal,")
        << QStringLiteral("       b.Tasa_Mercado, ") +
               (series ? QStringLiteral("g.Unidad_Mon") : QStringLiteral("b.Moneda_Instrum")) +
               QStringLiteral(", b.Tipo_Nominales, b.Porcen_Valor_PAR, b.Tasa_Estimada, b.Valor_Invertido_MC,");
    if (series) {
        sql << QStringLiteral("       c.Codigo_Identidad, c.Codigo_Instrumento, c.Serie, c.Fecha_Emision,")
            << QStringLiteral("       c.Fecha_Vencimiento, g.Tasa_Emision, b.Tasa_Mercado, g.Tasa_Valor_PAR,")
            << QStringLiteral("       g.Tasa_Valor_PTE, g.Dia_Vencimiento, g.Tipo_Vencimiento, g.Nro_Cupones,")
            << QStringLiteral("       g.Periodo_Pago, g.Base_Conversion, b.Tasa_Base_Pacto, b.Tasa_Pacto, b.Moneda_Pacto,")
            << QStringLiteral("       c.Cupones_Cortados, g.Opcion_Prepago, g.Fecha_Prepago, b.Valor_Pactado_UM,")
            << QStringLiteral("       b.Fecha_Vcto_Pacto, ") +
                   (implicit ? QStringLiteral("c.Emision_Implicita") : QStringLiteral("'N'")) +
                   QStringLiteral(", x.Cod_Motivo, :Pid, :Fecha_Creacion");
    } else {
        sql << QStringLiteral("       b.Emisor, b.Instrumento, b.Serie, b.Fecha_Emision, b.Fecha_Vencimiento,")
            << QStringLiteral("       b.Tasa_Emision, b.Tasa_Mercado, h.Tip_Tas_Valor_PAR, h.Tip_Tas_Valor_PTE,")
            << QStringLiteral("       1, 'SD', 1, 1, 100, b.Tasa_Base_Pacto, b.Tasa_Pacto, b.Moneda_Pacto,")
            << QStringLiteral("       0, 'F', NULL, b.Valor_Pactado_UM, b.Fecha_Vcto_Pacto, 'N', x.Cod_Motivo,")
            << QStringLiteral("       :Pid, :Fecha_Creacion");
    }
    sql << QStringLiteral("FROM YQ_TRA_OMD a")
        << QStringLiteral(" JOIN YQ_TEMP_OMD_DET_RF b ON b.Folio_Interno = a.Folio_Interno AND b.Transaccion = a.Transaccion")
        << QStringLiteral("   AND b.Empresa = a.Empresa AND b.Pid = :Pid_String");
    sql << (series ? kSeriesJoins.arg(QStringLiteral("b"))
                   : QStringLiteral(" JOIN YQ_FIN_INSTRUM h ON h.Cod_Instrumento = b.Instrumento"));
    sql << QStringLiteral(" LEFT JOIN YQ_TRA_OMD_MOTIVO x ON x.Folio_Interno = b.Folio_Interno AND x.Item_Omd = b.Item_Omd")
        << QStringLiteral("   AND x.Transaccion = b.Transaccion AND x.Empresa = b.Empresa AND x.Fecha_Desde <= :Fecha_Corte")
        << QStringLiteral("   AND (x.Fecha_Hasta >= :Fecha_Corte OR x.Fecha_Hasta IS NULL)")
        << QStringLiteral("WHERE a.Empresa = :Empresa AND a.Folio_Preimpreso <> ' ' AND a.Fecha_Operacion <= :Fecha_Corte")
        << (series ? QStringLiteral(" AND b.Tipo_Instrum = 'S'") : QStringLiteral(" AND b.Tipo_Instrum <> 'S'"))
        << QStringLiteral(" AND a.Transaccion ") + (pacto ? QStringLiteral("IN ") : QStringLiteral("NOT IN ")) +
               kPactoTransactions;
    if (series) {
        sql << (implicit ? QStringLiteral(" AND c.Emision_Implicita = 'S'")
                         : QStringLiteral(" AND (c.Emision_Implicita IS NULL OR c.Emision_Implicita <> 'S')"));
        if (!implicit) {
            sql << QStringLiteral(" AND c.Fecha_Vencimiento >= :Fecha_Corte");
        }
    } else {
        sql << QStringLiteral(" AND b.Fecha_Vencimiento > :Fecha_Corte");
    }
    if (pacto) {
        sql << QStringLiteral(" AND a.Fecha_Vcto_Pacto > :Fecha_Corte");
    }
    addFilters(sql, o, series, QStringLiteral("b"));
    addPrepaidExclusion(sql, o);
    if (series) {
        addValidity(sql, o);
    }
    return sql;
}

// The sales of the companies chosen for the run, per sold item; traced or not.
QStringList salesSelection(bool traced) {
    QStringList sql;
    sql << QStringLiteral("SELECT b.Empresa_Rel, b.Transaccion_Rel, b.Folio_Interno_Rel, b.Item_Omd_Rel,")
        << QStringLiteral("       c.Fecha_Operacion, c.Fecha_De_Pago, SUM(b.Valor_Nominal) AS Valor_Nominal")
        << QStringLiteral("FROM YQ_TRA_OMD_DET_RF b")
        << QStringLiteral(" JOIN YQ_TRA_OMD c ON c.Folio_Interno = b.Folio_Interno AND c.Transaccion = b.Transaccion")
        << QStringLiteral("   AND c.Empresa = b.Empresa")
        << QStringLiteral("WHERE b.Empresa IN (SELECT DISTINCT Valor FROM YQ_SYS_PARAM_PROCESO")
        << QStringLiteral("                     WHERE Proceso = :Pid_String AND Parametro = 'EMPRESA')")
        << QStringLiteral(" AND b.Transaccion IN (SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC WHERE Implicancia = 'VENTA')")
        << QStringLiteral(" AND b.Transaccion NOT IN (SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC")
        << QStringLiteral("                        WHERE Implicancia IN ('PACTO', 'MARGEN', 'RV'))")
        << QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION n WHERE n.Folio = b.Folio_Interno")
        << QStringLiteral("                 AND n.Transaccion = b.Transaccion AND n.Empresa = b.Empresa)")
        << QStringLiteral(" AND ") + (traced ? QStringLiteral("EXISTS") : QStringLiteral("NOT EXISTS")) +
               QStringLiteral(" (SELECT 1 FROM YQ_TRA_OMD_TRAZA t WHERE t.Folio_Interno_Omd = b.Folio_Interno_Rel")
        << QStringLiteral("   AND t.Item_Movimiento = b.Item_Omd_Rel AND t.Transaccion_Omd = b.Transaccion_Rel")
        << QStringLiteral("   AND t.Empresa_Omd = b.Empresa_Rel)");
    if (traced) {
        sql << QStringLiteral(" AND c.Fecha_Operacion > :Fecha_Corte");
    }
    sql << QStringLiteral("GROUP BY b.Empresa_Rel, b.Transaccion_Rel, b.Folio_Interno_Rel, b.Item_Omd_Rel,")
        << QStringLiteral("         c.Fecha_Operacion, c.Fecha_De_Pago");
    return sql;
}

const QString kVentasColumns = QStringLiteral(
    "INSERT INTO YQ_TRA_OMD_VENTAS (EMPRESA_REL, TRANSACCION_REL, FOLIO_INTERNO_REL, ITEM_OMD_REL,"
    " FECHA_OPERACION, FECHA_DE_PAGO, VALOR_NOMINAL, PID, FECHA_CREACION)");

QStringList soldNominals() {
    const QString holding = prefixed(QStringLiteral("a"), kHoldingColumns);
    return {QStringLiteral("INSERT INTO YQ_TEMP_PROYVCTO_SUPER1 (") + kHoldingColumns.join(QStringLiteral(", ")) +
                QStringLiteral(", ") + kSoldColumns.join(QStringLiteral(", ")) + QStringLiteral(", PID, Fecha_Creacion)"),
            QStringLiteral("SELECT ") + holding + QStringLiteral(", 0, SUM(b.VALOR_NOMINAL), 0, :Pid, :Fecha_Creacion"),
            QStringLiteral("FROM YQ_TEMP_PROYVCTO_SUPER a"),
            QStringLiteral(" JOIN YQ_TRA_OMD_VENTAS b ON b.PID = :Pid_String AND b.FECHA_OPERACION <= :Fecha_Corte"),
            QStringLiteral("   AND b.FECHA_DE_PAGO <= :Fecha_Corte AND b.FOLIO_INTERNO_REL = a.Folio_Interno"),
            QStringLiteral("   AND b.TRANSACCION_REL = a.Transaccion AND b.ITEM_OMD_REL = a.Item_Omd"),
            QStringLiteral("   AND b.EMPRESA_REL = a.Empresa"),
            QStringLiteral("WHERE a.PID = :Pid"),
            QStringLiteral("GROUP BY ") + holding};
}

QStringList unsoldHoldings() {
    return {QStringLiteral("INSERT INTO YQ_TEMP_PROYVCTO_SUPER1 (") + kHoldingColumns.join(QStringLiteral(", ")) +
                QStringLiteral(", ") + kSoldColumns.join(QStringLiteral(", ")) + QStringLiteral(", PID, Fecha_Creacion)"),
            QStringLiteral("SELECT ") + prefixed(QStringLiteral("a"), kHoldingColumns) +
                QStringLiteral(", 0, 0, 0, :Pid, :Fecha_Creacion"),
            QStringLiteral("FROM YQ_TEMP_PROYVCTO_SUPER a"),
            QStringLiteral("WHERE a.PID = :Pid"),
            QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM YQ_TEMP_PROYVCTO_SUPER1 s WHERE s.Folio_Interno = a.Folio_Interno"),
            QStringLiteral("   AND s.Item_Omd = a.Item_Omd AND s.Transaccion = a.Transaccion AND s.Empresa = a.Empresa"),
            QStringLiteral("   AND s.PID = :Pid)")};
}

QStringList consolidation() {
    static const QStringList summed{"Valor_Nominal", "Valor_Invertido_MC", "Valor_Pactado_UM"};
    QStringList select;
    QStringList group;
    for (const QString& c : kHoldingColumns) {
        select << (summed.contains(c) ? QStringLiteral("SUM(") + c + QLatin1Char(')') : c);
        if (!summed.contains(c) || c == QLatin1String("Valor_Invertido_MC")) {
            group << c;
        }
    }
    for (const QString& c : kSoldColumns) {
        select << QStringLiteral("SUM(") + c + QLatin1Char(')');
    }
    const QString all = kHoldingColumns.join(QStringLiteral(", ")) + QStringLiteral(", ") +
                        kSoldColumns.join(QStringLiteral(", "));
    return {QStringLiteral("INSERT INTO YQ_TEMP_PROYVCTO_SUPER2 (") + all + QStringLiteral(", PID, Fecha_Creacion)"),
            QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + QStringLiteral(", :Pid, :Fecha_Creacion"),
            QStringLiteral("FROM YQ_TEMP_PROYVCTO_SUPER1"), QStringLiteral("WHERE PID = :Pid"),
            QStringLiteral("GROUP BY ") + group.join(QStringLiteral(", "))};
}

// One of the two statements of the valuation source.
QStringList valuationStatement(bool series, const Options& o) {
    QStringList columns = kValuationColumns;
    columns << QStringLiteral("PID") << QStringLiteral("Fecha_Creacion");
    if (o.tsa) {
        columns << QStringLiteral("DURATION_MOD_TASA_EMI") << QStringLiteral("CUPONES_IMPAGOS")
                << QStringLiteral("COMPROMETIDO");
    }
    QStringList sql;
    sql << QStringLiteral("INSERT INTO YQ_TEMP_PROYVCTO_SUPER3 (") + columns.join(QStringLiteral(", ")) +
               QLatin1Char(')');
    sql << QStringLiteral("SELECT a.Fecha_Operacion, b.Cartera, a.Moneda_Operacion, b.Empresa, b.Transaccion,")
        << QStringLiteral("       b.Folio_Interno, b.Item_Omd, b.Nemotecnico, d.Tipo_Instrum, b.Valor_Nominal,")
        << QStringLiteral("       b.Tasa_Mercado_Mdo, ") +
               (series ? QStringLiteral("g.Unidad_Mon") : QStringLiteral("b.Moneda_Instrum")) +
               QStringLiteral(", d.Tipo_Nominales,");
    if (series) {
        sql << QStringLiteral("       c.Codigo_Identidad, c.Codigo_Instrumento, c.Serie, b.Fecha_Emision, b.Fecha_Vcto,")
            << QStringLiteral("       g.Tasa_Emision, d.Tasa_Mercado, g.Tasa_Valor_PAR, g.Tipo_Vencimiento, g.Nro_Cupones,")
            << QStringLiteral("       g.Base_Conversion, d.Tasa_Base_Pacto, d.Moneda_Pacto, g.Opcion_Prepago,")
            << QStringLiteral("       d.Valor_Pactado_UM, d.Fecha_Vcto_Pacto, b.Duration, b.Clasif_Riesgo, g.Fecha_Prepago,");
    } else {
        sql << QStringLiteral("       b.Emisor, b.Instrumento, b.Serie, b.Fecha_Emision, b.Fecha_Vcto,")
            << QStringLiteral("       d.Tasa_Emision, d.Tasa_Mercado, h.Tip_Tas_Valor_PAR, 'SD', 1,")
            << QStringLiteral("       100, d.Tasa_Base_Pacto, d.Moneda_Pacto, 'F',")
            << QStringLiteral("       d.Valor_Pactado_UM, d.Fecha_Vcto_Pacto, b.Duration, b.Clasif_Riesgo, NULL,");
    }
    sql << QStringLiteral("       b.Valor_Pte_UM_Mdo, b.Valor_Pte_MC_Mdo, b.Valor_Pte_UM_Cpa, b.Valor_Pte_MC_Cpa,")
        << QStringLiteral("       a.Fecha_De_Pago, d.Valor_Nominal, b.Motivo_Inv, :Pid, :Fecha_Creacion") +
               (o.tsa ? QStringLiteral(", b.Duration_Mod_Tasa_Emi, b.Cupones_Impagos, b.Comprometido") : QString());
    sql << QStringLiteral("FROM YQ_RES_MERCADO b")
        << QStringLiteral(" JOIN YQ_TRA_OMD a ON a.Folio_Interno = b.Folio_Interno AND a.Transaccion = b.Transaccion")
        << QStringLiteral("   AND a.Empresa = b.Empresa")
        << QStringLiteral(" JOIN YQ_TEMP_OMD_DET_RF d ON d.Folio_Interno = b.Folio_Interno AND d.Item_Omd = b.Item_Omd")
        << QStringLiteral("   AND d.Transaccion = b.Transaccion AND d.Empresa = b.Empresa AND d.Pid = :Pid_String");
    sql << (series ? kSeriesJoins.arg(QStringLiteral("d"))
                   : QStringLiteral(" JOIN YQ_FIN_INSTRUM h ON h.Cod_Instrumento = b.Instrumento"));
    sql << QStringLiteral("WHERE b.Fecha_Cierre = :Fecha_Corte AND b.Empresa = :Empresa AND a.Folio_Preimpreso <> ' '")
        << QStringLiteral(" AND a.Fecha_Operacion <= :Fecha_Corte AND b.Comprometido = 'T'")
        << (series ? QStringLiteral(" AND d.Tipo_Instrum = 'S'") : QStringLiteral(" AND d.Tipo_Instrum <> 'S'"));
    if (o.incluye) {
        sql << QStringLiteral(" AND b.Folio_Interno IN (SELECT f.Folio_Interno FROM YQ_SUP_PVCTO_INCLUYE f")
            << QStringLiteral("   WHERE f.Item_Omd = b.Item_Omd AND f.Transaccion = b.Transaccion AND f.Empresa = b.Empresa)");
    }
    addFilters(sql, o, series, QStringLiteral("b"));
    if (series) {
        addValidity(sql, o);
    }
    return sql;
}

// Sales after the cut-off date of items traced since: each is booked on the item the sold item
// became. Errors reach the caller.
void tracedSales(Tdm_Proyeccion_Vctos& dm, const QStringList& selection, const QString& pidText,
                 TDateTime fechaCorte, TDateTime stamp) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    core::Query ventas = db.query();
    ventas.prepare(selection.join(QLatin1Char('\n')));
    ventas.bind(QStringLiteral(":Pid_String"), pidText);
    ventas.bindDate(QStringLiteral(":Fecha_Corte"), fechaCorte);
    ventas.exec();
    struct Sale {
        QString empresa, transaccion, folio;
        double item;
        TDateTime operacion, pago;
        double nominal;
    };
    std::vector<Sale> sales;
    while (ventas.next()) {
        sales.push_back({ventas.asString(0), ventas.asString(1), ventas.asString(2), ventas.asDouble(3),
                         ventas.asDate(4), ventas.asDate(5), ventas.asDouble(6)});
    }
    ventas.finish();

    core::Query Qry_General2 = db.query();
    for (const Sale& s : sales) {
        Qry_General2.prepare(QStringLiteral(
            "SELECT MIN(Fecha_Movimiento) AS Fecha FROM YQ_TRA_OMD_TRAZA WHERE Folio_Interno_Omd = :Folio"
            " AND Item_Omd = :Item AND Transaccion_Omd = :Transaccion AND Empresa_Omd = :Empresa"
            " AND Fecha_Movimiento > :Fecha_Corte"));
        Qry_General2.bind(QStringLiteral(":Folio"), s.folio);
        Qry_General2.bind(QStringLiteral(":Item"), s.item);
        Qry_General2.bind(QStringLiteral(":Transaccion"), s.transaccion);
        Qry_General2.bind(QStringLiteral(":Empresa"), s.empresa);
        Qry_General2.bindDate(QStringLiteral(":Fecha_Corte"), fechaCorte);
        Qry_General2.exec();
        TDateTime fecha = fechaCorte;
        if (Qry_General2.next() && !Qry_General2.isNull(0) && Qry_General2.asDate(0) != 0) {
            fecha = Qry_General2.asDate(0);
        }
        Qry_General2.finish();
        double item = s.item;
        dm.recursivo_ventas(s.folio, s.item, s.transaccion, s.empresa, fecha, item);
        Qry_General2.prepare(kVentasColumns + QStringLiteral(
                                                  " VALUES (:Empresa, :Transaccion, :Folio, :Item, :Operacion,"
                                                  " :Pago, :Nominal, :Pid, :Fecha_Creacion)"));
        Qry_General2.bind(QStringLiteral(":Empresa"), s.empresa);
        Qry_General2.bind(QStringLiteral(":Transaccion"), s.transaccion);
        Qry_General2.bind(QStringLiteral(":Folio"), s.folio);
        Qry_General2.bind(QStringLiteral(":Item"), item);
        Qry_General2.bindDate(QStringLiteral(":Operacion"), s.operacion);
        Qry_General2.bindDate(QStringLiteral(":Pago"), s.pago);
        Qry_General2.bind(QStringLiteral(":Nominal"), s.nominal);
        Qry_General2.bind(QStringLiteral(":Pid"), pidText);
        Qry_General2.bindDate(QStringLiteral(":Fecha_Creacion"), stamp);
        Qry_General2.exec();
    }
}

}  // namespace

void Tdm_Proyeccion_Vctos::Seleccion_Datos(const TParametros& Reg_Parametros, const QString& sString_Carteras,
                                           const QString& sString_Instrumentos, const QString& /*sOpcion_que_llama*/,
                                           bool bProcesaOpcionIncluye, bool& bAbortar) {
    bAbortar = false;
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    const qint64 pid = session::RunId();
    const QString pidText = QString::number(pid);
    const TDateTime stamp = DM_Global_Var().dfecha_hora;
    const TDateTime fechaCorte = static_cast<int>(dFecha_Proceso);

    Options o;
    o.carteras = Reg_Parametros.bCarteras;
    o.sCarteras = sString_Carteras.trimmed();
    o.instrumentos = Reg_Parametros.bInstrumentos;
    o.sInstrumentos = sString_Instrumentos.trimmed();
    o.incluye = bProcesaOpcionIncluye;
    o.tsa = sEjecuta_TSA;
    if ((o.carteras && !isQuotedList(o.sCarteras)) || (o.instrumentos && !isQuotedList(o.sInstrumentos))) {
        core::ui().error(QStringLiteral("Proyección de Vencimientos"),
                             QStringLiteral("Lista de carteras o instrumentos no válida"));
        bAbortar = true;
        return;
    }

    bool ok = true;
    bool existe = false;
    QString sTitulo;
    QString sMensaje;
    DM_Comun().Existe_Tabla_en_Base_de_datos(DM_Variables_Menu().sDriver, QStringLiteral("YQ_TRA_OMD_PREPAGO_PACTO"),
                                             ok, existe, sTitulo, sMensaje);
    if (!ok) {
        core::ui().error(sTitulo, sMensaje);
        bAbortar = true;
        return;
    }
    o.prepagos = existe;
    o.vigencia = DM_Comun().transaccion_implica(DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("FECHAVIG"));

    core::TransactionGuard transaction(db);
    core::Query Qry_General = db.query();
    // Runs one statement; a failure is reported with its lines and ends the routine.
    const auto run = [&](const QStringList& sql, bool dateOnlyStamp) {
        try {
            Qry_General.prepare(sql.join(QLatin1Char('\n')));
            const QString text = Qry_General.sql();
            if (text.contains(QLatin1String(":Empresa"))) {
                Qry_General.bind(QStringLiteral(":Empresa"), DM_Variables_Menu().sEmpresa_Usuario);
            }
            if (text.contains(QLatin1String(":Fecha_Corte"))) {
                Qry_General.bindDate(QStringLiteral(":Fecha_Corte"), fechaCorte);
            }
            if (text.contains(QLatin1String(":Pid_String"))) {
                Qry_General.bind(QStringLiteral(":Pid_String"), pidText);
            }
            if (text.contains(QRegularExpression(QStringLiteral(":Pid\\b")))) {
                Qry_General.bind(QStringLiteral(":Pid"), pid);
            }
            if (text.contains(QLatin1String(":Fecha_Creacion"))) {
                Qry_General.bindDate(QStringLiteral(":Fecha_Creacion"),
                                     dateOnlyStamp ? TDateTime(static_cast<int>(stamp)) : stamp);
            }
            if (text.contains(QLatin1String(":Antes"))) {
                Qry_General.bindDate(QStringLiteral(":Antes"), stamp - 2);
            }
            Qry_General.exec();
            Qry_General.finish();
            return true;
        } catch (const core::DbError& e) {
            DM_Comun().ShowError_SQL(e, sql, QString());
            bAbortar = true;
            if (db.InTransaction()) {
                db.Rollback();
            }
            return false;
        }
    };

    if (Reg_Parametros.bRecalcula_Posicion) {
        for (int number = 1; number <= 6; ++number) {
            if (!run(recomputeStatement(number, o), true)) {
                return;
            }
        }
        QStringList settled = salesSelection(false);
        settled.prepend(kVentasColumns);
        for (QString& line : settled) {
            line.replace(QStringLiteral(" AS Valor_Nominal"), QStringLiteral(", :Pid_String, :Fecha_Creacion"));
        }
        if (!run(settled, false)) {
            return;
        }
        tracedSales(*this, salesSelection(true), pidText, fechaCorte, stamp);
        for (const QStringList& sql : {soldNominals(), unsoldHoldings(), consolidation()}) {
            if (!run(sql, false)) {
                return;
            }
        }
    } else {
        for (bool series : {true, false}) {
            if (!run(valuationStatement(series, o), true)) {
                return;
            }
        }
    }

    const struct {
        const char* table;
        const char* pid;
    } cleanups[] = {{"YQ_TRA_OMD_VENTAS", ":Pid_String"},
                    {"YQ_TEMP_PROYVCTO_SUPER", ":Pid"},
                    {"YQ_TEMP_PROYVCTO_SUPER1", ":Pid"}};
    for (const auto& c : cleanups) {
        const QString table = QString::fromLatin1(c.table);
        if (!run({QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE PID = ") + QString::fromLatin1(c.pid)},
                 false) ||
            !run({QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE Fecha_Creacion < :Antes")}, false)) {
            return;
        }
    }
    transaction.commit();
}
