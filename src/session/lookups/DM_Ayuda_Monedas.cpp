#include "session/lookups/DM_Ayuda_Monedas.h"

#include "core/Strings.h"
#include "session/ModuleRegistry.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::isAnyMarker;
using session::lookups::prepareOnMainDb;

TDM_Ayuda_Monedas& DM_Ayuda_Monedas() {
    return session::ModuleRegistry::get<TDM_Ayuda_Monedas>();
}

bool TDM_Ayuda_Monedas::Existe_moneda(const QString& sCod_Moneda, const QString& sTipo_Moneda) {
    if (core::IsBlank(sCod_Moneda)) {
        return false;
    }
    const bool byType = !isAnyMarker(sTipo_Moneda);
    QString sql = QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS WHERE Cod_Moneda = :Cod_Moneda");
    if (byType) {
        sql += QStringLiteral(" AND Tipo_Moneda = :Tipo_Moneda");
    }
    core::Query query = prepareOnMainDb(sql);
    query.bind(QStringLiteral(":Cod_Moneda"), sCod_Moneda);
    if (byType) {
        query.bind(QStringLiteral(":Tipo_Moneda"), core::Trim(sTipo_Moneda));
    }
    query.exec();
    // SQL Server compares text without its trailing blanks and fixed-width columns come back
    // padded: the code read back, padding dropped, must be the one asked.
    return query.next() && core::TrimRight(query.asString(0)) == sCod_Moneda;
}

bool TDM_Ayuda_Monedas::Datos_Moneda(const QString& sCod_Moneda, QString& sTipo_Moneda, QString& sDescripcion,
                                     QString& sUnidad_Conversion) {
    sTipo_Moneda.clear();
    sDescripcion.clear();
    sUnidad_Conversion.clear();
    core::Query query = prepareOnMainDb(
        QStringLiteral("SELECT Tipo_Moneda, Descripcion_Moneda, Unidad_Conversion FROM YQ_SYS_MONEDAS"
                       " WHERE Cod_Moneda = :Cod_Moneda"));
    query.bind(QStringLiteral(":Cod_Moneda"), core::Trim(sCod_Moneda));
    query.exec();
    if (!query.next()) {
        return false;
    }
    sTipo_Moneda = core::Trim(query.asString(QStringLiteral("Tipo_Moneda")));
    sDescripcion = query.asString(QStringLiteral("Descripcion_Moneda"));
    sUnidad_Conversion = core::Trim(query.asString(QStringLiteral("Unidad_Conversion")));
    return true;
}
