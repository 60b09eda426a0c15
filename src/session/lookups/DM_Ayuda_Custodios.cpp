#include "session/lookups/DM_Ayuda_Custodios.h"

#include "core/Strings.h"
#include "session/ModuleRegistry.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::bindValidOnDay;
using session::lookups::isAnyMarker;
using session::lookups::validOnDay;

TDM_Ayuda_Custodios& DM_Ayuda_Custodios() {
    return session::ModuleRegistry::get<TDM_Ayuda_Custodios>();
}

QString TDM_Ayuda_Custodios::Obtiene_Nro_Cuenta(const QString& sEmpresa, const QString& sTipo_Cuenta,
                                                const QString& sCartera, const QString& sIdentidad_cta,
                                                const QString& sMoneda, TDateTime dFecha) {
    const bool byPortfolio = !isAnyMarker(sCartera);
    QString sql = QStringLiteral(
        "SELECT a.Nro_Cuenta FROM YQ_SYS_ID_CTA a"
        " WHERE a.Codigo_Identidad = :Codigo_Identidad AND a.Tipo_Cuenta = :Tipo_Cuenta"
        "   AND a.Identidad_Cta = :Identidad_Cta AND a.Moneda = :Moneda AND ");
    sql += validOnDay(QStringLiteral("a"), QStringLiteral("fecha"));
    if (byPortfolio) {
        sql += QStringLiteral(
            " AND EXISTS (SELECT 1 FROM YQ_SYS_ID_CTA_CARTERA b"
            " WHERE b.Codigo_Identidad = a.Codigo_Identidad AND b.Tipo_Cuenta = a.Tipo_Cuenta"
            "   AND b.Identidad_Cta = a.Identidad_Cta AND b.Moneda = a.Moneda"
            "   AND b.Nro_Cuenta = a.Nro_Cuenta AND b.Cartera = :Cartera)");
    }
    sql += QStringLiteral(" ORDER BY a.Nro_Cuenta");
    core::Query query = session::lookups::prepareOnMainDb(sql);
    query.bind(QStringLiteral(":Codigo_Identidad"), core::Trim(sEmpresa));
    query.bind(QStringLiteral(":Tipo_Cuenta"), core::Trim(sTipo_Cuenta));
    query.bind(QStringLiteral(":Identidad_Cta"), core::Trim(sIdentidad_cta));
    query.bind(QStringLiteral(":Moneda"), core::Trim(sMoneda));
    bindValidOnDay(query, QStringLiteral("fecha"), dFecha);
    if (byPortfolio) {
        query.bind(QStringLiteral(":Cartera"), core::Trim(sCartera));
    }
    query.exec();
    return query.next() ? core::Trim(query.asString(0)) : QString();
}
