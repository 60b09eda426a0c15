#pragma once
// The writes of the mortgage loans' file loads: a loan's general data, one appraisal and its notary,
// each replaced (delete and insert) or updated in place when its row exists (else inserted).
// Database errors are thrown: the load ends as failed.

#include <QString>

#include "core/DateTime.h"
#include "mortgage_loans/LoanStore.h"

namespace core {
class Database;
}

namespace mortgage_loans {

struct LoadedAppraisal {
    TDateTime fecha = 0;
    double tasacion1 = 0;
    double tasacion2 = 0;
    QString moneda;
    QString observacion1;
    QString observacion2;
};

struct LoadedLoan {
    LoanKey key;
    QString deudor, credencial, ubicacion, direccion, tipoVivienda, rol, codigoExterno;
    QString tipoCredito, tipoDeudor, finalidad, administradora, endoso, grupo, notaria;
    TDateTime fechaEscritura = 0;
    double correlativo = 0;
    LoadedAppraisal appraisal;
};

bool generalDataExists(core::Database& db, const LoanKey& key);
// The fifteen general-data columns: replaced, or updated when the row exists (else inserted).
void writeGeneralData(core::Database& db, const LoadedLoan& loan, bool replace);

enum class AppraisalWrite {
    Replace,              // delete and insert, both amounts as given
    Update,               // update when the row exists (both amounts), else insert
    UpdateKeepingSecond,  // update when the row exists keeping its second amount, else insert with 0
};
// The appraisal of the key starting at appraisal.fecha; the loan's other appraisals stay.
void writeAppraisal(core::Database& db, const LoanKey& key, const LoadedAppraisal& appraisal, AppraisalWrite how);

// The notary of the additional data: replace leaves the row's other columns empty, an update keeps
// them. The column holds ten characters.
void writeNotary(core::Database& db, const LoanKey& key, const QString& notaria, bool replace);

}  // namespace mortgage_loans
