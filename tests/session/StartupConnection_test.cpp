// Connecting to a database server: the login time-out from the settings, and the window that says
// the program is connecting while the server is asked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/shell/ConnectingWindow.h"
#include "session/startup/FatalError.h"
#include "session/startup/Startup.h"
#include "support/TestEnv.h"

namespace {

void writeSettings(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// Records the text of every connecting window that is shown.
class ConnectingWindowSpy : public QObject {
  public:
    ConnectingWindowSpy() { qApp->installEventFilter(this); }
    ~ConnectingWindowSpy() override { qApp->removeEventFilter(this); }
    QStringList shown;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* window = qobject_cast<session::ConnectingWindow*>(watched)) {
                shown << window->windowTitle() + QStringLiteral(" | ") + window->text();
            }
        }
        return false;
    }
};

bool connectingWindowLeft() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<session::ConnectingWindow*>(top) != nullptr) {
            return true;
        }
    }
    return false;
}

// FreeTDS, the SQL Server ODBC driver of the Debian packages, registered with the driver manager.
bool freeTdsInstalled() {
    QFile file(QStringLiteral("/etc/odbcinst.ini"));
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("[FreeTDS]");
}

}  // namespace

TEST(StartupConnection, TheLoginTimeOutComesFromTheSettings) {
    test::TestEnv env;
    QTemporaryDir dir;
    TDM_Variables_Menu& menu = DM_Variables_Menu();
    menu.sDriver = QStringLiteral("MSSQL");
    menu.sArchivo_Ini = dir.filePath(QStringLiteral("xjv.ini"));
    const struct {
        const char* settings;
        int seconds;
    } cases[] = {
        {"[General]\r\nOpcionesODBC=\r\n", 30},  // not set: the default
        {"[General]\r\nTiempoEsperaConexion=8\r\n", 8},
        {"[General]\r\nTiempoEsperaConexion=mucho\r\n", 30},
    };
    for (const auto& c : cases) {
        writeSettings(menu.sArchivo_Ini, QString::fromLatin1(c.settings));
        const core::ConnectionParams params = session::connectionParamsOf(menu);
        EXPECT_EQ(core::odbcLoginTimeoutSeconds(params), c.seconds) << c.settings;
        EXPECT_EQ(core::odbcConnectOptions(params),
                  QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(c.seconds));
    }
}

// A server that accepts the connection and never answers: the login gives up after the time-out of
// the settings, and a window named the server meanwhile.
TEST(StartupConnection, ASilentServerEndsAtTheLoginTimeOut) {
    if (!freeTdsInstalled()) {
        GTEST_SKIP() << "the FreeTDS ODBC driver (Debian package tdsodbc) is not installed";
    }
    test::TestEnv env;
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));  // the system accepts; nobody answers
    QTemporaryDir dir;
    TDM_Variables_Menu& menu = DM_Variables_Menu();
    menu.sDriver = QStringLiteral("MSSQL");
    menu.sServidor = QStringLiteral("127.0.0.1");
    menu.sInstancia.clear();
    menu.sBase_Datos = QStringLiteral("INVERSIONES");
    menu.sLogin_BaseDatos = QStringLiteral("xjv");
    menu.sPassword_BaseDatos = QStringLiteral("S3creta");
    menu.sArchivo_Ini = dir.filePath(QStringLiteral("xjv.ini"));
    writeSettings(menu.sArchivo_Ini,
                  QStringLiteral("[General]\r\nOpcionesODBC=DRIVER={FreeTDS};PORT=%1;TDS_Version=7.4\r\n"
                                 "TiempoEsperaConexion=2\r\n")
                      .arg(silent.serverPort()));
    dmBaseDatos().Conexion_BaseDatos.close();

    ConnectingWindowSpy spy;
    QElapsedTimer clock;
    clock.start();
    QString text;
    try {
        session::openSessionConnection(menu);
        ADD_FAILURE() << "connected to a server that never answers";
    } catch (const session::FatalError& e) {
        text = e.text();
    }
    const qint64 seconds = clock.elapsed() / 1000;

    EXPECT_TRUE(text.startsWith(
        QStringLiteral("No se pudo conectar a la base de datos \"INVERSIONES\" con el driver MSSQL:\n")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("S3creta")));
    // Two seconds asked; without a time-out the driver waits minutes. The margin is for a busy machine.
    EXPECT_LT(seconds, 30) << "the login did not give up at its time-out";
    EXPECT_EQ(spy.shown,
              QStringList(QStringLiteral(
                  "Conectando… | Conectando con el servidor 127.0.0.1, base de datos INVERSIONES…\n"
                  "Se esperará hasta 2 segundos.")));
    EXPECT_FALSE(connectingWindowLeft());
    EXPECT_FALSE(dmBaseDatos().Conexion_BaseDatos.isOpen());
}

TEST(StartupConnection, NoConnectingWindowForTheEmbeddedDatabase) {
    test::TestEnv env;
    QTemporaryDir dir;
    TDM_Variables_Menu& menu = DM_Variables_Menu();
    menu.sDriver = QStringLiteral("SQLITE");
    menu.sBase_Datos = dir.filePath(QStringLiteral("no-existe.sqlite"));
    menu.sArchivo_Ini = dir.filePath(QStringLiteral("xjv.ini"));
    ConnectingWindowSpy spy;
    EXPECT_THROW(session::openSessionConnection(menu), session::FatalError);
    EXPECT_TRUE(spy.shown.isEmpty());
}
