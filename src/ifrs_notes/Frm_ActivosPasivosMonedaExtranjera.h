#pragma once
// "Nota 44.1 Posicion de Activos y Pasivos en Moneda Extranjera": the note frame with the
// classification and two currencies; the note goes to the shared export, with no result table.

#include "core/db/MemTable.h"
#include "ifrs_notes/ExportedNoteForm.h"

class TFrmActivosPasivosMonedaExtranjera : public ifrs_notes::TExportedNoteForm {
    Q_OBJECT
  public:
    explicit TFrmActivosPasivosMonedaExtranjera(QWidget* parent = nullptr);

    QComboBox* Ed_Moneda1 = nullptr;
    QComboBox* Ed_Moneda2 = nullptr;
    core::MemTable Qry_Reporte;  // the note of the last run, as exported

  protected:
    QList<Parameter> parameters() override;
    void compute(const ifrs_notes::NoteRun& run) override;
    bool writeOutput(const ifrs_notes::NoteRun& run) override;
};
