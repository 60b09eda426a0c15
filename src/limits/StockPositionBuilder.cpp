#include "core/db/DbError.h"
#include "limits/TDM_Rutinas_CalculoLimites.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

using limits::blanks;
using limits::implies;
using limits::PositionSource;
using limits::PositionValues;

namespace {

const QString kPortfolio = QStringLiteral(
    " INNER JOIN YQ_FIN_CARTERAS c ON c.Cod_Empresa = a.EMPRESA AND c.Cod_Cartera = a.CARTERA");

QString detailJoin(const QString& instrument) {
    return QStringLiteral(" INNER JOIN YQ_SUP_251_RTPR_DET d ON d.CODIGO_RTPR = :Codigo_RtPr AND d.Instrumento = ") +
           instrument;
}

QString origin(const QString& code) { return QStringLiteral(" AND d.ORIGEN_POSICION = '%1'").arg(code); }

const QString kNoOrigin = QStringLiteral(" AND (d.ORIGEN_POSICION IS NULL OR TRIM(d.ORIGEN_POSICION) = '')");

const QString kTicker = limits::tickerInForce(QStringLiteral("a.Nemotecnico"));

using limits::TickerState;
using limits::tickerState;

PositionSource b1Rows() {
    PositionSource s;
    PositionValues& v = s.values;
    v.transaccion = QStringLiteral("a.Transaccion");
    v.folioInterno = QStringLiteral("a.Folio_interno");
    v.itemOmd = QStringLiteral("a.Item_OMD");
    v.emisor = QStringLiteral("a.EMISOR");
    v.instrumento = QStringLiteral("a.INSTRUMENTO");
    v.serie = QStringLiteral("a.SERIE");
    v.nemotecnico = QStringLiteral("a.Nemotecnico");
    v.monedaInstrum = QStringLiteral("c.Moneda_Cartera");
    v.tipoInstrum = QStringLiteral("o.Tipo_Instrum");
    v.valorNominal = QStringLiteral("a.Valor_Nominal");
    v.saldoInsoluto = QStringLiteral("a.Saldo_Insoluto_mc * 1000");
    v.valorFinal = QStringLiteral("a.Valor_Final_MC * 1000");
    v.valorCpa = QStringLiteral("a.Valor_Pte_MC_Cpa");
    v.valorMdo = QStringLiteral("a.Valor_Pte_MC_Mdo");
    v.valorMix = QStringLiteral("a.Valor_Final_MC * 1000");
    v.clasifRiesgo = QStringLiteral("a.Clasif_Riesgo_Cierre");
    v.presencia = QStringLiteral("0");
    v.pais = QStringLiteral("a.PAIS");
    v.motivo = QStringLiteral("' '");
    v.duration = QStringLiteral("0");
    v.fechaOperacion = QStringLiteral("a.FECHA_COMPRA");
    v.fechaEmision = QStringLiteral("a.FECHA_EMISION");
    v.fechaVcto = QStringLiteral("a.FECHA_VENCIMIENTO");
    v.credencialDeudor = QStringLiteral("a.Rut_Deudor");
    v.nombreDeudor = QStringLiteral("a.Nombre_Deudor");
    s.fromWhere = QStringLiteral("FROM YQ_SUP_1835_B1 a INNER JOIN YQ_TRA_OMD_DET_RF o ON o.Empresa = a.Empresa"
                                 " AND o.Folio_Interno = a.Folio_interno AND o.Item_Omd = a.Item_OMD"
                                 " AND o.Transaccion = a.Transaccion") +
                  kPortfolio + detailJoin(QStringLiteral("a.INSTRUMENTO")) +
                  QStringLiteral(" WHERE a.FECHA_PROCESO = :Fecha_Cierre") + origin(QStringLiteral("B1")) +
                  implies(QStringLiteral("a.Transaccion"), QStringLiteral("COMPRA"));
    return s;
}

// A property bought through an operation that an earlier insert of the run already wrote is not
// written again.
QString notYetInRun(const QString& folio, const QString& item, const QString& transaction) {
    return QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM YQ_TEMP_LIMITE t WHERE t.PID = :PID"
                          " AND t.FOLIO_INTERNO = %1 AND t.ITEM_OMD = %2 AND t.TRANSACCION = %3)")
        .arg(folio, item, transaction);
}

