#include <algorithm>

#include "core/db/Query.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "investments/comun/PositionFactRoutines.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::prepareOnMainDb;

double PositionFactRoutines::Deterioro_Provision(const QString& sEmpresa, const QString& sTransaccion,
                                                 const QString& sFolio_Interno, TDateTime dFecha_Cierre,
                                                 double fItem_Omd) {
    const auto bindItem = [&](core::Query& q) {
        q.bind(QStringLiteral(":empresa"), sEmpresa);
        q.bind(QStringLiteral(":transaccion"), sTransaccion);
        q.bind(QStringLiteral(":folio"), sFolio_Interno);
        q.bind(QStringLiteral(":item"), fItem_Omd);
        q.bindDate(QStringLiteral(":fecha"), dFecha_Cierre);
        q.exec();
    };
    core::Query provision = prepareOnMainDb(
        QStringLiteral("SELECT SUM(PROVISION_MC) FROM YQ_RES_PROVISION WHERE Empresa = :empresa AND "
                       "Transaccion = :transaccion"
                       " AND Folio_Interno = :folio AND Item_Omd = :item AND Fecha_Cierre = :fecha"));
    bindItem(provision);
    const double fProvision = provision.next() && !provision.isNull(0) ? provision.asDouble(0) : 0;
    provision.finish();

    core::Query q = prepareOnMainDb(QStringLiteral(
        "SELECT Valor, Moneda, Codigo_Proceso FROM YQ_RES_PROV_IMPAIRMENT WHERE Empresa = :empresa"
        " AND Transaccion = :transaccion AND Folio_Interno = :folio AND Item_Omd = :item AND Fecha_Desde = "
        ":fecha"));
    bindItem(q);
    if (!q.next())
        return fProvision;
    double fValor = q.asDouble(0);
    const QString sMoneda = q.asString(1).trimmed();
    const QString sProceso = q.asString(2).trimmed();
    q.finish();
    const QString sNacional =
        DM_Comun().moneda_nacional_pais_Usuario(DM_Variables_Menu().sPais_Usuario).trimmed();
    if (!sMoneda.isEmpty() && sMoneda != sNacional) {
        double fConvertido = 0;
        QString sModulo, sError;
        bool ok = false;
        DM_Leer_Valor_Cambio().conversion_unidad_mon(sMoneda, sNacional, QStringLiteral("BC"), dFecha_Cierre,
                                                     fValor, fConvertido, sModulo, sError, ok);
        fValor = ok ? fConvertido : 0;
    }
    if (sProceso == QLatin1String("DET_ADIC"))
        return fValor + fProvision;
    if (sProceso == QLatin1String("DET_TOTAL"))
        return std::max(fValor, fProvision);
    return fValor;
}
