#include "session/lookups/DM_Paises.h"

#include <QSet>

#include "core/Strings.h"
#include "session/ModuleRegistry.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::prepareOnMainDb;

TDM_Paises& DM_Paises() {
    return session::ModuleRegistry::get<TDM_Paises>();
}

void TDM_Paises::Division_Geografica_Padre(QString& sCodigo_Division, bool& Result) {
    Result = false;
    core::Query query = prepareOnMainDb(QStringLiteral(
        "SELECT IN__COD_DESC_DIVIS FROM YQ_SYS_DESC_GEO WHERE Cod_Desc_Division = :Cod_Desc_Division"));
    query.bind(QStringLiteral(":Cod_Desc_Division"), core::Trim(sCodigo_Division));
    query.exec();
    if (!query.next() || query.isNull(0)) {
        return;
    }
    const QString parent = core::Trim(query.asString(0));
    if (parent.isEmpty() || parent == QLatin1String("TOP")) {
        return;
    }
    sCodigo_Division = parent;
    Result = true;
}

void TDM_Paises::Leer_Descripcion_Geo(const QString& sCodigo_Geo, QString& sDescripcion, bool& Result) {
    sDescripcion.clear();
    Result = false;
    core::Query query = prepareOnMainDb(QStringLiteral(
        "SELECT Descripcion FROM YQ_SYS_DESC_GEO WHERE Cod_Desc_Division = :Cod_Desc_Division"));
    query.bind(QStringLiteral(":Cod_Desc_Division"), core::Trim(sCodigo_Geo));
    query.exec();
    if (query.next() && !query.isNull(0)) {
        sDescripcion = query.asString(0);
        Result = true;
    }
}

void TDM_Paises::Leer_Descripcion_Pais(const QString& sCodigo_Pais, bool& Result, QString& sDescripcion) {
    sDescripcion.clear();
    Result = false;
    core::Query query =
        prepareOnMainDb(QStringLiteral("SELECT DESC_PAIS FROM YQ_SYS_PAIS WHERE Cod_Pais = :Cod_Pais"));
    query.bind(QStringLiteral(":Cod_Pais"), core::Trim(sCodigo_Pais));
    query.exec();
    if (query.next() && !query.isNull(0)) {
        sDescripcion = query.asString(0);
        Result = true;
    }
}

QString TDM_Paises::Nacion_Pais(const QString& sCodigo_Pais) {
    core::Query query =
        prepareOnMainDb(QStringLiteral("SELECT Nacion_Pais FROM YQ_SYS_PAIS WHERE Cod_Pais = :Cod_Pais"));
    query.bind(QStringLiteral(":Cod_Pais"), core::Trim(sCodigo_Pais));
    query.exec();
    return query.next() ? core::Trim(query.asString(0)) : QString();
}

QString TDM_Paises::Pais_Para_CodGeo(const QString& sCodigo_Geo) {
    QString code = core::Trim(sCodigo_Geo);
    if (code.isEmpty()) {
        return code;
    }
    // A tree edited by hand may loop; a division seen twice ends the climb where it stands.
    QSet<QString> seen{code};
    bool climbed = true;
    while (climbed) {
        QString parent = code;
        Division_Geografica_Padre(parent, climbed);
        if (!climbed || seen.contains(parent)) {
            break;
        }
        seen.insert(parent);
        code = parent;
    }
    return code;
}
