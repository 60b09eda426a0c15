#pragma once
// "Evolución Deterioro": the note frame with the classification that admits the items and the
// error list; the workbook is the table of the movement's totals.

#include "ifrs_notes/NoteForm.h"

class TFrmEvolucion_Deterioro : public ifrs_notes::TNoteForm {
    Q_OBJECT
  public:
    explicit TFrmEvolucion_Deterioro(QWidget* parent = nullptr);

  protected:
    void deleteOldRows(const ifrs_notes::NoteRun& run) override;
    void compute(const ifrs_notes::NoteRun& run) override;
    bool writeWorkbookFile(const QString& path, const ifrs_notes::NoteRun& run, bool& written,
                           QString* error) override;
    bool exportDetail(TDateTime closing, const QString& classification) override;

  private:
    TDateTime dFecha = 0;  // the closing date of the last run: the detail's
};
