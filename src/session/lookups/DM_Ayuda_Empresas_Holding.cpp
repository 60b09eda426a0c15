#include "session/lookups/DM_Ayuda_Empresas_Holding.h"

#include "core/Strings.h"
#include "session/ModuleRegistry.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::prepareOnMainDb;

TDM_Ayuda_Empresas_Holding& DM_Ayuda_Empresas_Holding() {
    return session::ModuleRegistry::get<TDM_Ayuda_Empresas_Holding>();
}

void TDM_Ayuda_Empresas_Holding::Leer_Emp_Holding(const QString& sEmpresa, const QString& sCodigo_Identidad,
                                                  QString& sRazon_Social, bool& Result) {
    Result = false;
    const QString identity = core::Trim(sCodigo_Identidad);
    if (identity.isEmpty()) {
        return;
    }
    const QString company = core::Trim(sEmpresa);

    core::Query holding = prepareOnMainDb(QStringLiteral(
        "SELECT Codigo_Holding FROM YQ_SYS_DEF_HOLDING WHERE Codigo_Empresa = :Codigo_Empresa"));
    holding.bind(QStringLiteral(":Codigo_Empresa"), company);
    holding.exec();
    const QString holdingCode = holding.next() ? core::Trim(holding.asString(0)) : QStringLiteral(" ");
    holding.finish();

    core::Query member = prepareOnMainDb(
        QStringLiteral("SELECT b.Razon_Social_Pat FROM YQ_SYS_DEF_HOLDING a, YQ_SYS_IDENTIDAD b"
                       " WHERE a.Codigo_Holding = :Codigo_Holding AND a.Codigo_Empresa = :Codigo_Identidad"
                       "   AND b.Codigo_Identidad = a.Codigo_Empresa"));
    member.bind(QStringLiteral(":Codigo_Holding"), holdingCode);
    member.bind(QStringLiteral(":Codigo_Identidad"), identity);
    member.exec();
    if (member.next()) {
        sRazon_Social = member.asString(0);
        Result = true;
        return;
    }
    member.finish();
    if (identity != company) {
        return;
    }
    core::Query own = prepareOnMainDb(QStringLiteral(
        "SELECT Razon_Social_Pat FROM YQ_SYS_IDENTIDAD WHERE Codigo_Identidad = :Codigo_Identidad"));
    own.bind(QStringLiteral(":Codigo_Identidad"), company);
    own.exec();
    sRazon_Social = own.next() ? own.asString(0) : QString();
    Result = true;
}
