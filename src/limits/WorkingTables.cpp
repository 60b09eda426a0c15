#include "limits/WorkingTables.h"

#include "session/dmBaseDatos.h"

namespace limits {

namespace {

void run(const QString& sql, const core::Params& params) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
}

void deleteRun(const QString& table, double pid) {
    run(QStringLiteral("DELETE FROM %1 WHERE PID = :PID").arg(table), {{QStringLiteral(":PID"), pid}});
}

void deleteStale(const QString& table, TDateTime serverNow) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE FECHA_CREACION < :Limite").arg(table));
    q.bindDate(QStringLiteral(":Limite"), serverNow - 1.0);
    q.exec();
}

}  // namespace

void purgeRun(double pid) {
    deleteRun(kTempLimite, pid);
    deleteRun(kTempLimDeriv, pid);
}

void purgeStale(TDateTime serverNow) {
    deleteStale(kTempLimite, serverNow);
    deleteStale(kTempLimDeriv, serverNow);
}

void clearForGroup(double pid, TDateTime serverNow) {
    deleteRun(kTempLimite, pid);
    deleteStale(kTempLimite, serverNow);
}

void clearDerivativeLegs(double pid) { deleteRun(kTempLimDeriv, pid); }

const QList<DetailColumn>& ratingDetailColumns() {
    static const QList<DetailColumn> columns{
        {"CLASIF_RIESGO_RTPR", "d.Clasif_Riesgo"}, {"INCLUYE_SIN_CLASIF", "d.Incluye_Sin_Clasif"},
        {"OPERACION", "d.Operacion"},              {"CODIGO_OBJETO", "d.Codigo_Objeto"},
        {"NODO", "d.Nodo"},                        {"INCLUYE_NO_ELEGIBLES", "d.Incluye_No_Elegibles"}};
    return columns;
}

const QList<DetailColumn>& issuerDetailColumns() {
    static const QList<DetailColumn> columns{
        {"CLASIFICADORA_EMISOR", "d.Clasificadora_Emisor"}, {"CLASIF_RIESGO_EMISOR", "d.Clasif_Riesgo_Emisor"},
        {"OPERAC_CLASIF_EMISOR", "d.Operac_Clasif_Emisor"}, {"TIPOCLASIF_EMISOR", "d.TipoClasif_Emisor"},
        {"OPERACION_EMISOR", "d.Operacion_Emisor"},         {"NODO_EMISOR", "d.Nodo_Emisor"},
        {"COD_OBJ_EXCLUYE", "d.Cod_Obj_Excluye"},           {"NODO_EXCLUYE", "d.Nodo_Excluye"}};
    return columns;
}

const QList<DetailColumn>& relationDetailColumns() {
    static const QList<DetailColumn> columns{
        {"PORCENTAJE_MAX", "d.PORCENTAJE_MAX"}, {"BASE_RELACION", "d.BASE_RELACION"},
        {"DESTINO", "d.DESTINO"},               {"USO", "d.USO"},
        {"RELACIONADA", "d.RELACIONADA"},       {"OPERADOR_MOTIVO", "d.OPERADOR_MOTIVO"},
        {"MOTIVO_INV", "d.MOTIVO_INV"}};
    return columns;
}

QString detailInForce() {
    // Without it every older version of the group would add each position once more.
    return QStringLiteral(
        "d.Fecha_Desde = (SELECT MAX(r.Fecha_Desde) FROM YQ_SUP_251_RTPR r WHERE r.Codigo_RTPR = d.CODIGO_RTPR"
        " AND r.Fecha_Desde <= :Fecha_Cierre AND (r.Fecha_Hasta IS NULL OR r.Fecha_Hasta >= :Fecha_Cierre))");
}

}  // namespace limits
