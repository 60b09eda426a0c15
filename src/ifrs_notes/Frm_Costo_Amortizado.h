#pragma once
// "Nota 9 Activos Financieros a Costo Amortizado": the note frame with the motive left out; the
// lines follow the classification's depth.

#include "ifrs_notes/CostoAmortizado.h"
#include "ifrs_notes/NoteForm.h"

class TFrmCosto_Amortizado : public ifrs_notes::TNoteForm {
    Q_OBJECT
  public:
    explicit TFrmCosto_Amortizado(QWidget* parent = nullptr);

    QComboBox* Cbo_Motivo = nullptr;

  protected:
    bool beforeRun() override;
    void deleteOldRows(const ifrs_notes::NoteRun& run) override;
    void compute(const ifrs_notes::NoteRun& run) override;
    ifrs_notes::NoteWorkbook workbook(const ifrs_notes::NoteRun& run) override;
    bool exportDetail(TDateTime closing, const QString& classification) override;
    ifrs_notes::LineLevels lineLevels() const override { return ifrs_notes::LineLevels::ByDepth; }

  private:
    ifrs_notes::CommonRateBase base_;
};
