#pragma once
// The start of a session: the command line (or the development settings file) into the session
// globals, the settings file, the decrypted database login, the connections, the company and
// profile, and the values every process reads from then on (country, server time, workbook
// settings, national currency).
// main() calls startSession() after creating the module registry and before the main window.

#include <QString>
#include <QStringList>

#include "core/db/Database.h"

struct TDM_Variables_Menu;

namespace session {

struct StartupOptions {
    // Empty: developmentSettingsFile().
    QString developmentSettingsFile;
};

// The development settings file: in the program's own folder only. A file dropped into whatever
// folder the program starts in must not replace the session nor switch off the rights.
QString developmentSettingsFile();

// Throws session::FatalError (with the message to show) when the session cannot start.
void startSession(const QStringList& parameters, const StartupOptions& options = {});

// The steps of startSession, for the tests and for a later reconnection.

// The key file named by [Seguridad] ArchivoClave of the settings file: "~/" is the user's home,
// a relative path is taken from the settings file's folder. Empty when the key is not set.
QString keyFileOf(const QString& settingsFile);
// Replaces the encrypted login and password by their clear text (blank ones stay blank; the
// embedded database takes neither, so for "SQLITE" both are dropped). Throws FatalError.
void decryptCredentials(TDM_Variables_Menu& session);
// The connection parameters of the session; the password is in them, so they are never logged.
core::ConnectionParams connectionParamsOf(const TDM_Variables_Menu& session);
// Opens dmBaseDatos().Conexion_BaseDatos and the local-SQL connection. Throws FatalError naming
// the driver and what it answered. An embedded database file is first checked read-only to be
// one of this program's (exit code 2 otherwise, the file untouched); while a server is asked, a
// small window says so, and the login waits at most [General] TiempoEsperaConexion seconds.
void openSessionConnection(const TDM_Variables_Menu& session);
// The country of a geographic division (DM_Paises().Pais_Para_CodGeo); empty when the division is
// not in YQ_SYS_DESC_GEO.
QString countryOfDivision(const QString& division);
// A file's modification time as a packed DOS date and time (date in the high word), -1 when the
// file does not exist or its date cannot be packed.
int packedFileDate(const QString& file);

}  // namespace session
