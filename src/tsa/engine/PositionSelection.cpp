#include "tsa/engine/PositionSelection.h"

#include "core/db/Dialect.h"
#include "core/db/InList.h"
#include "session/dmBaseDatos.h"

namespace tsa {

namespace {

// Columns of the valuation row taken as they are (they group) and summed, in the row's order.
const char* const kColumnas[] = {"EMPRESA",
                                 "CARTERA",
                                 "TRANSACCION",
                                 "FOLIO_INTERNO",
                                 "ITEM_OMD",
                                 "FECHA_CIERRE",
                                 "FECHA_OPERACION",
                                 "NEMOTECNICO",
                                 "EMISOR",
                                 "INSTRUMENTO",
                                 "SERIE",
                                 "+VALOR_NOMINAL",
                                 "+VALOR_PAR_UM",
                                 "+VALOR_PAR_MC",
                                 "TASA_COMPRA",
                                 "+VALOR_PTE_UM_CPA",
                                 "+VALOR_PTE_MC_CPA",
                                 "PLAZO_AL_VCTO",
                                 "TASA_MERCADO_MDO",
                                 "+VALOR_PTE_UM_MDO",
                                 "+VALOR_PTE_MC_MDO",
                                 "DURATION",
                                 "DURATION_MOD",
                                 "CONVEXIDAD",
                                 "+DIFERENCIA",
                                 "CLASIF_RIESGO",
                                 "MONEDA_INSTRUM",
                                 "+VALOR_PTE_MC_I_CPA",
                                 "+VALOR_PTE_MC_I_MER",
                                 "FECHA_EMISION",
                                 "FECHA_VCTO",
                                 "TASA_EMISION",
                                 "FACTOR_RIESGO",
                                 "+VALORIZACION_MIXTA",
                                 "PRECIO_MIXTO",
                                 "MOTIVO_INV",
                                 "SALDO_INSOLUTO",
                                 "FECHA_LAST_CIERRE",
                                 "+VALOR_FINAL_SVS_UM",
                                 "+VALOR_FINAL_SVS_MC",
                                 "+VALORIZACION_MIXTA_UM",
                                 "CUSTODIA",
                                 "DURATION_TASA_EMI",
                                 "DURATION_MOD_TASA_EMI",
                                 "CUPONES_IMPAGOS",
                                 "+SALDO_INSOLUTO_UM",
                                 "+SALDO_INSOLUTO_MC",
                                 "TIPO_TASA_PRECIO_CPA",
                                 "ORIGEN_CPA",
                                 "TIPO_VALUAC_CPA",
                                 "FORMULA_PTE_CPA",
                                 "TIPO_TASA_PRECIO_MDO",
                                 "ORIGEN_MDO",
                                 "TIPO_VALUAC_MDO",
                                 "FORMULA_PTE_MDO",
                                 "TIPO_TASA_PRECIO_MIX",
                                 "ORIGEN_MIX",
                                 "TIPO_VALUAC_MIX",
                                 "FORMULA_PTE_MIX",
                                 "TIPO_CLASIF_RIESGO"};

const QString kPosiciones = QStringLiteral("TSA_POSICIONES");

const QString kTasacion = QStringLiteral(
    "d.FOLIO_INTERNO = a.Folio_Interno AND d.ITEM_OMD = a.Item_Omd AND d.TRANSACCION = a.Transaccion"
    " AND d.EMPRESA = a.Empresa AND d.FECHA_DESDE = (SELECT MAX(d2.FECHA_DESDE) FROM YQ_TRA_OMD_TAS_BRAIZ d2"
    " WHERE d2.FOLIO_INTERNO = a.Folio_Interno AND d2.ITEM_OMD = a.Item_Omd AND d2.TRANSACCION = "
    "a.Transaccion"
    " AND d2.EMPRESA = a.Empresa)");

// A ticker or a series kept in dated versions enters once, with the version in force at the
// closing: the latest dated on or before it, else an undated one, else the earliest one after it.
QString enVigor(const QString& alias, const QString& tabla, const QStringList& llave) {
    const core::Dialect& dialecto = dmBaseDatos().Conexion_BaseDatos.dialect();
    const QString v = QLatin1Char('v') + alias;
    QStringList misma;
    for (const QString& k : llave)
        misma << QStringLiteral("%1.%3 = %2.%3").arg(v, alias, k);
    const QString suya = dialecto.dateToDay(alias + QStringLiteral(".Fecha_Vig"));
    const QString otra = dialecto.dateToDay(v + QStringLiteral(".Fecha_Vig"));
    return QStringLiteral(
               " AND NOT EXISTS (SELECT 1 FROM %1 %2 WHERE %3 AND ((%5 <= a.Fecha_Cierre AND (%6.Fecha_Vig "
               "IS NULL"
               " OR %4 > a.Fecha_Cierre OR %5 > %4)) OR (%2.Fecha_Vig IS NULL AND %4 > a.Fecha_Cierre)"
               " OR (%5 > a.Fecha_Cierre AND %4 > a.Fecha_Cierre AND %5 < %4)))")
        .arg(tabla, v, misma.join(QStringLiteral(" AND ")), suya, otra, alias);
}

// The block's columns as "expression AS name", every block's in the same order.
QStringList columnasDelBloque(int n) {
    const bool serie = n <= 2;
    const bool tasacion = n % 2;
    QStringList select;
    for (const char* c : kColumnas) {
        const QString col = QLatin1String(c);
        select << (col.startsWith(QLatin1Char('+')) ? QStringLiteral("SUM(a.%1) AS %1").arg(col.mid(1))
                                                    : QStringLiteral("a.%1 AS %1").arg(col));
    }
    select << QStringLiteral("c.Tipo_instrum AS Tipo_instrum")
           << QStringLiteral("c.tipo_nominales AS tipo_nominales");
    select << (tasacion ? QStringLiteral("d.Tasacion_1 AS Tasacion_1") : QStringLiteral("0 AS Tasacion_1"));
    select << (tasacion ? QStringLiteral("d.Moneda_Tas AS Moneda_Tas") : QStringLiteral("'' AS Moneda_Tas"));
    select << QStringLiteral("a.Nemotecnico AS Nemotecnico_Orden");
    select << (serie ? QStringLiteral("e.cupones_cortados AS Cupones_Cortados")
                     : QStringLiteral("0 AS Cupones_Cortados"));
    select << (serie ? QStringLiteral("f.Opcion_Prepago AS Opcion_Prepago")
                     : QStringLiteral("'F' AS Opcion_Prepago"));
    select << (serie ? QStringLiteral("f.Fecha_Prepago AS Fecha_Prepago")
                     : QStringLiteral("NULL AS Fecha_Prepago"));
    select << QStringLiteral(":PID AS PID") << QStringLiteral(":fecha_creacion AS Fecha_Creacion");
    return select;
}

QString bloque(int n, const QString& filtros) {
    const bool serie = n <= 2;    // instrument kind 'S': ticker master and descriptor joined
    const bool tasacion = n % 2;  // blocks 1 and 3: the appraisal record exists
    const QStringList select = columnasDelBloque(n);
    QStringList grupo;
    for (const char* c : kColumnas) {
        if (c[0] != '+') {
            grupo << QStringLiteral("a.") + QLatin1String(c);
        }
    }
    grupo << QStringLiteral("c.Tipo_instrum") << QStringLiteral("c.tipo_nominales");
    QString from = QStringLiteral(" FROM YQ_RES_MERCADO a, YQ_SUP_TSA_INCLUYE b, YQ_TRA_OMD_DET_RF c");
    QString where = filtros;
    where +=
        serie ? QStringLiteral(" AND c.Tipo_Instrum = 'S'") : QStringLiteral(" AND c.Tipo_Instrum <> 'S'");
    if (tasacion) {
        from += QStringLiteral(", YQ_TRA_OMD_TAS_BRAIZ d");
        where += QStringLiteral(" AND ") + kTasacion;
        grupo << QStringLiteral("d.Tasacion_1") << QStringLiteral("d.Moneda_Tas");
    } else {
        where += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM YQ_TRA_OMD_TAS_BRAIZ d WHERE ") + kTasacion +
                 QLatin1Char(')');
    }
    if (serie) {
        from += QStringLiteral(", YQ_FIN_NEM_RFIJA e, YQ_FIN_DESCRIPTOR f");
        where +=
            QStringLiteral(
                " AND a.Nemotecnico = e.Codigo_Nemotecnico AND e.Serie = f.Serie"
                " AND e.Codigo_Instrumento = f.Codigo_Instrumento AND e.Codigo_Identidad = f.Codigo_Emisor") +
            enVigor(QStringLiteral("e"), QStringLiteral("YQ_FIN_NEM_RFIJA"),
                    {QStringLiteral("Codigo_Nemotecnico")}) +
            enVigor(QStringLiteral("f"), QStringLiteral("YQ_FIN_DESCRIPTOR"),
                    {QStringLiteral("Codigo_Emisor"), QStringLiteral("Codigo_Instrumento"),
                     QStringLiteral("Serie")});
        grupo << QStringLiteral("e.cupones_cortados") << QStringLiteral("f.Opcion_Prepago")
              << QStringLiteral("f.Fecha_Prepago");
    }
    return QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + from + QStringLiteral(" WHERE ") +
           where + QStringLiteral(" GROUP BY ") + grupo.join(QStringLiteral(", "));
}

}  // namespace

QString Seleccion_Posiciones_Sql(const SeleccionPosiciones& s, core::Params& params) {
    const core::InList empresas = core::makeInList(QStringLiteral("emp"), s.empresas);
    const core::InList carteras = core::makeInList(QStringLiteral("car"), s.carteras);
    params = empresas.params;
    params += carteras.params;
    QString filtros = QStringLiteral(
                          "a.Fecha_Cierre = :fecha_proceso AND a.Comprometido <> 'I'"
                          " AND a.empresa IN %1 AND a.cartera IN %2")
                          .arg(empresas.sql, carteras.sql);
    if (s.bInstrumentos) {
        const core::InList instrumentos = core::makeInList(QStringLiteral("ins"), s.instrumentos);
        filtros += QStringLiteral(" AND a.Instrumento IN ") + instrumentos.sql;
        params += instrumentos.params;
    }
    filtros += QStringLiteral(
        " AND b.Fecha_Cierre = a.Fecha_Cierre AND b.Folio_Interno = a.Folio_Interno AND b.Item_Omd = "
        "a.Item_Omd"
        " AND b.Transaccion = a.Transaccion AND b.Proceso = :Proceso AND b.Empresa = a.Empresa");
    if (s.bDetalle_Flujos) {
        filtros += QStringLiteral(" AND b.Incluye_en_Detalle = 'S'");
    }
    filtros += QStringLiteral(
        " AND c.Folio_Interno = a.Folio_Interno AND c.Item_Omd = a.Item_Omd AND c.Transaccion = a.Transaccion"
        " AND c.Empresa = a.Empresa"
        " AND a.transaccion NOT IN (SELECT i.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC i"
        " WHERE i.Codigo_transaccion = a.transaccion AND i.implicancia = 'PACTO')");
    QStringList bloques;
    for (int n = 1; n <= 4; ++n) {
        bloques << bloque(n, filtros);
    }
    return bloques.join(QStringLiteral(" UNION ")) +
           QStringLiteral(" ORDER BY Instrumento DESC, clasif_riesgo, Cartera");
}

int Selecciona_Posiciones(core::Query& q, const SeleccionPosiciones& s) {
    core::Params params;
    const QString sql = Seleccion_Posiciones_Sql(s, params);
    const auto liga = [&](core::Query& x) {
        x.bindAll(params);
        x.bindDate(QStringLiteral(":fecha_proceso"), s.dFecha_Proceso);
        x.bind(QStringLiteral(":Proceso"), s.sProceso);
        x.bind(QStringLiteral(":PID"), s.pid);
        x.bindDate(QStringLiteral(":fecha_creacion"), s.fecha_creacion);
    };
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    core::Query aparte(db);
    if (db.dialect().kind() == core::DbKind::Sqlite) {
        // The grouping and sorting run once: kept in order in a table of this connection (no
        // declared types, so every value stays as the statement gave it), the count is a look and the
        // walk reads the rows back as they were sorted.
        QStringList nombres;
        for (const QString& c : columnasDelBloque(1)) {
            nombres << c.mid(c.lastIndexOf(QStringLiteral(" AS ")) + 4);
        }
        aparte.exec(QStringLiteral("DROP TABLE IF EXISTS temp.") + kPosiciones);
        aparte.exec(QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(kPosiciones, nombres.join(QStringLiteral(", "))));
        aparte.prepare(QStringLiteral("INSERT INTO temp.") + kPosiciones + QLatin1Char(' ') + sql);
        liga(aparte);
        aparte.exec();
        aparte.exec(QStringLiteral("SELECT COUNT(*) FROM temp.") + kPosiciones);
        const int filas = aparte.next() ? aparte.asInt(0) : 0;
        q.exec(QStringLiteral("SELECT * FROM temp.%1 ORDER BY rowid").arg(kPosiciones));
        return filas;
    }
    aparte.prepare(QStringLiteral("SELECT COUNT(*) FROM (") + sql + QStringLiteral(") t"));
    liga(aparte);
    aparte.exec();
    const int filas = aparte.next() ? aparte.asInt(0) : 0;
    q.prepare(sql);
    liga(q);
    q.exec();
    return filas;
}

void Libera_Posiciones() {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    if (db.dialect().kind() == core::DbKind::Sqlite) {
        core::Query(db).exec(QStringLiteral("DROP TABLE IF EXISTS temp.") + kPosiciones);
    }
}

}  // namespace tsa
