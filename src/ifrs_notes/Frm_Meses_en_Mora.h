#pragma once
// "Informe Meses en Mora": the note frame over a classification tree, with no unit; the workbook
// gives each node its unpaid amounts by debt-ageing bracket.

#include "ifrs_notes/NoteForm.h"

class TFrmMeses_en_Mora : public ifrs_notes::TNoteForm {
    Q_OBJECT
  public:
    explicit TFrmMeses_en_Mora(QWidget* parent = nullptr);

  protected:
    void deleteOldRows(const ifrs_notes::NoteRun& run) override;
    void compute(const ifrs_notes::NoteRun& run) override;
    bool writeWorkbookFile(const QString& path, const ifrs_notes::NoteRun& run, bool& written,
                           QString* error) override;
    bool exportDetail(TDateTime closing, const QString& classification) override;
    ifrs_notes::LineLevels lineLevels() const override { return ifrs_notes::LineLevels::ByDepth; }
};
