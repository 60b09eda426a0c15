#pragma once
// The handler pattern of the main menu: set the calling context, bring the open form to the front
// or create it as an MDI child at the top left with its size, and show it.

#include <QSize>
#include <QString>

#include "core/QtForward.h"

namespace session {

struct MenuEntry;

// The MDI child whose form has that objectName (any case); nullptr when none is open.
QMdiSubWindow* findMdiChild(const QMdiArea& area, const QString& formName);

// The form an MDI child shows (it sits in a scroll area of the child); nullptr for none.
QWidget* mdiForm(const QMdiSubWindow* sub);

// The MDI area a form shown as an MDI child lives in; nullptr for a form that is not one.
QMdiArea* mdiAreaOf(const QWidget* form);

// Adopts a parentless form as an MDI child, freed when closed, placed at the top left with the
// given size (an invalid size keeps the form's own) but never larger than the area shows, shown
// and made active. The form scrolls where the frame is smaller than it, and closing the form
// closes the frame.
QMdiSubWindow* showAsMdiChild(QMdiArea& area, QWidget* form, QSize size = {});

// A form that shows or hides some of its controls takes a new size: its MDI frame (or the form
// itself, when it is a window) gets 'size', never less than the form now needs nor more than the
// area shows.
void resizeToFit(QWidget* form, QSize size);

// A window another form opens: an MDI child of that form's area, or, for a form outside one, a
// top-level window freed when closed.
void showBeside(const QWidget* owner, QWidget* form, QSize size = {});

// Opens the entry's form. Returns the form shown, or nullptr for a modal form (already closed
// when this returns) and for a factory that built nothing. The entry's own action is not run here.
QWidget* openMenuEntry(QMdiArea& area, const MenuEntry& entry);

}  // namespace session
