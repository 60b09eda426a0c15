#pragma once
// The session as the launcher passes it: 19 positional parameters, which a development settings
// file in the program's folder may replace one by one (section "conexion", one key per parameter).

#include <QString>
#include <QStringList>
#include <array>

struct TDM_Variables_Menu;

namespace session {

constexpr int kSessionParameterCount = 19;

struct SessionParameter {
    const char* key;    // its key in section "conexion" of the development settings file
    const char* label;  // its name in messages and in the usage line
    bool required;      // may not be blank
};

// In command-line order: login, password, database, server, connection type, instance, privilege,
// company, identity, user name, profile, driver, system login, functional node, physical entity,
// address item, geographic division, settings file, instance identifier.
const std::array<SessionParameter, kSessionParameterCount>& sessionParameters();

QString usageText();

// The name of the development settings file, looked for in the program's folder.
QString developmentSettingsFileName();

// When the file has a section "conexion", every key of it that names a parameter replaces that
// value of 'values' (kSessionParameterCount entries) and the answer is true.
bool applyDevelopmentSettings(const QString& file, QStringList& values);

// Checks the values (count, required ones, the driver kind, the numeric address item) and copies
// them into the session's globals; the login and password stay as given (encrypted). Throws
// session::FatalError with a message naming the parameter, never showing the password's value.
void storeSessionParameters(const QStringList& values, TDM_Variables_Menu& session);

}  // namespace session
