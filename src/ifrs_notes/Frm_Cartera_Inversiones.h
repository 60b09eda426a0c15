#pragma once
// "Nota 13.5 Información Cartera de Inversiones": the note frame without a tree, with the
// classification of the CUI portfolios; the lines are the fixed investment categories.

#include "ifrs_notes/CarteraInversion.h"
#include "ifrs_notes/NoteForm.h"

class TFrmCartera_Inversiones : public ifrs_notes::TNoteForm {
    Q_OBJECT
  public:
    explicit TFrmCartera_Inversiones(QWidget* parent = nullptr);

    QComboBox* ed_CodigoClasif = nullptr;
    // The lines of the last run, in the note's order.
    std::vector<ifrs_notes::CarteraInversionLine> T_CustodiaCartera;

  protected:
    QList<Parameter> parameters() override;
    void deleteOldRows(const ifrs_notes::NoteRun& run) override;
    void compute(const ifrs_notes::NoteRun& run) override;
    bool writeWorkbookFile(const QString& path, const ifrs_notes::NoteRun& run, bool& written,
                           QString* error) override;
    void openWorkbook(const QString& path) override;
    bool exportDetail(TDateTime closing, const QString& classification) override;
};
