#include "session/lookups/DM_Ayuda_Identidades.h"

#include "core/Strings.h"
#include "session/ModuleRegistry.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::isAnyMarker;
using session::lookups::prepareOnMainDb;

namespace {

// "<column> = :key", plus the kind when one is given; the first matching identity code.
bool firstIdentity(const QString& keyColumn, const QString& key, const QString& kind, QString& code) {
    const bool byKind = !isAnyMarker(kind);
    QString sql =
        QStringLiteral("SELECT Codigo_Identidad FROM YQ_SYS_IDENTIDAD WHERE %1 = :key").arg(keyColumn);
    if (byKind) {
        sql += QStringLiteral(" AND Juridico_Natural = :Juridico_Natural");
    }
    sql += QStringLiteral(" ORDER BY Codigo_Identidad");
    core::Query query = prepareOnMainDb(sql);
    query.bind(QStringLiteral(":key"), key);
    if (byKind) {
        query.bind(QStringLiteral(":Juridico_Natural"), core::Trim(kind));
    }
    query.exec();
    if (!query.next()) {
        return false;
    }
    code = core::Trim(query.asString(0));
    return true;
}

}  // namespace

TDM_Ayuda_Identidades& DM_Ayuda_Identidades() {
    return session::ModuleRegistry::get<TDM_Ayuda_Identidades>();
}

bool TDM_Ayuda_Identidades::Leer_Identidades(const QString& sCodigo_Identidad,
                                             const QString& sJuridico_Natural) {
    const QString code = core::Trim(sCodigo_Identidad);
    QString found;
    return !code.isEmpty() &&
           firstIdentity(QStringLiteral("Codigo_Identidad"), code, sJuridico_Natural, found);
}

bool TDM_Ayuda_Identidades::Leer_Identidades2(const QString& sCredencial, const QString& sJuridico_Natural,
                                              QString& sCodigo_Identidad) {
    const QString credential = core::Trim(sCredencial);
    return !credential.isEmpty() &&
           firstIdentity(QStringLiteral("Credencial"), credential, sJuridico_Natural, sCodigo_Identidad);
}
