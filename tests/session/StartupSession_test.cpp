// unity-build: separate (its file-local names repeat those of a file beside it)
// The whole start of a session on an embedded database file built from the demo data.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <utility>

#include "core/DateTime.h"
#include "core/db/Database.h"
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

    QString fatalText(const QStringList& parameters) { return refusal(parameters).first; }

    // The message and the exit code of a start that is refused.
    std::pair<QString, int> refusal(const QStringList& parameters) {
        try {
            session::startSession(parameters, options);
        } catch (const session::FatalError& e) {
            EXPECT_NE(e.exitCode(), 0);
            return {e.text(), e.exitCode()};
        }
        ADD_FAILURE() << "the session started";
        return {QString(), 0};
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
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; });
    session::startSession({}, options);
    qInstallMessageHandler(previous);
    // The process log says so, naming the file.
    const QString said = QStringLiteral("Modo desarrollo: la sesión se toma de \"%1\"")
                             .arg(QDir::toNativeSeparators(options.developmentSettingsFile));
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [&](const QString& line) {
        return line.startsWith(said);
    })) << logged.join('\n').toStdString();
    EXPECT_TRUE(DM_Variables_Menu().bDesarrollo);
    EXPECT_EQ(DM_Variables_Menu().sperfil_usuario, QStringLiteral("INVERSIONES"));
    EXPECT_EQ(DM_Variables_Menu().sPais_Usuario, QStringLiteral("CL"));
}

// A write step stopped after committing its rows left the new file beside the target; another left
// its rows naming a file that is gone.
TEST_F(StartupSession, TheStartPutsInPlaceTheFilesOfCommittedRowsBeforeAnythingElse) {
    const QString target = dir.filePath(QStringLiteral("B240628A.TXT"));
    const QString lost = dir.filePath(QStringLiteral("C240628A.TXT"));
    writeFile(target, QStringLiteral("viejo\r\n"));
    writeFile(dir.filePath(QStringLiteral(".B240628A.TXT.nuevo")), QStringLiteral("nuevo\r\n"));
    {
        core::Database earlier(QStringLiteral("earlier_run"));
        core::ConnectionParams params;
        params.driverKind = QStringLiteral("SQLITE");
        params.database = database;
        earlier.open(params);
        const auto note = [&](const QString& path, const QByteArray& bytes) {
            earlier.execute(
                QStringLiteral("INSERT INTO YQ_SYS_REEMPLAZO_ARCHIVO (Nombre_MAQ, Archivo, Suma_Control)"
                               " VALUES (:maquina, :archivo, :suma)"),
                {{QStringLiteral(":maquina"), QSysInfo::machineHostName()},
                 {QStringLiteral(":archivo"), path},
                 {QStringLiteral(":suma"),
                  QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())}});
        };
        note(target, "nuevo\r\n");
        note(lost, "perdido\r\n");
    }
    session::startSession(demoCommandLine(), options);

    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("nuevo\r\n"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral(".B240628A.TXT.nuevo"))));
    EXPECT_EQ(dmBaseDatos()
                  .Conexion_BaseDatos.scalar(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_REEMPLAZO_ARCHIVO"))
                  .toInt(),
              0);
    ASSERT_EQ(env.ui().messages().size(), 1);
    EXPECT_EQ(env.ui().messages().front().text,
              QStringLiteral("El archivo %1 no es el que se registró en la base de datos: vuelva a generarlo")
                  .arg(QDir::toNativeSeparators(lost)));
}