QString propertyFilters() {
    QString sql;
    for (const auto& [detail, row] : {std::pair{"DESTINO", "Destino"}, {"USO", "Uso"}, {"RELACIONADA", "Relacion"}}) {
        sql += QStringLiteral(" AND (d.%1 IS NULL OR TRIM(d.%1) = '' OR d.%1 = a.%2)")
                   .arg(QString::fromLatin1(detail), QString::fromLatin1(row));
    }
    return sql;
}

PositionValues propertyValues() {
    PositionValues v;
    v.instrumento = QStringLiteral("a.Tipo_Instrumento");
    v.monedaInstrum = QStringLiteral("a.Moneda_Braiz");
    v.tipoInstrum = QStringLiteral("' '");
    v.valorFinal = QStringLiteral("a.Valor_Final * 1000");
    v.valorCpa = QStringLiteral("a.Costo_Actualizado * 1000");
    v.valorMdo = QStringLiteral("a.Valor_Contable * 1000");
    v.valorMix = QStringLiteral("a.Valor_Final * 1000");
    v.clasifRiesgo = blanks(10);
    v.presencia = QStringLiteral("0");
    v.pais = QStringLiteral("a.Pais");
    v.motivo = QStringLiteral("' '");
    v.duration = QStringLiteral("0");
    v.fechaOperacion = QStringLiteral("a.Fecha_de_Compra");
    v.fechaEmision = QStringLiteral("a.Fecha_de_Compra");
    return v;
}

const QString kPropertyFrom = QStringLiteral("FROM YQ_SUP_1835_B4 a");
const QString kPropertyWhere = QStringLiteral(" WHERE a.Fecha_Proceso = :Fecha_Cierre");

PositionSource b4WithFolio() {
    PositionSource s;
    s.values = propertyValues();
    PositionValues& v = s.values;
    v.transaccion = QStringLiteral("a.Transaccion");
    v.folioInterno = QStringLiteral("a.Folio_Interno");
    v.itemOmd = QStringLiteral("a.Item_Omd");
    v.emisor = QStringLiteral("b.EMISOR");
    v.serie = QStringLiteral("b.SERIE");
    v.nemotecnico = QStringLiteral("a.Nemotecnico_txt");
    v.valorNominal = QStringLiteral("b.Valor_Nominal");
    v.saldoInsoluto = QStringLiteral("b.Saldo_Insoluto_mc * 1000");
    v.credencialDeudor = QStringLiteral("b.Rut_Deudor");
    v.nombreDeudor = QStringLiteral("b.Nombre_Deudor");
    s.fromWhere = kPropertyFrom +
                  QStringLiteral(" LEFT JOIN YQ_SUP_1835_B1 b ON b.FECHA_PROCESO = a.Fecha_Proceso"
                                 " AND b.Empresa = a.Empresa AND b.Folio_interno = a.Folio_Interno"
                                 " AND b.Item_OMD = a.Item_Omd AND b.Transaccion = a.Transaccion") +
                  kPortfolio + detailJoin(QStringLiteral("a.Tipo_Instrumento")) + kPropertyWhere +
                  QStringLiteral(" AND a.Folio_Interno IS NOT NULL AND TRIM(a.Folio_Interno) <> ''") +
                  origin(QStringLiteral("B4")) + propertyFilters() +
                  notYetInRun(QStringLiteral("a.Folio_Interno"), QStringLiteral("a.Item_Omd"),
                              QStringLiteral("a.Transaccion"));
    return s;
}

