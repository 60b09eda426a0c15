#include "session/lookups/DM_Holding_Empresas.h"

#include "core/Strings.h"
#include "session/ModuleRegistry.h"
#include "session/lookups/LookupSupport.h"

TDM_Holding_Empresas& DM_Holding_Empresas() {
    return session::ModuleRegistry::get<TDM_Holding_Empresas>();
}

void TDM_Holding_Empresas::Descripcion_Relacion(const QString& sEmpresa, QString& sDescripcion, bool& found) {
    found = true;
    sDescripcion.clear();
    core::Query query = session::lookups::prepareOnMainDb(QStringLiteral(
        "SELECT TIPO_REL_HOLDING  FROM YQ_SYS_DEF_HOLDING WHERE CODIGO_EMPRESA = :Codigo_Empresa"));
    query.bind(QStringLiteral(":Codigo_Empresa"), core::Trim(sEmpresa));
    query.exec();
    if (!query.next() || query.isNull(0)) {
        found = false;
        return;
    }
    sDescripcion = query.asString(0);
}
