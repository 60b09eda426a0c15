// xjv <19 session parameters>: starts the session the launcher passes and shows the main window.
#include <QApplication>
#include <cstdio>

#include "app/menu/EveryMenuEntry.h"
#include "caches/CacheModules.h"
#include "core/ScriptedUi.h"
#include "core/SpanishButtons.h"
#include "core/Ui.h"
#include "investments/InvestmentModules.h"
#include "reports/ReportModules.h"
#include "session/ModuleRegistry.h"
#include "session/TFRM_MenuSuper.h"
#include "session/startup/FatalError.h"
#include "session/startup/Startup.h"
#include "valuation/ValuationModules.h"

namespace {

bool canShowDialogs() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

int fail(const QString& title, const QString& text, int exitCode) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    if (canShowDialogs()) {
        core::ui().error(title, text);
    }
    return exitCode;
}

// A fatal error raised while the event loop runs (a named statement missing in a menu handler)
// still ends the program with its message instead of leaving it in an unknown state.
class Application : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const session::FatalError& e) {
            QCoreApplication::exit(fail(e.title(), e.text(), e.exitCode()));
            return false;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Superintendencia_XJV"));
    QApplication::setApplicationVersion(QStringLiteral(XJV_VERSION));
    core::installSpanishButtons();

    // Without a screen nobody could close a message box: messages go to the log instead.
    core::ScriptedUi headlessUi(core::ScriptedUi::Echo::ToLog);
    if (!canShowDialogs()) {
        core::setUi(&headlessUi);
    }

    session::ModuleRegistry registry;
    session::addSessionModules(registry);
    caches::addCacheModules(registry);
    investments::addInvestmentModules(registry);
    valuation::addValuationModules(registry);
    reports::addReportModules(registry);
    app::addEveryMenuEntry();
    try {
        session::startSession(app.arguments().mid(1));
        TFRM_MenuSuper mainWindow;
        mainWindow.show();
        return app.exec();
    } catch (const session::FatalError& e) {
        return fail(e.title(), e.text(), e.exitCode());
    } catch (const std::exception& e) {
        return fail(TFRM_MenuSuper::programTitle(), QString::fromUtf8(e.what()), 1);
    }
}