TEST_F(StartupSession, AStartThatCannotGoOnSaysWhy) {
    QStringList noDatabase = demoCommandLine();
    noDatabase[2] = dir.filePath(QStringLiteral("missing.sqlite"));
    QStringList noSettings = demoCommandLine();
    noSettings[17] = dir.filePath(QStringLiteral("missing.ini"));
    QStringList unknownDivision = demoCommandLine();
    unknownDivision[16] = QStringLiteral("99999");

    EXPECT_EQ(
        fatalText(noDatabase),
        QStringLiteral("No existe el archivo de base de datos \"%1\" (parámetro 3).").arg(noDatabase[2]));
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

namespace {

struct FileState {
    QByteArray bytes;
    QDateTime modified;
    bool operator==(const FileState&) const = default;
};

FileState stateOf(const QString& path) {
    QFile file(path);
    FileState state;
    if (file.open(QIODevice::ReadOnly)) {
        state.bytes = file.readAll();
    }
    state.modified = QFileInfo(path).lastModified();
    return state;
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// Bad start-up input: the database file (parameter 3), the settings file (parameter 18), the company
// (parameter 8) and the profile (parameter 11). Each refusal names what it refuses; a file handed
// in is never changed by the look.
TEST_F(StartupSession, BadStartupInputIsRefusedWithItsOwnMessageAndExitCode) {
    const QString emptyFile = dir.filePath(QStringLiteral("vacio.sqlite"));
    writeBytes(emptyFile, {});
    const QString textFile = dir.filePath(QStringLiteral("texto.sqlite"));
    writeBytes(textFile, "Esto no es una base de datos.\r\n");
    // Another program's SQLite database, in the rollback-journal mode such files usually have.
    const QString foreign = dir.filePath(QStringLiteral("otra.sqlite"));
    {
        core::Database db(QStringLiteral("OtraBase"));
        core::ConnectionParams params;
        params.driverKind = QStringLiteral("SQLITE");
        params.database = foreign;
        params.createIfMissing = true;
        db.open(params);
        db.execute(QStringLiteral("PRAGMA journal_mode = DELETE"));
        db.execute(QStringLiteral("CREATE TABLE CLIENTES (ID INTEGER)"));
    }
    const QString folder = dir.filePath(QStringLiteral("carpeta"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("carpeta")));
    const QString emptyIni = dir.filePath(QStringLiteral("vacio.ini"));
    writeBytes(emptyIni, "; solo un comentario\r\n\r\n");
    const QString badIni = dir.filePath(QStringLiteral("malo.ini"));
    writeBytes(badIni, "[General]\r\nDirApp=\r\nesto no es una clave\r\n");
    // Root reads a file of mode 000 all the same; the kernel's own memory file fails any read.
    const QString lockedIni = dir.filePath(QStringLiteral("cerrado.ini"));
    writeBytes(lockedIni, "[General]\r\n");
    QFile(lockedIni).setPermissions(QFileDevice::Permissions());
    const QString unreadableIni =
        QFile(lockedIni).open(QIODevice::ReadOnly) ? QStringLiteral("/proc/self/mem") : lockedIni;

    struct Case {
        const char* what;
        int position;
        QString value;
        QString message;
        int exitCode;
    };
    const Case cases[] = {
        {"database is a folder", 2, folder,
         QStringLiteral("\"%1\" (parámetro 3) es una carpeta, no un archivo de base de datos.").arg(folder),
         2},
        {"database file is empty", 2, emptyFile,
         QStringLiteral(
             "El archivo \"%1\" (parámetro 3) está vacío: no es una base de datos de este programa.")
             .arg(emptyFile),
         2},
        {"database file is text", 2, textFile,
         QStringLiteral("El archivo \"%1\" (parámetro 3) no es una base de datos de este programa.")
             .arg(textFile),
         2},
        {"another program's database", 2, foreign,
         QStringLiteral(
             "El archivo \"%1\" (parámetro 3) es una base de datos SQLite, pero no de este programa: le "
             "faltan las tablas YQ_SYS_COMANDOS, YQ_SYS_DESC_GEO, YQ_SYS_IDENTIDAD, YQ_SYS_PERFIL, "
             "YQ_SYS_PERFIL_OPC.")
             .arg(foreign),
         2},
        {"settings file is a folder", 17, folder,
         QStringLiteral("\"%1\" (parámetro 18) es una carpeta, no un archivo de configuración.").arg(folder),
         2},
        {"settings file is empty", 17, emptyIni,
         QStringLiteral("El archivo de configuración \"%1\" (parámetro 18) está vacío: no tiene secciones ni "
                        "claves.")
             .arg(emptyIni),
         2},
        {"settings file is malformed", 17, badIni,
         QStringLiteral(
             "El archivo de configuración \"%1\" (parámetro 18) no tiene el formato de un archivo "
             "INI: la línea 3 no es una sección, una clave ni un comentario: \"esto no es una clave\".")
             .arg(badIni),
         2},
        {"settings file is unreadable", 17, unreadableIni,
         QStringLiteral("No se puede leer el archivo de configuración \"%1\" (parámetro 18): ")
             .arg(unreadableIni),
         2},
        {"unknown company", 7, QStringLiteral("NADIE"),
         QStringLiteral("La empresa \"NADIE\" (parámetro 8) no existe en YQ_SYS_IDENTIDAD."), 2},
        {"unknown profile", 10, QStringLiteral("NINGUNO"),
         QStringLiteral("El perfil \"NINGUNO\" (parámetro 11) no existe en YQ_SYS_PERFIL."), 2},
    };
    const QStringList files = {emptyFile, textFile, foreign, emptyIni, badIni};
    QList<FileState> before;
    for (const QString& file : files) {
        before << stateOf(file);
    }
    for (const Case& c : cases) {
        QStringList parameters = demoCommandLine();
        parameters[c.position] = c.value;
        const auto [text, exitCode] = refusal(parameters);
        if (QByteArray(c.what) == "settings file is unreadable") {
            EXPECT_TRUE(text.startsWith(c.message)) << c.what << ": " << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("clave")))
                << "blames the key file: " << text.toStdString();
        } else {
            EXPECT_EQ(text, c.message) << c.what;
        }
        EXPECT_EQ(exitCode, c.exitCode) << c.what;
        dmBaseDatos().Conexion_BaseDatos.close();
    }
    for (qsizetype i = 0; i < files.size(); ++i) {
        EXPECT_TRUE(stateOf(files[i]) == before[i]) << files[i].toStdString() << " was changed";
        EXPECT_FALSE(QFile::exists(files[i] + QStringLiteral("-wal"))) << files[i].toStdString();
    }
    // Still in rollback-journal mode: byte 18 of the header is 2 once a file is switched to WAL.
    EXPECT_EQ(stateOf(foreign).bytes.at(18), 1);
    EXPECT_EQ(stateOf(emptyFile).bytes.size(), 0);
}

TEST_F(StartupSession, TheDevelopmentFileIsReadFromTheProgramsFolderOnly) {
    EXPECT_EQ(session::developmentSettingsFile(),
              QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("xjv_desarrollo.ini")));

    // A development file in the folder the program starts in is not looked at.
    QTemporaryDir work;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    writeFile(work.filePath(session::developmentSettingsFileName()),
              QStringLiteral("[conexion]\r\nBase_Datos=%1\r\nEmpresa=CORDILLERA\r\nPerfil=INVERSIONES\r\n"
                             "Driver=SQLITE\r\nItem_Dir=1\r\nDivision_Geografica=13114\r\nArchivo_Ini=%2\r\n")
                  .arg(database, settings));
    const QString text = [&] {
        try {
            session::startSession({});
        } catch (const session::FatalError& e) {
            return e.text();
        }
        return QString();
    }();
    QDir::setCurrent(previous);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Se esperaban 19 parámetros y se recibieron 0.")))
        << text.toStdString();
    EXPECT_FALSE(DM_Variables_Menu().bDesarrollo);
}