PositionSource b4WithoutFolio() {
    PositionSource s;
    s.values = propertyValues();
    PositionValues& v = s.values;
    v.transaccion = QStringLiteral("'ROL'");
    v.folioInterno = QStringLiteral("a.Rol");
    v.itemOmd = QStringLiteral("0");
    v.emisor = blanks(10);
    v.serie = blanks(30);
    v.nemotecnico = QStringLiteral("' '");
    v.valorNominal = QStringLiteral("0");
    v.saldoInsoluto = QStringLiteral("0");
    v.credencialDeudor = QStringLiteral("' '");
    v.nombreDeudor = QStringLiteral("' '");
    s.fromWhere = kPropertyFrom + kPortfolio + detailJoin(QStringLiteral("a.Tipo_Instrumento")) + kPropertyWhere +
                  QStringLiteral(" AND (a.Folio_Interno IS NULL OR TRIM(a.Folio_Interno) = '')") +
                  origin(QStringLiteral("B4")) + propertyFilters() +
                  notYetInRun(QStringLiteral("a.Rol"), QStringLiteral("0"), QStringLiteral("'ROL'"));
    return s;
}

PositionSource b6Rows() {
    PositionSource s;
    PositionValues& v = s.values;
    v.transaccion = blanks(10);
    v.folioInterno = blanks(15);
    v.itemOmd = QStringLiteral("0");
    v.emisor = blanks(10);
    v.instrumento = QStringLiteral("a.TIPO_INVERSION");
    v.serie = blanks(30);
    v.nemotecnico = QStringLiteral("a.CODIGO_INVERSION");
    v.monedaInstrum = QStringLiteral("c.Moneda_Cartera");
    // The B6 work table keeps no instrument kind of its own.
    v.tipoInstrum = QStringLiteral("' '");
    v.valorNominal = QStringLiteral("1");
    v.saldoInsoluto = QStringLiteral("0");
    v.valorFinal = QStringLiteral("a.VALOR_FINAL * 1000");
    v.valorCpa = QStringLiteral("a.COSTO_ACUMULADO * 1000");
    v.valorMdo = QStringLiteral("a.VALOR_FINAL * 1000");
    v.valorMix = QStringLiteral("a.VALOR_FINAL * 1000");
    v.clasifRiesgo = QStringLiteral("a.CLASIFICACION_RIESGO");
    v.presencia = QStringLiteral("0");
    v.pais = QStringLiteral("a.PAIS");
    v.motivo = QStringLiteral("' '");
    v.duration = QStringLiteral("0");
    v.fechaOperacion = QStringLiteral("a.FECHA_PROCESO");
    v.fechaEmision = QStringLiteral("a.FECHA_PROCESO");
    v.credencialDeudor = QStringLiteral("' '");
    v.nombreDeudor = QStringLiteral("' '");
    s.fromWhere = QStringLiteral("FROM YQ_SUP_1835_B6 a") + kPortfolio + detailJoin(QStringLiteral("a.TIPO_INVERSION")) +
                  QStringLiteral(" WHERE a.FECHA_PROCESO = :Fecha_Cierre") + origin(QStringLiteral("B6"));
    return s;
}

PositionSource b2Rows(TickerState state) {
    PositionSource s;
    s.values = limits::equityValues();
    PositionValues& v = s.values;
    v.valorNominal = QStringLiteral("a.Unidades");
    v.valorFinal = v.valorCpa = v.valorMdo = v.valorMix = QStringLiteral("a.Valor_Final * 1000");
    v.presencia = QStringLiteral("a.PRESENCIA_BURSATIL");
    s.fromWhere = QStringLiteral("FROM YQ_SUP_1835_B2 a") + kTicker + kPortfolio +
                  detailJoin(QStringLiteral("n.Codigo_Instrumento")) +
                  QStringLiteral(" WHERE a.Fecha_Proceso = :Fecha_Cierre") + origin(QStringLiteral("B2")) +
                  tickerState(state);
    return s;
}

