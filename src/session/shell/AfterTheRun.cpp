#include "session/shell/AfterTheRun.h"

#include <QCoreApplication>
#include <vector>

#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/shell/RunningForm.h"

namespace session {

namespace {

std::vector<std::function<void()>>& waiting() {
    static std::vector<std::function<void()>> writes;
    return writes;
}

}  // namespace

void afterTheRun(std::function<void()> write) {
    if (RunningForm::holder() == nullptr) {
        write();
        return;
    }
    static bool untilQuit = false;
    if (!untilQuit) {
        if (QCoreApplication* app = QCoreApplication::instance()) {
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { writeWhatWaitedForTheRun(); });
            untilQuit = true;
        }
    }
    waiting().push_back(std::move(write));
}

void writeWhatWaitedForTheRun() {
    std::vector<std::function<void()>> writes;
    writes.swap(waiting());
    for (const std::function<void()>& write : writes) {
        // Called from the guard's destructor: a database error is said, never thrown from there.
        try {
            write();
        } catch (const core::DbError& error) {
            DM_Comun().ShowError(error);
        }
    }
}

}  // namespace session
