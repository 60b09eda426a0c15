#pragma once
// "Nota 7 Efectivo y Efevtivo Equivalente": the note frame with three currencies, the motive of the
// cash equivalents and the classification of the equity instruments to include; the note goes to
// the shared export that leaves zero cells empty, with no result table.

#include "core/db/MemTable.h"
#include "ifrs_notes/ExportedNoteForm.h"

class TFrmEfectivoEquivalente : public ifrs_notes::TExportedNoteForm {
    Q_OBJECT
  public:
    explicit TFrmEfectivoEquivalente(QWidget* parent = nullptr);

    QComboBox* Ed_Moneda1 = nullptr;
    QComboBox* Ed_Moneda2 = nullptr;
    QComboBox* Ed_Moneda3 = nullptr;
    QComboBox* Ed_Motivo = nullptr;
    QComboBox* Ed_ObjetoClasificado = nullptr;
    core::MemTable Qry_Reporte;  // the note of the last run

  protected:
    QList<Parameter> parameters() override;
    void compute(const ifrs_notes::NoteRun& run) override;
    bool writeOutput(const ifrs_notes::NoteRun& run) override;
};