PositionSource equityValuation(TickerState state, bool sbs) {
    PositionSource s;
    s.values = limits::equityValues();
    PositionValues& v = s.values;
    v.valorNominal = QStringLiteral("a.Cantidad");
    v.valorFinal = sbs ? QStringLiteral("a.Total_Final") : QStringLiteral("a.Valor_Super");
    v.valorCpa = QStringLiteral("a.COSTO_CORREGIDO");
    v.valorMdo = state == TickerState::Unlisted ? QStringLiteral("a.Valor_Libro") : QStringLiteral("a.Valor_Mercado_MC");
    v.valorMix = state == TickerState::None ? QStringLiteral("a.Valor_Mercado_MC") : QStringLiteral("a.Valor_Libro");
    v.presencia = QStringLiteral("a.PRESENCIA_BUR");
    s.fromWhere = QStringLiteral("FROM YQ_RES_VALORIZA_RV a") + kTicker + kPortfolio +
                  detailJoin(QStringLiteral("n.Codigo_Instrumento")) +
                  QStringLiteral(" WHERE a.Fecha_Cierre = :Fecha_Cierre") + kNoOrigin + tickerState(state);
    return s;
}

PositionValues marketResult() {
    PositionValues v;
    v.transaccion = QStringLiteral("a.Transaccion");
    v.folioInterno = QStringLiteral("a.Folio_Interno");
    v.itemOmd = QStringLiteral("a.Item_Omd");
    v.emisor = QStringLiteral("a.Emisor");
    v.instrumento = QStringLiteral("a.Instrumento");
    v.serie = QStringLiteral("a.Serie");
    v.nemotecnico = QStringLiteral("a.Nemotecnico");
    v.monedaInstrum = QStringLiteral("a.Moneda_Instrum");
    v.valorNominal = QStringLiteral("a.Valor_Nominal");
    v.saldoInsoluto = QStringLiteral("a.Saldo_Insoluto_MC");
    v.valorFinal = QStringLiteral("a.Valor_Final_SVS_MC");
    v.valorCpa = QStringLiteral("a.Valor_Pte_MC_Cpa");
    v.valorMdo = QStringLiteral("a.Valor_Pte_MC_Mdo");
    v.valorMix = QStringLiteral("a.Valorizacion_Mixta");
    v.clasifRiesgo = QStringLiteral("a.Clasif_Riesgo");
    v.presencia = QStringLiteral("0");
    v.pais = blanks(10);
    v.motivo = QStringLiteral("a.Motivo_Inv");
    v.duration = QStringLiteral("a.Duration");
    v.fechaOperacion = QStringLiteral("a.Fecha_Operacion");
    v.fechaEmision = QStringLiteral("a.Fecha_Emision");
    v.fechaVcto = QStringLiteral("a.Fecha_Vcto");
    return v;
}

const QString kMarketWhere = QStringLiteral(" WHERE a.Fecha_Cierre = :Fecha_Cierre AND a.Comprometido <> 'I'");

PositionSource fixedIncomeValuation() {
    PositionSource s;
    s.values = marketResult();
    PositionValues& v = s.values;
    v.tipoInstrum = QStringLiteral("o.Tipo_Instrum");
    v.credencialDeudor = QStringLiteral("h.Credencial");
    v.nombreDeudor = QStringLiteral("h.Nombre_Deudor");
    v.idCredito = QStringLiteral("k.ID_Credito");
    const QString sameOperation =
        QStringLiteral(" ON %1.Empresa = a.Empresa AND %1.Folio_Interno = a.Folio_Interno AND %1.Item_Omd = a.Item_Omd"
                       " AND %1.Transaccion = a.Transaccion");
    s.fromWhere = QStringLiteral("FROM YQ_RES_MERCADO a INNER JOIN YQ_TRA_OMD_DET_RF o") + sameOperation.arg(QStringLiteral("o")) +
                  QStringLiteral(" LEFT JOIN YQ_TRA_OMD_DAT_BRAIZ h") + sameOperation.arg(QStringLiteral("h")) +
                  QStringLiteral(" LEFT JOIN YQ_TRA_OMD_DAT_CRESIN k") + sameOperation.arg(QStringLiteral("k")) + kPortfolio +
                  detailJoin(QStringLiteral("a.Instrumento")) + kMarketWhere + kNoOrigin +
                  implies(QStringLiteral("a.Transaccion"), QStringLiteral("COMPRA"));
    return s;
}

