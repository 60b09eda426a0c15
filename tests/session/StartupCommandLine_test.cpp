// The session's 19 positional parameters and the development settings file that may replace them.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "session/DM_Variables_Menu.h"
#include "session/startup/CommandLine.h"
#include "session/startup/FatalError.h"
#include "support/TestEnv.h"

namespace {

using session::FatalError;

// A complete command line whose values are all different, in the launcher's order.
QStringList commandLine() {
    return {QStringLiteral("login-cifrado"), QStringLiteral("clave-cifrada"),
            QStringLiteral("demo.sqlite"),   QStringLiteral("servidor1"),
            QStringLiteral("TCP"),           QStringLiteral("INST1"),
            QStringLiteral("ADMIN"),         QStringLiteral("CORDILLERA"),
            QStringLiteral("JPEREZ"),        QStringLiteral("Juan Pérez"),
            QStringLiteral("INVERSIONES"),   QStringLiteral("SQLITE"),
            QStringLiteral("jperez"),        QStringLiteral("NODO1"),
            QStringLiteral("ENTIDAD1"),      QStringLiteral("2"),
            QStringLiteral("13114"),         QStringLiteral("xjv.ini"),
            QStringLiteral("INSTANCIA-7")};
}

QString refusal(const QStringList& values) {
    TDM_Variables_Menu session;
    try {
        session::storeSessionParameters(values, session);
    } catch (const FatalError& e) {
        EXPECT_NE(e.exitCode(), 0);
        return e.text();
    }
    ADD_FAILURE() << "accepted: " << values.join(QLatin1Char('|')).toStdString();
    return QString();
}

void writeFile(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

}  // namespace

TEST(StartupCommandLine, EachPositionFillsItsSessionGlobal) {
    TDM_Variables_Menu s;
    session::storeSessionParameters(commandLine(), s);

    struct Case {
        int position;
        QString actual;
        QString expected;
    };
    const Case cases[] = {
        {1, s.sLogin_BaseDatos, QStringLiteral("login-cifrado")},
        {2, s.sPassword_BaseDatos, QStringLiteral("clave-cifrada")},
        {3, s.sBase_Datos, QStringLiteral("demo.sqlite")},
        {4, s.sServidor, QStringLiteral("servidor1")},
        {5, s.sTipo_Conexion, QStringLiteral("TCP")},
        {6, s.sInstancia, QStringLiteral("INST1")},
        {7, s.sPrivilegio_Usuario, QStringLiteral("ADMIN")},
        {8, s.sEmpresa_Usuario, QStringLiteral("CORDILLERA")},
        {9, s.sidentidad_usuario, QStringLiteral("JPEREZ")},
        {10, s.sNombre_Usuario, QStringLiteral("Juan Pérez")},
        {11, s.sperfil_usuario, QStringLiteral("INVERSIONES")},
        {12, s.sDriver, QStringLiteral("SQLITE")},
        {13, s.sLogin_sistema, QStringLiteral("jperez")},
        {14, s.sNodo_Funcional, QStringLiteral("NODO1")},
        {15, s.sEntidad_Fisica, QStringLiteral("ENTIDAD1")},
        {17, s.sCodigo_Div_Geo_Usuario, QStringLiteral("13114")},
        {18, s.sArchivo_Ini, QStringLiteral("xjv.ini")},
        {19, s.sIdentificador_Instancia, QStringLiteral("INSTANCIA-7")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << "parameter " << c.position;
    }
    EXPECT_EQ(s.fItem_Dir_Usuario, 2.0) << "parameter 16";
}

TEST(StartupCommandLine, DriverAndAddressItemAreNormalised) {
    QStringList values = commandLine();
    values[11] = QStringLiteral(" mssql ");
    values[15] = QStringLiteral("1,5");  // a decimal comma, as the regional setting writes it
    TDM_Variables_Menu s;
    session::storeSessionParameters(values, s);
    EXPECT_EQ(s.sDriver, QStringLiteral("MSSQL"));
    EXPECT_EQ(s.fItem_Dir_Usuario, 1.5);
}

TEST(StartupCommandLine, MissingOrMalformedParametersAreRefusedByName) {
    struct Case {
        const char* what;
        QStringList values;
        QString expected;
    };
    QStringList blankCompany = commandLine();
    blankCompany[7] = QStringLiteral("  ");
    QStringList textItem = commandLine();
    textItem[15] = QStringLiteral("uno");
    QStringList unknownDriver = commandLine();
    unknownDriver[11] = QStringLiteral("POSTGRES");
    QStringList noSettings = commandLine();
    noSettings[17] = QString();

    const Case cases[] = {
        {"one missing", commandLine().mid(0, 18),
         QStringLiteral("Se esperaban 19 parámetros y se recibieron 18.")},
        {"one too many", commandLine() << QStringLiteral("extra"),
         QStringLiteral("Se esperaban 19 parámetros y se recibieron 20.")},
        {"blank company", blankCompany, QStringLiteral("Falta el parámetro 8 (empresa).")},
        {"text address item", textItem,
         QStringLiteral("El parámetro 16 (ítem de dirección) debe ser un número y es \"uno\".")},
        {"unknown driver", unknownDriver,
         QStringLiteral("El parámetro 12 (driver) debe ser MSSQL, ORACLE o SQLITE y es \"POSTGRES\".")},
        {"no settings file", noSettings, QStringLiteral("Falta el parámetro 18 (archivo de configuración).")},
    };
    for (const Case& c : cases) {
        const QString text = refusal(c.values);
        EXPECT_TRUE(text.startsWith(c.expected)) << c.what << ": " << text.toStdString();
        EXPECT_TRUE(
            text.contains(QStringLiteral("Uso: xjv <usuario de base de datos> <clave de base de datos>")))
            << c.what;
        EXPECT_FALSE(text.contains(QStringLiteral("clave-cifrada"))) << c.what;
    }
}

TEST(StartupCommandLine, DevelopmentSettingsReplaceTheParametersTheyName) {
    QTemporaryDir dir;
    const QString file = dir.filePath(session::developmentSettingsFileName());
    writeFile(file, QStringLiteral("[conexion]\r\nEmpresa=OTRA\r\nperfil = CONSULTA\r\n"
                                   "Item_Dir=3\r\nDesconocida=x\r\n"));

    QStringList values = commandLine();
    ASSERT_TRUE(session::applyDevelopmentSettings(file, values));
    QStringList expected = commandLine();
    expected[7] = QStringLiteral("OTRA");
    expected[10] = QStringLiteral("CONSULTA");  // keys match without regard to case, as in Windows
    expected[15] = QStringLiteral("3");
    EXPECT_EQ(values, expected);
}

TEST(StartupCommandLine, DevelopmentSettingsAloneMakeAWholeSession) {
    QTemporaryDir dir;
    const QString file = dir.filePath(session::developmentSettingsFileName());
    QString text = QStringLiteral("[conexion]\r\n");
    const QStringList all = commandLine();
    for (int i = 0; i < session::kSessionParameterCount; ++i) {
        text += QString::fromLatin1(session::sessionParameters()[i].key) + QLatin1Char('=') + all[i] +
                QStringLiteral("\r\n");
    }
    writeFile(file, text);

    QStringList values;
    ASSERT_TRUE(session::applyDevelopmentSettings(file, values));
    EXPECT_EQ(values, all);
}

TEST(StartupCommandLine, AFileWithoutTheSectionOrNoFileChangesNothing) {
    QTemporaryDir dir;
    const QString file = dir.filePath(session::developmentSettingsFileName());
    QStringList values = commandLine();
    EXPECT_FALSE(session::applyDevelopmentSettings(file, values));
    writeFile(file, QStringLiteral("[General]\r\nEmpresa=OTRA\r\n"));
    EXPECT_FALSE(session::applyDevelopmentSettings(file, values));
    EXPECT_EQ(values, commandLine());
}
