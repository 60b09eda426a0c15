#pragma once
// The window of a note that keeps no result table: its run builds the note in memory and hands it
// to the shared export; no workbook, no error report, no detail.

#include "ifrs_notes/NoteForm.h"

namespace ifrs_notes {

class TExportedNoteForm : public TNoteForm {
    Q_OBJECT
  protected:
    using TNoteForm::TNoteForm;

    void deleteOldRows(const NoteRun&) override {}
    bool exportDetail(TDateTime, const QString&) override { return false; }
};

}  // namespace ifrs_notes
