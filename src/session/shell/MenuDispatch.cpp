#include "session/shell/MenuDispatch.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <memory>

#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/shell/MenuCatalog.h"
#include "session/shell/RunningForm.h"

namespace session {

namespace {

// What an MDI child holds around its form: a scroll area, so that a form taller or wider than the
// screen scrolls instead of losing its lower buttons. It keeps the frame and the form together:
// closing the frame asks the form, the form's own close ("Salir") closes the frame, and the form's
// title is the frame's.
class FormFrame : public QScrollArea {
  public:
    explicit FormFrame(QWidget* form) : form_(form) {
        setObjectName(form->objectName() + QStringLiteral("_Frame"));
        setFrameShape(QFrame::NoFrame);
        // The frame drawn around the form's controls is no Tab stop of its own; it still takes the
        // focus as the window opens, for focusFirstInput to hand it on.
        setFocusPolicy(Qt::ClickFocus);
        setWidgetResizable(true);
        setWidget(form);
        setWindowTitle(form->windowTitle());
        setWindowIcon(form->windowIcon());
        form->installEventFilter(this);
    }

    QWidget* form() const { return form_; }

    // What the form needs shown whole: its layout's least, or the size it fixed for itself.
    QSize need() const { return form_->minimumSizeHint().expandedTo(form_->minimumSize()); }

    // The form's own size, not the scroll area's capped guess.
    QSize sizeHint() const override {
        if (form_.isNull()) {
            return QScrollArea::sizeHint();
        }
        const int frame = 2 * frameWidth();
        return form_->sizeHint().expandedTo(need()) + QSize(frame, frame);
    }

  protected:
    void closeEvent(QCloseEvent* event) override {
        if (!form_.isNull() && !form_->isHidden() && !form_->close()) {
            event->ignore();
            return;
        }
        event->accept();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form_.data()) {
            if (event->type() == QEvent::WindowTitleChange) {
                setWindowTitle(form_->windowTitle());
            } else if (event->type() == QEvent::HideToParent) {
                // Hidden by itself, not with a minimised frame: the form was closed.
                closeFrame();
            } else if (event->type() == QEvent::LayoutRequest) {
                growToNeed();
            }
        }
        return QScrollArea::eventFilter(watched, event);
    }

  private:
    // Rows shown after the frame was placed (a mode, a company's options, the style's polish) would
    // otherwise hide behind scroll bars while the area has room: the frame grows to them, never shrinks.
    void growToNeed() {
        auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
        if (sub == nullptr || sub->mdiArea() == nullptr || form_.isNull())
            return;
        const QSize missing = (need() - viewport()->size()).expandedTo(QSize(0, 0));
        if (missing.width() == 0 && missing.height() == 0)
            return;
        const QSize wanted =
            (sub->size() + missing).boundedTo(sub->mdiArea()->viewport()->size()).expandedTo(sub->size());
        if (wanted != sub->size())
            sub->resize(wanted);
    }

    void closeFrame() {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub != nullptr && !sub->isHidden()) {
            sub->close();
        }
    }

    QPointer<QWidget> form_;
};

// The given size (the frame's own when invalid), at least what the form needs and no larger than
// the area shows, so every edge of the window stays on the screen.
void fit(QMdiArea& area, QMdiSubWindow* sub, QSize size) {
    QSize wanted = size.isValid() ? size : sub->sizeHint();
    // A designed size narrower than the form needs would clip its texts.
    if (const auto* frame = dynamic_cast<const FormFrame*>(sub->widget());
        frame != nullptr && frame->form()) {
        const QSize need = frame->need();
        if (need.isValid()) {
            wanted = wanted.expandedTo(need + (sub->sizeHint() - frame->sizeHint()));
        }
    }
    if (area.isVisible()) {
        wanted = wanted.boundedTo(area.viewport()->size());
    }
    sub->resize(wanted);
}

// At the top left, sized by fit().
void place(QMdiArea& area, QMdiSubWindow* sub, QSize size) {
    sub->move(0, 0);
    fit(area, sub, size);
}

void bringToFront(QMdiArea& area, QMdiSubWindow* sub) {
    if (sub->isMinimized()) {
        sub->showNormal();
    }
    sub->show();
    sub->raise();
    area.setActiveSubWindow(sub);
}

// A control the user types into or chooses in; not a button, a grid or a read-only text.
bool isInput(const QWidget* w) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return !edit->isReadOnly() && qobject_cast<const QComboBox*>(w->parentWidget()) == nullptr;
    if (const auto* text = qobject_cast<const QTextEdit*>(w))
        return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(w))
        return !text->isReadOnly();
    return qobject_cast<const QComboBox*>(w) != nullptr || qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
           qobject_cast<const QCheckBox*>(w) != nullptr ||
           qobject_cast<const QRadioButton*>(w) != nullptr;
}

