#pragma once
// "Nota 48.4 Inventario de Inversiones": the note frame with the classification whose nodes are the
// note's lines and the unit of the amounts.

#include "ifrs_notes/NoteForm.h"

class TFrmInventarioInversiones : public ifrs_notes::TNoteForm {
    Q_OBJECT
  public:
    explicit TFrmInventarioInversiones(QWidget* parent = nullptr);

  protected:
    void deleteOldRows(const ifrs_notes::NoteRun& run) override;
    void compute(const ifrs_notes::NoteRun& run) override;
    bool writeWorkbookFile(const QString& path, const ifrs_notes::NoteRun& run, bool& written,
                           QString* error) override;
    bool exportDetail(TDateTime closing, const QString& classification) override;
};
