#pragma once
// "NOTA 13.6 INVERSIONES EN CUENTAS DE FONDOS POR PARTE DE LOS ASEGURADOS": the note frame with
// the classification of the funds; the note goes to the shared export that leaves zero cells
// empty, with no result table and no error list.

#include "core/db/MemTable.h"
#include "ifrs_notes/NoteForm.h"

class TFrmInv_Asegurados : public ifrs_notes::TNoteForm {
    Q_OBJECT
  public:
    explicit TFrmInv_Asegurados(QWidget* parent = nullptr);

    QComboBox* edClasificacion = nullptr;  // "edCod_Clasif": unknown codes are not refused
    core::MemTable Qry_Reporte;            // the note of the last run

  protected:
    QList<Parameter> parameters() override;
    bool checkInputs() override { return true; }
    bool beforeRun() override;
    void deleteOldRows(const ifrs_notes::NoteRun&) override {}
    void compute(const ifrs_notes::NoteRun& run) override;
    ifrs_notes::NoteWorkbookFile workbookFile() const override { return {}; }
    ifrs_notes::NoteWorkbook workbook(const ifrs_notes::NoteRun&) override { return {}; }
    bool writeOutput(const ifrs_notes::NoteRun& run) override;
    QString errorTitle() const override { return {}; }
    bool exportDetail(TDateTime, const QString&) override { return false; }
};
