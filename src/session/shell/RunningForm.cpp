#include "session/shell/RunningForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <algorithm>
#include <vector>

#include "core/Ui.h"

namespace session {

namespace {

constexpr const char* kRunning = "xjvRunningForm";

struct SessionRun {
    QPointer<QWidget> holder;
    std::vector<QPointer<QWidget>> driven;
    QPointer<QObject> pressFilter;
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
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease && type != QEvent::KeyPress && type != QEvent::Shortcut)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button == nullptr || !pressElsewhere(button))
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
        delete run.pressFilter.data();
        run.holder = nullptr;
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
    core::ui().information(titleOf(asking), busyMessage());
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

}  // namespace session
