// unity-build: separate (its file-local names repeat those of a file beside it)
#include "tsa/process/ContributionViews.h"

#include "core/db/LocalSql.h"
#include "core/db/Query.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"

namespace tsa {

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

QString detalle(bool cbr) {
    return cbr ? QStringLiteral("YQ_RES_FLUJOS_PROCDET") : QStringLiteral("YQ_SUP_TSA_FLUJOS_DET");
}

}  // namespace

core::MemTable Seleccion_Aporte_Detallado(TDateTime fecha, bool cbr, const QString& proceso) {
    const qint64 pid = session::RunId();
    core::Query q(db());
    q.prepare(QStringLiteral("DELETE FROM YQ_TEMP_RES_APORTE WHERE PID = :pid"));
    q.bind(QStringLiteral(":pid"), pid);
    q.exec();
    const QString copiadas = QStringLiteral(
        "a.EMPRESA, a.CARTERA, a.ORIGEN, a.TRANSACCION, a.FOLIO_INTERNO, a.ITEM_OMD, a.EMISOR, "
        "a.INSTRUMENTO, a.SERIE,"
        " a.NEMOTECNICO, a.FECHA_PROCESO, a.NOMINALES, a.MONEDA_INSTRUM, a.TOTAL_CUPONES, a.PREPAGABLE, "
        "a.CLASIF_RIESGO,"
        " a.PTJE_DEFAULT_GENERAL");
    const QString copiadas2 = QStringLiteral(
        "a.CUPONES_IMPAGOS, a.PTJE_MOROSIDAD, a.DURATION_MOD_TASA_EMISION, a.PTJE_PREPAGO_GENERAL, "
        "a.FORMULA_TSA,"
        " a.TASA_EMISION, a.TASA_COMPRA, a.TASA_MERCADO, a.TASA_SUSTIT_EMISION");
    // The contribution and its present value as the run computed them: a prepayment kept as a row
    // of its own is part of them, though it is not one of the coupons listed here.
    const QString aporte = cbr ? QStringLiteral("YQ_RES_PROC_APORTE") : QStringLiteral("YQ_SUP_TSA_APORTE");
    q.prepare(
        QStringLiteral(
            "INSERT INTO YQ_TEMP_RES_APORTE (PID, EMPRESA, CARTERA, ORIGEN, TRANSACCION, FOLIO_INTERNO, "
            "ITEM_OMD,"
            " EMISOR, INSTRUMENTO, SERIE, NEMOTECNICO, FECHA_PROCESO, NOMINALES, MONEDA_INSTRUM, "
            "TOTAL_CUPONES,"
            " PREPAGABLE, CLASIF_RIESGO, PTJE_DEFAULT_GENERAL, MONTO_DEFAULT_GENERAL, CUPONES_IMPAGOS,"
            " PTJE_MOROSIDAD, DURATION_MOD_TASA_EMISION, PTJE_PREPAGO_GENERAL, FORMULA_TSA, TASA_EMISION,"
            " TASA_COMPRA, TASA_MERCADO, TASA_SUSTITUCION, SALDO_INSOLUTO, VALOR_MERCADO_UM, "
            "VALOR_PRESENTE_TC,"
            " APORTE, VALOR_PRESENTE_TSA, TASA_AJUSTADA)"
            " SELECT :pid, %1, SUM(a.MONTO_DEFAULT_GENERAL), %2, MAX(a.SALDO_INSOLUTO), a.VALOR_MERCADO_UM,"
            " SUM(b.Valor_Pte_UM_Cpa), c.APORTE, c.VALOR_PRESENTE_TSA, c.TASA_AJUSTADA"
            " FROM %3 a JOIN %4 c ON c.FECHA_PROCESO = a.FECHA_PROCESO AND c.FOLIO_INTERNO = a.FOLIO_INTERNO"
            " AND c.ITEM_OMD = a.ITEM_OMD AND c.TRANSACCION = a.TRANSACCION AND c.EMPRESA = a.EMPRESA%5"
            " LEFT JOIN YQ_RES_MERCADO b ON b.Fecha_Cierre = a.FECHA_PROCESO AND b.Folio_Interno = "
            "a.FOLIO_INTERNO"
            " AND b.Item_Omd = a.ITEM_OMD AND b.Transaccion = a.TRANSACCION AND b.Empresa = a.EMPRESA"
            " WHERE a.FECHA_PROCESO = :fecha AND a.ORIGEN IN ('FLUJOS_RF', 'FLUJOS_RV')%6"
            " GROUP BY %1, %2, a.VALOR_MERCADO_UM, c.APORTE, c.VALOR_PRESENTE_TSA, c.TASA_AJUSTADA")
            .arg(copiadas, copiadas2, detalle(cbr), aporte,
                 cbr ? QStringLiteral(" AND c.PROCESO = a.PROCESO") : QString(),
                 cbr ? QStringLiteral(" AND a.PROCESO = :proceso") : QString()));
    q.bind(QStringLiteral(":pid"), pid);
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(fecha));
    if (cbr)
        q.bind(QStringLiteral(":proceso"), proceso);
    q.exec();
    return core::selectFrom(
        db().handle(),
        QStringLiteral("SELECT EMPRESA, CARTERA, ORIGEN, TRANSACCION, FOLIO_INTERNO, ITEM_OMD, EMISOR,"
                       " INSTRUMENTO, SERIE, NEMOTECNICO, FECHA_PROCESO, NOMINALES, MONEDA_INSTRUM,"
                       " TOTAL_CUPONES, PREPAGABLE, CLASIF_RIESGO, PTJE_DEFAULT_GENERAL,"
                       " MONTO_DEFAULT_GENERAL, CUPONES_IMPAGOS, PTJE_MOROSIDAD,"
                       " DURATION_MOD_TASA_EMISION, PTJE_PREPAGO_GENERAL, FORMULA_TSA, TASA_EMISION,"
                       " TASA_COMPRA, TASA_MERCADO, TASA_SUSTITUCION, SALDO_INSOLUTO,"
                       " VALOR_MERCADO_UM, VALOR_PRESENTE_TC, APORTE, VALOR_PRESENTE_TSA, TASA_AJUSTADA"
                       " FROM YQ_TEMP_RES_APORTE WHERE PID = :pid"
                       " ORDER BY FOLIO_INTERNO, ITEM_OMD, TRANSACCION"),
        {{QStringLiteral(":pid"), pid}});
}

