#include "mortgage_loans/AppraisalStore.h"

#include "core/db/Database.h"
#include "mortgage_loans/LoanTables.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/register/RegisterChecks.h"

namespace mortgage_loans {

namespace {

const QString kTable = QStringLiteral("YQ_TRA_OMD_TAS_BRAIZ");

QString rowWhere() { return loanKeyWhere() + QStringLiteral(" AND Fecha_Desde = :Fecha_Desde"); }

void bindRow(core::Query& q, const LoanKey& key, TDateTime desde) {
    bindLoanKey(q, key);
    q.bindDate(QStringLiteral(":Fecha_Desde"), desde);
}

}  // namespace

session::SearchQuery appraisalSearch(const LoanKey& key) {
    session::SearchQuery search;
    search.caption = QStringLiteral("Busca Tasaciones de Mutuos Hipotecarios");
    search.sql = QStringLiteral(
                     "SELECT Fecha_Desde AS \"Fecha Desde\", Fecha_Hasta AS \"Fecha Hasta\", Tasacion_1 AS \"Tasacion 1\","
                     " Tasacion_2 AS \"Tasacion_2\" FROM YQ_TRA_OMD_TAS_BRAIZ") +
                 loanKeyWhere() + QStringLiteral(" ORDER BY Fecha_Desde");
    search.params = {{QStringLiteral(":Empresa"), key.empresa.trimmed()},
                     {QStringLiteral(":Transaccion"), key.transaccion.trimmed()},
                     {QStringLiteral(":Folio_Interno"), key.folio.trimmed()},
                     {QStringLiteral(":Item_Omd"), key.item}};
    search.dateColumns = QStringList{QStringLiteral("Fecha Desde"), QStringLiteral("Fecha Hasta")};
    return search;
}

std::optional<Appraisal> readAppraisal(const LoanKey& key, TDateTime desde) {
    core::Query q = programDb().query();
    q.prepare(QStringLiteral("SELECT Fecha_Desde, Fecha_Hasta, Tasacion_1, Observacion_1, Tasacion_2, Observacion_2,"
                             " Moneda_Tas FROM YQ_TRA_OMD_TAS_BRAIZ") +
              rowWhere());
    bindRow(q, key, desde);
    q.exec();
    if (!q.next()) return std::nullopt;
    Appraisal a;
    a.desde = q.asDate(0);
    a.hasta = q.isNull(1) ? core::kNullDate : q.asDate(1);
    a.tasacion1 = q.asDouble(2);
    a.observacion1 = q.asString(3).trimmed();
    a.tasacion2 = q.asDouble(4);
    a.observacion2 = q.asString(5).trimmed();
    a.moneda = q.asString(6).trimmed();
    return a;
}

bool appraisalExists(const LoanKey& key, TDateTime desde) {
    core::Query q = programDb().query();
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM YQ_TRA_OMD_TAS_BRAIZ") + rowWhere());
    bindRow(q, key, desde);
    q.exec();
    return q.next() && q.asInt(0) > 0;
}

void writeAppraisal(core::Database& db, const LoanKey& key, const Appraisal& a) {
    deleteAppraisal(db, key, a.desde);
    const bool closed = a.hasta != core::kNullDate;
    core::Query q = db.query();
    q.prepare(QStringLiteral("INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde,"
                             " Tasacion_1, Observacion_1, Tasacion_2, Observacion_2, Moneda_Tas%1) VALUES (:Empresa,"
                             " :Transaccion, :Folio_Interno, :Item_Omd, :Fecha_Desde, :t1, :o1, :t2, :o2, :m%2)")
                  .arg(closed ? QStringLiteral(", Fecha_Hasta") : QString(), closed ? QStringLiteral(", :h") : QString()));
    bindRow(q, key, a.desde);
    q.bind(QStringLiteral(":t1"), a.tasacion1);
    q.bind(QStringLiteral(":o1"), a.observacion1);
    q.bind(QStringLiteral(":t2"), a.tasacion2);
    q.bind(QStringLiteral(":o2"), a.observacion2);
    q.bind(QStringLiteral(":m"), a.moneda.trimmed());
    if (closed) q.bindDate(QStringLiteral(":h"), a.hasta);
    q.exec();
}

void deleteAppraisal(core::Database& db, const LoanKey& key, TDateTime desde) {
    session::reg::refuseOnError(QStringLiteral("ERROR de BASE de DATOS"),
                                QStringLiteral("Error al Borrar Registro de Tabla ") + kTable, [&] {
                                    core::Query q = db.query();
                                    q.prepare(QStringLiteral("DELETE FROM YQ_TRA_OMD_TAS_BRAIZ") + rowWhere());
                                    bindRow(q, key, desde);
                                    q.exec();
                                });
}

}  // namespace mortgage_loans
