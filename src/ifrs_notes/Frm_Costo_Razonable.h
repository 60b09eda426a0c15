#pragma once
// "Nota 8.1 Activo Financiero a Valor Razonable": the note frame with the three price-level codes,
// the classification of the effects that go to results, the motive left out and the
// classification of the holding's companies left out.

#include "ifrs_notes/NoteForm.h"

class TFrmCosto_Razonable : public ifrs_notes::TNoteForm {
    Q_OBJECT
  public:
    explicit TFrmCosto_Razonable(QWidget* parent = nullptr);

    QComboBox* edExcep_Clasif = nullptr;
    QComboBox* Cbo_Motivo = nullptr;
    QComboBox* Cbo_Nivel1 = nullptr;
    QComboBox* Cbo_Nivel2 = nullptr;
    QComboBox* Cbo_Nivel3 = nullptr;
    QComboBox* edCod_Clasif_Filial = nullptr;

  protected:
    QList<Parameter> parameters() override;
    bool checkInputs() override;
    void deleteOldRows(const ifrs_notes::NoteRun& run) override;
    void compute(const ifrs_notes::NoteRun& run) override;
    ifrs_notes::NoteWorkbook workbook(const ifrs_notes::NoteRun& run) override;
    bool exportDetail(TDateTime closing, const QString& classification) override;
};
