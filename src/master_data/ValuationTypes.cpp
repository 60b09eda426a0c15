#include "master_data/ValuationTypes.h"

#include "core/db/Database.h"
#include "session/register/Condition.h"

namespace master_data {

namespace {

session::reg::Condition keyCondition(const ValuationType& k) {
    session::reg::Condition c;
    c.equals(QStringLiteral("Empresa"), k.Empresa.trimmed())
        .equals(QStringLiteral("Valorizacion"), k.Valorizacion.trimmed())
        .equalsDay(QStringLiteral("Fecha_Desde"), k.Fecha_Desde)
        .equals(QStringLiteral("Proceso"), k.Proceso.trimmed())
        .equalsOrBlank(QStringLiteral("Cartera"), k.Cartera)
        .equalsOrBlank(QStringLiteral("Pais"), k.Pais)
        .equalsOrBlank(QStringLiteral("Emisor"), k.Emisor)
        .equalsOrBlank(QStringLiteral("Instrumento"), k.Instrumento)
        .equalsOrBlank(QStringLiteral("Serie"), k.Serie)
        .equalsOrBlank(QStringLiteral("Motivo"), k.Motivo);
    return c;
}

void deleteWhere(core::Database& db, const session::reg::Condition& c) {
    core::Query q = db.query();
    q.prepare(QStringLiteral("DELETE FROM YQ_SUP_VALUAC WHERE ") + c.where);
    c.bind(q);
    q.exec();
}

}  // namespace

void deleteValuationKey(core::Database& db, const ValuationType& key) { deleteWhere(db, keyCondition(key)); }

void deleteValuationRow(core::Database& db, const ValuationType& row) {
    session::reg::Condition c = keyCondition(row);
    c.equalsDayOrNull(QStringLiteral("Fecha_Hasta"), row.Fecha_Hasta);
    deleteWhere(db, c);
}

void insertValuationType(core::Database& db, const ValuationType& r) {
    core::Query q = db.query();
    const bool end = r.Fecha_Hasta != core::kNullDate;
    q.prepare(QStringLiteral("INSERT INTO YQ_SUP_VALUAC (Proceso, Empresa, Cartera, Pais, Emisor, Instrumento, Serie, Motivo,"
                             " Valorizacion, Fecha_Desde%1) VALUES (:Proceso, :Empresa, :Cartera, :Pais, :Emisor, :Instrumento,"
                             " :Serie, :Motivo, :Valorizacion, :Fecha_Desde%2)")
                  .arg(end ? QStringLiteral(", Fecha_Hasta") : QString(), end ? QStringLiteral(", :Fecha_Hasta") : QString()));
    const std::pair<const char*, const QString*> texts[] = {
        {":Proceso", &r.Proceso}, {":Empresa", &r.Empresa},         {":Cartera", &r.Cartera}, {":Pais", &r.Pais},
        {":Emisor", &r.Emisor},   {":Instrumento", &r.Instrumento}, {":Serie", &r.Serie},     {":Motivo", &r.Motivo},
        {":Valorizacion", &r.Valorizacion}};
    for (const auto& [name, value] : texts) q.bind(QString::fromLatin1(name), value->trimmed());
    q.bindDate(QStringLiteral(":Fecha_Desde"), r.Fecha_Desde);
    if (end) q.bindDate(QStringLiteral(":Fecha_Hasta"), r.Fecha_Hasta);
    q.exec();
}

}  // namespace master_data
