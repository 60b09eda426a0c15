#include "circular1512/forms/DialogRunner.h"
#include "core/QtUi.h"

namespace circular1512 {

namespace {
DialogRunner& installed() {
    static DialogRunner runner;
    return runner;
}
}  // namespace

int runDialog(QDialog& dialog) {
    if (installed())
        return installed()(dialog);
    return core::refusedDuringRun() ? int(QDialog::Rejected) : dialog.exec();
}

DialogRunner setDialogRunner(DialogRunner runner) {
    DialogRunner previous = std::move(installed());
    installed() = std::move(runner);
    return previous;
}

}  // namespace circular1512
