#pragma once
// "Nota 35 Resultado Inversion": the note frame with the classification of the CUI portfolios and
// the unit of the amounts, no error list; the workbook has the note's fixed lines.

#include "ifrs_notes/NoteForm.h"

class TFrmResultado_Inversiones : public ifrs_notes::TNoteForm {
    Q_OBJECT
  public:
    explicit TFrmResultado_Inversiones(QWidget* parent = nullptr);

  protected:
    void deleteOldRows(const ifrs_notes::NoteRun& run) override;
    void compute(const ifrs_notes::NoteRun& run) override;
    bool writeWorkbookFile(const QString& path, const ifrs_notes::NoteRun& run, bool& written,
                           QString* error) override;
    bool exportDetail(TDateTime closing, const QString& classification) override;

  private:
    TDateTime dFecha = 0;  // the closing date of the last run: the detail's
};
