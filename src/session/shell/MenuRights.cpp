#include "session/shell/MenuRights.h"

#include "core/db/Database.h"
#include "core/db/Query.h"

namespace session {

QSet<QString> loadEnabledPrograms(core::Database& db, const QString& perfil) {
    core::Query query(db);
    query.prepare(
        QStringLiteral("SELECT nombre_programa FROM YQ_SYS_PERFIL_OPC "
                       "WHERE cod_perfil = :perfil AND ejecuta_sn = 'S'"));
    query.bind(QStringLiteral(":perfil"), perfil);
    query.exec();
    QSet<QString> enabled;
    while (query.next()) {
        enabled.insert(query.asString(0).trimmed().toUpper());
    }
    return enabled;
}

bool menuUnderRights(const QString& menuName) {
    return menuName.startsWith(QLatin1String(kProductPrefix), Qt::CaseInsensitive);
}

bool itemAllowed(const QString& itemName, bool checkRights, bool desarrollo, const QSet<QString>& enabled) {
    if (desarrollo || !checkRights) {
        return true;
    }
    return enabled.contains(itemName.toUpper());
}

}  // namespace session
