#include "session/register/EntryDialog.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QPushButton>

#include "core/db/DbError.h"
#include "session/DM_Comun.h"

namespace session::reg {

EntryDialog::EntryDialog(const char* objectName, const QString& caption, QWidget* parent) : QDialog(parent) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    BitBtn1 = new QPushButton(QStringLiteral("&Aceptar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("&Cancelar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &EntryDialog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &EntryDialog::BitBtn2Click);
}

void EntryDialog::placeButtons(QBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(BitBtn1);
    row->addWidget(BitBtn2);
    layout->addLayout(row);
}

void EntryDialog::showEvent(QShowEvent* event) {
    bCerrar = true;
    QDialog::showEvent(event);
}

void EntryDialog::closeEvent(QCloseEvent* event) {
    if (bCerrar) {
        QDialog::closeEvent(event);
    } else {
        event->ignore();
    }
}

void EntryDialog::BitBtn1Click() {
    bCerrar = false;
    try {
        bCerrar = checks();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    if (bCerrar)
        accept();
}

void EntryDialog::BitBtn2Click() {
    bCerrar = true;
    reject();
}

}  // namespace session::reg
