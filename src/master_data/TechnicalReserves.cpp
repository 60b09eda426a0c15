#include "master_data/TechnicalReserves.h"

#include <cmath>

#include "core/db/Database.h"

namespace master_data {

void deleteReservaTecnica(core::Database& db, const ReservaTecnica& key) {
    core::Query q = db.query();
    q.prepare(QStringLiteral("DELETE FROM YQ_FIN_DATADIC_EMPRESA WHERE EMPRESA = :Empresa AND CODIGO = :Codigo AND FECHA = :Fecha"));
    q.bind(QStringLiteral(":Empresa"), key.EMPRESA.trimmed());
    q.bind(QStringLiteral(":Codigo"), key.CODIGO.trimmed());
    q.bindDate(QStringLiteral(":Fecha"), std::floor(key.FECHA));
    q.exec();
}

void replaceReservaTecnica(core::Database& db, const ReservaTecnica& row) {
    deleteReservaTecnica(db, row);
    core::Query q = db.query();
    q.prepare(QStringLiteral("INSERT INTO YQ_FIN_DATADIC_EMPRESA (EMPRESA, CODIGO, FECHA, CARTERA, MONEDA, VALOR)"
                             " VALUES (:Empresa, :Codigo, :Fecha, :Cartera, :Moneda, :Valor)"));
    q.bind(QStringLiteral(":Empresa"), row.EMPRESA.trimmed());
    q.bind(QStringLiteral(":Codigo"), row.CODIGO.trimmed());
    q.bindDate(QStringLiteral(":Fecha"), std::floor(row.FECHA));
    if (row.CARTERA.trimmed().isEmpty())
        q.bindNull(QStringLiteral(":Cartera"));
    else
        q.bind(QStringLiteral(":Cartera"), row.CARTERA.trimmed());
    q.bind(QStringLiteral(":Moneda"), row.MONEDA.trimmed());
    q.bind(QStringLiteral(":Valor"), row.VALOR);
    q.exec();
}

}  // namespace master_data
