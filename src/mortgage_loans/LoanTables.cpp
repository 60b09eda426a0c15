#include "mortgage_loans/LoanTables.h"

#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Transacciones.h"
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

QString loanKeyJoin(const QString& alias, const QString& other) {
    QStringList parts;
    for (const char* column : {"Empresa", "Transaccion", "Folio_Interno", "Item_Omd"})
        parts << alias + QLatin1Char('.') + QLatin1String(column) + QStringLiteral(" = ") + other + QLatin1Char('.') +
                     QLatin1String(column);
    return parts.join(QStringLiteral(" AND "));
}

QStringList currencyCodes() {
    return session::reg::readCodes(
        QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS WHERE Tipo_Moneda IN ('M', 'I') ORDER BY Cod_Moneda"));
}

std::optional<ChosenPurchase> choosePurchase(const QString& instrumentoSuper, const QString& folio) {
    const auto& menu = DM_Variables_Menu();
    QString cartera, transaccion, elegido = folio;
    double item = 0;
    TDateTime fecha = core::kNullDate;
    bool ok = false;
    try {
        DM_Ayuda_Transacciones().Ayuda_Transacciones_Con_Item_Instrum(menu.sLogin_sistema, menu.sEmpresa_Usuario, cartera,
                                                                      menu.sPrivilegio_Usuario, instrumentoSuper, elegido,
                                                                      item, transaccion, fecha, ok);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return std::nullopt;
    }
    if (!ok) return std::nullopt;
    return ChosenPurchase{elegido.trimmed(), item, transaccion.trimmed()};
}

}  // namespace mortgage_loans
