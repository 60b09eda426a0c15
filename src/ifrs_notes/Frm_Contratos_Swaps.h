#pragma once
// "Nota 8.2.8 Contratos Swaps".

#include "ifrs_notes/ListedNoteForm.h"

class TFrmContratosSwaps : public ifrs_notes::TListedNoteForm {
    Q_OBJECT
  public:
    explicit TFrmContratosSwaps(QWidget* parent = nullptr);

  protected:
    bool beforeRun() override;
    void deleteOldRows(const ifrs_notes::NoteRun& run) override;
    void compute(const ifrs_notes::NoteRun& run) override;
    QString rowsTable() const override { return QStringLiteral("YQ_TEMP_NOTA_8_2_8"); }
    bool writeListedWorkbook(const QString& path, const ifrs_notes::NoteRun& run, bool& found,
                             QString* error) override;

  private:
    QString origen_;  // ("1835-IFRS", "ORIGEN"), written into every row
};
