#include "ifrs_notes/RiskFlowsByBracket.h"

#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "session/dmBaseDatos.h"

namespace ifrs_notes {

namespace {

core::Query flowStatement(const QString& sql, const FlowKey& key) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bind(QStringLiteral(":Empresa"), key.empresa);
    q.bind(QStringLiteral(":Cartera"), key.cartera);
    q.bindDate(QStringLiteral(":Fecha_Cierre"), key.fecha);
    return q;
}

const QString kFlowKey =
    QStringLiteral(" WHERE Empresa = :Empresa AND Cartera = :Cartera AND Fecha_Cierre = :Fecha_Cierre");

}  // namespace

std::vector<FlowEntry> readFlows(const FlowKey& key) {
    core::Query q = flowStatement(
        QStringLiteral("SELECT a.Instrumento, a.Valor FROM YQ_CL_RIESGO_ADIC a WHERE a.Empresa = :Empresa"
                       " AND a.Cartera = :Cartera AND a.Fecha_Cierre = :Fecha_Cierre ORDER BY a.Instrumento"),
        key);
    q.exec();
    std::vector<FlowEntry> entries;
    while (q.next())
        entries.push_back({q.asString(0), q.asDouble(1)});
    return entries;
}

void replaceFlow(const FlowKey& key, const FlowEntry& entry) {
    core::TransactionGuard guard(dmBaseDatos().Conexion_BaseDatos);
    core::Query del = flowStatement(QStringLiteral("DELETE FROM YQ_CL_RIESGO_ADIC") + kFlowKey +
                                        QStringLiteral(" AND Instrumento = :Instrumento"),
                                    key);
    del.bind(QStringLiteral(":Instrumento"), entry.instrumento);
    del.exec();
    core::Query ins = flowStatement(
        QStringLiteral("INSERT INTO YQ_CL_RIESGO_ADIC (Empresa, Cartera, Fecha_Cierre, Instrumento, Valor)"
                       " VALUES (:Empresa, :Cartera, :Fecha_Cierre, :Instrumento, :Valor)"),
        key);
    ins.bind(QStringLiteral(":Instrumento"), entry.instrumento);
    ins.bind(QStringLiteral(":Valor"), entry.valor);
    ins.exec();
    guard.commit();
}

void modifyFlow(const FlowKey& key, const QString& formerInstrumento, const FlowEntry& entry) {
    core::TransactionGuard guard(dmBaseDatos().Conexion_BaseDatos);
    core::Query upd = flowStatement(QStringLiteral("UPDATE YQ_CL_RIESGO_ADIC SET Instrumento = :Instrumento,"
                                                   " Valor = :Valor") +
                                        kFlowKey + QStringLiteral(" AND Instrumento = :Anterior"),
                                    key);
    upd.bind(QStringLiteral(":Instrumento"), entry.instrumento);
    upd.bind(QStringLiteral(":Valor"), entry.valor);
    upd.bind(QStringLiteral(":Anterior"), formerInstrumento);
    upd.exec();
    guard.commit();
}

void deleteFlow(const FlowKey& key, const QString& instrumento) {
    core::TransactionGuard guard(dmBaseDatos().Conexion_BaseDatos);
    core::Query del = flowStatement(QStringLiteral("DELETE FROM YQ_CL_RIESGO_ADIC") + kFlowKey +
                                        QStringLiteral(" AND Instrumento = :Instrumento"),
                                    key);
    del.bind(QStringLiteral(":Instrumento"), instrumento);
    del.exec();
    guard.commit();
}

}  // namespace ifrs_notes
