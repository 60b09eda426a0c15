// xjv <database file>: opens the embedded database and shows the main window.
#include <QApplication>
#include <QFileInfo>
#include <cstdio>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "session/ModuleRegistry.h"
#include "session/TFRM_MenuSuper.h"
#include "session/dmBaseDatos.h"

namespace {

bool canShowDialogs() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

int fail(const QString& title, const QString& text) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    if (canShowDialogs()) {
        core::ui().error(title, text);
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Superintendencia_XJV"));
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        return fail(TFRM_MenuSuper::programTitle(), QStringLiteral("usage: xjv <database file>"));
    }

    session::ModuleRegistry registry;
    session::addSessionModules(registry);
    try {
        core::ConnectionParams params;
        params.driverKind = QStringLiteral("SQLITE");
        params.database = QFileInfo(args[1]).absoluteFilePath();
        dmBaseDatos().Conexion_BaseDatos.open(params);
        dmBaseDatos().openLocalConnection();
    } catch (const std::exception& e) {
        return fail(QStringLiteral("Conexión a base de datos"), QString::fromUtf8(e.what()));
    }

    TFRM_MenuSuper mainWindow;
    mainWindow.show();
    return app.exec();
}