// A window opens ready for typing: the keyboard on its first input in Tab order, unless the form
// put it somewhere of its own; otherwise the frame around the form would take it.
void focusFirstInput(QWidget* form) {
    const QWidget* current = form->window()->focusWidget();
    if (current != nullptr && form->isAncestorOf(current))
        return;
    for (QWidget* w = form->nextInFocusChain(); w != nullptr && w != form; w = w->nextInFocusChain()) {
        if (form->isAncestorOf(w) && w->isVisibleTo(form) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) != 0 && isInput(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// A folder field shows the start of its path, where a long path is told apart, whenever it is
// given one while the user is not typing in it.
void showPathStarts(QWidget* form) {
    for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
        const QString name = edit->objectName();
        if (!name.contains(QStringLiteral("director"), Qt::CaseInsensitive) &&
            !name.contains(QStringLiteral("carpeta"), Qt::CaseInsensitive))
            continue;
        const auto toStart = [edit] {
            if (!edit->hasFocus())
                edit->setCursorPosition(0);
        };
        toStart();
        QObject::connect(edit, &QLineEdit::textChanged, edit, toStart);
        QObject::connect(edit, &QLineEdit::editingFinished, edit, toStart);
    }
}

QWidget* showModal(QWidget* form) {
    // During a run the dialog's own loop would run inside the run's event pass and hold the run
    // until the dialog is closed: it opens as the other modal windows do, without a loop.
    if (auto* dialog = qobject_cast<QDialog*>(form); dialog != nullptr && RunningForm::holder() == nullptr) {
        std::unique_ptr<QDialog> owned(dialog);
        owned->exec();
        return nullptr;
    }
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    return form;
}

}  // namespace

QMdiSubWindow* findMdiChild(const QMdiArea& area, const QString& formName) {
    for (QMdiSubWindow* sub : area.subWindowList()) {
        if (mdiForm(sub) != nullptr &&
            mdiForm(sub)->objectName().compare(formName, Qt::CaseInsensitive) == 0) {
            return sub;
        }
    }
    return nullptr;
}

QWidget* mdiForm(const QMdiSubWindow* sub) {
    if (sub == nullptr) {
        return nullptr;
    }
    if (const auto* frame = dynamic_cast<const FormFrame*>(sub->widget())) {
        return frame->form();
    }
    return sub->widget();
}

QMdiArea* mdiAreaOf(const QWidget* form) {
    for (const QWidget* w = form; w != nullptr; w = w->parentWidget()) {
        if (const auto* sub = qobject_cast<const QMdiSubWindow*>(w)) {
            return sub->mdiArea();
        }
    }
    return nullptr;
}

QMdiSubWindow* showAsMdiChild(QMdiArea& area, QWidget* form, QSize size) {
    QMdiSubWindow* sub = area.addSubWindow(new FormFrame(form));
    sub->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    place(area, sub, size);
    bringToFront(area, sub);
    focusFirstInput(form);
    showPathStarts(form);
    return sub;
}

QWidget* openMenuEntry(QMdiArea& area, const MenuEntry& entry) {
    if (entry.llamadoDesde) {
        DM_Variables_Menu().sLlamado_Desde = *entry.llamadoDesde;
    }
    if (entry.mode == OpenMode::MdiChild) {
        if (QMdiSubWindow* open = findMdiChild(area, entry.formName)) {
            if (entry.placeWhenOpen) {
                place(area, open, entry.size);
            }
            bringToFront(area, open);
            return mdiForm(open);
        }
    }
    if (entry.clearsCierre) {
        DM_Global_Var().bCierre = false;
    }
    QWidget* form = entry.create();
    if (form == nullptr) {
        return nullptr;
    }
    if (form->objectName().isEmpty()) {
        form->setObjectName(entry.formName);
    }
    if (entry.mode == OpenMode::Modal) {
        return showModal(form);
    }
    showAsMdiChild(area, form, entry.size);
    return form;
}

void resizeToFit(QWidget* form, QSize size) {
    for (QWidget* w = form; w != nullptr; w = w->parentWidget()) {
        auto* sub = qobject_cast<QMdiSubWindow*>(w);
        if (sub != nullptr && sub->mdiArea() != nullptr) {
            fit(*sub->mdiArea(), sub, size);
            return;
        }
    }
    form->resize(size.expandedTo(form->minimumSizeHint()));
}

void showBeside(const QWidget* owner, QWidget* form, QSize size) {
    if (QMdiArea* area = mdiAreaOf(owner)) {
        showAsMdiChild(*area, form, size);
        return;
    }
    form->setAttribute(Qt::WA_DeleteOnClose);
    if (size.isValid())
        form->resize(size);
    form->show();
}

}  // namespace session
