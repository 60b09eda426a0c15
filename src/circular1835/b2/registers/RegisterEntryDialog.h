#pragma once
// What the entry dialogs of the B2 and B3 registers share: "&Aceptar" runs the dialog's checks and
// closes only when all pass, "&Cancelar" closes without change, and after a failed check the
// window's frame does not close the dialog (bCerrar) until one of the two buttons is used. The
// boxes bound to the register's list show and take back the row being changed.

#include <QDialog>

#include "session/register/FieldBinding.h"

class QPushButton;
class QVBoxLayout;

namespace circular1835 {

class RegisterEntryDialog : public QDialog {
    Q_OBJECT
  public:
    QPushButton* BitBtn1 = nullptr;  // "&Aceptar"
    QPushButton* BitBtn2 = nullptr;  // "&Cancelar"
    bool bCerrar = true;

    // The boxes of the list's fields that the register copies one to one.
    const session::reg::FieldBinding& campos() const { return campos_; }

    void BitBtn1Click();
    void BitBtn2Click();

  protected:
    RegisterEntryDialog(const char* objectName, const QString& caption, QWidget* parent);
    // The two buttons under the dialog's fields.
    void addButtons(QVBoxLayout* layout);
    // The checks in the dialog's order: false after the first refusal was shown. A database error
    // they raise is shown and refuses too.
    virtual bool checks() = 0;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    session::reg::FieldBinding campos_;
};

}  // namespace circular1835