core::MemTable Seleccion_Aporte_Resumido(TDateTime fecha, TDateTime anterior, bool cbr,
                                         const QString& proceso) {
    const QString enProceso = cbr ? QStringLiteral(" AND a.PROCESO = :proceso") : QString();
    const QString parte =
        QStringLiteral(
            "SELECT a.INSTRUMENTO, SUM(%1) AS APORTE_MES_ANTERIOR, SUM(%2) AS APORTE_MES_ACTUAL,"
            " SUM(%2) - SUM(%1) AS DIFERENCIA, (") +
        db().dialect().quotient(QStringLiteral("SUM(%2)"), QStringLiteral("SUM(%1)")) +
        QStringLiteral(
            " - 1) * 100 AS PTJE_VARIACION"
            " FROM %3 a LEFT JOIN %3 b ON b.FECHA_PROCESO = :anterior AND b.ORIGEN = a.ORIGEN AND "
            "b.NRO_CUPON = "
            "a.NRO_CUPON"
            " AND b.FOLIO_INTERNO = a.FOLIO_INTERNO AND b.ITEM_OMD = a.ITEM_OMD AND b.TRANSACCION = "
            "a.TRANSACCION"
            " AND b.EMPRESA = a.EMPRESA%4"
            " WHERE a.FECHA_PROCESO = :fecha AND a.ORIGEN = '%5'%6 GROUP BY a.INSTRUMENTO");
    const QString rf = parte.arg(QStringLiteral("b.FLUJO_AJUSTADO + b.MONTO_PREPAGO"),
                                 QStringLiteral("a.FLUJO_AJUSTADO + a.MONTO_PREPAGO"), detalle(cbr),
                                 cbr ? QStringLiteral(" AND b.PROCESO = a.PROCESO") : QString(),
                                 QStringLiteral("FLUJOS_RF"), enProceso);
    const QString rv = parte.arg(QStringLiteral("b.FLUJO_AJUSTADO"), QStringLiteral("a.FLUJO_AJUSTADO"),
                                 detalle(cbr), cbr ? QStringLiteral(" AND b.PROCESO = a.PROCESO") : QString(),
                                 QStringLiteral("FLUJOS_RV"), enProceso);
    core::Query q(db());
    q.prepare(rf + QStringLiteral(" UNION ") + rv + QStringLiteral(" ORDER BY 1"));
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(fecha));
    q.bindDate(QStringLiteral(":anterior"), core::DateOf(anterior));
    if (cbr)
        q.bind(QStringLiteral(":proceso"), proceso);
    q.exec();
    core::MemTable t(QStringLiteral("Aporte Resumen Comparativo"));
    t.addField(QStringLiteral("INSTRUMENTO"), core::FieldType::String, 10);
    for (const QString& c : {QStringLiteral("APORTE_MES_ANTERIOR"), QStringLiteral("APORTE_MES_ACTUAL"),
                             QStringLiteral("DIFERENCIA"), QStringLiteral("PTJE_VARIACION")}) {
        t.addField(c, core::FieldType::Float);
    }
    while (q.next()) {
        t.append();
        // An instrument without flows at the earlier date has no earlier amount, difference or change.
        for (int c = 0; c < 5; ++c)
            t.setValue(t.fieldName(c), q.isNull(c) ? QVariant() : q.value(c));
        t.post();
    }
    return t;
}

TotalesSuficiencia totalesDelResumen(TDateTime fecha, bool cbr, const QString& proceso) {
    const QString resumen =
        cbr ? QStringLiteral("YQ_RES_FLUJOS_PROCRES") : QStringLiteral("YQ_SUP_TSA_FLUJOS_RES");
    core::Query q(db());
    q.prepare((QStringLiteral("SELECT SUM(CASE WHEN INTERES <> 0 THEN ") +
               db().dialect().quotient(QStringLiteral("PASIVO"), QStringLiteral("INTERES")) +
               QStringLiteral(" END), SUM(CASE WHEN INTERES <> 0 THEN ") +
               db().dialect().quotient(QStringLiteral("ACTIVO"), QStringLiteral("INTERES")) +
               QStringLiteral(" END), SUM(Suficiencia), SUM(tir) FROM %1 a WHERE a.FECHA_PROCESO = :fecha%2"))
                  .arg(resumen, cbr ? QStringLiteral(" AND a.PROCESO = :proceso") : QString()));
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(fecha));
    if (cbr)
        q.bind(QStringLiteral(":proceso"), proceso);
    q.exec();
    TotalesSuficiencia t;
    if (q.next()) {
        t.vpPasivos = q.asDouble(0);
        t.vpActivos = q.asDouble(1);
        t.suficiencia = q.asDouble(2);
        t.tir = q.asDouble(3);
    }
    return t;
}

}  // namespace tsa
