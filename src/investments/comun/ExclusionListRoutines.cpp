#include "investments/comun/ExclusionListRoutines.h"

#include "core/db/Query.h"
#include "session/lookups/LookupSupport.h"

void ExclusionListRoutines::Excluye_omd_ProyVctos(const QString& sEmpresa, const QString& sTransaccion,
                                                  const QString& sFolio_Interno, double fItem_Omd,
                                                  TDateTime dFecha_Cierre, bool& bExcluye) {
    core::Query q = session::lookups::prepareOnMainDb(QStringLiteral(
        "SELECT 1 FROM YQ_SUP_EXCLOMD_CALCE WHERE Fecha_Cierre = :Fecha_Cierre AND Folio_Interno = :Folio_Interno"
        " AND Item_Omd = :Item_Omd AND Transaccion = :Transaccion AND Empresa = :Empresa"));
    q.bindDate(QStringLiteral(":Fecha_Cierre"), core::DateOf(dFecha_Cierre));
    // Keys typed with trailing blanks still find their row.
    q.bind(QStringLiteral(":Folio_Interno"), sFolio_Interno.trimmed());
    q.bind(QStringLiteral(":Item_Omd"), fItem_Omd);
    q.bind(QStringLiteral(":Transaccion"), sTransaccion.trimmed());
    q.bind(QStringLiteral(":Empresa"), sEmpresa.trimmed());
    q.exec();
    bExcluye = q.next();
}
