#pragma once
// "Nota 8.2.6 Contratos de Forward".

#include "ifrs_notes/ListedNoteForm.h"

class TFrmContratosdeForward : public ifrs_notes::TListedNoteForm {
    Q_OBJECT
  public:
    explicit TFrmContratosdeForward(QWidget* parent = nullptr);

  protected:
    void deleteOldRows(const ifrs_notes::NoteRun& run) override;
    void compute(const ifrs_notes::NoteRun& run) override;
    QString rowsTable() const override { return QStringLiteral("YQ_TEMP_NOTA_8_2_6"); }
    bool writeListedWorkbook(const QString& path, const ifrs_notes::NoteRun& run, bool& found,
                             QString* error) override;
};
