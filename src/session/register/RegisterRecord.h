#pragma once
// The one record a register window shows: its edit cycle, the row it reads and writes, and the
// binding of the row's columns to the window's fields. The window inherits it beside QWidget.

#include <functional>

#include "core/db/MemTable.h"
#include "session/register/FieldBinding.h"
#include "session/register/RecordEditor.h"

namespace session::reg {

class RegisterRecord {
  public:
    using State = RecordEditor::State;

    State state() const { return editor_.state(); }
    // Abandons an open insert or edit and empties the screen.
    void cancelRecord() { editor_.cancel(); }

  protected:
    // The record that read finds shown and browsed; shown runs once the fields hold it, before the
    // browse. False when read finds none; a database error is shown and counts as none.
    bool showRead(const std::function<bool(core::MemTable&)>& read, const std::function<void()>& shown = {});

    RecordEditor editor_;
    core::MemTable record_;
    FieldBinding binding_;
};

}  // namespace session::reg
