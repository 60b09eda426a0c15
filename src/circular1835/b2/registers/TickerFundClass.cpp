#include "circular1835/b2/registers/TickerFundClass.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

TickerFundClass readRow(const core::Query& q) {
    return {q.asString(0).trimmed(), q.asDate(1), q.asString(2).trimmed(), q.asString(3).trimmed()};
}

void bindKey(core::Query& q, const TickerFundClass& key) {
    q.bind(QStringLiteral(":e"), key.empresa);
    q.bindDate(QStringLiteral(":f"), key.fecha);
    q.bind(QStringLiteral(":n"), key.nemotecnico);
}

}  // namespace

QList<TickerFundClass> tickerFundClasses() {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT Empresa, Fecha_Proceso, Nemotecnico, ClaFon FROM YQ_TRA_OMD_NEM_CLAFON"));
    q.exec();
    QList<TickerFundClass> rows;
    while (q.next()) rows.append(readRow(q));
    return rows;
}

std::optional<TickerFundClass> readTickerFundClass(const QString& empresa, TDateTime fecha, const QString& nemotecnico) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT Empresa, Fecha_Proceso, Nemotecnico, ClaFon FROM YQ_TRA_OMD_NEM_CLAFON"
                             " WHERE Empresa = :e AND Fecha_Proceso = :f AND Nemotecnico = :n"));
    bindKey(q, {empresa, fecha, nemotecnico, QString()});
    q.exec();
    if (!q.next()) return std::nullopt;
    return readRow(q);
}

void deleteTickerFundClass(core::Database& db, const TickerFundClass& key) {
    core::Query q = db.query();
    q.prepare(QStringLiteral("DELETE FROM YQ_TRA_OMD_NEM_CLAFON WHERE Empresa = :e AND Fecha_Proceso = :f"
                             " AND Nemotecnico = :n"));
    bindKey(q, key);
    q.exec();
}

void insertTickerFundClass(core::Database& db, const TickerFundClass& row) {
    core::Query q = db.query();
    q.prepare(QStringLiteral("INSERT INTO YQ_TRA_OMD_NEM_CLAFON (Empresa, Fecha_Proceso, Nemotecnico, ClaFon)"
                             " VALUES (:e, :f, :n, :c)"));
    bindKey(q, row);
    q.bind(QStringLiteral(":c"), row.claFon);
    q.exec();
}

}  // namespace circular1835
