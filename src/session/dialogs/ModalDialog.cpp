#include "session/dialogs/ModalDialog.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QQueue>
#include <QTimer>

#include "core/QtUi.h"

namespace session {

namespace {

QQueue<DialogDriver>& drivers() {
    static QQueue<DialogDriver> queue;
    return queue;
}

bool nobodyCanAnswer() {
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

}  // namespace

UndrivenDialog::UndrivenDialog(const QString& title)
    : std::logic_error(("modal dialog shown with no driver: " + title).toStdString()) {}

int execModal(QDialog& dialog) {
    // Opened by another window's input during a run, its loop would hold the run until it closes.
    if (core::refusedDuringRun())
        return QDialog::Rejected;
    core::showAboveStayOnTop(dialog);
    if (drivers().isEmpty()) {
        if (nobodyCanAnswer()) {
            throw UndrivenDialog(dialog.windowTitle());
        }
        return dialog.exec();
    }
    DialogDriver driver = drivers().dequeue();
    QPointer<QDialog> target(&dialog);
    QTimer::singleShot(0, &dialog, [target, driver] {
        if (target.isNull()) {
            return;
        }
        driver(*target);
        if (!target.isNull() && target->isVisible()) {
            target->reject();
        }
    });
    return dialog.exec();
}

void queueDialogDriver(DialogDriver driver) {
    drivers().enqueue(std::move(driver));
}

int pendingDialogDrivers() {
    return static_cast<int>(drivers().size());
}

void clearDialogDrivers() {
    drivers().clear();
}

}  // namespace session
