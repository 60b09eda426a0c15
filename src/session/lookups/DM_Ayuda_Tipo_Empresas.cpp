#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"

#include <QSet>

#include "core/Strings.h"
#include "session/DM_Comun.h"
#include "session/ModuleRegistry.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::bindValidOnDay;
using session::lookups::prepareOnMainDb;
using session::lookups::validOnDay;

TDM_Ayuda_Tipo_Empresas& DM_Ayuda_Tipo_Empresas() {
    return session::ModuleRegistry::get<TDM_Ayuda_Tipo_Empresas>();
}

QString TDM_Ayuda_Tipo_Empresas::Default_TipEmp(const QString& sEmpresa, double fItem_Dir,
                                                const QString& sTipo_Empresa) {
    const QString identity = core::Trim(sEmpresa);
    core::Query query = prepareOnMainDb(
        QStringLiteral("SELECT Empresa FROM YQ_SYS_DFLT_TIPEMP WHERE Codigo_Identidad = :Codigo_Identidad"
                       "   AND Item_dir = :Item_dir AND Tipo_Empresa = :Tipo_Empresa"));
    double item = fItem_Dir;
    // An address tree edited by hand may loop: an item asked twice ends the climb.
    QSet<double> asked;
    while (!asked.contains(item)) {
        asked.insert(item);
        query.bind(QStringLiteral(":Codigo_Identidad"), identity);
        query.bind(QStringLiteral(":Item_dir"), item);
        query.bind(QStringLiteral(":Tipo_Empresa"), core::Trim(sTipo_Empresa));
        query.exec();
        const QString company = query.next() ? core::Trim(query.asString(0)) : QString();
        query.finish();
        if (!company.isEmpty()) {
            return company;
        }
        bool hasParent = false;
        DM_Comun().Direccion_Padre(identity, item, hasParent);
        if (!hasParent) {
            break;
        }
    }
    return QStringLiteral(" ");
}

bool TDM_Ayuda_Tipo_Empresas::Leer_Tipo_Empresa(const QString& sCodigo_Identidad,
                                                const QString& sTipo_Empresa, TDateTime dFecha) {
    const QString identity = core::Trim(sCodigo_Identidad);
    if (identity.isEmpty()) {
        return false;
    }
    core::Query query = prepareOnMainDb(
        QStringLiteral("SELECT 1 FROM YQ_SYS_ID_TIPO WHERE Codigo_Identidad = :Codigo_Identidad"
                       " AND Tipo_Empresa = :Tipo_Empresa AND ") +
        validOnDay(QString(), QStringLiteral("fecha")));
    query.bind(QStringLiteral(":Codigo_Identidad"), identity);
    query.bind(QStringLiteral(":Tipo_Empresa"), core::Trim(sTipo_Empresa));
    bindValidOnDay(query, QStringLiteral("fecha"), dFecha);
    query.exec();
    return query.next();
}