PositionSource forwardValuation() {
    PositionSource s;
    s.values = marketResult();
    PositionValues& v = s.values;
    v.emisor = QStringLiteral("f.Contraparte");
    v.tipoInstrum = QStringLiteral("'D'");
    v.credencialDeudor = QStringLiteral("' '");
    v.nombreDeudor = QStringLiteral("' '");
    s.fromWhere = QStringLiteral("FROM YQ_RES_MERCADO a INNER JOIN YQ_TRA_FWD f ON f.Folio_Interno = a.Folio_Interno"
                                 " AND f.Transaccion = a.Transaccion AND f.Empresa = a.Empresa") +
                  kPortfolio + detailJoin(QStringLiteral("a.Instrumento")) + kMarketWhere + kNoOrigin +
                  implies(QStringLiteral("a.Transaccion"), QStringLiteral("FORWARD"));
    return s;
}

}  // namespace

bool TDM_Rutinas_CalculoLimites::runInsert(const QString& sql, const core::Params& params, TDateTime dFecha_Cierre,
                                           const QString& sCodigo_RTPR,
                                           const QList<std::pair<QString, TDateTime>>& dates) {
    try {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(sql);
        q.bindAll(params);
        if (sql.contains(QStringLiteral(":PID"))) q.bind(QStringLiteral(":PID"), stamp_.pid);
        if (sql.contains(QStringLiteral(":Fecha_Creacion")))
            q.bindDate(QStringLiteral(":Fecha_Creacion"), stamp_.fechaCreacion);
        if (sql.contains(QStringLiteral(":Fecha_Cierre"))) q.bindDate(QStringLiteral(":Fecha_Cierre"), dFecha_Cierre);
        if (sql.contains(QStringLiteral(":Codigo_RtPr"))) q.bind(QStringLiteral(":Codigo_RtPr"), sCodigo_RTPR);
        for (const auto& [name, value] : dates) q.bindDate(name, value);
        q.exec();
        return true;
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return false;
    }
}

bool TDM_Rutinas_CalculoLimites::Genera_Tabla_Stock(const QStringList& sString_Carteras,
                                                    const QStringList& sString_Empresas, TDateTime dFecha_Cierre,
                                                    const QString& sCodigo_RTPR, const QString& sOrigen_Posicion) {
    const limits::RunLists lists{sString_Carteras, sString_Empresas};
    QList<PositionSource> steps;
    if (!sOrigen_Posicion.trimmed().isEmpty()) {
        steps = {b1Rows(),
                 b4WithFolio(),
                 b4WithoutFolio(),
                 b6Rows(),
                 b2Rows(TickerState::Unlisted),
                 b2Rows(TickerState::Listed),
                 b2Rows(TickerState::None)};
    } else {
        const bool sbs = DM_Comun().transaccion_implica(QStringLiteral("LIMITES"), QStringLiteral("SBS"));
        steps = {equityValuation(TickerState::Unlisted, sbs), equityValuation(TickerState::Listed, sbs),
                 equityValuation(TickerState::None, sbs), fixedIncomeValuation(), forwardValuation()};
    }
    for (PositionSource& step : steps) {
        step.fromWhere += limits::detailInForce().prepend(QStringLiteral(" AND ")) + lists.conditions();
        if (!runInsert(limits::positionInsert(step), lists.params(), dFecha_Cierre, sCodigo_RTPR)) return false;
    }
    return true;
}
