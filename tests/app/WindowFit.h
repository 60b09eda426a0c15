#pragma once
// Whether a window of the menu fits a 1366 x 768 screen: each button the user can see lies inside
// the visible area, or inside a part of the window that scrolls, and no check box or radio button is
// narrower than its text. The menu walk applies it to every window it opens.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>

#include "session/TFRM_MenuSuper.h"
#include "session/shell/MenuCatalog.h"

namespace test::fit {

inline const QSize kScreen(1366, 768);

// Under a real X server (xvfb-run with QT_QPA_PLATFORM=xcb), XJV_SCREENSHOTS names a folder that
// receives what the screen shows of each window, for checking by eye.
inline void screenshot(QWidget* top, const QString& name) {
    const QString folder = qEnvironmentVariable("XJV_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents();
    QScreen* screen = top->screen();
    const QRect frame = top->frameGeometry();
    screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

inline QString nameOf(const QWidget* w) {
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    const QString text = button != nullptr ? button->text() : QString();
    return w->objectName() + QStringLiteral(" \"") + text + QLatin1Char('"');
}

// The buttons of 'top' the user cannot reach: cut off by a widget that holds them, or beyond
// 'visible' (in top's coordinates). What a scroll area holds is reached by scrolling.
inline QStringList unreachableButtons(QWidget* top, const QRect& visible) {
    QStringList faults;
    for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
        // A field's own action (a date's calendar) goes with its field, however narrow, and a
        // grid's corner button with its grid: it has no size until the grid has titles.
        if (!button->isVisibleTo(top) || qobject_cast<QLineEdit*>(button->parentWidget()) ||
            qobject_cast<QAbstractItemView*>(button->parentWidget())) {
            continue;
        }
        if ((qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) &&
            button->width() < button->minimumSizeHint().width()) {
            faults << nameOf(button) + QStringLiteral(" narrower than its text");
            continue;
        }
        QRect rect = button->rect();
        const QWidget* w = button;
        bool cut = false;
        while (w != top && w->parentWidget() != nullptr) {
            const QWidget* parent = w->parentWidget();
            rect.translate(w->pos());
            const auto* scroll = qobject_cast<const QScrollArea*>(parent->parentWidget());
            if (scroll != nullptr && scroll->viewport() == parent) {
                rect = parent->rect();
            } else if (!parent->rect().contains(rect)) {
                cut = true;
                break;
            }
            w = parent;
        }
        if (cut || !visible.contains(rect)) {
            faults << nameOf(button) + QStringLiteral(" of ") + top->objectName();
        }
    }
    return faults;
}

// The register windows' own page dialogs, opened from their buttons.
inline QStringList unreachableInDialogs(QWidget* form) {
    QStringList faults;
    for (QDialog* dialog : form->findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        dialog->show();
        if (dialog->width() > kScreen.width() || dialog->height() > kScreen.height()) {
            faults << dialog->objectName() + QStringLiteral(" larger than the screen");
        }
        faults << unreachableButtons(dialog, dialog->rect());
        // Fields hidden behind a scroll bar while the screen has room for them.
        for (const QScrollArea* scroll : dialog->findChildren<QScrollArea*>()) {
            const int missing = scroll->widget() != nullptr
                                    ? scroll->widget()->sizeHint().height() - scroll->viewport()->height()
                                    : 0;
            if (missing > 0 && dialog->height() + missing <= kScreen.height()) {
                faults << dialog->objectName() + QStringLiteral(" scrolls with room on the screen");
            }
        }
        dialog->hide();
    }
    return faults;
}

// MDI windows shown smaller than their content although the area has room for it: the content
// squeezed below what its layout needs (a fixed size too small), or behind scroll bars.
inline QStringList crampedWindows(const QMdiArea& area) {
    QStringList faults;
    for (const QMdiSubWindow* sub : area.subWindowList()) {
        const auto* frame = qobject_cast<const QScrollArea*>(sub->widget());
        const QWidget* form = frame != nullptr ? frame->widget() : nullptr;
        if (form == nullptr || form->layout() == nullptr)
            continue;
        const QSize layoutNeeds = form->layout()->totalMinimumSize();
        if (form->width() < layoutNeeds.width() || form->height() < layoutNeeds.height()) {
            faults << form->objectName() + QStringLiteral(" squeezed below what its layout needs");
        }
        const QSize hidden =
            form->minimumSizeHint().expandedTo(form->minimumSize()) - frame->viewport()->size();
        const QSize room = area.viewport()->size() - sub->size();
        if ((hidden.width() > 0 && hidden.width() <= room.width()) ||
            (hidden.height() > 0 && hidden.height() <= room.height())) {
            faults << form->objectName() + QStringLiteral(" scrolls with room on the screen (%1x%2 hidden)")
                                               .arg(std::max(0, hidden.width()))
                                               .arg(std::max(0, hidden.height()));
        }
    }
    return faults;
}

// Windows whose layout changes with a choice: the choice made, they must still fit.
struct Mode {
    const char* formName;
    const char* choice;  // the radio button or check box that changes the window
};
inline const Mode kModes[] = {
    {"FrmFlujosActivos1285", "RG_TipoInforme_3"},  // "Detallado (Arc.Plano)" adds the folder rows
};

// Every fault of the entry's window as opened: a modal one on its own, an MDI child inside the main
// window's area; a window whose layout changes with a choice is checked in both states.
inline QStringList faultsOf(const session::MenuEntry& entry, QWidget& form, TFRM_MenuSuper& window) {
    QStringList faults;
    if (entry.mode == session::OpenMode::Modal) {
        screenshot(&form, entry.formName);
        if (form.width() > kScreen.width() || form.height() > kScreen.height())
            faults << entry.formName + QStringLiteral(" larger than the screen");
        faults << unreachableButtons(&form, form.rect()) << unreachableInDialogs(&form);
        return faults;
    }
    const QRect area(window.mdiArea()->mapTo(&window, QPoint(0, 0)), window.mdiArea()->size());
    screenshot(&window, entry.formName);
    faults << unreachableButtons(&window, area) << crampedWindows(*window.mdiArea())
           << unreachableInDialogs(&form);
    for (const Mode& mode : kModes) {
        if (entry.formName.compare(QLatin1String(mode.formName), Qt::CaseInsensitive) != 0)
            continue;
        auto* choice = form.findChild<QAbstractButton*>(QLatin1String(mode.choice));
        if (choice == nullptr) {
            faults << QStringLiteral("no choice ") + QLatin1String(mode.choice);
            continue;
        }
        choice->click();
        QCoreApplication::processEvents();
        screenshot(&window, entry.formName + QLatin1Char('_') + QLatin1String(mode.choice));
        for (const QString& fault : unreachableButtons(&window, area) + crampedWindows(*window.mdiArea()))
            faults << fault + QStringLiteral(" with ") + QLatin1String(mode.choice);
    }
    return faults;
}

}  // namespace test::fit
