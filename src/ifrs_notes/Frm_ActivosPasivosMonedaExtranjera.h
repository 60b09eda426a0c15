#pragma once
// "Nota 44.1 Posicion de Activos y Pasivos en Moneda Extranjera": the note frame with the
// classification and two currencies; the note goes to the shared export, with no result table.

#include "core/db/MemTable.h"
#include "ifrs_notes/NoteForm.h"

class TFrmActivosPasivosMonedaExtranjera : public ifrs_notes::TNoteForm {
    Q_OBJECT
  public:
    explicit TFrmActivosPasivosMonedaExtranjera(QWidget* parent = nullptr);

    QComboBox* Ed_Moneda1 = nullptr;
    QComboBox* Ed_Moneda2 = nullptr;
    core::MemTable Qry_Reporte;  // the note of the last run, as exported

  protected:
    QList<Parameter> parameters() override;
    bool checkInputs() override { return true; }
    void deleteOldRows(const ifrs_notes::NoteRun&) override {}
    void compute(const ifrs_notes::NoteRun& run) override;
    ifrs_notes::NoteWorkbookFile workbookFile() const override { return {}; }
    ifrs_notes::NoteWorkbook workbook(const ifrs_notes::NoteRun&) override { return {}; }
    bool writeOutput(const ifrs_notes::NoteRun& run) override;
    QString errorTitle() const override { return {}; }
    bool exportDetail(TDateTime, const QString&) override { return false; }
};
