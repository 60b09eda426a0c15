#include "session/shell/LockWindow.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "session/shell/IdleLock.h"

namespace session {

LockWindow::LockWindow(IdleLock& lock, QWidget* parent) : QDialog(parent), lock_(lock) {
    setObjectName(QStringLiteral("LockWindow"));
    setWindowTitle(caption());
    setModal(true);

    auto* text = new QLabel(QStringLiteral("La sesión se bloqueó por inactividad.\n"
                                           "Ingrese su contraseña para continuar."),
                            this);
    auto* user = new QLabel(lock_.login(), this);
    user->setObjectName(QStringLiteral("LblUsuario"));
    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("EdContrasena"));
    password_->setEchoMode(QLineEdit::Password);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Usuario:"), user);
    form->addRow(QStringLiteral("Contraseña:"), password_);

    auto* buttons = new QDialogButtonBox(this);
    accept_ = buttons->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole);
    accept_->setObjectName(QStringLiteral("BtnAceptar"));
    accept_->setDefault(true);
    quit_ = buttons->addButton(QStringLiteral("&Salir"), QDialogButtonBox::RejectRole);
    quit_->setObjectName(QStringLiteral("BtnSalir"));
    quit_->setAutoDefault(false);
    connect(accept_, &QPushButton::clicked, this, &LockWindow::onAccept);
    connect(quit_, &QPushButton::clicked, this, &LockWindow::onQuit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(form);
    layout->addWidget(buttons);
    password_->setFocus();
}

QString LockWindow::caption() {
    return QStringLiteral("Sesión bloqueada");
}

void LockWindow::onAccept() {
    const IdleLock::Attempt outcome = lock_.tryPassword(password_->text());
    password_->clear();
    switch (outcome) {
        case IdleLock::Attempt::Unlocked:
            done(Accepted);
            return;
        case IdleLock::Attempt::WrongPassword:
            core::ui().warning(caption(), QStringLiteral("Contraseña incorrecta."));
            break;
        case IdleLock::Attempt::CheckFailed:
            core::ui().error(caption(), QStringLiteral("No fue posible verificar la contraseña."));
            break;
        case IdleLock::Attempt::Quit:
            finishQuit();
            return;
    }
    password_->setFocus();
}

void LockWindow::onQuit() {
    lock_.giveUp();
    finishQuit();
}

void LockWindow::finishQuit() {
    switch (lock_.quitReason()) {
        case IdleLock::QuitReason::AccountLocked:
            core::ui().error(caption(), QStringLiteral("La cuenta está bloqueada. El programa se cerrará."));
            break;
        case IdleLock::QuitReason::TooManyAttempts:
            core::ui().error(caption(),
                             QStringLiteral("Demasiados intentos fallidos. El programa se cerrará."));
            break;
        case IdleLock::QuitReason::GaveUp:
        case IdleLock::QuitReason::None:
            break;
    }
    done(Rejected);
}

void LockWindow::reject() {
    if (lock_.quitRequested()) {
        QDialog::reject();
    }
}

void LockWindow::closeEvent(QCloseEvent* event) {
    if (lock_.quitRequested() || !lock_.locked()) {
        QDialog::closeEvent(event);
    } else {
        event->ignore();
    }
}

}  // namespace session
