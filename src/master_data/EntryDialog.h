#pragma once
// An entry dialog of the master-data lists: "&Aceptar" closes it only when its checks pass
// (bCerrar), each failing check having shown its message and put the focus on its field; it opens
// on its first entry field.

#include <QDialog>

class QLineEdit;

namespace master_data {

class EntryDialog : public QDialog {
    Q_OBJECT
  public:
    bool bCerrar = true;
    void done(int result) override;

  protected:
    using QDialog::QDialog;
    // The checks of an accept, in the dialog's order; false after the first refusal was shown. A
    // database error they raise is shown and refuses.
    virtual bool checkAccept() = 0;
    void showEvent(QShowEvent* event) override;
    // The validity date of the entry: "Debe Ingresar Fecha de Vigencia Válida" when it holds none.
    bool checkValidityDate(QLineEdit* field);
    QWidget* firstField = nullptr;
};

}  // namespace master_data
