#pragma once
// The window of a note that lists its own rows (forwards, swaps, commitments): the frame with the
// unit of the amounts and no classification, by default the error report opened before the
// workbook is written and a closing message that says whether the run had errors.

#include "ifrs_notes/NoteForm.h"

namespace ifrs_notes {

class TListedNoteForm : public TNoteForm {
    Q_OBJECT
  protected:
    TListedNoteForm(const QString& objectName, const QString& caption, const QString& processKey,
                    QWidget* parent, bool withDetail = false);

    QList<Parameter> parameters() override { return {dateParameter(QStringLiteral("FECHACIERR"))}; }
    bool writeWorkbookFile(const QString& path, const NoteRun& run, bool& written, QString* error) override;
    bool writeOutput(const NoteRun& run) override;
    bool exportDetail(TDateTime, const QString&) override { return false; }
    bool errorsBeforeWorkbook() const override { return true; }

    // The status and the message once the workbook is written; found says whether it held a row.
    virtual void sayWritten(bool found);
    // The table of the note's rows and its closing-date column.
    virtual QString rowsTable() const = 0;
    virtual QString rowsDateColumn() const { return QStringLiteral("Fecha_Proceso"); }
    // Writes the note's workbook; found says whether it held a row.
    virtual bool writeListedWorkbook(const QString& path, const NoteRun& run, bool& found,
                                     QString* error) = 0;

  private:
    bool found_ = false;
};

}  // namespace ifrs_notes
