#pragma once
// The one-date dialog: a caption, two lines of text and a date, with "Aceptar" and "Cancelar".

#include <QDialog>

#include "core/DateTime.h"

#include "core/QtForward.h"

class TDlg1Date : public QDialog {
    Q_OBJECT
  public:
    explicit TDlg1Date(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QDateEdit* Fecha = nullptr;
    QDialogButtonBox* Botones = nullptr;

    void setDate(TDateTime date);
    TDateTime date() const;
};

namespace Dlg1Date {

// Shows the dialog preset to dDefault. Confirmed: ok true and dFecha the date shown. Cancelled:
// ok false and dFecha untouched, even when the date was changed before cancelling.
void leer_1_date(TDateTime dDefault, const QString& sCaption, const QString& sTitulo1,
                 const QString& sTitulo2, TDateTime& dFecha, bool& ok);

}  // namespace Dlg1Date
