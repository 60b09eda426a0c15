#include "argentina/ssn/StockWorkSet.h"

#include "argentina/ssn/StockRows.h"
#include "core/db/InList.h"
#include "core/db/WorkTable.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace argentina::ssn {

namespace {

// The rows the statement changed; negative when the driver does not tell.
int run(const QString& sql, const core::Params& params) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    return q.numRowsAffected();
}

QString insertInto() {
    return QStringLiteral("INSERT INTO YQ_SSN_TEMP_POSICION (%1) ")
        .arg(core::selectColumns(StockWorkRow::table()));
}

const QString kMercadoJoin = QStringLiteral(
    " LEFT JOIN YQ_RES_MERCADO m ON m.Fecha_Cierre = a.Fecha_de_cierre AND m.Folio_Interno = a.Folio_Interno"
    " AND m.Item_Omd = a.Item_OMD AND m.Transaccion = a.Transaccion AND m.Empresa = a.Empresa");

// Instruments of fund units, which the corrections for unsettled trades leave alone.
const QString kNotFundUnits = QStringLiteral(
    " NOT IN (SELECT Codigo_Sistema FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'SSN_TIPESP'"
    " AND Codigo_Objeto = 'INSTRUM' AND Codigo_Equiv = 'FC')");

// Operations of the period paid after the closing, in the portfolios, not cancelled, whose
// transaction implies 'implicancia'.
QString unsettledOperations(const QString& alias, const QString& implicancia, const core::InList& carteras) {
    return QStringLiteral(
               " %1.Fecha_Operacion BETWEEN :inicial AND :cierre_p AND %1.Fecha_De_Pago > :cierre_q"
               " AND %1.Cartera IN %2"
               " AND %1.Transaccion IN (SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC WHERE Implicancia "
               "= '%3')"
               " AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION x WHERE x.Empresa = %1.Empresa"
               " AND x.Transaccion = %1.Transaccion AND x.Folio = %1.Folio_Interno)")
        .arg(alias, carteras.sql, implicancia);
}

const qsizetype kFolioFilterMax = 500;

}  // namespace

StockSwitches stockSwitches() {
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    return {DM_Comun().transaccion_implica(empresa, QStringLiteral("SSNPOSMIX")),
            DM_Comun().transaccion_implica(empresa, QStringLiteral("SSNVALFIN"))};
}

void deleteWorkRows(const WorkSetKey& key) {
    run(QStringLiteral("DELETE FROM YQ_SSN_TEMP_POSICION WHERE PID = :pid"),
        {{QStringLiteral(":pid"), key.pid}});
    run(QStringLiteral("DELETE FROM YQ_SSN_TEMP_POSICION WHERE FECHA_CREACION < :limite"),
        {{QStringLiteral(":limite"), core::ToQDateTime(key.creacion - 1)}});
}

namespace {

// What the statements of one work set share: the run's key and switches, the portfolios, the
// closing's condition and their bound values.
struct WorkSet {
    const WorkSetKey& key;
    const StockSwitches& sw;
    core::InList carteras;
    RunCondition gaap;
    core::Params period;    // the run, the portfolios and the period's dates
    core::Params withGaap;  // the run, the portfolios and the closing's condition
    QString mv, mon, mercado;
    mutable int inserted = 0;  // negative once a statement's count is unknown

    // Runs an insert of the work set, counting its rows.
    void insert(const QString& sql, const core::Params& params) const {
        const int n = run(sql, params);
        inserted = n < 0 || inserted < 0 ? -1 : inserted + n;
    }

