#include "session/register/RecordEditor.h"

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/register/RegisterChecks.h"

namespace session::reg {

void RecordEditor::setState(State state) {
    state_ = state;
    if (show) show(state);
}

bool RecordEditor::beginInsert() {
    if (open()) return false;
    if (clear) clear();
    setState(State::Inserting);
    return true;
}

bool RecordEditor::beginEdit() {
    if (state_ != State::Browse) return false;
    setState(State::Editing);
    return true;
}

void RecordEditor::browse() { setState(State::Browse); }

void RecordEditor::cancel() {
    // Closed before the screen is emptied, so that the fields' own handlers see no open record.
    state_ = State::Empty;
    if (clear) clear();
    setState(State::Empty);
}

bool RecordEditor::passes(const std::function<bool()>& check) {
    if (!check) return true;
    try {
        return check();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
}

bool RecordEditor::store(const Write& write) {
    if (!passes(validate) || !passes(storeReady) || !saveAtomically(write)) return false;
    browse();
    return true;
}

bool RecordEditor::save(const Write& write) {
    if (!open()) return false;
    return store(write);
}

bool RecordEditor::saveAfterPosting(const Write& write) {
    if (!open()) return false;
    state_ = State::Browse;  // posted: a refusal below leaves it browsed, shown as it was
    return store(write);
}

bool RecordEditor::remove(const QString& title, const QString& question, const Write& write, bool defaultYes,
                          DeleteFrom from) {
    if (from == DeleteFrom::Browse && state_ != State::Browse) return false;
    if (!core::ui().question(title, question, defaultYes)) return false;
    if (!passes(storeReady) || !saveAtomically(write)) return false;
    cancel();
    return true;
}

}  // namespace session::reg
