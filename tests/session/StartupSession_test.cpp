// The whole start of a session on an embedded database file built from the demo data.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/DateTime.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/DatabaseBuilder.h"
#include "session/dmBaseDatos.h"
#include "session/startup/CommandLine.h"
#include "session/startup/FatalError.h"
#include "session/startup/RunId.h"
#include "session/startup/Startup.h"
#include "support/TestEnv.h"

namespace {

void writeFile(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

class StartupSession : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        database = dir.filePath(QStringLiteral("demo.sqlite"));
        session::buildDatabaseFile(database, test::sourcePath(QStringLiteral("schema")),
                                   test::sourcePath(QStringLiteral("demo")));
        settings = dir.filePath(QStringLiteral("xjv.ini"));
        writeFile(
            settings,
            QStringLiteral("[DEBUGGER]\r\nDebug=VALACUM\r\n[Excel]\r\nDirExcel=%1\r\n").arg(dir.path()));
        options.developmentSettingsFile = dir.filePath(QStringLiteral("none.ini"));
    }

    QStringList demoCommandLine() const {
        return {QString(),
                QString(),
                database,
                QString(),
                QString(),
                QString(),
                QStringLiteral("USUARIO"),
                QStringLiteral("CORDILLERA"),
                QStringLiteral("JPEREZ"),
                QStringLiteral("Juan Pérez"),
                QStringLiteral("INVERSIONES"),
                QStringLiteral("SQLITE"),
                QStringLiteral("jperez"),
                QString(),
                QString(),
                QStringLiteral("1"),
                QStringLiteral("13114"),
                settings,
                QStringLiteral("XJV-DEMO")};
    }

    QString fatalText(const QStringList& parameters) {
        try {
            session::startSession(parameters, options);
        } catch (const session::FatalError& e) {
            EXPECT_NE(e.exitCode(), 0);
            return e.text();
        }
        ADD_FAILURE() << "the session started";
        return QString();
    }

    test::TestEnv env;
    QTemporaryDir dir;
    QString database;
    QString settings;
    session::StartupOptions options;
};

}  // namespace

TEST_F(StartupSession, TheDemoCommandLineOpensTheFileAndFillsTheSession) {
    const TDateTime before = core::Now();
    session::startSession(demoCommandLine(), options);
    const TDM_Variables_Menu& menu = DM_Variables_Menu();
    const TDM_Global_Var& global = DM_Global_Var();

    EXPECT_EQ(dmBaseDatos().Conexion_BaseDatos.handle().databaseName(),
              QFileInfo(database).absoluteFilePath());
    EXPECT_TRUE(dmBaseDatos().SQLLITEConnexion.isOpen());
    EXPECT_EQ(menu.sEmpresa_Usuario, QStringLiteral("CORDILLERA"));
    EXPECT_EQ(menu.sPais_Usuario, QStringLiteral("CL")) << "13114 Las Condes > 131 Santiago > 13 > CL";
    EXPECT_EQ(menu.smoneda_nacional_gen, QStringLiteral("CLP"));
    EXPECT_EQ(menu.sDebug_Txt, QStringLiteral("VALACUM"));
    EXPECT_EQ(menu.sDirExcel, dir.path() + QLatin1Char('/'));
    EXPECT_FALSE(menu.bDesarrollo);
    EXPECT_TRUE(global.bExiste_Dll);
    EXPECT_EQ(global.Fecha_Nula, QStringLiteral("30/12/1899"));
    // The server's clock of the demo database is this machine's, to the second.
    EXPECT_GE(global.dfecha_hora, before - 2.0 / 86400);
    EXPECT_LE(global.dfecha_hora, core::Now() + 2.0 / 86400);
    EXPECT_FALSE(menu.fileName_Log.isEmpty());
    EXPECT_GT(menu.fileDate_Log, 0);
    EXPECT_TRUE(env.ui().messages().isEmpty());
}

