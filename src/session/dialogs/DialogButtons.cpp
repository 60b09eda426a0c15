#include "session/dialogs/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace session {

QDialogButtonBox* acceptCancelButtons(QDialog* dialog) {
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    box->setObjectName(QStringLiteral("Botones"));
    box->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
    box->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BtnAceptar"));
    box->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    box->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BtnCancelar"));
    box->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

QPushButton* acceptButton(QDialogButtonBox* box) {
    return box->button(QDialogButtonBox::Ok);
}

QPushButton* cancelButton(QDialogButtonBox* box) {
    return box->button(QDialogButtonBox::Cancel);
}

}  // namespace session
