#pragma once
// The entry dialogs of the 1835 registers: the kit's entry dialog, with the boxes bound to the
// register's list that show and take back the row being changed.

#include <QVBoxLayout>

#include "session/register/EntryDialog.h"
#include "session/register/FieldBinding.h"

namespace circular1835 {

class RegisterEntryDialog : public session::reg::EntryDialog {
    Q_OBJECT
  public:
    // The boxes of the list's fields that the register copies one to one.
    const session::reg::FieldBinding& campos() const { return campos_; }

  protected:
    RegisterEntryDialog(const char* objectName, const QString& caption, QWidget* parent)
        : EntryDialog(objectName, caption, parent) {}
    // The two buttons under the dialog's fields.
    void addButtons(QVBoxLayout* layout) { placeButtons(layout); }

    session::reg::FieldBinding campos_;
};

}  // namespace circular1835
