#pragma once
// The one edit cycle of every register window: empty, browse (a record shown), insert and edit; the
// confirm question of a delete; save and delete each through one atomic store call. The window gives
// its fields (how each state shows them), its checks and its store; the cycle decides when each may
// run and what state follows.
//
//     editor.show = [this](State s) { Ed_Valor->setEnabled(s == State::Inserting || s == State::Editing); };
//     editor.clear = [this] { Ed_Valor->clear(); };
//     editor.validate = [this] { return checkFields(); };   // false after refuse() told why
//     connect(BTN_Confirma, &QPushButton::clicked, this, [this] {
//         editor.save([&](core::Database& db) { store.write(db, rowOnScreen()); });
//     });

#include <QString>
#include <functional>

namespace core {
class Database;
}

namespace session::reg {

class RecordEditor {
  public:
    enum class State { Empty, Browse, Inserting, Editing };
    using Write = std::function<void(core::Database&)>;

    // How the window shows a state (which fields and buttons are enabled); run after every change.
    std::function<void(State)> show;
    // Empties the screen (insert, cancel).
    std::function<void()> clear;
    // The checks before a save, in the window's order: false after refuse() showed the first failure
    // (a database error they raise is shown and refuses too). The place for a window's "validate
    // before save" of its typed fields.
    std::function<bool()> validate;
    // Whether the open insert or edit holds changes not saved; a window that asks before they are
    // lost reads it (nothing is asked when it is not set).
    std::function<bool()> hasUnsavedChanges;
    // Asked after the checks (and a delete's question), before the store writes: the SQL Server
    // owner check of the register's table, for one. False stops without a write.
    std::function<bool()> storeReady;

    State state() const { return state_; }
    bool open() const { return state_ == State::Inserting || state_ == State::Editing; }

    // A new record: ignored while one is inserted or edited; the screen is emptied.
    bool beginInsert();
    // The shown record becomes editable: only while browsing.
    bool beginEdit();
    // A record was found and is shown.
    void browse();
    // Abandons an open insert or edit and empties the screen.
    void cancel();

    // Only while inserting or editing: the checks, then write in one transaction (save-
    // Atomically); the record stays shown, browsed. False when refused or not written.
    bool save(const Write& write);
    // As save, but the record on screen counts as posted before the checks: a refused save leaves
    // it browsed (Edit starts again), as some registers do.
    bool saveAfterPosting(const Write& write);
    // Only while browsing (or, for a register whose delete takes the key shown, in any state): the
    // question, then write in one transaction; the screen is emptied after it. False when not
    // asked, declined or not written.
    enum class DeleteFrom { Browse, AnyState };
    bool remove(const QString& title, const QString& question, const Write& write, bool defaultYes = false,
                DeleteFrom from = DeleteFrom::Browse);

  private:
    void setState(State state);
    // A check or a store's readiness; a database error it raises is shown and counts as refused.
    static bool passes(const std::function<bool()>& check);
    bool store(const Write& write);
    State state_ = State::Empty;
};

}  // namespace session::reg
