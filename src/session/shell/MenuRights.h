#pragma once
// The rights rule of the main menu: an entry is shown only when the user's profile has its
// program enabled (ejecuta_sn = 'S' in YQ_SYS_PERFIL_OPC), whatever its name. A menu that holds
// entries falls under the rule when it carries the product prefix; the others are the families'
// own groupings and show while they hold something shown.

#include <QSet>
#include <QString>

namespace core {
class Database;
}

namespace session {

inline constexpr char kProductPrefix[] = "XJV_";

// The profile's enabled programs, upper case, read with one statement. Throws DbError.
QSet<QString> loadEnabledPrograms(core::Database& db, const QString& perfil);

// Whether a menu of that name carries the rights rule.
bool menuUnderRights(const QString& menuName);

// Whether the item may be shown. Items exempt from the rule and every item of a development
// session are always shown.
bool itemAllowed(const QString& itemName, bool checkRights, bool desarrollo, const QSet<QString>& enabled);

}  // namespace session
