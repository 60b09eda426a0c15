#pragma once
// The rights rule of the main menu: an item whose name carries the product prefix is shown only
// when the user's profile has that program enabled (ejecuta_sn = 'S' in YQ_SYS_PERFIL_OPC).

#include <QSet>
#include <QString>

namespace core {
class Database;
}

namespace session {

inline constexpr char kProductPrefix[] = "XJV_";

// The profile's enabled programs, upper case, read with one statement. Throws DbError.
QSet<QString> loadEnabledPrograms(core::Database& db, const QString& perfil);

// Whether the item may be shown. Items without the prefix, items exempt from the rule and every
// item of a development session are always shown.
bool itemAllowed(const QString& itemName, bool checkRights, bool desarrollo, const QSet<QString>& enabled);

}  // namespace session
