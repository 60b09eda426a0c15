#include "session/shell/RunningForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWheelEvent>
#include <QStatusBar>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "core/QtUi.h"
#include "core/Ui.h"
#include "session/shell/AfterTheRun.h"

namespace session {

namespace {

constexpr const char* kRunning = "xjvRunningForm";
// A top-level window another window's code showed during a run (a modal window of the menu, a
// dialog with no parent): not the run's, whatever its parents say.
constexpr const char* kOpenedElsewhere = "xjvOpenedByAnotherWindow";

struct SessionRun {
    QPointer<QWidget> holder;
    std::vector<QPointer<QWidget>> driven;
    QPointer<QObject> pressFilter;
    bool handlingInput = false;  // another window's input is being delivered
    QPointer<QWidget> asking;    // its widget
    std::vector<std::function<void()>> afterInput;  // what waits for that input to be done
    QPointer<QStatusBar> status;  // where a refusal was said, cleared when the run ends
    QString statusText;
};

SessionRun& sessionRun() {
    static SessionRun run;
    return run;
}

bool isDriven(const QWidget* form) {
    const auto& driven = sessionRun().driven;
    return std::any_of(driven.begin(), driven.end(), [form](const QPointer<QWidget>& w) { return w == form; });
}

QString titleOf(const QWidget* form) {
    for (const QWidget* w = form; w != nullptr; w = w->parentWidget())
        if (!w->windowTitle().isEmpty())
            return w->windowTitle();
    return QString();
}

QMdiSubWindow* subWindowOf(const QWidget* widget) {
    for (QWidget* w = widget != nullptr ? widget->parentWidget() : nullptr; w != nullptr; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    return nullptr;
}

// A press in another MDI child while the session's run goes. Top-level windows (dialogs, message
// boxes, the run's own progress) and the main window's menu are not MDI children and stay usable.
bool pressElsewhere(const QWidget* target) {
    QMdiSubWindow* sub = subWindowOf(target);
    if (sub == nullptr)
        return false;
    const SessionRun& run = sessionRun();
    if (!run.holder.isNull() && subWindowOf(run.holder) == sub)
        return false;
    for (const QPointer<QWidget>& w : run.driven)
        if (!w.isNull() && subWindowOf(w) == sub)
            return false;
    return true;
}

// What only chooses an input of the window: a tick, one of its options.
bool choosesInput(const QAbstractButton* button) {
    return qobject_cast<const QCheckBox*>(button) != nullptr || qobject_cast<const QRadioButton*>(button) != nullptr;
}

// The "..." beside a field opens a chooser (a file, a folder, a code) that waits for the user in a
// loop of its own: opened inside the run's event pass, it would hold the run until it is closed.
// Every window's choosers read "...".
bool opensChooser(const QAbstractButton* button) {
    const QString text = button->text().trimmed();
    return text == QLatin1String("...") || text == QStringLiteral("\u2026");
}

// A window the run drives or shows: what the run's own code opens there goes inside the run.
bool drivenByRun(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (isDriven(w))
            return true;
    return false;
}

QMainWindow* mainWindowNear(const QWidget* asking) {
    for (const QWidget* w : {asking, static_cast<const QWidget*>(sessionRun().holder.data())})
        if (w != nullptr)
            if (auto* main = qobject_cast<QMainWindow*>(w->window()))
                return main;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(top))
            return main;
    return nullptr;
}

QPointer<QMessageBox>& refusalBox() {
    static QPointer<QMessageBox> box;
    return box;
}

QRect frameOnScreen(const QWidget* w) {
    if (QMdiSubWindow* sub = subWindowOf(w))
        return QRect(sub->mapToGlobal(QPoint(0, 0)), sub->size());
    const QWidget* top = w->window();
    return top->frameGeometry();
}

// What the user watches while the run goes: its window, the windows it drives and the progress
// windows over the frame.
QList<QRect> runInSight(const QWidget* box) {
    QList<QRect> shown;
    const SessionRun& run = sessionRun();
    if (!run.holder.isNull() && run.holder->isVisible())
        shown << frameOnScreen(run.holder);
    for (const QPointer<QWidget>& w : run.driven)
        if (!w.isNull() && w->isVisible())
            shown << frameOnScreen(w);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != box && top->isVisible() && qobject_cast<QMainWindow*>(top) == nullptr &&
            top->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            shown << top->frameGeometry();
    return shown;
}

// The box goes where it covers none of the run: over the window that was refused when that leaves
// the run in sight, else beside the run, else in a corner of the screen.
void placeAside(QMessageBox& box, const QWidget* asking) {
    box.ensurePolished();
    box.adjustSize();
    const QSize size = box.size() + QSize(8, 32);  // its frame, not known before it shows
    const QList<QRect> run = runInSight(&box);
    QRect everything;
    for (const QRect& r : run)
        everything |= r;
    QScreen* screen = asking != nullptr ? asking->screen() : QApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
    QList<QPoint> candidates;
    if (asking != nullptr)
        candidates << frameOnScreen(asking).topLeft();
    if (!everything.isNull())
        candidates << QPoint(everything.right() + 1, everything.top()) << QPoint(everything.left() - size.width(), everything.top())
                   << QPoint(everything.left(), everything.bottom() + 1) << QPoint(everything.left(), everything.top() - size.height());
    candidates << area.topLeft() << QPoint(area.right() - size.width(), area.top())
               << QPoint(area.left(), area.bottom() - size.height())
               << QPoint(area.right() - size.width(), area.bottom() - size.height());
    for (const QPoint& at : candidates) {
        const QRect where(at, size);
        if ((area.isNull() || area.contains(where)) &&
            std::none_of(run.begin(), run.end(), [&where](const QRect& r) { return r.intersects(where); })) {
            box.move(at);
            return;
        }
    }
    box.move(candidates.back());
}

// The program's own box of a refusal: one, drawn once and left where it is while it says the same,
// without a loop of its own (which inside the run's event pass would stop the run until "Aceptar"),
// and beside the run's progress rather than over it. It goes when the run ends.
void showRefusal(const QString& title, const QString& text, const QWidget* asking) {
    QPointer<QMessageBox>& shown = refusalBox();
    if (!shown.isNull() && shown->isVisible()) {
        if (shown->windowTitle() != title || shown->text() != text) {
            shown->setWindowTitle(title);
            shown->setText(text);
        }
        return;
    }
    if (shown.isNull()) {
        shown = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::NoButton, core::startingWindow());
        shown->setAttribute(Qt::WA_DeleteOnClose);
        shown->setWindowModality(Qt::NonModal);
        QPushButton* ok = shown->addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
        shown->setDefaultButton(ok);
        shown->setEscapeButton(ok);
    } else {
        shown->setWindowTitle(title);
        shown->setText(text);
    }
    core::showAboveStayOnTop(*shown);
    placeAside(*shown, asking);
    shown->show();
}

void clearStatus() {
    SessionRun& run = sessionRun();
    if (!run.status.isNull() && run.status->currentMessage() == run.statusText)
        run.status->clearMessage();
    run.status = nullptr;
    run.statusText.clear();
}

// Input to a widget the run's code does not own: another MDI child, the frame's own menu bar and
// menus, or a window one of those opened during the run. The run's window, the windows it drives
// and the top-level windows it shows are the run's.
bool inputOfAnotherWindow(const QWidget* target) {
    const SessionRun& run = sessionRun();
    bool throughMenus = true;
    for (const QWidget* w = target; w != nullptr; w = w->parentWidget()) {
        if (w == run.holder || isDriven(w))
            return false;
        if (w->isWindow() && w->property(kOpenedElsewhere).toBool())
            return true;
        if (auto* sub = qobject_cast<const QMdiSubWindow*>(w))
            return sub != subWindowOf(run.holder) && !drivenByRun(sub->widget());
        if (qobject_cast<const QMainWindow*>(w) != nullptr)
            return throughMenus;
        if (w->isWindow() && qobject_cast<const QMenu*>(w) == nullptr)
            throughMenus = false;
    }
    return false;
}

// Input that runs the code of the window it reaches.
bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Close:  // its frame's button: a window's close can ask to lose what was typed
            return true;
        default:
            return false;
    }
}

