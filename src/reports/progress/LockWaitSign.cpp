#include "reports/progress/LockWaitSign.h"

#include <QLabel>

namespace reports {

LockWaitSign::LockWaitSign(QLabel* line, std::function<bool()> speaks, bool showsHidden)
    : line_(line),
      speaks_(std::move(speaks)),
      showsHidden_(showsHidden),
      listener_([this](core::LockWaitListener::Wait wait) { told(wait); }) {}

void LockWaitSign::told(core::LockWaitListener::Wait wait) {
    using Wait = core::LockWaitListener::Wait;
    const QString text = core::lockWaitText();
    if (wait == Wait::Begins) {
        if (line_ == nullptr || (speaks_ && !speaks_()))
            return;
        QWidget* window = line_->window();
        if (!window->isVisible()) {
            if (!showsHidden_)
                return;
            window->show();
            shownForWait_ = true;
        }
        before_ = line_->text();
        line_->setText(text);
        showing_ = true;
        window->repaint();
        return;
    }
    if (!showing_)
        return;
    if (wait == Wait::Continues) {
        // The window's own timer may have written its line since.
        if (line_ != nullptr && line_->text() != text) {
            before_ = line_->text();
            line_->setText(text);
        }
        return;
    }
    showing_ = false;
    if (line_ == nullptr)
        return;
    if (line_->text() == text)
        line_->setText(before_);
    if (shownForWait_)
        line_->window()->hide();
    shownForWait_ = false;
}

}  // namespace reports
