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
const QString kSerie = QStringLiteral("c.Tipo_Instrum = 'S'");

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

// The row's columns as "expression AS name". Only a series instrument has a ticker and descriptor, only
// an operation with an appraisal has its value: the others take the fixed values in their place.
QStringList columnas() {
    QStringList select;
    for (const char* c : kColumnas) {
        const QString col = QLatin1String(c);
        select << (col.startsWith(QLatin1Char('+')) ? QStringLiteral("SUM(a.%1) AS %1").arg(col.mid(1))
                                                    : QStringLiteral("a.%1 AS %1").arg(col));
    }
    select
        << QStringLiteral("c.Tipo_instrum AS Tipo_instrum")
        << QStringLiteral("c.tipo_nominales AS tipo_nominales")
        << QStringLiteral("CASE WHEN d.FOLIO_INTERNO IS NULL THEN 0 ELSE d.Tasacion_1 END AS Tasacion_1")
        << QStringLiteral("CASE WHEN d.FOLIO_INTERNO IS NULL THEN '' ELSE d.Moneda_Tas END AS Moneda_Tas")
        << QStringLiteral("a.Nemotecnico AS Nemotecnico_Orden")
        << QStringLiteral("CASE WHEN %1 THEN e.cupones_cortados ELSE 0 END AS Cupones_Cortados").arg(kSerie)
        << QStringLiteral("CASE WHEN %1 THEN f.Opcion_Prepago ELSE 'F' END AS Opcion_Prepago").arg(kSerie)
        << QStringLiteral("CASE WHEN %1 THEN f.Fecha_Prepago ELSE NULL END AS Fecha_Prepago").arg(kSerie)
        << QStringLiteral(":PID AS PID") << QStringLiteral(":fecha_creacion AS Fecha_Creacion");
    return select;
}

// One pass over the valuation rows, the appraisal, ticker and descriptor joined where they apply: the
// rows and their order are those of one block per kind of instrument and appraisal put together.
QString seleccion(const QString& filtros, const QString& incluidas) {
    const QStringList select = columnas();
    QStringList grupo;
    for (const char* c : kColumnas) {
        if (c[0] != '+') {
            grupo << QStringLiteral("a.") + QLatin1String(c);
        }
    }
    grupo << QStringLiteral("c.Tipo_instrum") << QStringLiteral("c.tipo_nominales")
          << QStringLiteral("d.FOLIO_INTERNO") << QStringLiteral("d.Tasacion_1")
          << QStringLiteral("d.Moneda_Tas") << QStringLiteral("e.cupones_cortados")
          << QStringLiteral("f.Opcion_Prepago") << QStringLiteral("f.Fecha_Prepago");
    // Rows equal in the three sort columns keep the order a union of the blocks gave them: by every
    // other column in turn (the run id and date are the same on every row).
    QStringList orden{QStringLiteral("Instrumento DESC"), QStringLiteral("clasif_riesgo"),
                      QStringLiteral("Cartera")};
    for (int i = 0; i < select.size(); ++i) {
        const QString nombre = select[i].mid(select[i].lastIndexOf(QStringLiteral(" AS ")) + 4);
        static const QStringList enOrden{QStringLiteral("INSTRUMENTO"), QStringLiteral("CLASIF_RIESGO"),
                                         QStringLiteral("CARTERA"), QStringLiteral("PID"),
                                         QStringLiteral("Fecha_Creacion")};
        if (!enOrden.contains(nombre)) {
            orden << QString::number(i + 1);
        }
    }
    return QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) +
           QStringLiteral(
               " FROM YQ_RES_MERCADO a INNER JOIN YQ_SUP_TSA_INCLUYE b ON %1"
               " INNER JOIN YQ_TRA_OMD_DET_RF c ON c.Folio_Interno = a.Folio_Interno"
               " AND c.Item_Omd = a.Item_Omd AND c.Transaccion = a.Transaccion AND c.Empresa = a.Empresa"
               " LEFT JOIN YQ_TRA_OMD_TAS_BRAIZ d ON %2"
               " LEFT JOIN YQ_FIN_NEM_RFIJA e ON %3 AND a.Nemotecnico = e.Codigo_Nemotecnico%4"
               " LEFT JOIN YQ_FIN_DESCRIPTOR f ON %3 AND e.Serie = f.Serie"
               " AND e.Codigo_Instrumento = f.Codigo_Instrumento AND e.Codigo_Identidad = f.Codigo_Emisor%5")
               .arg(incluidas, kTasacion, kSerie,
                    enVigor(QStringLiteral("e"), QStringLiteral("YQ_FIN_NEM_RFIJA"),
                            {QStringLiteral("Codigo_Nemotecnico")}),
                    enVigor(QStringLiteral("f"), QStringLiteral("YQ_FIN_DESCRIPTOR"),
                            {QStringLiteral("Codigo_Emisor"), QStringLiteral("Codigo_Instrumento"),
                             QStringLiteral("Serie")})) +
           QStringLiteral(" WHERE ") + filtros +
           QStringLiteral(" AND (c.Tipo_Instrum <> 'S' OR f.Codigo_Emisor IS NOT NULL) GROUP BY ") +
           grupo.join(QStringLiteral(", ")) + QStringLiteral(" ORDER BY ") + orden.join(QStringLiteral(", "));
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
    QString incluidas = QStringLiteral(
        "b.Fecha_Cierre = a.Fecha_Cierre AND b.Folio_Interno = a.Folio_Interno AND b.Item_Omd = a.Item_Omd"
        " AND b.Transaccion = a.Transaccion AND b.Proceso = :Proceso AND b.Empresa = a.Empresa");
    if (s.bDetalle_Flujos) {
        incluidas += QStringLiteral(" AND b.Incluye_en_Detalle = 'S'");
    }
    filtros += QStringLiteral(
        " AND a.transaccion NOT IN (SELECT i.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC i"
        " WHERE i.Codigo_transaccion = a.transaccion AND i.implicancia = 'PACTO')");
    return seleccion(filtros, incluidas);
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
        for (const QString& c : columnas()) {
            nombres << c.mid(c.lastIndexOf(QStringLiteral(" AS ")) + 4);
        }
        aparte.exec(QStringLiteral("DROP TABLE IF EXISTS temp.") + kPosiciones);
        aparte.exec(
            QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(kPosiciones, nombres.join(QStringLiteral(", "))));
        aparte.prepare(QStringLiteral("INSERT INTO temp.") + kPosiciones + QLatin1Char(' ') + sql);
        liga(aparte);
        aparte.exec();
        aparte.exec(QStringLiteral("SELECT COUNT(*) FROM temp.") + kPosiciones);
        const int filas = aparte.next() ? aparte.asInt(0) : 0;
        q.prepare(QStringLiteral("SELECT * FROM temp.%1 ORDER BY rowid").arg(kPosiciones));
        q.exec();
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
