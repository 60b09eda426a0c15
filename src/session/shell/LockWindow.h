#pragma once
// The lock window: modal, asks the user's password again. Only "Salir" gives up; Escape and the
// window's close button leave it open, so a slip of the hand does not end the session.

#include <QDialog>

#include "core/QtForward.h"

namespace session {

class IdleLock;

class LockWindow : public QDialog {
    Q_OBJECT
  public:
    explicit LockWindow(IdleLock& lock, QWidget* parent = nullptr);

    QLineEdit* passwordEdit() const { return password_; }
    QPushButton* acceptButton() const { return accept_; }
    QPushButton* quitButton() const { return quit_; }

    static QString caption();

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private slots:
    void onAccept();
    void onQuit();

  private:
    void finishQuit();

    IdleLock& lock_;
    QLineEdit* password_ = nullptr;
    QPushButton* accept_ = nullptr;
    QPushButton* quit_ = nullptr;
};

}  // namespace session
