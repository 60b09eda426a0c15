#include "master_data/RelatedIssuers.h"

#include "core/db/Database.h"

namespace master_data {

void deleteEmisorRelacionado(core::Database& db, const EmisorRelacionado& key) {
    core::Query q = db.query();
    q.prepare(QStringLiteral("DELETE FROM YQ_SUP_EMISOR_REL WHERE Empresa = :Empresa AND Emisor = :Emisor AND Fecha_Desde = :Desde"));
    q.bind(QStringLiteral(":Empresa"), key.Empresa.trimmed());
    q.bind(QStringLiteral(":Emisor"), key.Emisor.trimmed());
    q.bindDate(QStringLiteral(":Desde"), key.Fecha_Desde);
    q.exec();
}

void replaceEmisorRelacionado(core::Database& db, const EmisorRelacionado& row) {
    deleteEmisorRelacionado(db, row);
    core::Query q = db.query();
    q.prepare(QStringLiteral("INSERT INTO YQ_SUP_EMISOR_REL (Empresa, Emisor, Fecha_Desde, Fecha_Hasta)"
                             " VALUES (:Empresa, :Emisor, :Desde, :Hasta)"));
    q.bind(QStringLiteral(":Empresa"), row.Empresa.trimmed());
    q.bind(QStringLiteral(":Emisor"), row.Emisor.trimmed());
    q.bindDate(QStringLiteral(":Desde"), row.Fecha_Desde);
    if (row.Fecha_Hasta == core::kNullDate)
        q.bindNull(QStringLiteral(":Hasta"));
    else
        q.bindDate(QStringLiteral(":Hasta"), row.Fecha_Hasta);
    q.exec();
}

}  // namespace master_data
