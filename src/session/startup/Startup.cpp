#include "session/startup/Startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <memory>

#include "core/DateTime.h"
#include "core/FileReplacement.h"
#include "core/Settings.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Paises.h"
#include "session/shell/ConnectingWindow.h"
#include "session/startup/CommandLine.h"
#include "session/startup/FatalError.h"
#include "session/startup/PasswordCrypto.h"

namespace session {

namespace {

const QString kStartTitle = QStringLiteral("Inicio de sesión");
const QString kParametersTitle = QStringLiteral("Parámetros de inicio");
const QString kDatabaseTitle = QStringLiteral("Base de datos");

// The session tables every start reads: a file without them is some other program's database.
const QStringList& sessionTables() {
    static const QStringList tables = {
        QStringLiteral("YQ_SYS_COMANDOS"),   QStringLiteral("YQ_SYS_DESC_GEO"),
        QStringLiteral("YQ_SYS_IDENTIDAD"),  QStringLiteral("YQ_SYS_PERFIL"),
        QStringLiteral("YQ_SYS_PERFIL_OPC"),
    };
    return tables;
}

bool rowExists(const QString& sql, const QString& name, const QString& value) {
    return dmBaseDatos().Conexion_BaseDatos.scalar(sql, {{name, value}}).toInt() > 0;
}

QString absolutePath(const QString& path, const QString& baseFolder) {
    if (path.startsWith(QLatin1String("~/"))) {
        return QDir::home().filePath(path.mid(2));
    }
    return QDir::cleanPath(QDir(baseFolder).absoluteFilePath(path));
}

bool divisionExists(const QString& division) {
    return rowExists(
        QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_DESC_GEO WHERE Cod_Desc_Division = :division"),
        QStringLiteral(":division"), division);
}

void readSettingsFile(TDM_Variables_Menu& menu) {
    const QString& file = menu.sArchivo_Ini;
    const core::IniFileCheck check = core::checkIniFile(file);
    QString problem;
    switch (check.state) {
        case core::IniFileCheck::Ok:
            break;
        case core::IniFileCheck::Missing:
            problem =
                QStringLiteral("No existe el archivo de configuración \"%1\" (parámetro 18).").arg(file);
            break;
        case core::IniFileCheck::Folder:
            problem = QStringLiteral("\"%1\" (parámetro 18) es una carpeta, no un archivo de configuración.")
                          .arg(file);
            break;
        case core::IniFileCheck::Unreadable:
            problem =
                QStringLiteral("No se puede leer el archivo de configuración \"%1\" (parámetro 18): %2.")
                    .arg(file, check.reason);
            break;
        case core::IniFileCheck::Empty:
            problem = QStringLiteral(
                          "El archivo de configuración \"%1\" (parámetro 18) está vacío: no tiene "
                          "secciones ni claves.")
                          .arg(file);
            break;
        case core::IniFileCheck::Malformed:
            problem = QStringLiteral(
                          "El archivo de configuración \"%1\" (parámetro 18) no tiene el formato de "
                          "un archivo INI: la línea %2 no es una sección, una clave ni un "
                          "comentario: \"%3\".")
                          .arg(file, QString::number(check.line), check.lineText);
            break;
    }
    if (!problem.isEmpty()) {
        throw FatalError(kParametersTitle, problem, 2);
    }
    menu.sArchivo_Ini = QFileInfo(file).absoluteFilePath();
    const core::IniSettings ini(menu.sArchivo_Ini);
    menu.sDebug_Txt = core::Trim(ini.readString(QStringLiteral("DEBUGGER"), QStringLiteral("Debug")));
}

[[noreturn]] void refuseDatabaseFile(const QString& text) {
    throw FatalError(kDatabaseTitle, text, 2);
}

// Reads the file without writing to it: opening it for work would turn an empty file into a
// database and switch any SQLite file to WAL before its schema was ever looked at.
void checkDatabaseFile(const QString& file) {
    const core::SqliteFileCheck check = core::checkSqliteFile(file);
    switch (check.state) {
        case core::SqliteFileCheck::Missing:
            refuseDatabaseFile(
                QStringLiteral("No existe el archivo de base de datos \"%1\" (parámetro 3).").arg(file));
        case core::SqliteFileCheck::Folder:
            refuseDatabaseFile(
                QStringLiteral("\"%1\" (parámetro 3) es una carpeta, no un archivo de base de datos.")
                    .arg(file));
        case core::SqliteFileCheck::Unreadable:
            refuseDatabaseFile(
                QStringLiteral("No se puede leer el archivo de base de datos \"%1\" (parámetro 3): %2.")
                    .arg(file, check.reason));
        case core::SqliteFileCheck::Empty:
            refuseDatabaseFile(
                QStringLiteral("El archivo \"%1\" (parámetro 3) está vacío: no es una base de datos de "
                               "este programa.")
                    .arg(file));
        case core::SqliteFileCheck::NotSqlite:
            refuseDatabaseFile(
                QStringLiteral("El archivo \"%1\" (parámetro 3) no es una base de datos de este programa.")
                    .arg(file));
        case core::SqliteFileCheck::Sqlite:
            break;
    }
    QStringList missing;
    try {
        core::Database probe(QStringLiteral("RevisionBaseDatos"));
        core::ConnectionParams params;
        params.driverKind = QStringLiteral("SQLITE");
        params.database = file;
        params.readOnly = true;
        probe.open(params);
        for (const QString& table : sessionTables()) {
            const QVariant count = probe.scalar(
                QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = :name "
                               "COLLATE NOCASE"),
                {{QStringLiteral(":name"), table}});
            if (count.toInt() == 0) {
                missing << table;
            }
        }
    } catch (const core::DbError& e) {
        refuseDatabaseFile(QStringLiteral("No se pudo leer la base de datos \"%1\" (parámetro 3):\n%2")
                               .arg(file, e.message()));
    }
    if (!missing.isEmpty()) {
        refuseDatabaseFile(
            QStringLiteral("El archivo \"%1\" (parámetro 3) es una base de datos SQLite, pero no de este "
                           "programa: le faltan las tablas %2.")
                .arg(file, missing.join(QStringLiteral(", "))));
    }
}

// The company and the profile name rows of the database; a session on unknown ones would run
// with nobody's rights and nobody's portfolios.
void checkCompanyAndProfile(const TDM_Variables_Menu& menu) {
    if (!rowExists(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_IDENTIDAD WHERE Codigo_Identidad = :empresa"),
                   QStringLiteral(":empresa"), menu.sEmpresa_Usuario)) {
        throw FatalError(kStartTitle,
                         QStringLiteral("La empresa \"%1\" (parámetro 8) no existe en YQ_SYS_IDENTIDAD.")
                             .arg(menu.sEmpresa_Usuario),
                         2);
    }
    if (!rowExists(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_PERFIL WHERE COD_PERFIL = :perfil"),
                   QStringLiteral(":perfil"), menu.sperfil_usuario)) {
        throw FatalError(kStartTitle,
                         QStringLiteral("El perfil \"%1\" (parámetro 11) no existe en YQ_SYS_PERFIL.")
                             .arg(menu.sperfil_usuario),
                         2);
    }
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
    const core::IniSettings ini(session.sArchivo_Ini);
    params.options = ini.readString(QStringLiteral("General"), QStringLiteral("OpcionesODBC"));
    params.loginTimeoutSeconds =
        ini.readInteger(QStringLiteral("General"), QStringLiteral("TiempoEsperaConexion"),
                        core::ConnectionParams::kDefaultLoginTimeoutSeconds);
    return params;
}

void openSessionConnection(const TDM_Variables_Menu& session) {
    const core::ConnectionParams params = connectionParamsOf(session);
    if (session.sDriver == QLatin1String("SQLITE")) {
        checkDatabaseFile(params.database);
    }
    std::unique_ptr<ConnectingWindow> connecting;
    if (session.sDriver != QLatin1String("SQLITE") &&
        qobject_cast<QApplication*>(QCoreApplication::instance())) {
        connecting = std::make_unique<ConnectingWindow>(params.server, params.database,
                                                        core::odbcLoginTimeoutSeconds(params));
        connecting->showNow();
    }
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

QString developmentSettingsFile() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(developmentSettingsFileName());
}

void startSession(const QStringList& parameters, const StartupOptions& options) {
    const QString developmentFile = options.developmentSettingsFile.isEmpty()
                                        ? developmentSettingsFile()
                                        : options.developmentSettingsFile;
    QStringList values = parameters;
    bool development = false;
    if (values.isEmpty() || values.size() == kSessionParameterCount) {
        development = applyDevelopmentSettings(developmentFile, values);
    }
    if (development) {
        // Development mode does not read the profile's rights: it must never go unnoticed.
        qWarning().noquote() << QStringLiteral(
                                    "Modo desarrollo: la sesión se toma de \"%1\" y no se revisan los "
                                    "derechos del perfil.")
                                    .arg(QDir::toNativeSeparators(
                                        QFileInfo(developmentFile).absoluteFilePath()));
    }

    TDM_Variables_Menu& menu = DM_Variables_Menu();
    storeSessionParameters(values, menu);
    menu.bDesarrollo = development;
    readSettingsFile(menu);
    decryptCredentials(menu);
    openSessionConnection(menu);
    try {
        // Before anything reads a file and its as-written rows that a stopped run left apart.
        for (const QString& problem : core::finishInterruptedReplacements(dmBaseDatos().Conexion_BaseDatos)) {
            core::ui().warning(kStartTitle, problem);
        }
        checkCompanyAndProfile(menu);
        readStartupValues(menu);
    } catch (const core::DbError& e) {
        throw FatalError(
            kStartTitle,
            QStringLiteral("No se pudieron leer los datos de inicio de la sesión:\n") + e.message());
    }
}

}  // namespace session
