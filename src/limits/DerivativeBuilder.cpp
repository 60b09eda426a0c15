#include "core/db/InList.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "limits/TDM_Rutinas_CalculoLimites.h"
#include "session/dmBaseDatos.h"

namespace {

QStringList detailSources(const QList<limits::DetailColumn>& span) {
    QStringList out;
    for (const limits::DetailColumn& c : span) out << QString::fromLatin1(c.source);
    return out;
}

QStringList detailNames(const QList<limits::DetailColumn>& span) {
    QStringList out;
    for (const limits::DetailColumn& c : span) out << QString::fromLatin1(c.column);
    return out;
}

struct Leg {
    QString column;
    QString value;
};

// One leg insert: the leg's own values, then the group-detail copies and the stamp in table order.
QString legInsert(const QList<Leg>& own, const QList<Leg>& tail, const QString& fromWhere) {
    QStringList columns;
    QStringList values;
    for (const Leg& l : own) {
        columns << l.column;
        values << l.value;
    }
    columns << detailNames(limits::ratingDetailColumns());
    values << detailSources(limits::ratingDetailColumns());
    for (const Leg& l : tail) {
        columns << l.column;
        values << l.value;
    }
    columns << detailNames(limits::issuerDetailColumns()) << QStringLiteral("FECHA_CREACION")
            << detailNames(limits::relationDetailColumns());
    values << detailSources(limits::issuerDetailColumns()) << QStringLiteral(":Fecha_Creacion")
           << detailSources(limits::relationDetailColumns());
    return QStringLiteral("INSERT INTO YQ_TEMP_LIM_DERIV (") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(") SELECT ") + values.join(QStringLiteral(", ")) + QLatin1Char(' ') + fromWhere;
}

const QList<Leg> kDatesOf(const QString& alias) {
    return {{QStringLiteral("MOTIVO"), alias + QStringLiteral(".Motivo_Inv")},
            {QStringLiteral("FECHA_OPERACION"), alias + QStringLiteral(".Fecha_Operacion")},
            {QStringLiteral("FECHA_EMISION"), alias + QStringLiteral(".Fecha_Emision")},
            {QStringLiteral("FECHA_VCTO"), alias + QStringLiteral(".Fecha_Vcto")}};
}

QString forwardLegs(const QString& table, const QString& currency, const QString& commonWhere) {
    const QString receive = QStringLiteral("CASE WHEN a.Valor_Pte_UM_Mdo >= 0 THEN a.Valor_Pte_UM_Mdo ELSE 0 END");
    const QString pay = QStringLiteral("CASE WHEN a.Valor_Pte_UM_Mdo < 0 THEN -a.Valor_Pte_UM_Mdo ELSE 0 END");
    const QList<Leg> own{{QStringLiteral("PID"), QStringLiteral(":PID")},
                         {QStringLiteral("EMPRESA"), QStringLiteral("a.Empresa")},
                         {QStringLiteral("CARTERA"), QStringLiteral("a.Cartera")},
                         {QStringLiteral("TRANSACCION"), QStringLiteral("a.Transaccion")},
                         {QStringLiteral("FOLIO_INTERNO"), QStringLiteral("a.Folio_Interno")},
                         {QStringLiteral("ITEM_OMD"), QStringLiteral("a.Item_Omd")},
                         {QStringLiteral("EMISOR"), QStringLiteral("b.Contraparte")},
                         {QStringLiteral("INSTRUMENTO"), QStringLiteral("a.Instrumento")},
                         {QStringLiteral("SERIE"), QStringLiteral("a.Serie")},
                         {QStringLiteral("NEMOTECNICO"), QStringLiteral("a.Nemotecnico")},
                         {QStringLiteral("MONEDA_RECIBO"), QStringLiteral("b.") + currency},
                         {QStringLiteral("VALOR_PTE_UM_RECIBO"), receive},
                         {QStringLiteral("VALOR_PTE_MC_RECIBO"), receive},
                         {QStringLiteral("MONEDA_PAGO"), QStringLiteral("b.") + currency},
                         {QStringLiteral("VALOR_PTE_UM_PAGO"), pay},
                         {QStringLiteral("VALOR_PTE_MC_PAGO"), pay},
                         {QStringLiteral("CLASIF_RIESGO"), QStringLiteral("a.Clasif_Riesgo")},
                         {QStringLiteral("MONEDA_INFORME"), QStringLiteral("c.Moneda_Cartera")}};
    return legInsert(own, kDatesOf(QStringLiteral("a")),
                     QStringLiteral("FROM YQ_RES_MERCADO a INNER JOIN %1 b ON b.Folio_Interno = a.Folio_Interno"
                                    " AND b.Transaccion = a.Transaccion AND b.Empresa = a.Empresa")
                             .arg(table) +
                         commonWhere);
}

QString swapLegs(const QString& commonWhere) {
    const QList<Leg> own{{QStringLiteral("PID"), QStringLiteral(":PID")},
                         {QStringLiteral("EMPRESA"), QStringLiteral("a.Empresa")},
                         {QStringLiteral("CARTERA"), QStringLiteral("a.Cartera")},
                         {QStringLiteral("TRANSACCION"), QStringLiteral("a.Transaccion")},
                         {QStringLiteral("FOLIO_INTERNO"), QStringLiteral("a.Folio_Interno")},
                         {QStringLiteral("EMISOR"), QStringLiteral("e.Contraparte")},
                         {QStringLiteral("MONEDA_RECIBO"), QStringLiteral("a.Moneda_Instrum")},
                         {QStringLiteral("VALOR_PTE_UM_RECIBO"), QStringLiteral("a.Valor_Final_SVS_UM")},
                         {QStringLiteral("VALOR_PTE_MC_RECIBO"), QStringLiteral("a.Valor_Final_SVS_UM")},
                         {QStringLiteral("MONEDA_PAGO"), QStringLiteral("b.Moneda_Instrum")},
                         {QStringLiteral("VALOR_PTE_UM_PAGO"), QStringLiteral("b.Valor_Final_SVS_UM")},
                         {QStringLiteral("VALOR_PTE_MC_PAGO"), QStringLiteral("b.Valor_Final_SVS_UM")},
                         {QStringLiteral("CLASIF_RIESGO"), QStringLiteral("a.Clasif_Riesgo")},
                         {QStringLiteral("MONEDA_INFORME"), QStringLiteral("c.Moneda_Cartera")}};
    return legInsert(own, kDatesOf(QStringLiteral("a")),
                     QStringLiteral("FROM YQ_RES_MERCADO a INNER JOIN YQ_RES_MERCADO b ON b.Fecha_Cierre = a.Fecha_Cierre"
                                    " AND b.Empresa = a.Empresa AND b.Cartera = a.Cartera"
                                    " AND b.Transaccion = a.Transaccion AND b.Folio_Interno = a.Folio_Interno"
                                    " AND b.Item_Omd = 1"
                                    " INNER JOIN YQ_TRA_OMD e ON e.Folio_Interno = a.Folio_Interno"
                                    " AND e.Transaccion = a.Transaccion AND e.Empresa = a.Empresa") +
                         commonWhere + QStringLiteral(" AND a.Item_Omd = 2"));
}

// The netted row of each operation: what it receives less what it pays, in the report currency.
QString nettedRows() {
    const QString group = QStringLiteral("PID, EMPRESA, CARTERA, TRANSACCION, FOLIO_INTERNO, EMISOR, MONEDA_INFORME,"
                                         " CLASIF_RIESGO, ") +
                          detailNames(limits::ratingDetailColumns()).mid(1).join(QStringLiteral(", ")) +
                          QStringLiteral(", MOTIVO, FECHA_OPERACION, FECHA_EMISION, FECHA_VCTO, ") +
                          detailNames(limits::issuerDetailColumns()).join(QStringLiteral(", ")) +
                          QStringLiteral(", FECHA_CREACION, ") +
                          detailNames(limits::relationDetailColumns()).join(QStringLiteral(", "));
    const QString net = QStringLiteral("SUM(VALOR_PTE_MC_RECIBO - VALOR_PTE_MC_PAGO)");
    return QStringLiteral("INSERT INTO YQ_TEMP_LIMITE (PID, EMPRESA, CARTERA, TRANSACCION, FOLIO_INTERNO, EMISOR,"
                          " MONEDA_INSTRUM, VALOR_FINAL_SVS_MC, VALOR_PTE_MC_CPA, VALOR_PTE_MC_MDO, VALOR_PTE_MC_MIX,"
                          " CLASIF_RIESGO, MONEDA_INFORME, ") +
           detailNames(limits::ratingDetailColumns()).join(QStringLiteral(", ")) +
           QStringLiteral(", MOTIVO, FECHA_OPERACION, FECHA_EMISION, FECHA_VCTO, ") +
           detailNames(limits::issuerDetailColumns()).join(QStringLiteral(", ")) + QStringLiteral(", FECHA_CREACION, ") +
           detailNames(limits::relationDetailColumns()).join(QStringLiteral(", ")) +
           QStringLiteral(", TIPO_GRUPO) SELECT PID, EMPRESA, CARTERA, TRANSACCION, FOLIO_INTERNO, EMISOR, MONEDA_INFORME, ") +
           QStringList(4, net).join(QStringLiteral(", ")) + QStringLiteral(", CLASIF_RIESGO, MONEDA_INFORME, CLASIF_RIESGO, ") +
           detailNames(limits::ratingDetailColumns()).mid(1).join(QStringLiteral(", ")) +
           QStringLiteral(", MOTIVO, FECHA_OPERACION, FECHA_EMISION, FECHA_VCTO, ") +
           detailNames(limits::issuerDetailColumns()).join(QStringLiteral(", ")) + QStringLiteral(", FECHA_CREACION, ") +
           detailNames(limits::relationDetailColumns()).join(QStringLiteral(", ")) +
           QStringLiteral(", 'TRANSACCIO' FROM YQ_TEMP_LIM_DERIV WHERE PID = :PID GROUP BY ") + group;
}

// The rate of one unit of a currency in the report currency; 1 when there is none, with the
// conversion's title and message handed back.
double rateOf(const QString& from, const QString& to, TDateTime fecha, QString& sModulo, QString& sError,
              bool& Result) {
    double rate = 0;
    QString modulo;
    QString error;
    bool ok = false;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(from, to, QStringLiteral("BC"), fecha, 1, rate, modulo, error, ok);
    Result = ok;
    if (!ok) {
        sModulo = modulo;
        sError = error;
        return 1;
    }
    return rate;
}

void updateLegs(const QString& sql, const core::Params& params) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
}

}  // namespace

