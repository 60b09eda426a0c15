#include "session/lookups/DM_Ayuda_Transacciones.h"

#include "core/Strings.h"
#include "session/ModuleRegistry.h"
#include "session/lookups/LookupSupport.h"

TDM_Ayuda_Transacciones& DM_Ayuda_Transacciones() {
    return session::ModuleRegistry::get<TDM_Ayuda_Transacciones>();
}

bool TDM_Ayuda_Transacciones::Existe_Operacion(const QString& sEmpresa, const QString& sTransaccion,
                                               const QString& sFolio) {
    const QString folio = core::Trim(sFolio);
    if (folio.isEmpty()) {
        return false;
    }
    core::Query query = session::lookups::prepareOnMainDb(
        QStringLiteral("SELECT 1 FROM YQ_TRA_OMD WHERE Empresa = :Empresa AND Transaccion = :Transaccion"
                       " AND Folio_Interno = :Folio_Interno"));
    query.bind(QStringLiteral(":Empresa"), core::Trim(sEmpresa));
    query.bind(QStringLiteral(":Transaccion"), core::Trim(sTransaccion));
    query.bind(QStringLiteral(":Folio_Interno"), folio);
    query.exec();
    return query.next();
}
