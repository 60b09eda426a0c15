#include "mortgage_loans/loads/LoanWrites.h"

#include "core/db/Database.h"
#include "mortgage_loans/LoanTables.h"

namespace mortgage_loans {

namespace {

bool rowExists(core::Database& db, const QString& table, const LoanKey& key, const TDateTime* desde = nullptr) {
    core::Query q = db.query();
    q.prepare(QStringLiteral("SELECT Empresa FROM ") + table + loanKeyWhere() +
              (desde != nullptr ? QStringLiteral(" AND Fecha_Desde = :Fecha_Desde") : QString()));
    bindLoanKey(q, key);
    if (desde != nullptr) q.bindDate(QStringLiteral(":Fecha_Desde"), *desde);
    q.exec();
    return q.next();
}

void deleteRow(core::Database& db, const QString& table, const LoanKey& key, const TDateTime* desde = nullptr) {
    core::Query q = db.query();
    q.prepare(QStringLiteral("DELETE FROM ") + table + loanKeyWhere() +
              (desde != nullptr ? QStringLiteral(" AND Fecha_Desde = :Fecha_Desde") : QString()));
    bindLoanKey(q, key);
    if (desde != nullptr) q.bindDate(QStringLiteral(":Fecha_Desde"), *desde);
    q.exec();
}

const QString kGeneral = QStringLiteral("YQ_TRA_OMD_DAT_BRAIZ");
const QString kAppraisal = QStringLiteral("YQ_TRA_OMD_TAS_BRAIZ");
const QString kAdditional = QStringLiteral("YQ_TRA_OMD_ADI_BRAIZ");

void bindGeneral(core::Query& q, const LoadedLoan& l) {
    q.bind(QStringLiteral(":Nombre_Deudor"), l.deudor);
    q.bind(QStringLiteral(":Credencial"), l.credencial);
    q.bind(QStringLiteral(":Ub_Geografica"), l.ubicacion);
    q.bind(QStringLiteral(":Direccion"), l.direccion);
    q.bind(QStringLiteral(":Tipo_Vivienda"), l.tipoVivienda);
    q.bind(QStringLiteral(":Rol_Inscripcion"), l.rol);
    q.bind(QStringLiteral(":Codigo_Externo"), l.codigoExterno);
    q.bind(QStringLiteral(":Tipo_Credito"), l.tipoCredito);
    q.bind(QStringLiteral(":Tipo_Deudor"), l.tipoDeudor);
    q.bind(QStringLiteral(":Finalidad"), l.finalidad);
    q.bindDate(QStringLiteral(":Fecha_Escritura"), l.fechaEscritura);
    q.bind(QStringLiteral(":Correlativo_Anual"), l.correlativo);
    q.bind(QStringLiteral(":Administradora"), l.administradora);
    q.bind(QStringLiteral(":Endoso"), l.endoso);
    q.bind(QStringLiteral(":Grupo_Empresarial"), l.grupo);
}

void bindAppraisal(core::Query& q, const LoanKey& key, const LoadedAppraisal& a, bool second) {
    bindLoanKey(q, key);
    q.bindDate(QStringLiteral(":Fecha_Desde"), a.fecha);
    q.bind(QStringLiteral(":Tasacion_1"), a.tasacion1);
    q.bind(QStringLiteral(":Moneda_Tas"), a.moneda);
    q.bind(QStringLiteral(":Observacion_1"), a.observacion1);
    q.bind(QStringLiteral(":Observacion_2"), a.observacion2);
    if (second) q.bind(QStringLiteral(":Tasacion_2"), a.tasacion2);
}

}  // namespace

bool generalDataExists(core::Database& db, const LoanKey& key) { return rowExists(db, kGeneral, key); }

void writeGeneralData(core::Database& db, const LoadedLoan& loan, bool replace) {
    const bool update = !replace && rowExists(db, kGeneral, loan.key);
    if (replace) deleteRow(db, kGeneral, loan.key);
    core::Query q = db.query();
    if (update)
        q.prepare(QStringLiteral("UPDATE YQ_TRA_OMD_DAT_BRAIZ SET Nombre_Deudor = :Nombre_Deudor, Credencial = :Credencial,"
                                 " Ub_Geografica = :Ub_Geografica, Direccion = :Direccion, Tipo_Vivienda = :Tipo_Vivienda,"
                                 " Rol_Inscripcion = :Rol_Inscripcion, Codigo_Externo = :Codigo_Externo,"
                                 " Tipo_Credito = :Tipo_Credito, Tipo_Deudor = :Tipo_Deudor, Finalidad = :Finalidad,"
                                 " Fecha_Escritura = :Fecha_Escritura, Correlativo_Anual = :Correlativo_Anual,"
                                 " Administradora = :Administradora, Endoso = :Endoso,"
                                 " Grupo_Empresarial = :Grupo_Empresarial") +
                  loanKeyWhere());
    else
        q.prepare(QStringLiteral(
            "INSERT INTO YQ_TRA_OMD_DAT_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Nombre_Deudor, Credencial,"
            " Ub_Geografica, Direccion, Tipo_Vivienda, Rol_Inscripcion, Codigo_Externo, Tipo_Credito, Tipo_Deudor,"
            " Finalidad, Fecha_Escritura, Correlativo_Anual, Administradora, Endoso, Grupo_Empresarial)"
            " VALUES (:Empresa, :Transaccion, :Folio_Interno, :Item_Omd, :Nombre_Deudor, :Credencial, :Ub_Geografica,"
            " :Direccion, :Tipo_Vivienda, :Rol_Inscripcion, :Codigo_Externo, :Tipo_Credito, :Tipo_Deudor, :Finalidad,"
            " :Fecha_Escritura, :Correlativo_Anual, :Administradora, :Endoso, :Grupo_Empresarial)"));
    bindLoanKey(q, loan.key);
    bindGeneral(q, loan);
    q.exec();
}

void writeAppraisal(core::Database& db, const LoanKey& key, const LoadedAppraisal& appraisal, AppraisalWrite how) {
    const bool replace = how == AppraisalWrite::Replace;
    const bool update = !replace && rowExists(db, kAppraisal, key, &appraisal.fecha);
    if (replace) deleteRow(db, kAppraisal, key, &appraisal.fecha);
    core::Query q = db.query();
    if (update) {
        const bool second = how == AppraisalWrite::Update;
        q.prepare(QStringLiteral("UPDATE YQ_TRA_OMD_TAS_BRAIZ SET Tasacion_1 = :Tasacion_1, Moneda_Tas = :Moneda_Tas,"
                                 " Observacion_1 = :Observacion_1, Observacion_2 = :Observacion_2") +
                  (second ? QStringLiteral(", Tasacion_2 = :Tasacion_2") : QString()) + loanKeyWhere() +
                  QStringLiteral(" AND Fecha_Desde = :Fecha_Desde"));
        bindAppraisal(q, key, appraisal, second);
    } else {
        q.prepare(QStringLiteral("INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd,"
                                 " Fecha_Desde, Tasacion_1, Observacion_1, Tasacion_2, Observacion_2, Moneda_Tas)"
                                 " VALUES (:Empresa, :Transaccion, :Folio_Interno, :Item_Omd, :Fecha_Desde, :Tasacion_1,"
                                 " :Observacion_1, :Tasacion_2, :Observacion_2, :Moneda_Tas)"));
        LoadedAppraisal written = appraisal;
        if (how == AppraisalWrite::UpdateKeepingSecond) written.tasacion2 = 0;
        bindAppraisal(q, key, written, true);
    }
    q.exec();
}

void writeNotary(core::Database& db, const LoanKey& key, const QString& notaria, bool replace) {
    const bool update = !replace && rowExists(db, kAdditional, key);
    if (replace) deleteRow(db, kAdditional, key);
    core::Query q = db.query();
    if (update)
        q.prepare(QStringLiteral("UPDATE YQ_TRA_OMD_ADI_BRAIZ SET Notaria = :Notaria") + loanKeyWhere());
    else
        q.prepare(QStringLiteral("INSERT INTO YQ_TRA_OMD_ADI_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Notaria)"
                                 " VALUES (:Empresa, :Transaccion, :Folio_Interno, :Item_Omd, :Notaria)"));
    bindLoanKey(q, key);
    q.bind(QStringLiteral(":Notaria"), notaria.left(10));
    q.exec();
}

}  // namespace mortgage_loans
