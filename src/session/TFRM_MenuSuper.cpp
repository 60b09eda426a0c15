#include "session/TFRM_MenuSuper.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/shell/AccountChecker.h"
#include "session/shell/IdleLock.h"
#include "session/shell/LockWindow.h"
#include "session/shell/MenuCatalog.h"
#include "session/shell/MenuDispatch.h"
#include "session/shell/MenuRights.h"
#include "session/shell/StatusPanels.h"

namespace {

TFRM_MenuSuper* liveWindow = nullptr;

bool isUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
            return true;
        default:
            return false;
    }
}

QString pathKey(const QStringList& path) {
    QStringList plain;
    for (const QString& caption : path) {
        plain << session::plainCaption(caption);
    }
    return plain.join(QChar(0x1F));
}

}  // namespace

TFRM_MenuSuper* FRM_MenuSuper() {
    return liveWindow;
}

TFRM_MenuSuper::TFRM_MenuSuper(QWidget* parent, std::unique_ptr<session::AccountChecker> checker)
    : QMainWindow(parent), checker_(std::move(checker)) {
    setObjectName(QStringLiteral("FRM_MenuSuper"));
    // Development mode skips the rights check: the title says so on every screen.
    setWindowTitle(DM_Variables_Menu().bDesarrollo
                       ? programTitle() + QStringLiteral(" - ") + session::StatusPanels::developmentModeText()
                       : programTitle());
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MDIArea"));
    setCentralWidget(mdiArea_);
    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusPanels_ = std::make_unique<session::StatusPanels>(*statusBar());
    resize(1024, 700);

    buildMenus();

    if (!checker_) {
        checker_ = std::make_unique<session::PamAccountChecker>();
    }
    TDM_Variables_Menu& vars = DM_Variables_Menu();
    vars.iSegundos_Inactivo = 0;
    idleLock_ = std::make_unique<session::IdleLock>(vars.iSegundos_Inactivo, vars.iLimite_Inactividad,
                                                    *checker_, session::currentOsUser());
    if (dmBaseDatos().Conexion_BaseDatos.isOpen()) {
        loadIdleLimit();
    }

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &TFRM_MenuSuper::onTimerTick);
    statusPanels_->refresh(QDateTime::currentDateTime());
    timer_->start();

    qApp->installEventFilter(this);
    liveWindow = this;
}

TFRM_MenuSuper::~TFRM_MenuSuper() {
    qApp->removeEventFilter(this);
    if (liveWindow == this) {
        liveWindow = nullptr;
    }
}

QString TFRM_MenuSuper::programTitle() {
    return QStringLiteral("Superintendencia XJV");
}

bool TFRM_MenuSuper::ExisteMDIChild(const QString& name) const {
    return session::findMdiChild(*mdiArea_, name) != nullptr;
}

QWidget* TFRM_MenuSuper::openEntry(const QString& itemName) {
    const session::MenuEntry* entry = session::MenuCatalog::find(itemName);
    if (entry == nullptr) {
        return nullptr;
    }
    if (entry->action) {
        entry->action(*this);
        return nullptr;
    }
    return session::openMenuEntry(*mdiArea_, *entry);
}

void TFRM_MenuSuper::buildMenus() {
    for (const session::MenuFamily& family : session::menuFamilies()) {
        QMenu* menu = menuAt({family.caption});
        menu->setObjectName(family.name);
        rightsItems_.append({menu->menuAction(), family.name, session::menuUnderRights(family.name)});
    }
    salir_ = menuBar()->addAction(QStringLiteral("&Salir"));
    salir_->setObjectName(QStringLiteral("Salir"));
    connect(salir_, &QAction::triggered, this, &QWidget::close);

    for (const session::MenuEntry& entry : session::MenuCatalog::entries()) {
        QAction* action = menuAt(entry.path)->addAction(entry.caption);
        action->setObjectName(entry.name);
        // Looked up again when chosen, so the window never holds on to the table's storage.
        connect(action, &QAction::triggered, this, [this, name = entry.name] { openEntry(name); });
        rightsItems_.append({action, entry.name, entry.checkRights});
    }
    // Named menus after the entries, so each sits where its first entry put it; one without entries
    // comes last in its parent.
    for (const session::MenuFolder& folder : session::MenuCatalog::menus()) {
        QMenu* menu = menuAt(folder.path);
        menu->setObjectName(folder.name);
        rightsItems_.append({menu->menuAction(), folder.name, session::menuUnderRights(folder.name)});
    }
    refreshMenuStates();
}

QMenu* TFRM_MenuSuper::menuAt(const QStringList& path) {
    QMenu* parentMenu = nullptr;
    for (qsizetype depth = 1; depth <= path.size(); ++depth) {
        const QStringList partial = path.first(depth);
        const QString key = pathKey(partial);
        QMenu* menu = menusByPath_.value(key);
        if (menu == nullptr) {
            const QString& caption = partial.last();
            if (parentMenu == nullptr) {
                // New families go before the exit entry, which stays last.
                menu = new QMenu(caption, menuBar());
                if (salir_ != nullptr) {
                    menuBar()->insertMenu(salir_, menu);
                } else {
                    menuBar()->addMenu(menu);
                }
            } else {
                menu = parentMenu->addMenu(caption);
            }
            menusByPath_.insert(key, menu);
        }
        parentMenu = menu;
    }
    return parentMenu;
}