// Input the application passes on to the parents of a widget that leaves it: all but a shortcut,
// a focus change and a close, which reach one object.
bool propagates(QEvent::Type type) {
    switch (type) {
        case QEvent::Shortcut:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Close:
            return false;
        default:
            return isInput(type);
    }
}

// A shortcut reaches an action or a QShortcut: the widget it belongs to.
QWidget* widgetOf(QObject* receiver) {
    for (QObject* o = receiver; o != nullptr; o = o->parent())
        if (o->isWidgetType())
            return static_cast<QWidget*>(o);
    return nullptr;
}

QWidget* anotherWindowAsking() {
    const SessionRun& run = sessionRun();
    if (run.holder.isNull() || !run.handlingInput)
        return nullptr;
    // The widget may have gone with its window; what it opens would still hold the run.
    return !run.asking.isNull() ? run.asking.data() : mainWindowNear(nullptr);
}

void afterAnotherWindowsInput(std::function<void()> what) {
    SessionRun& run = sessionRun();
    if (run.handlingInput)
        run.afterInput.push_back(std::move(what));
    else
        what();
}

void refuseAsking(const QWidget* asking) {
    afterAnotherWindowsInput([asking = QPointer<const QWidget>(asking)] {
        if (RunningForm::holder() != nullptr)
            RunningForm::refuse(asking);
    });
}

