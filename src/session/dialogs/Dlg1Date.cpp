#include "session/dialogs/Dlg1Date.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/dialogs/DialogButtons.h"
#include "session/dialogs/ModalDialog.h"

TDlg1Date::TDlg1Date(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Dlg1Date"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Fecha = new QDateEdit(this);
    Fecha->setObjectName(QStringLiteral("Fecha"));
    Fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    Fecha->setCalendarPopup(true);
    Botones = session::acceptCancelButtons(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Fecha);
    layout->addWidget(Botones);
}

void TDlg1Date::setDate(TDateTime date) {
    const QDate day = core::ToQDate(date);
    Fecha->setDate(day.isValid() ? day : QDate::currentDate());
}

TDateTime TDlg1Date::date() const {
    return core::FromQDate(Fecha->date());
}

namespace Dlg1Date {

void leer_1_date(TDateTime dDefault, const QString& sCaption, const QString& sTitulo1,
                 const QString& sTitulo2, TDateTime& dFecha, bool& ok) {
    TDlg1Date dialog(QApplication::activeWindow());
    dialog.setWindowTitle(sCaption);
    dialog.Label1->setText(sTitulo1);
    dialog.Label2->setText(sTitulo2);
    dialog.setDate(dDefault);
    ok = session::execModal(dialog) == QDialog::Accepted;
    if (ok) {
        dFecha = dialog.date();
    }
}

}  // namespace Dlg1Date
