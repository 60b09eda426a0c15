#pragma once
// Every shared dialog runs its modal loop through execModal(). The program shows the dialog to the
// user; a test queues drivers, and each dialog shown takes the next one once its loop is running:
// the driver fills and clicks the dialog's own widgets as a user would. A dialog the driver left
// open is rejected, and a dialog nobody drives on the offscreen platform throws instead of waiting
// for ever.

#include <QString>
#include <functional>
#include <stdexcept>

class QDialog;

namespace session {

using DialogDriver = std::function<void(QDialog&)>;

// QDialog::exec() for the user, or the next queued driver. Returns the dialog's result.
int execModal(QDialog& dialog);

// The tests' side. Queue order is the order the dialogs are shown.
void queueDialogDriver(DialogDriver driver);
int pendingDialogDrivers();
void clearDialogDrivers();

// Queues drivers for one test and clears whatever is left when the test ends.
class DialogScript {
  public:
    DialogScript() = default;
    ~DialogScript() { clearDialogDrivers(); }
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    DialogScript& then(DialogDriver driver) {
        queueDialogDriver(std::move(driver));
        return *this;
    }
};

class UndrivenDialog : public std::logic_error {
  public:
    explicit UndrivenDialog(const QString& title);
};

}  // namespace session