bool TFRM_MenuSuper::allowed(QAction* action) const {
    return allowed_.value(action, true);
}

bool TFRM_MenuSuper::refreshMenu(QMenu* menu) {
    bool anyShown = false;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        bool shown = allowed(action);
        if (action->menu() != nullptr) {
            // Evaluated even when hidden by rights, so nested menus get their state too.
            shown = refreshMenu(action->menu()) && shown;
        }
        action->setVisible(shown);
        anyShown = anyShown || shown;
    }
    return anyShown;
}

void TFRM_MenuSuper::refreshMenuStates() {
    // Top-level families stay in the bar and are disabled while nothing in them can be opened;
    // nested menus without a shown item are hidden.
    for (QAction* top : menuBar()->actions()) {
        if (top->menu() == nullptr) {
            continue;
        }
        const bool hasItems = refreshMenu(top->menu());
        top->setVisible(allowed(top));
        top->setEnabled(hasItems);
    }
}

void TFRM_MenuSuper::applyRights() {
    const TDM_Variables_Menu& vars = DM_Variables_Menu();
    QSet<QString> enabled;
    if (!vars.bDesarrollo) {
        try {
            enabled = session::loadEnabledPrograms(dmBaseDatos().Conexion_BaseDatos, vars.sperfil_usuario);
        } catch (const core::DbError& error) {
            // Without the profile's rights nothing guarded is shown.
            DM_Comun().ShowError(error);
        }
    }
    allowed_.clear();
    for (const RightsItem& item : rightsItems_) {
        if (item.action) {
            allowed_.insert(item.action,
                            session::itemAllowed(item.name, item.checkRights, vars.bDesarrollo, enabled));
        }
    }
    refreshMenuStates();
    rightsApplied_ = true;
}

void TFRM_MenuSuper::loadIdleLimit() {
    TDM_Variables_Menu& vars = DM_Variables_Menu();
    try {
        vars.iLimite_Inactividad =
            session::readIdleLimit(dmBaseDatos().Conexion_BaseDatos, vars.sperfil_usuario);
    } catch (const core::DbError& error) {
        vars.iLimite_Inactividad = 0;
        DM_Comun().ShowError(error);
    }
}

void TFRM_MenuSuper::onTimerTick() {
    statusPanels_->refresh(QDateTime::currentDateTime());
    idleLock_->tick();
}

bool TFRM_MenuSuper::belongsToLockWindow(QObject* watched) const {
    if (!lockWindow_) {
        return false;
    }
    QWidget* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) {
        if (auto* window = qobject_cast<QWindow*>(watched)) {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->windowHandle() == window) {
                    widget = top;
                    break;
                }
            }
        }
    }
    // The boxes the lock window opens (a wrong password, the end of the session) are windows of
    // their own over it: they belong to it through their parent, and the user must reach them.
    for (QWidget* top = widget != nullptr ? widget->window() : nullptr; top != nullptr;
         top = top->parentWidget() != nullptr ? top->parentWidget()->window() : nullptr) {
        if (top == lockWindow_) {
            return true;
        }
    }
    return false;
}

bool TFRM_MenuSuper::eventFilter(QObject* watched, QEvent* event) {
    if (!isUserInput(event->type())) {
        return QMainWindow::eventFilter(watched, event);
    }
    if (idleLock_->locked()) {
        // While locked only the lock window hears the user.
        return !belongsToLockWindow(watched);
    }
    if (idleLock_->userInput() == session::IdleLock::Input::Lock) {
        // Opened from the event loop, not from inside this event's delivery.
        lockPending_ = true;
        QMetaObject::invokeMethod(this, &TFRM_MenuSuper::showLockWindow, Qt::QueuedConnection);
        return true;
    }
    return false;
}

void TFRM_MenuSuper::showLockWindow() {
    if (!lockPending_ || lockWindow_) {
        return;
    }
    lockPending_ = false;
    auto* dialog = new session::LockWindow(*idleLock_, this);
    lockWindow_ = dialog;
    dialog->exec();
    delete dialog;
    if (idleLock_->quitRequested()) {
        endSession();
    }
}

void TFRM_MenuSuper::endSession() {
    DM_Variables_Menu().sLlamado_Desde.clear();
    timer_->stop();
    emit sessionEnded();
    if (sessionEndHandler_) {
        sessionEndHandler_();
    } else {
        QCoreApplication::exit(0);
    }
}

void TFRM_MenuSuper::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!rightsApplied_) {
        applyRights();
    }
}

void TFRM_MenuSuper::closeEvent(QCloseEvent* event) {
    mdiArea_->closeAllSubWindows();
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        if (sub->isVisible()) {
            // A child that refuses to close (a process still running) keeps the program open.
            event->ignore();
            return;
        }
    }
    DM_Variables_Menu().sLlamado_Desde.clear();
    timer_->stop();
    event->accept();
}