    WorkSet(const WorkSetKey& k, const StockSwitches& s)
        : key(k),
          sw(s),
          carteras(core::makeInList(QStringLiteral("cartera"), k.carteras)),
          gaap(closingCondition(k.closing, QStringLiteral("a."))) {
        core::Params common{{QStringLiteral(":pid"), key.pid},
                            {QStringLiteral(":creacion"), core::ToQDateTime(key.creacion)}};
        common.append(carteras.params);
        period = common;
        period.append({{QStringLiteral(":inicial"), core::ToQDate(key.closing.anterior + 1)},
                       {QStringLiteral(":cierre_p"), core::ToQDate(key.closing.cierre)},
                       {QStringLiteral(":cierre_q"), core::ToQDate(key.closing.cierre)}});
        withGaap = common;
        withGaap.append(gaap.params);
        mv = sw.posMix ? QStringLiteral("m.Valorizacion_Mixta_UM") : QStringLiteral("a.Market_Value");
        mon = sw.posMix ? QStringLiteral("m.Moneda_Instrum") : QStringLiteral("a.Moneda_Instrum");
        mercado = sw.mixedOrFinancial() ? kMercadoJoin : QString();
    }
};

// W1, W2: settled holdings per operation item.
void settledHoldings(const WorkSet& w) {
    for (const QString& source : {QStringLiteral("YQ_GAAP_DPART1 a"), QStringLiteral("YQ_GAAP_DAPART1 a")}) {
        const bool second = source.startsWith(QLatin1String("YQ_GAAP_DAPART1"));
        w.insert(insertInto() + QStringLiteral("SELECT :pid, :creacion, 'L', a.Empresa, a.Tipo_conversion, "
                                          "a.Moneda_conversion, a.Transaccion,"
                                          " a.Folio_Interno, a.Item_OMD, a.Emisor, a.Instrumento, a.Serie, "
                                          "a.Nemotecnico, a.Cartera,"
                                          " a.Valor_Nominal, %1, %2, a.Date_Acquired, a.MOTIVO, "
                                          "a.TIPO_INSTRUMENTO, a.CUSTODIA_DESTINO, %3"
                                          " FROM %4%5 WHERE %6 AND a.Cartera IN %7%8")
                               .arg(w.mv, w.mon,
                                    w.sw.valFin ? QStringLiteral("m.Valor_Pte_UM_Mdo") : QStringLiteral("0"),
                                    source, w.mercado, w.gaap.sql, w.carteras.sql,
                                    second ? QStringLiteral(" AND a.TIPO_INSTRUMENTO = 'RF'") : QString()),
            w.withGaap);
    }
}

// W3: settled equities of the second table; with the financial value, one row per ticker.
void settledEquities(const WorkSet& w) {
    if (w.sw.valFin) {
        w.insert(insertInto() +
                QStringLiteral(
                    "SELECT :pid, :creacion, 'L', a.Empresa, a.Tipo_conversion, a.Moneda_conversion, "
                    "a.Transaccion,"
                    " '', 0, a.Emisor, a.Instrumento, a.Serie, a.Nemotecnico, a.Cartera, "
                    "SUM(a.Valor_Nominal),"
                    " SUM(a.Market_Value), a.Moneda_Instrum, a.Date_Acquired, a.MOTIVO, a.TIPO_INSTRUMENTO,"
                    " a.CUSTODIA_DESTINO, r.Valor_Mercado"
                    " FROM YQ_GAAP_DAPART1 a LEFT JOIN YQ_RES_VALORIZA_RV r ON r.Fecha_Cierre = "
                    "a.Fecha_de_cierre"
                    " AND r.Nemotecnico = a.Nemotecnico AND r.Transaccion = a.Transaccion AND r.Cartera = "
                    "a.Cartera"
                    " AND r.Empresa = a.Empresa"
                    " WHERE %1 AND a.Cartera IN %2 AND a.TIPO_INSTRUMENTO = 'RV'"
                    " GROUP BY a.Empresa, a.Tipo_conversion, a.Moneda_conversion, a.Transaccion, a.Emisor,"
                    " a.Instrumento, a.Serie, a.Nemotecnico, a.Cartera, a.Moneda_Instrum, a.Date_Acquired, "
                    "a.MOTIVO,"
                    " a.TIPO_INSTRUMENTO, a.CUSTODIA_DESTINO, r.Valor_Mercado")
                    .arg(w.gaap.sql, w.carteras.sql),
            w.withGaap);
    } else {
        w.insert(insertInto() +
                QStringLiteral(
                    "SELECT :pid, :creacion, 'L', a.Empresa, a.Tipo_conversion, a.Moneda_conversion, "
                    "a.Transaccion,"
                    " a.Folio_Interno, a.Item_OMD, a.Emisor, a.Instrumento, a.Serie, a.Nemotecnico, "
                    "a.Cartera,"
                    " a.Valor_Nominal, a.Market_Value, a.Moneda_Instrum, a.Date_Acquired, a.MOTIVO,"
                    " a.TIPO_INSTRUMENTO, a.CUSTODIA_DESTINO, 0"
                    " FROM YQ_GAAP_DAPART1 a WHERE %1 AND a.Cartera IN %2 AND a.TIPO_INSTRUMENTO = 'RV'")
                    .arg(w.gaap.sql, w.carteras.sql),
            w.withGaap);
    }
}

// W4, W5: sales of the period not settled at the closing. A fixed-income sale was acquired
// when its purchase was made; an equity sale counts from its own date.
void unsettledSales(const WorkSet& w) {
    core::Params sales = w.period;
    sales.append({QStringLiteral(":tipo_s"), w.key.closing.tipoConversion});
    const QString monedaSale =
        w.key.closing.byCurrency() ? QStringLiteral(":moneda_s") : QStringLiteral("' '");
    if (w.key.closing.byCurrency())
        sales.append({QStringLiteral(":moneda_s"), w.key.closing.monedaConversion});
    for (const bool equities : {false, true}) {
        w.insert(insertInto() +
                QStringLiteral(
                    "SELECT :pid, :creacion, 'N', a.Empresa, :tipo_s, %1, b.Transaccion, b.Folio_Interno,"
                    " b.Item_Omd, b.Emisor, b.Instrumento, b.Serie, b.Nemotecnico, a.Cartera, "
                    "b.Valor_Nominal, 0,"
                    " b.Moneda_Instrum, %2, a.Codigo_Bolsa, '%3', a.Custodia_Destino, 0"
                    " FROM YQ_TRA_OMD a JOIN YQ_TRA_OMD_DET_RF b ON b.Folio_Interno = a.Folio_Interno"
                    " AND b.Transaccion = a.Transaccion AND b.Empresa = a.Empresa%4"
                    " WHERE %5 AND %6 AND b.Instrumento%7")
                    .arg(monedaSale,
                         equities ? QStringLiteral("a.Fecha_Operacion") : QStringLiteral("c.Fecha_Operacion"),
                         equities ? QStringLiteral("RV") : QStringLiteral("RF"),
                         equities
                             ? QString()
                             : QStringLiteral(
                                   " JOIN YQ_TRA_OMD c ON c.Folio_Interno = b.Folio_Interno_Rel"
                                   " AND c.Transaccion = b.Transaccion_Rel AND c.Empresa = b.Empresa_Rel"),
                         unsettledOperations(QStringLiteral("a"), QStringLiteral("VENTA"), w.carteras),
                         equities ? QStringLiteral("b.Tipo_Instrum = 'R'")
                                  : QStringLiteral("COALESCE(b.Tipo_Instrum, '') <> 'R'"),
                         kNotFundUnits),
            sales);
    }
}

// W6 to W8: purchases not settled at the closing, first as they stand ('N'), then taken off
// the settled holding they created ('L'), the market value prorated to the purchase.
void unsettledPurchases(const WorkSet& w) {
    // The folios of the purchases not settled, found first: without any, no statement has a row to
    // give; with a few, a holding row is told by its folio before any other of its conditions, rather
    // than every holding of every closing sought among the operations.
    QStringList folios;
    {
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.prepare(QStringLiteral("SELECT DISTINCT b.Folio_Interno FROM YQ_TRA_OMD b WHERE") +
                  unsettledOperations(QStringLiteral("b"), QStringLiteral("COMPRA"), w.carteras));
        q.bindAll(w.period);
        q.exec();
        while (q.next())
            folios.append(q.asString(0));
    }
    if (folios.isEmpty())
        return;
    // Within what one statement's list of parameters takes on every database kind.
    const core::InList byFolio = core::makeInList(QStringLiteral("folio"), folios);
    const QString folioFilter =
        folios.size() <= kFolioFilterMax ? QStringLiteral("a.Folio_Interno IN ") + byFolio.sql + QStringLiteral(" AND ")
                                         : QString();
    core::Params purchases = w.period;
    purchases.append(w.gaap.params);
    if (!folioFilter.isEmpty())
        purchases.append(byFolio.params);
    struct Purchase {
        QString holding;
        QString details;
        QString join;
        bool mercado;
    };
    const QString byItem = folioFilter + QStringLiteral(
        "a.Folio_Interno = c.Folio_Interno AND a.Item_OMD = c.Item_Omd AND a.Transaccion = c.Transaccion"
        " AND a.Empresa = c.Empresa");
    const Purchase statements[] = {
        {QStringLiteral("YQ_GAAP_DPART1"), QString(), byItem, true},
        {QStringLiteral("YQ_GAAP_DAPART1"), QStringLiteral(" AND COALESCE(c.Tipo_Instrum, '') <> 'R'"),
         byItem, true},
        {QStringLiteral("YQ_GAAP_DAPART1"), QStringLiteral(" AND c.Tipo_Instrum = 'R'"),
         QStringLiteral(
             "a.Nemotecnico = c.Nemotecnico AND a.Cartera = b.Cartera AND a.Transaccion = c.Transaccion"
             " AND a.Empresa = c.Empresa"),
         false}};
    for (const bool correction : {false, true}) {
        for (const Purchase& p : statements) {
            const QString value = p.mercado ? w.mv : QStringLiteral("a.Market_Value");
            const QString currency = p.mercado ? w.mon : QStringLiteral("a.Moneda_Instrum");
            const QString sign = correction ? QStringLiteral("-1 * ") : QString();
            w.insert(insertInto() +
                    QStringLiteral(
                        "SELECT :pid, :creacion, '%1', a.Empresa, a.Tipo_conversion, a.Moneda_conversion,"
                        " a.Transaccion, a.Folio_Interno, a.Item_OMD, a.Emisor, a.Instrumento, a.Serie, "
                        "a.Nemotecnico,"
                        " a.Cartera, %2c.Valor_Nominal, %2%3, %4,"
                        " a.Date_Acquired, a.MOTIVO, a.TIPO_INSTRUMENTO, %5, 0"
                        " FROM YQ_TRA_OMD b JOIN YQ_TRA_OMD_DET_RF c ON c.Folio_Interno = b.Folio_Interno"
                        " AND c.Transaccion = b.Transaccion AND c.Empresa = b.Empresa"
                        " JOIN %6 a ON %7 AND %8%9"
                        " WHERE %10 AND c.Instrumento%11%12")
                        .arg(correction ? QStringLiteral("L") : QStringLiteral("N"), sign,
                             dmBaseDatos().Conexion_BaseDatos.dialect().quotient(
                                 value + QStringLiteral(" * c.Valor_Nominal"),
                                 QStringLiteral("NULLIF(a.Valor_Nominal, 0)")),
                             currency,
                             correction ? QStringLiteral("a.CUSTODIA_DESTINO") : QStringLiteral("' '"),
                             p.holding, p.join, w.gaap.sql,
                             p.mercado && w.sw.mixedOrFinancial() ? kMercadoJoin : QString())
                        .arg(unsettledOperations(QStringLiteral("b"), QStringLiteral("COMPRA"), w.carteras),
                             kNotFundUnits, p.details),
                purchases);
        }
    }
}

using Phase = void (*)(const WorkSet&);
const Phase kWorkSetPhases[] = {settledHoldings, settledEquities, unsettledSales, unsettledPurchases};

}  // namespace

int insertWorkSet(const WorkSetKey& key, const StockSwitches& sw) {
    const WorkSet w(key, sw);
    for (const Phase phase : kWorkSetPhases)
        phase(w);
    return w.inserted;
}

}  // namespace argentina::ssn
