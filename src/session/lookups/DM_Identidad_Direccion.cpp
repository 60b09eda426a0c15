#include "session/lookups/DM_Identidad_Direccion.h"

#include <QSet>

#include "core/Strings.h"
#include "session/DM_Comun.h"
#include "session/ModuleRegistry.h"
#include "session/lookups/DM_Paises.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::bindValidOnDay;
using session::lookups::isAnyMarker;
using session::lookups::prepareOnMainDb;
using session::lookups::validOnDay;

TDM_Identidad_Direccion& DM_Identidad_Direccion() {
    return session::ModuleRegistry::get<TDM_Identidad_Direccion>();
}

void TDM_Identidad_Direccion::Leer_Identidad(const QString& sCodigo_Identidad,
                                             const QString& sJuridico_Natural, QString& sRazon_Social_Pat,
                                             QString& sNombre_Fanta_Mat, QString& sNombres,
                                             QString& sCredencial, bool& Result) {
    sRazon_Social_Pat.clear();
    sNombre_Fanta_Mat.clear();
    sNombres.clear();
    sCredencial.clear();
    Result = false;
    const QString code = core::Trim(sCodigo_Identidad);
    if (code.isEmpty()) {
        return;
    }
    QString sql = QStringLiteral(
        "SELECT Codigo_Identidad      ,Razon_Social_Pat      ,Nombre_Fanta_Mat      ,Nombres      ,Credencial"
        "  FROM YQ_SYS_IDENTIDAD WHERE Codigo_Identidad = :Codigo_Identidad");
    const bool byKind = !isAnyMarker(sJuridico_Natural);
    if (byKind) {
        sql += QStringLiteral(" AND Juridico_Natural = :Juridico_Natural");
    }
    core::Query query = prepareOnMainDb(sql);
    query.bind(QStringLiteral(":Codigo_Identidad"), code);
    if (byKind) {
        query.bind(QStringLiteral(":Juridico_Natural"), core::Trim(sJuridico_Natural));
    }
    query.exec();
    if (!query.next() || core::Trim(query.asString(QStringLiteral("Codigo_Identidad"))) != code) {
        return;
    }
    sRazon_Social_Pat = query.asString(QStringLiteral("Razon_Social_Pat"));
    sNombre_Fanta_Mat = query.asString(QStringLiteral("Nombre_Fanta_Mat"));
    sNombres = query.asString(QStringLiteral("Nombres"));
    sCredencial = query.asString(QStringLiteral("Credencial"));
    Result = true;
}

void TDM_Identidad_Direccion::Leer_Identidad_Direccion(const QString& sCodigo_Identidad, double fItem_Dir,
                                                       QString& sRazon_Social, QString& sDireccion,
                                                       QString& sUbicacion, bool& Result) {
    sRazon_Social.clear();
    sDireccion.clear();
    sUbicacion.clear();
    Result = true;
    const QString code = core::Trim(sCodigo_Identidad);

    core::Query identity = prepareOnMainDb(QStringLiteral(
        "SELECT Razon_Social_Pat  FROM YQ_SYS_IDENTIDAD WHERE Codigo_Identidad = :Codigo_Identidad"));
    identity.bind(QStringLiteral(":Codigo_Identidad"), code);
    identity.exec();
    if (!identity.next() || identity.isNull(0)) {
        Result = false;
        return;
    }
    sRazon_Social = identity.asString(0);

    core::Query address = prepareOnMainDb(
        QStringLiteral("SELECT Descripcion      ,Codigo_Geo  FROM YQ_SYS_ID_DIR"
                       " WHERE Codigo_Identidad = :Codigo_Identidad   AND Item_Dir         = :Item_Dir"));
    address.bind(QStringLiteral(":Codigo_Identidad"), code);
    address.bind(QStringLiteral(":Item_Dir"), fItem_Dir);
    address.exec();
    if (!address.next() || address.isNull(QStringLiteral("Descripcion"))) {
        Result = false;
        return;
    }
    sDireccion = address.asString(QStringLiteral("Descripcion"));
    QString geo = address.asString(QStringLiteral("Codigo_Geo"));
    address.finish();

    bool described = false;
    DM_Paises().Leer_Descripcion_Geo(geo, sUbicacion, described);
    bool hasParent = false;
    DM_Paises().Division_Geografica_Padre(geo, hasParent);
    if (hasParent) {
        QString parentDescription;
        bool parentDescribed = false;
        DM_Paises().Leer_Descripcion_Geo(geo, parentDescription, parentDescribed);
        if (parentDescribed) {
            sUbicacion = core::Trim(sUbicacion) + QStringLiteral(" - ") + core::Trim(parentDescription);
        }
    }
}

double TDM_Identidad_Direccion::default_direccion(const QString& sCodigo_Identidad, TDateTime dFecha) {
    core::Query query = prepareOnMainDb(
        QStringLiteral("SELECT Item_Dir FROM YQ_SYS_ID_DIR WHERE Codigo_Identidad = :Codigo_Identidad AND ") +
        validOnDay(QString(), QStringLiteral("fecha")) + QStringLiteral(" ORDER BY Item_Dir"));
    query.bind(QStringLiteral(":Codigo_Identidad"), core::Trim(sCodigo_Identidad));
    bindValidOnDay(query, QStringLiteral("fecha"), dFecha);
    query.exec();
    return query.next() ? query.asDouble(0) : 0.0;
}

QString TDM_Identidad_Direccion::Codigo_Geo_IdDir(const QString& sCodigo_Identidad, double fItem_Dir) {
    core::Query query = prepareOnMainDb(
        QStringLiteral("SELECT Codigo_Geo FROM YQ_SYS_ID_DIR"
                       " WHERE Codigo_Identidad = :Codigo_Identidad AND Item_Dir = :Item_Dir"));
    query.bind(QStringLiteral(":Codigo_Identidad"), core::Trim(sCodigo_Identidad));
    query.bind(QStringLiteral(":Item_Dir"), fItem_Dir);
    query.exec();
    return query.next() ? core::Trim(query.asString(0)) : QString();
}

void TDM_Identidad_Direccion::pais_identidad(const QString& sCodigo_Identidad, QString& sPais,
                                             QString& sTitulo, bool& Result, QString& sMensaje,
                                             TDateTime dFecha) {
    sPais.clear();
    sTitulo.clear();
    sMensaje.clear();
    Result = false;
    const QString code = core::Trim(sCodigo_Identidad);
    const double item = default_direccion(code, dFecha);
    const QString geo = item != 0 ? Codigo_Geo_IdDir(code, item) : QString();
    if (geo.isEmpty()) {
        sTitulo = QStringLiteral("Busca país Identidad");
        sMensaje = QStringLiteral("Error en definición de dirección para: ") + code + QStringLiteral(".");
        return;
    }
    sPais = DM_Paises().Pais_Para_CodGeo(geo);
    Result = true;
}

double TDM_Identidad_Direccion::direccion_matriz(const QString& sCodigo_Identidad, TDateTime dFecha) {
    double item = default_direccion(sCodigo_Identidad, dFecha);
    if (item == 0) {
        return 0;
    }
    QSet<double> seen{item};
    bool climbed = true;
    while (climbed) {
        double parent = item;
        DM_Comun().Direccion_Padre(sCodigo_Identidad, parent, climbed);
        if (!climbed || seen.contains(parent)) {
            break;
        }
        seen.insert(parent);
        item = parent;
    }
    return item;
}
