#include "session/common/CustodyExceptions.h"

#include "core/db/Query.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace session {

bool No_Custodiable(const QString& sTransaccion, const QString& sFolio, double fItem,
                    TDateTime dFecha_Cierre) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral("SELECT 1 FROM YQ_SUP_EXCP_CUSTODIA WHERE Empresa = :Empresa AND Fecha_Cierre = :Fecha"
                       " AND Transaccion = :Transaccion AND Folio_Interno = :Folio AND Item_Omd = :Item"));
    q.bind(QStringLiteral(":Empresa"), DM_Variables_Menu().sEmpresa_Usuario.trimmed());
    q.bindDate(QStringLiteral(":Fecha"), dFecha_Cierre);
    q.bind(QStringLiteral(":Transaccion"), sTransaccion);
    q.bind(QStringLiteral(":Folio"), sFolio);
    q.bind(QStringLiteral(":Item"), fItem);
    q.exec();
    return q.next();
}

}  // namespace session