class RefuseClose final : public QObject {
  public:
    explicit RefuseClose(QWidget* form) : QObject(form), form_(form) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            RunningForm::refuse(form_);
            return true;
        }
        // A dialog's Esc rejects it, which hides it without a close.
        if (event->type() == QEvent::KeyPress && qobject_cast<QDialog*>(watched) != nullptr) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                RunningForm::refuse(form_);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget* form_;
};

class RefusePresses final : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // A quit closes every window and asks to save the unsaved ones: refused before any of it.
        if (type == QEvent::Close) {
            auto* main = qobject_cast<QMainWindow*>(watched);
            if (main == nullptr || !main->isWindow())
                return deliverAsAnotherWindows(watched, event);
            event->ignore();
            RunningForm::refuse(main);
            return true;
        }
        if (type == QEvent::Show && sessionRun().handlingInput) {
            if (auto* shown = qobject_cast<QWidget*>(watched); shown != nullptr && shown->isWindow())
                shown->setProperty(kOpenedElsewhere, true);
            return false;
        }
        if (!isInput(type))
            return false;
        if (refusesPress(watched, event))
            return true;
        return deliverAsAnotherWindows(watched, event);
    }

  private:
    static bool refusesPress(QObject* watched, QEvent* event) {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease && type != QEvent::KeyPress && type != QEvent::Shortcut)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button == nullptr)
            return false;
        if (opensChooser(button) ? drivenByRun(button) : choosesInput(button) || !pressElsewhere(button))
            return false;
        if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Select)
                return false;
        }
        if (type != QEvent::MouseButtonRelease)
            RunningForm::refuse(button);
        return true;
    }

    // Another window's code runs only while its input is delivered, inside the run's event pass:
    // the filter delivers that input itself, marked, so that what the code opens there knows it
    // would hold the run (core's gate). What the delivery reaches is as without the filter: the
    // same event, its propagation to the parents (which see the mark and pass), and once it is
    // done the event counts as taken, so the pass that called the filter does not propagate it again.
    static bool deliverAsAnotherWindows(QObject* watched, QEvent* event) {
        SessionRun& run = sessionRun();
        if (run.handlingInput)
            return false;
        // A touchpad's scroll goes on to the widget that took its first step, chosen by the
        // delivery of that step: left to the application as it is.
        if (event->type() == QEvent::Wheel && static_cast<QWheelEvent*>(event)->phase() != Qt::NoScrollPhase)
            return false;
        QWidget* target = event->type() == QEvent::Shortcut ? widgetOf(watched) : qobject_cast<QWidget*>(watched);
        if (target == nullptr || !inputOfAnotherWindow(target))
            return false;
        struct Asking {
            explicit Asking(QWidget* w) {
                sessionRun().handlingInput = true;
                sessionRun().asking = w;
                sessionRun().afterInput.clear();
            }
            ~Asking() {
                sessionRun().handlingInput = false;
                sessionRun().asking = nullptr;
            }
        };
        {
            const Asking asking(target);
            QCoreApplication::sendEvent(watched, event);
        }
        // Passed on to the parents already; a close keeps its answer (an ignored close stays open).
        if (propagates(event->type()))
            event->accept();
        for (const std::function<void()>& what : std::exchange(run.afterInput, {}))
            what();
        return true;
    }
};

}  // namespace

