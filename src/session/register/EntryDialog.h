#pragma once
// The modal entry dialog of a register's row: "&Aceptar" runs the dialog's checks and closes only
// when all pass, keeping what was typed after a refusal; "&Cancelar" closes without change. Until
// one of the two buttons is used after a refusal (bCerrar), the window frame does not close it.

#include <QDialog>

#include "core/QtForward.h"

namespace session::reg {

class EntryDialog : public QDialog {
    Q_OBJECT
  public:
    QPushButton* BitBtn1 = nullptr;  // "&Aceptar"
    QPushButton* BitBtn2 = nullptr;  // "&Cancelar"
    bool bCerrar = true;

    void BitBtn1Click();
    void BitBtn2Click();

  protected:
    EntryDialog(const char* objectName, const QString& caption, QWidget* parent);
    // The two buttons, right-aligned, at the end of layout.
    void placeButtons(QBoxLayout* layout);
    // The dialog's checks in its order: false once the first refusal was shown. A database error
    // they raise is shown and refuses too.
    virtual bool checks() = 0;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace session::reg
