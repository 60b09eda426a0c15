#pragma once
// The main window: an MDI frame with the main menu and the status bar. Its menu is the table of
// session::MenuCatalog, filled before the window is built; the profile's rights decide which
// items show. A one-second timer refreshes the status bar and counts idle seconds; the window
// watches the whole application's keyboard and mouse input for the idle lock.

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

#include "session/shell/AccountChecker.h"

#include "core/QtForward.h"

namespace session {
class IdleLock;
class LockWindow;
class StatusPanels;
}  // namespace session

class TFRM_MenuSuper : public QMainWindow {
    Q_OBJECT
  public:
    // Without a checker the lock asks PAM about the account the program runs under.
    explicit TFRM_MenuSuper(QWidget* parent = nullptr, std::unique_ptr<session::AccountChecker> checker = {});
    ~TFRM_MenuSuper() override;

    QMdiArea* mdiArea() const { return mdiArea_; }
    static QString programTitle();

    // True when an MDI child whose form has that name (any case) is open.
    bool ExisteMDIChild(const QString& name) const;

    // Runs an entry of the menu table as its menu item does, whether or not the item is shown.
    // Returns the form shown, nullptr for modal forms, own actions and unknown names.
    QWidget* openEntry(const QString& itemName);

    // The rights rule; runs on the first activation, and again whenever called.
    void applyRights();
    // Reads the profile's idle limit into the session; the constructor calls it when the
    // connection is open.
    void loadIdleLimit();

    session::IdleLock& idleLock() { return *idleLock_; }
    session::StatusPanels& statusPanels() { return *statusPanels_; }
    QTimer* timer() const { return timer_; }

    // What ends the program when the lock does not let the user go on: by default the
    // application's event loop is left. Tests put a recorder here.
    void setSessionEndHandler(std::function<void()> handler) { sessionEndHandler_ = std::move(handler); }

  public slots:
    void onTimerTick();

  signals:
    void sessionEnded();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    struct RightsItem {
        QPointer<QAction> action;
        QString name;
        bool checkRights = true;
    };

    void buildMenus();
    QMenu* menuAt(const QStringList& path);
    void refreshMenuStates();
    bool refreshMenu(QMenu* menu);
    bool allowed(QAction* action) const;
    bool belongsToLockWindow(QObject* watched) const;
    void showLockWindow();
    void endSession();

    QMdiArea* mdiArea_ = nullptr;
    QTimer* timer_ = nullptr;
    QAction* salir_ = nullptr;
    std::unique_ptr<session::StatusPanels> statusPanels_;
    std::unique_ptr<session::AccountChecker> checker_;
    std::unique_ptr<session::IdleLock> idleLock_;
    QPointer<session::LockWindow> lockWindow_;
    QHash<QString, QMenu*> menusByPath_;
    QList<RightsItem> rightsItems_;
    QHash<QAction*, bool> allowed_;
    bool rightsApplied_ = false;
    bool lockPending_ = false;
    std::function<void()> sessionEndHandler_;
};

// The live main window; nullptr before it is built and after it is gone.
TFRM_MenuSuper* FRM_MenuSuper();