RunningForm::RunningForm(QWidget& form) {
    SessionRun& run = sessionRun();
    const bool nested = !run.holder.isNull() && isDriven(&form) && !running(&form);
    if (!nested && (running(&form) || !run.holder.isNull())) {
        refuse(&form);
        return;
    }
    form_ = &form;
    form.setProperty(kRunning, true);
    filter_ = new RefuseClose(&form);
    form.installEventFilter(filter_);
    if (!nested) {
        holds_ = true;
        run.holder = &form;
        if (QCoreApplication* app = QCoreApplication::instance()) {
            run.pressFilter = new RefusePresses;
            app->installEventFilter(run.pressFilter);
        }
        core::setRunGate({&anotherWindowAsking, &refuseAsking, &afterAnotherWindowsInput});
    }
}

RunningForm::~RunningForm() {
    if (filter_.isNull())
        return;
    delete filter_.data();
    if (!form_.isNull())
        form_->setProperty(kRunning, QVariant());
    if (holds_) {
        SessionRun& run = sessionRun();
        core::setRunGate({});
        delete run.pressFilter.data();
        run.holder = nullptr;
        clearStatus();
        if (QMessageBox* box = refusalBox().data())
            box->close();
        writeWhatWaitedForTheRun();
    }
}

bool RunningForm::running(const QWidget* form) {
    return form != nullptr && form->property(kRunning).toBool();
}

QWidget* RunningForm::holder() {
    return sessionRun().holder.data();
}

QString RunningForm::busyMessage() {
    return QStringLiteral("Hay un proceso en curso en «%1»: espere a que termine.").arg(titleOf(holder()));
}

void RunningForm::refuse(const QWidget* asking) {
    const QString message = busyMessage();
    if (QMainWindow* main = mainWindowNear(asking)) {
        SessionRun& run = sessionRun();
        run.status = main->statusBar();
        run.statusText = message;
        run.status->showMessage(message);
    }
    // An installed Ui (a script, a headless run) is told as any message; it holds nobody.
    if (core::currentUi() == nullptr && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
        showRefusal(titleOf(asking), message, asking);
    else
        core::ui().information(titleOf(asking), message);
}

bool RunningForm::refuseWhileRunning(const QWidget* form) {
    if (!running(form))
        return false;
    refuse(form);
    return true;
}

bool RunningForm::belongsToRun(const QWidget& window) {
    const SessionRun& run = sessionRun();
    if (run.holder.isNull())
        return false;
    for (const QWidget* w = &window; w != nullptr; w = w->parentWidget()) {
        if (w == run.holder || isDriven(w))
            return true;
        if (qobject_cast<const QMdiSubWindow*>(w) != nullptr)
            return false;  // opened by another window of the frame
    }
    return true;
}

RunningForm::Drives::Drives(QWidget& driven) : driven_(&driven) {
    sessionRun().driven.push_back(driven_);
}

RunningForm::Drives::~Drives() {
    auto& driven = sessionRun().driven;
    driven.erase(std::remove_if(driven.begin(), driven.end(),
                                [this](const QPointer<QWidget>& w) { return w.isNull() || w == driven_; }),
                 driven.end());
}

RunningForm::Shown::Shown(QWidget& shown) {
    if (belongsToRun(shown) && shown.window() != sessionRun().holder && !isDriven(&shown))
        drives_ = std::make_unique<Drives>(shown);
}

}  // namespace session
