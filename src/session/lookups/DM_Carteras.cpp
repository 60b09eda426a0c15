#include "session/lookups/DM_Carteras.h"

#include "core/Strings.h"
#include "session/DM_Variables_Menu.h"
#include "session/ModuleRegistry.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::prepareOnMainDb;

TDM_Carteras& DM_Carteras() {
    return session::ModuleRegistry::get<TDM_Carteras>();
}

void TDM_Carteras::Leer_Cartera(const QString& sEmpresa, const QString& sCartera, QString& sDescripcion,
                                QString& sIdentidadCli, QString& sMoneda_Cartera, QString& sProrrateo_Valores,
                                bool& Result) {
    Result = false;
    sDescripcion = QStringLiteral(" ");
    const QString company = core::Trim(sEmpresa);
    QString sql = QStringLiteral(
        "SELECT Descripcion      ,cod_ent_cli      ,Moneda_Cartera      ,Cod_Empresa      ,prorrateo_valores"
        "  FROM YQ_FIN_CARTERAS WHERE Cod_Cartera = :Cod_Cartera");
    if (!company.isEmpty()) {
        sql += QStringLiteral(" AND Cod_empresa = :Cod_empresa");
    }
    core::Query query = prepareOnMainDb(sql);
    query.bind(QStringLiteral(":Cod_Cartera"), core::Trim(sCartera));
    if (!company.isEmpty()) {
        query.bind(QStringLiteral(":Cod_empresa"), company);
    }
    query.exec();
    if (!query.next() || query.isNull(QStringLiteral("Descripcion"))) {
        return;
    }
    sDescripcion = query.asString(QStringLiteral("Descripcion"));
    sIdentidadCli = query.asString(QStringLiteral("cod_ent_cli"));
    sProrrateo_Valores = query.asString(QStringLiteral("prorrateo_valores"));
    sMoneda_Cartera = query.asString(QStringLiteral("Moneda_Cartera"));
    Result = true;
}

void TDM_Carteras::Empresa_Cartera(const QString& sCartera, QString& sEmpresa) {
    core::Query query = prepareOnMainDb(
        QStringLiteral("SELECT Cod_Empresa FROM YQ_FIN_CARTERAS WHERE Cod_Cartera = :Cod_Cartera"));
    query.bind(QStringLiteral(":Cod_Cartera"), core::Trim(sCartera));
    query.exec();
    if (query.next()) {
        sEmpresa = core::Trim(query.asString(0));
        DM_Variables_Menu().sEmpresa_Cartera = sEmpresa;
    }
}
