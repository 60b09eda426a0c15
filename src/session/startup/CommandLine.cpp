#include "session/startup/CommandLine.h"

#include <QFileInfo>
#include <cmath>

#include "core/Settings.h"
#include "core/Strings.h"
#include "session/DM_Variables_Menu.h"
#include "session/startup/FatalError.h"

namespace session {

namespace {

enum Position {
    kLogin,
    kPassword,
    kBaseDatos,
    kServidor,
    kTipoConexion,
    kInstancia,
    kPrivilegio,
    kEmpresa,
    kIdentidad,
    kNombreUsuario,
    kPerfil,
    kDriver,
    kLoginSistema,
    kNodoFuncional,
    kEntidadFisica,
    kItemDir,
    kDivisionGeografica,
    kArchivoIni,
    kIdentificadorInstancia,
};

const QString kTitle = QStringLiteral("Parámetros de inicio");

[[noreturn]] void refuse(const QString& text) {
    throw FatalError(kTitle, text + QStringLiteral("\n\n") + usageText(), 2);
}

QString parameterName(int position) {
    return QStringLiteral("%1 (%2)")
        .arg(position + 1)
        .arg(QString::fromUtf8(sessionParameters()[position].label));
}

}  // namespace

const std::array<SessionParameter, kSessionParameterCount>& sessionParameters() {
    static const std::array<SessionParameter, kSessionParameterCount> parameters = {{
        {"Login", "usuario de base de datos", false},
        {"Password", "clave de base de datos", false},
        {"Base_Datos", "base de datos", true},
        {"Servidor", "servidor", false},
        {"Tipo_Conexion", "tipo de conexión", false},
        {"Instancia", "instancia", false},
        {"Privilegio", "privilegio", false},
        {"Empresa", "empresa", true},
        {"Identidad", "identidad", false},
        {"Nombre_Usuario", "nombre de usuario", false},
        {"Perfil", "perfil", true},
        {"Driver", "driver", true},
        {"Login_Sistema", "login del sistema", false},
        {"Nodo_Funcional", "nodo funcional", false},
        {"Entidad_Fisica", "entidad física", false},
        {"Item_Dir", "ítem de dirección", true},
        {"Division_Geografica", "división geográfica", true},
        {"Archivo_Ini", "archivo de configuración", true},
        {"Identificador_Instancia", "identificador de instancia", false},
    }};
    return parameters;
}

QString usageText() {
    QStringList names;
    for (const SessionParameter& parameter : sessionParameters()) {
        names << QLatin1Char('<') + QString::fromUtf8(parameter.label) + QLatin1Char('>');
    }
    return QStringLiteral("Uso: xjv ") + names.join(QLatin1Char(' '));
}

QString developmentSettingsFileName() {
    return QStringLiteral("xjv_desarrollo.ini");
}

bool applyDevelopmentSettings(const QString& file, QStringList& values) {
    const QString section = QStringLiteral("conexion");
    if (!QFileInfo(file).isFile()) {
        return false;
    }
    const core::IniSettings ini(file);
    if (!ini.sectionExists(section)) {
        return false;
    }
    while (values.size() < kSessionParameterCount) {
        values << QString();
    }
    for (int i = 0; i < kSessionParameterCount; ++i) {
        const QString key = QString::fromLatin1(sessionParameters()[i].key);
        if (ini.valueExists(section, key)) {
            values[i] = ini.readString(section, key);
        }
    }
    return true;
}

void storeSessionParameters(const QStringList& values, TDM_Variables_Menu& session) {
    if (values.size() != kSessionParameterCount) {
        refuse(QStringLiteral("Se esperaban %1 parámetros y se recibieron %2.")
                   .arg(kSessionParameterCount)
                   .arg(values.size()));
    }
    for (int i = 0; i < kSessionParameterCount; ++i) {
        if (sessionParameters()[i].required && core::IsBlank(values[i])) {
            refuse(QStringLiteral("Falta el parámetro %1.").arg(parameterName(i)));
        }
    }

    const QString driver = core::UpperCase(core::Trim(values[kDriver]));
    if (driver != QLatin1String("MSSQL") && driver != QLatin1String("ORACLE") &&
        driver != QLatin1String("SQLITE")) {
        refuse(QStringLiteral("El parámetro %1 debe ser MSSQL, ORACLE o SQLITE y es \"%2\".")
                   .arg(parameterName(kDriver), values[kDriver]));
    }

    const QString itemText = core::Trim(values[kItemDir]);
    bool numeric = false;
    double item = core::ParseNumber(itemText, QLatin1Char('.'), &numeric);
    if (!numeric) {
        item = core::ParseNumber(itemText, QLatin1Char(','), &numeric);
    }
    if (!numeric || !std::isfinite(item)) {
        refuse(QStringLiteral("El parámetro %1 debe ser un número y es \"%2\".")
                   .arg(parameterName(kItemDir), values[kItemDir]));
    }

    session.sLogin_BaseDatos = values[kLogin];
    session.sPassword_BaseDatos = values[kPassword];
    session.sBase_Datos = core::Trim(values[kBaseDatos]);
    session.sServidor = core::Trim(values[kServidor]);
    session.sTipo_Conexion = core::Trim(values[kTipoConexion]);
    session.sInstancia = core::Trim(values[kInstancia]);
    session.sPrivilegio_Usuario = core::Trim(values[kPrivilegio]);
    session.sEmpresa_Usuario = core::Trim(values[kEmpresa]);
    session.sidentidad_usuario = core::Trim(values[kIdentidad]);
    session.sNombre_Usuario = core::Trim(values[kNombreUsuario]);
    session.sperfil_usuario = core::Trim(values[kPerfil]);
    session.sDriver = driver;
    session.sLogin_sistema = core::Trim(values[kLoginSistema]);
    session.sNodo_Funcional = core::Trim(values[kNodoFuncional]);
    session.sEntidad_Fisica = core::Trim(values[kEntidadFisica]);
    session.fItem_Dir_Usuario = item;
    session.sCodigo_Div_Geo_Usuario = core::Trim(values[kDivisionGeografica]);
    session.sArchivo_Ini = core::Trim(values[kArchivoIni]);
    session.sIdentificador_Instancia = core::Trim(values[kIdentificadorInstancia]);
}

}  // namespace session
