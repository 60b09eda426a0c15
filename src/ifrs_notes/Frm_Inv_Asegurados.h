#pragma once
// "NOTA 13.6 INVERSIONES EN CUENTAS DE FONDOS POR PARTE DE LOS ASEGURADOS": the note frame with
// the classification of the funds; the note goes to the shared export that leaves zero cells
// empty, with no result table and no error list.

#include "core/db/MemTable.h"
#include "ifrs_notes/ExportedNoteForm.h"

class TFrmInv_Asegurados : public ifrs_notes::TExportedNoteForm {
    Q_OBJECT
  public:
    explicit TFrmInv_Asegurados(QWidget* parent = nullptr);

    QComboBox* edClasificacion = nullptr;  // "edCod_Clasif": unknown codes are not refused
    core::MemTable Qry_Reporte;            // the note of the last run

  protected:
    QList<Parameter> parameters() override;
    bool beforeRun() override;
    void compute(const ifrs_notes::NoteRun& run) override;
    bool writeOutput(const ifrs_notes::NoteRun& run) override;
};
