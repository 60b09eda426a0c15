#include "session/shell/RunningForm.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>

namespace session {

namespace {

constexpr const char* kRunning = "xjvRunningForm";

class RefuseClose final : public QObject {
  public:
    explicit RefuseClose(QWidget* form) : QObject(form) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        // A dialog's Esc rejects it, which hides it without a close.
        if (event->type() == QEvent::KeyPress && qobject_cast<QDialog*>(watched) != nullptr) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

RunningForm::RunningForm(QWidget& form) {
    if (running(&form))
        return;
    form_ = &form;
    form.setProperty(kRunning, true);
    filter_ = new RefuseClose(&form);
    form.installEventFilter(filter_);
}

RunningForm::~RunningForm() {
    if (filter_.isNull())
        return;
    delete filter_.data();
    if (!form_.isNull())
        form_->setProperty(kRunning, QVariant());
}

bool RunningForm::running(const QWidget* form) {
    return form != nullptr && form->property(kRunning).toBool();
}

}  // namespace session
