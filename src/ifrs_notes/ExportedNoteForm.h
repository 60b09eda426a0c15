#pragma once
// The window of a note that keeps no result table: its run builds the note in memory and hands it
// to the shared export; no workbook, no error report, no detail.

#include "ifrs_notes/NoteForm.h"

namespace ifrs_notes {

class TExportedNoteForm : public TNoteForm {
    Q_OBJECT
  protected:
    using TNoteForm::TNoteForm;

    bool checkInputs() override { return true; }
    void deleteOldRows(const NoteRun&) override {}
    NoteWorkbookFile workbookFile() const override { return {}; }
    NoteWorkbook workbook(const NoteRun&) override { return {}; }
    QString errorTitle() const override { return {}; }
    bool exportDetail(TDateTime, const QString&) override { return false; }
};

}  // namespace ifrs_notes
