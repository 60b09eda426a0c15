#include "mortgage_loans/LoanTables.h"

#include "session/dmBaseDatos.h"
#include "session/register/LookupField.h"

namespace mortgage_loans {

core::Database& programDb() { return dmBaseDatos().Conexion_BaseDatos; }

QString loanKeyWhere() {
    return QStringLiteral(" WHERE Empresa = :Empresa AND Transaccion = :Transaccion AND Folio_Interno = :Folio_Interno"
                          " AND Item_Omd = :Item_Omd");
}

void bindLoanKey(core::Query& query, const LoanKey& key) {
    query.bind(QStringLiteral(":Empresa"), key.empresa.trimmed());
    query.bind(QStringLiteral(":Transaccion"), key.transaccion.trimmed());
    query.bind(QStringLiteral(":Folio_Interno"), key.folio.trimmed());
    query.bind(QStringLiteral(":Item_Omd"), key.item);
}

QStringList currencyCodes() {
    return session::reg::readCodes(
        QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS WHERE Tipo_Moneda IN ('M', 'I') ORDER BY Cod_Moneda"));
}

}  // namespace mortgage_loans
