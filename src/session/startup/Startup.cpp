#include "session/startup/Startup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "core/DateTime.h"
#include "core/Settings.h"
#include "core/Strings.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Paises.h"
#include "session/startup/CommandLine.h"
#include "session/startup/FatalError.h"
#include "session/startup/PasswordCrypto.h"

namespace session {

namespace {

const QString kStartTitle = QStringLiteral("Inicio de sesión");

QString absolutePath(const QString& path, const QString& baseFolder) {
    if (path.startsWith(QLatin1String("~/"))) {
        return QDir::home().filePath(path.mid(2));
    }
    return QDir::cleanPath(QDir(baseFolder).absoluteFilePath(path));
}

bool divisionExists(const QString& division) {
    const QVariant count = dmBaseDatos().Conexion_BaseDatos.scalar(
        QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_DESC_GEO WHERE Cod_Desc_Division = :division"),
        {{QStringLiteral(":division"), division}});
    return count.toInt() > 0;
}

void readSettingsFile(TDM_Variables_Menu& menu) {
    const QFileInfo settings(menu.sArchivo_Ini);
    if (!settings.isFile()) {
        throw FatalError(QStringLiteral("Parámetros de inicio"),
                         QStringLiteral("No existe el archivo de configuración \"%1\" (parámetro 18).")
                             .arg(menu.sArchivo_Ini),
                         2);
    }
    menu.sArchivo_Ini = settings.absoluteFilePath();
    const core::IniSettings ini(menu.sArchivo_Ini);
    menu.sDebug_Txt = core::Trim(ini.readString(QStringLiteral("DEBUGGER"), QStringLiteral("Debug")));
}

QString decryptParameter(const PasswordKey& key, const QString& text, const QString& name) {
    if (core::IsBlank(text)) {
        return QString();
    }
    try {
        return decryptText(key, text);
    } catch (const PasswordCryptoError& e) {
        throw FatalError(kStartTitle, QStringLiteral("No se pudo descifrar el %1: %2").arg(name, e.text()));
    }
}

void readStartupValues(TDM_Variables_Menu& menu) {
    TDM_Global_Var& global = DM_Global_Var();
    menu.sPais_Usuario = countryOfDivision(menu.sCodigo_Div_Geo_Usuario);
    if (menu.sPais_Usuario.isEmpty()) {
        throw FatalError(
            kStartTitle,
            QStringLiteral("La división geográfica \"%1\" (parámetro 17) no existe en YQ_SYS_DESC_GEO.")
                .arg(menu.sCodigo_Div_Geo_Usuario));
    }
    global.Fecha_Nula = core::DateToStr(core::kNullDate);
    global.dfecha_hora = DM_Comun().fecha_hora_Servidor();
    menu.fileName_Log = QCoreApplication::applicationFilePath();
    menu.fileDate_Log = packedFileDate(menu.fileName_Log);
    DM_Comun().existe_dll_excel();
    menu.smoneda_nacional_gen = DM_Comun().moneda_nacional();
}

}  // namespace

QString keyFileOf(const QString& settingsFile) {
    const core::IniSettings ini(settingsFile);
    const QString file =
        core::Trim(ini.readString(QStringLiteral("Seguridad"), QStringLiteral("ArchivoClave")));
    if (file.isEmpty()) {
        return QString();
    }
    return absolutePath(file, QFileInfo(settingsFile).absolutePath());
}

void decryptCredentials(TDM_Variables_Menu& session) {
    if (session.sDriver == QLatin1String("SQLITE")) {
        session.sLogin_BaseDatos.clear();
        session.sPassword_BaseDatos.clear();
        return;
    }
    if (core::IsBlank(session.sLogin_BaseDatos) && core::IsBlank(session.sPassword_BaseDatos)) {
        session.sLogin_BaseDatos.clear();
        session.sPassword_BaseDatos.clear();
        return;
    }
    const QString keyFile = keyFileOf(session.sArchivo_Ini);
    if (keyFile.isEmpty()) {
        throw FatalError(kStartTitle,
                         QStringLiteral("El archivo de configuración \"%1\" no indica el archivo de clave "
                                        "([Seguridad] ArchivoClave) para descifrar el usuario y la clave.")
                             .arg(session.sArchivo_Ini));
    }
    PasswordKey key;
    try {
        PasswordKey::read(keyFile, key);
    } catch (const PasswordCryptoError& e) {
        throw FatalError(kStartTitle, e.text());
    }
    session.sLogin_BaseDatos = decryptParameter(key, session.sLogin_BaseDatos,
                                                QStringLiteral("parámetro 1 (usuario de base de datos)"));
    session.sPassword_BaseDatos = decryptParameter(key, session.sPassword_BaseDatos,
                                                   QStringLiteral("parámetro 2 (clave de base de datos)"));
}

core::ConnectionParams connectionParamsOf(const TDM_Variables_Menu& session) {
    core::ConnectionParams params;
    params.driverKind = session.sDriver;
    if (session.sDriver == QLatin1String("SQLITE")) {
        params.database = QDir::cleanPath(QDir::current().absoluteFilePath(session.sBase_Datos));
        return params;
    }
    params.database = session.sBase_Datos;
    params.server = session.sServidor;
    if (session.sDriver == QLatin1String("MSSQL") && !session.sInstancia.isEmpty()) {
        params.server += QLatin1Char('\\') + session.sInstancia;
    }
    params.user = session.sLogin_BaseDatos;
    params.password = session.sPassword_BaseDatos;
    // The administrator's own ODBC keywords (driver name, encryption ...) for this installation.
    params.options = core::IniSettings(session.sArchivo_Ini)
                         .readString(QStringLiteral("General"), QStringLiteral("OpcionesODBC"));
    return params;
}

void openSessionConnection(const TDM_Variables_Menu& session) {
    const core::ConnectionParams params = connectionParamsOf(session);
    try {
        dmBaseDatos().Conexion_BaseDatos.open(params);
        dmBaseDatos().openLocalConnection();
    } catch (const core::DbError& e) {
        throw FatalError(QStringLiteral("Conexión a base de datos"),
                         QStringLiteral("No se pudo conectar a la base de datos \"%1\" con el driver %2:\n%3")
                             .arg(params.database, session.sDriver, e.driverText()));
    }
}

QString countryOfDivision(const QString& division) {
    const QString code = core::Trim(division);
    if (code.isEmpty() || !divisionExists(code)) {
        return QString();
    }
    return DM_Paises().Pais_Para_CodGeo(code);
}

int packedFileDate(const QString& file) {
    const QFileInfo info(file);
    if (!info.exists()) {
        return -1;
    }
    const QDateTime modified = info.lastModified();
    const QDate day = modified.date();
    const QTime time = modified.time();
    if (!day.isValid() || day.year() < 1980 || day.year() > 2107) {
        return -1;
    }
    const quint32 datePart = (static_cast<quint32>(day.year() - 1980) << 9) |
                             (static_cast<quint32>(day.month()) << 5) | static_cast<quint32>(day.day());
    const quint32 timePart = (static_cast<quint32>(time.hour()) << 11) |
                             (static_cast<quint32>(time.minute()) << 5) |
                             static_cast<quint32>(time.second() / 2);
    return static_cast<int>((datePart << 16) | timePart);
}

void startSession(const QStringList& parameters, const StartupOptions& options) {
    const QString developmentFile = options.developmentSettingsFile.isEmpty()
                                        ? QDir::current().filePath(developmentSettingsFileName())
                                        : options.developmentSettingsFile;
    QStringList values = parameters;
    bool development = false;
    if (values.isEmpty() || values.size() == kSessionParameterCount) {
        development = applyDevelopmentSettings(developmentFile, values);
    }

    TDM_Variables_Menu& menu = DM_Variables_Menu();
    storeSessionParameters(values, menu);
    menu.bDesarrollo = development;
    readSettingsFile(menu);
    decryptCredentials(menu);
    openSessionConnection(menu);
    try {
        readStartupValues(menu);
    } catch (const core::DbError& e) {
        throw FatalError(kStartTitle, e.message());
    }
}

}  // namespace session
