#include "circular1835/b1/registers/FundClassRegister.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

FundClass readRow(const core::Query& q) {
    return {q.asString(0).trimmed(), q.asString(1).trimmed(), q.asString(2).trimmed(), q.asDouble(3),
            q.asString(4).trimmed()};
}

}  // namespace

QList<FundClass> fundClassesOfExistingItems() {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "SELECT c.Empresa, c.Transaccion, c.Folio_Interno, c.Item_Omd, c.ClaFon FROM YQ_TRA_OMD_CLAFON c"
        " WHERE EXISTS (SELECT 1 FROM YQ_TRA_OMD_DET_RF d WHERE d.Empresa = c.Empresa"
        " AND d.Transaccion = c.Transaccion AND d.Folio_Interno = c.Folio_Interno AND d.Item_Omd = c.Item_Omd)"));
    q.exec();
    QList<FundClass> rows;
    while (q.next()) rows.append(readRow(q));
    return rows;
}

std::optional<FundClass> readFundClass(const QString& empresa, const QString& transaccion, const QString& folio,
                                       double item) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "SELECT Empresa, Transaccion, Folio_Interno, Item_Omd, ClaFon FROM YQ_TRA_OMD_CLAFON"
        " WHERE Empresa = :e AND Transaccion = :t AND Folio_Interno = :f AND Item_Omd = :i"));
    q.bindAll({{QStringLiteral(":e"), empresa},
               {QStringLiteral(":t"), transaccion},
               {QStringLiteral(":f"), folio},
               {QStringLiteral(":i"), item}});
    q.exec();
    if (!q.next()) return std::nullopt;
    return readRow(q);
}

std::optional<QString> purchaseTransaction(const QString& empresa, const QString& folio, double item) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "SELECT d.Instrumento, d.Transaccion FROM YQ_TRA_OMD_DET_RF d"
        " WHERE d.Folio_Interno = :f AND d.Item_Omd = :i"
        " AND EXISTS (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC p WHERE p.Codigo_Transaccion = d.Transaccion"
        " AND p.Implicancia = 'COMPRA')"
        " AND NOT EXISTS (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC r WHERE r.Codigo_Transaccion = d.Transaccion"
        " AND r.Implicancia = 'PACTO')"
        " ORDER BY CASE WHEN d.Empresa = :e THEN 0 ELSE 1 END"));
    q.bindAll({{QStringLiteral(":f"), folio}, {QStringLiteral(":i"), item}, {QStringLiteral(":e"), empresa}});
    q.exec();
    if (!q.next()) return std::nullopt;
    return q.asString(1).trimmed();
}

void deleteFundClass(core::Database& db, const FundClass& key) {
    db.execute(QStringLiteral("DELETE FROM YQ_TRA_OMD_CLAFON"
                              " WHERE Empresa = :e AND Transaccion = :t AND Folio_Interno = :f AND Item_Omd = :i"),
               {{QStringLiteral(":e"), key.empresa},
                {QStringLiteral(":t"), key.transaccion},
                {QStringLiteral(":f"), key.folio},
                {QStringLiteral(":i"), key.item}});
}

void insertFundClass(core::Database& db, const FundClass& row) {
    db.execute(QStringLiteral("INSERT INTO YQ_TRA_OMD_CLAFON (Empresa, Transaccion, Folio_Interno, Item_Omd, ClaFon)"
                              " VALUES (:e, :t, :f, :i, :c)"),
               {{QStringLiteral(":e"), row.empresa},
                {QStringLiteral(":t"), row.transaccion},
                {QStringLiteral(":f"), row.folio},
                {QStringLiteral(":i"), row.item},
                {QStringLiteral(":c"), row.claFon}});
}

}  // namespace circular1835
