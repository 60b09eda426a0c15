#include "investments/comun/IdentityRoutines.h"

#include "core/db/Query.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::bindValidOnDay;
using session::lookups::prepareOnMainDb;
using session::lookups::validOnDay;

bool IdentityRoutines::Valores_Identidad(const QString& sIdentidad, double& fRut, QString& sDigito,
                                         QString& sRazon_social) {
    fRut = 0;
    sDigito.clear();
    sRazon_social.clear();
    core::Query q =
        prepareOnMainDb(QStringLiteral(" Select * from yq_sys_identidad where  codigo_identidad = :identidad "));
    q.bind(QStringLiteral(":identidad"), sIdentidad);
    q.exec();
    if (!q.next()) {
        return false;
    }
    sRazon_social = q.asString(QStringLiteral("razon_social_pat"));
    const QString credencial = q.asString(QStringLiteral("credencial"));
    const qsizetype hyphen = credencial.indexOf(QLatin1Char('-'));
    bool numeric = false;
    const double rut = hyphen < 0 ? 0 : credencial.left(hyphen).toDouble(&numeric);
    if (!numeric) {
        return false;
    }
    fRut = rut;
    sDigito = credencial.mid(hyphen + 1, 1);
    return true;
}

void IdentityRoutines::Leer_Contacto(const QString& sCODIGO_IDENTIDAD, double fITEM_DIR, TDateTime dFecha,
                                     const QString& sTipo_Contacto, double fItem, QString& sContacto,
                                     double& fItem_Contacto, QString& sCargo) {
    sContacto.clear();
    QString sql = QStringLiteral(
                      "SELECT a.CONTACTO, a.Cargo, a.Item FROM YQ_SYS_ID_CONTACTO a"
                      " WHERE a.Codigo_identidad = :Codigo_identidad AND a.Item_Dir = :Item_Dir"
                      "   AND a.Tipo_Contacto = :Tipo_Contacto AND ") +
                  validOnDay(QStringLiteral("a"), QStringLiteral("fecha"));
    if (fItem != 0) {
        sql += QStringLiteral("  AND a.Item  <> :Item");
    }
    core::Query q = prepareOnMainDb(sql);
    q.bind(QStringLiteral(":Codigo_identidad"), sCODIGO_IDENTIDAD);
    q.bind(QStringLiteral(":Item_Dir"), fITEM_DIR);
    q.bind(QStringLiteral(":Tipo_Contacto"), sTipo_Contacto);
    bindValidOnDay(q, QStringLiteral("fecha"), dFecha);
    if (fItem != 0) {
        q.bind(QStringLiteral(":Item"), fItem);
    }
    q.exec();
    if (q.next()) {
        sContacto = q.asString(0);
        sCargo = q.asString(1);
        fItem_Contacto = q.asDouble(2);
    }
}