bool TDM_Rutinas_CalculoLimites::Genera_Tabla_con_Transacciones(const QStringList& sString_Carteras,
                                                                const QStringList& sString_Empresas,
                                                                TDateTime dFecha_Cierre, const QString& sCodigo_RTPR,
                                                                QString& sModulo, QString& sError, bool& Result) {
    Result = true;
    limits::clearDerivativeLegs(stamp_.pid);

    // The group's transaction codes, every version; the empty code keeps the list valid.
    QStringList transactions;
    {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(QStringLiteral("SELECT INSTRUMENTO FROM YQ_SUP_251_RTPR_DET WHERE CODIGO_RTPR = :Codigo_RtPr"));
        q.bind(QStringLiteral(":Codigo_RtPr"), sCodigo_RTPR);
        q.exec();
        while (q.next()) transactions << q.asString(0).trimmed();
    }
    transactions << QString();
    const core::InList transactionList = core::makeInList(QStringLiteral("tra"), transactions);
    const limits::RunLists lists{sString_Carteras, sString_Empresas};
    core::Params params = lists.params();
    params += transactionList.params;

    const QString commonWhere =
        QStringLiteral(" INNER JOIN YQ_FIN_CARTERAS c ON c.Cod_Empresa = a.Empresa AND c.Cod_Cartera = a.Cartera"
                       " INNER JOIN YQ_SUP_251_RTPR_DET d ON d.CODIGO_RTPR = :Codigo_RtPr AND d.INSTRUMENTO = a.Transaccion"
                       " WHERE a.Fecha_Cierre = :Fecha_Cierre AND a.Transaccion IN ") +
        transactionList.sql + QStringLiteral(" AND a.Comprometido <> 'I' AND ") + limits::detailInForce() +
        lists.conditions();
    for (const QString& sql : {forwardLegs(QStringLiteral("YQ_TRA_FWD"), QStringLiteral("Moneda_Conversion"), commonWhere),
                               forwardLegs(QStringLiteral("YQ_TRA_FWD_CURVA"), QStringLiteral("Moneda_Compensacion"),
                                           commonWhere),
                               swapLegs(commonWhere)}) {
        if (!runInsert(sql, params, dFecha_Cierre, sCodigo_RTPR)) return false;
    }

    const core::Params run{{QStringLiteral(":PID"), stamp_.pid}};
    struct Pair {
        QString pago, recibo, informe;
    };
    QList<Pair> paying;
    {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(QStringLiteral("SELECT DISTINCT MONEDA_PAGO, MONEDA_RECIBO, MONEDA_INFORME FROM YQ_TEMP_LIM_DERIV"
                                 " WHERE PID = :PID AND MONEDA_PAGO <> MONEDA_INFORME"));
        q.bindAll(run);
        q.exec();
        while (q.next()) paying.append({q.asString(0), q.asString(1), q.asString(2)});
    }
    for (const Pair& p : paying) {
        const double rate = rateOf(p.pago, p.informe, dFecha_Cierre, sModulo, sError, Result);
        const core::Params bound{{QStringLiteral(":PID"), stamp_.pid},
                                 {QStringLiteral(":Rate"), rate},
                                 {QStringLiteral(":Moneda"), p.pago},
                                 {QStringLiteral(":Informe"), p.informe}};
        updateLegs(QStringLiteral("UPDATE YQ_TEMP_LIM_DERIV SET VALOR_PTE_MC_PAGO = VALOR_PTE_UM_PAGO * :Rate"
                                  " WHERE PID = :PID AND MONEDA_PAGO = :Moneda AND MONEDA_INFORME = :Informe"),
                   bound);
        if (p.pago == p.recibo) {
            updateLegs(QStringLiteral("UPDATE YQ_TEMP_LIM_DERIV SET VALOR_PTE_MC_RECIBO = VALOR_PTE_UM_RECIBO * :Rate"
                                      " WHERE PID = :PID AND MONEDA_RECIBO = :Moneda AND MONEDA_INFORME = :Informe"),
                       bound);
        }
    }
    QList<Pair> receiving;
    {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(QStringLiteral("SELECT DISTINCT MONEDA_RECIBO, MONEDA_INFORME FROM YQ_TEMP_LIM_DERIV WHERE PID = :PID"
                                 " AND MONEDA_RECIBO <> MONEDA_INFORME AND MONEDA_RECIBO <> MONEDA_PAGO"));
        q.bindAll(run);
        q.exec();
        while (q.next()) receiving.append({QString(), q.asString(0), q.asString(1)});
    }
    for (const Pair& p : receiving) {
        const double rate = rateOf(p.recibo, p.informe, dFecha_Cierre, sModulo, sError, Result);
        updateLegs(QStringLiteral("UPDATE YQ_TEMP_LIM_DERIV SET VALOR_PTE_MC_RECIBO = VALOR_PTE_UM_RECIBO * :Rate"
                                  " WHERE PID = :PID AND MONEDA_RECIBO = :Moneda AND MONEDA_INFORME = :Informe"
                                  " AND MONEDA_RECIBO <> MONEDA_PAGO"),
                   {{QStringLiteral(":PID"), stamp_.pid},
                    {QStringLiteral(":Rate"), rate},
                    {QStringLiteral(":Moneda"), p.recibo},
                    {QStringLiteral(":Informe"), p.informe}});
    }
    return runInsert(nettedRows(), {}, dFecha_Cierre, sCodigo_RTPR);
}
