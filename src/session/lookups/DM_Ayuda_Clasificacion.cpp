#include "session/lookups/DM_Ayuda_Clasificacion.h"

#include "core/Strings.h"
#include "session/ModuleRegistry.h"
#include "session/lookups/LookupSupport.h"

TDM_Ayuda_Clasificacion& DM_Ayuda_Clasificacion() {
    return session::ModuleRegistry::get<TDM_Ayuda_Clasificacion>();
}

QString TDM_Ayuda_Clasificacion::Clasificacion_Objeto(const QString& sObjeto, const QString& sElemento,
                                                      const QString& sCodigo_Clasif) {
    core::Query query = session::lookups::prepareOnMainDb(QStringLiteral(
        "SELECT b.Descripcion_Nodo FROM YQ_SYS_CLASIF_OBJ a, YQ_SYS_EST_CLA b"
        " WHERE a.Objeto = :Objeto AND a.Elemento = :Elemento AND a.Codigo_Clasif = :Codigo_Clasif"
        "   AND b.Codigo_Objeto = a.Codigo_Clasif AND b.Nodo = a.Nodo"));
    query.bind(QStringLiteral(":Objeto"), core::Trim(sObjeto));
    query.bind(QStringLiteral(":Elemento"), core::Trim(sElemento));
    query.bind(QStringLiteral(":Codigo_Clasif"), core::Trim(sCodigo_Clasif));
    query.exec();
    return query.next() ? query.asString(0) : QString();
}