TEST_F(StartupSession, TheDevelopmentFileAloneStartsADevelopmentSession) {
    options.developmentSettingsFile = dir.filePath(session::developmentSettingsFileName());
    writeFile(options.developmentSettingsFile,
              QStringLiteral("[conexion]\r\nBase_Datos=%1\r\nEmpresa=CORDILLERA\r\nPerfil=INVERSIONES\r\n"
                             "Driver=SQLITE\r\nItem_Dir=1\r\nDivision_Geografica=13114\r\nArchivo_Ini=%2\r\n")
                  .arg(database, settings));
    session::startSession({}, options);
    EXPECT_TRUE(DM_Variables_Menu().bDesarrollo);
    EXPECT_EQ(DM_Variables_Menu().sperfil_usuario, QStringLiteral("INVERSIONES"));
    EXPECT_EQ(DM_Variables_Menu().sPais_Usuario, QStringLiteral("CL"));
}

TEST_F(StartupSession, AStartThatCannotGoOnSaysWhy) {
    QStringList noDatabase = demoCommandLine();
    noDatabase[2] = dir.filePath(QStringLiteral("missing.sqlite"));
    QStringList noSettings = demoCommandLine();
    noSettings[17] = dir.filePath(QStringLiteral("missing.ini"));
    QStringList unknownDivision = demoCommandLine();
    unknownDivision[16] = QStringLiteral("99999");

    const QString text = fatalText(noDatabase);
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("No se pudo conectar a la base de datos \"%1\" con el driver SQLITE:")
                            .arg(noDatabase[2])))
        << text.toStdString();
    EXPECT_FALSE(QFile::exists(noDatabase[2]));
    EXPECT_TRUE(fatalText(noSettings).contains(QStringLiteral("No existe el archivo de configuración")));
    EXPECT_EQ(
        fatalText(unknownDivision),
        QStringLiteral("La división geográfica \"99999\" (parámetro 17) no existe en YQ_SYS_DESC_GEO."));
    EXPECT_TRUE(fatalText({}).startsWith(QStringLiteral("Se esperaban 19 parámetros y se recibieron 0.")));
}

TEST(StartupCountry, TheCountryIsTheDivisionJustUnderTop) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    // A loop in the tree must not hang the start-up.
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_PAIS, IN__COD_DESC_DIVIS) "
        "VALUES ('XX', 'A1', 'XX', 'A2');"
        "INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_PAIS, IN__COD_DESC_DIVIS) "
        "VALUES ('XX', 'A2', 'XX', 'A1')"));
    const struct {
        const char* division;
        const char* country;
    } cases[] = {{"13114", "CL"}, {"131", "CL"}, {"13", "CL"}, {"CL", "CL"},
                 {"US", "US"},    {"99999", ""}, {"", ""},     {"A1", "A2"}};
    for (const auto& c : cases) {
        EXPECT_EQ(session::countryOfDivision(QString::fromLatin1(c.division)), QString::fromLatin1(c.country))
            << c.division;
    }
}

TEST(StartupRunId, OneNumberForTheWholeRunThatFitsAnIntegerColumn) {
    const qint64 id = session::RunId();
    EXPECT_GT(id, 0);
    EXPECT_LT(id, qint64(1) << 31);
    EXPECT_EQ(session::RunId(), id);
}

TEST(StartupFileDate, TheExecutablesDateIsPackedAsADosDate) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("xjv"));
    writeFile(path, QStringLiteral("x"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 6, 28), QTime(14, 30, 46)),
                                 QFileDevice::FileModificationTime));
    file.close();
    // Date word: (2024 - 1980) << 9 | 6 << 5 | 28 = 22528 + 192 + 28 = 22748.
    // Time word: 14 << 11 | 30 << 5 | 46 / 2 = 28672 + 960 + 23 = 29655.
    EXPECT_EQ(session::packedFileDate(path), 22748 * 65536 + 29655);
    EXPECT_EQ(session::packedFileDate(dir.filePath(QStringLiteral("none"))), -1);
}
