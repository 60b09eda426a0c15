// The session routines of the common data module: named statements, the server's clock and the
// workbook settings read at start-up.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/DateTime.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/startup/FatalError.h"
#include "support/TestEnv.h"

namespace {

const QString kDirectoryMessage =
    QStringLiteral("Directorio no existe o no tiene permiso de Escritura, se asigna Directorio Temporal");

QString temporaryFolder() {
    return QDir::tempPath() + QLatin1Char('/');
}

class ExcelSettings : public ::testing::Test {
  protected:
    void useSettings(const QString& excelSection) {
        const QString path = dir.filePath(QStringLiteral("xjv.ini"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("[General]\r\nDirApp=C:\\XJV\r\n[Excel]\r\n" + excelSection).toUtf8());
        DM_Variables_Menu().sArchivo_Ini = path;
    }

    test::TestEnv env;
    QTemporaryDir dir;
};

}  // namespace

TEST(StartupNamedCommands, TheStatementOfTheSessionsKindIsReturned) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(
        QStringLiteral("INSERT INTO YQ_SYS_COMANDOS (Driver, Comando, Texto_Comando) "
                       "VALUES ('ORACLE', 'SOLO_ORACLE', 'SELECT 1 FROM DUAL')"));
    EXPECT_TRUE(
        DM_Comun().leer_Comando(QStringLiteral("FECHAHORA")).contains(QStringLiteral("datetime('now'")))
        << "a blank driver takes the open connection's kind";
    DM_Variables_Menu().sDriver = QStringLiteral("ORACLE");
    EXPECT_EQ(DM_Comun().leer_Comando(QStringLiteral("SOLO_ORACLE")), QStringLiteral("SELECT 1 FROM DUAL"));
}

TEST(StartupNamedCommands, AMissingStatementIsFatalAndNamesCommandAndKind) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(
        QStringLiteral("INSERT INTO YQ_SYS_COMANDOS (Driver, Comando, Texto_Comando) "
                       "VALUES ('SQLITE', 'EN_BLANCO', '  ')"));
    const struct {
        const char* driver;
        const char* command;
    } cases[] = {{"SQLITE", "NO_EXISTE"}, {"SQLITE", "EN_BLANCO"}, {"MSSQL", "SOLO_ORACLE"}};
    for (const auto& c : cases) {
        DM_Variables_Menu().sDriver = QString::fromLatin1(c.driver);
        try {
            DM_Comun().leer_Comando(QString::fromLatin1(c.command));
            ADD_FAILURE() << c.command << " was found";
        } catch (const session::FatalError& e) {
            EXPECT_EQ(e.text(),
                      QStringLiteral("No existe el comando \"%1\" para la base de datos \"%2\" en la "
                                     "tabla YQ_SYS_COMANDOS. El programa terminará.")
                          .arg(QString::fromLatin1(c.command), QString::fromLatin1(c.driver)));
            EXPECT_NE(e.exitCode(), 0);
        }
    }
}

TEST(StartupServerTime, SqliteAnswersTheMachinesClockAndLocalTheDay) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    DM_Variables_Menu().sDriver = QStringLiteral("SQLITE");
    const TDateTime before = core::Now();
    const TDateTime server = DM_Comun().fecha_hora_Servidor();
    // The demo statement has whole seconds: allow the second being cut and a slow machine.
    EXPECT_GE(server, before - 2.0 / 86400);
    EXPECT_LE(server, core::Now() + 2.0 / 86400);

    DM_Variables_Menu().sDriver = QStringLiteral("LOCAL");
    EXPECT_EQ(DM_Comun().fecha_hora_Servidor(), core::Date());
}

TEST(StartupServerTime, WithoutTheStatementTheStartIsFatal) {
    test::TestEnv env;  // schema only: no named statements
    DM_Variables_Menu().sDriver = QStringLiteral("SQLITE");
    EXPECT_THROW(DM_Comun().fecha_hora_Servidor(), session::FatalError);
}

TEST_F(ExcelSettings, AWritableFolderIsKeptAndTheProbeRemoved) {
    useSettings(QStringLiteral("DirExcel=%1\r\nExtencion=XLSX\r\nDesplegar=NO\r\n").arg(dir.path()));
    DM_Comun().existe_dll_excel();
    EXPECT_EQ(DM_Variables_Menu().sDirExcel, dir.path() + QLatin1Char('/'));
    EXPECT_EQ(DM_Variables_Menu().sExtencion, QStringLiteral("XLSX"));
    EXPECT_EQ(DM_Variables_Menu().sDesplegar, QStringLiteral("NO"));
    EXPECT_TRUE(DM_Global_Var().bExiste_Dll);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("prueba.txt"))));
    EXPECT_TRUE(env.ui().messages().isEmpty());
}

TEST_F(ExcelSettings, AUsersOwnProbeFileIsLeftAlone) {
    QFile own(dir.filePath(QStringLiteral("prueba.txt")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("mío");
    own.close();
    useSettings(QStringLiteral("DirExcel=%1\r\n").arg(dir.path()));
    DM_Comun().existe_dll_excel();
    EXPECT_EQ(DM_Variables_Menu().sDirExcel, dir.path() + QLatin1Char('/'));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), QByteArray("mío"));
}

TEST_F(ExcelSettings, AFolderThatCannotBeWrittenFallsBackToTheTemporaryFolderWithAMessage) {
    QFile plainFile(dir.filePath(QStringLiteral("archivo")));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    // Tests may run as root, whom permissions do not stop: folders that cannot exist instead.
    for (const QString& folder :
         {dir.filePath(QStringLiteral("no_existe")), plainFile.fileName() + "/dentro"}) {
        env.ui().clear();
        useSettings(QStringLiteral("DirExcel=%1\r\n").arg(folder));
        DM_Comun().existe_dll_excel();
        EXPECT_EQ(DM_Variables_Menu().sDirExcel, temporaryFolder()) << folder.toStdString();
        ASSERT_EQ(env.ui().messages().size(), 1);
        EXPECT_EQ(env.ui().lastMessage().title, QStringLiteral("Directorio Excel"));
        EXPECT_EQ(env.ui().lastMessage().text, kDirectoryMessage);
    }
}

TEST_F(ExcelSettings, DefaultsAndTheHtmlChoice) {
    // No folder given: the user's documents folder, made when missing, where a user looks first.
    const QByteArray home = qgetenv("HOME");
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(dir.path()));
    qunsetenv("XDG_CONFIG_HOME");
    useSettings(QStringLiteral("TipoArchivo=HTLM\r\n"));
    DM_Comun().existe_dll_excel();
    qputenv("HOME", home);
    if (!configHome.isEmpty()) qputenv("XDG_CONFIG_HOME", configHome);
    EXPECT_EQ(DM_Variables_Menu().sDirExcel, dir.path() + QStringLiteral("/Documents/"));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Documents"))).isDir());
    EXPECT_EQ(DM_Variables_Menu().sExtencion, QStringLiteral("XLS"));
    EXPECT_EQ(DM_Variables_Menu().sDesplegar, QStringLiteral("SI"));
    EXPECT_FALSE(DM_Global_Var().bExiste_Dll);
    EXPECT_TRUE(env.ui().messages().isEmpty());
}
