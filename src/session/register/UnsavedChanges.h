#pragma once
// Closing a window (or the program) that holds changes not yet saved asks first, so that typed work
// is never dropped without the user saying so.

#include <QString>
#include <functional>

class QCloseEvent;

namespace session::reg {

class RecordEditor;

// Whether the window may close. Without unsaved changes, yes. Otherwise "¿Desea grabar los
// cambios?" titled title: "Sí" saves first (a refused or failed save keeps the window open), "No"
// drops the changes, "Cancelar" or closing the box keeps the window open.
bool mayClose(const QString& title, bool unsaved, const std::function<bool()>& save);
// The same for a close event, which is ignored when the window stays.
void askBeforeClose(QCloseEvent* event, const QString& title, bool unsaved, const std::function<bool()>& save);
// The same for a register on the edit cycle: unsaved is what its hasUnsavedChanges answers.
void askBeforeClose(QCloseEvent* event, const QString& title, const RecordEditor& editor,
                    const std::function<bool()>& save);

}  // namespace session::reg
