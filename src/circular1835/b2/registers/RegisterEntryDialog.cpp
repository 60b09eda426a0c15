#include "circular1835/b2/registers/RegisterEntryDialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/db/DbError.h"
#include "session/DM_Comun.h"

namespace circular1835 {

RegisterEntryDialog::RegisterEntryDialog(const char* objectName, const QString& caption, QWidget* parent) : QDialog(parent) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    BitBtn1 = new QPushButton(QStringLiteral("&Aceptar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("&Cancelar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &RegisterEntryDialog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &RegisterEntryDialog::BitBtn2Click);
}

void RegisterEntryDialog::addButtons(QVBoxLayout* layout) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);
}

void RegisterEntryDialog::showEvent(QShowEvent* event) {
    bCerrar = true;
    QDialog::showEvent(event);
}

void RegisterEntryDialog::closeEvent(QCloseEvent* event) {
    if (!bCerrar) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void RegisterEntryDialog::BitBtn1Click() {
    bool passed = false;
    try {
        passed = checks();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    bCerrar = passed;
    if (passed) accept();
}

void RegisterEntryDialog::BitBtn2Click() {
    bCerrar = true;
    reject();
}

}  // namespace circular1835
