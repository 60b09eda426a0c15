#pragma once
// "Nota 7 Efectivo y Efevtivo Equivalente": the note frame with three currencies, the motive of the
// cash equivalents and the classification of the equity instruments to include; the note goes to
// the shared export that leaves zero cells empty, with no result table.

#include "core/db/MemTable.h"
#include "ifrs_notes/NoteForm.h"

class TFrmEfectivoEquivalente : public ifrs_notes::TNoteForm {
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
    bool checkInputs() override { return true; }
    void deleteOldRows(const ifrs_notes::NoteRun&) override {}
    void compute(const ifrs_notes::NoteRun& run) override;
    ifrs_notes::NoteWorkbookFile workbookFile() const override { return {}; }
    ifrs_notes::NoteWorkbook workbook(const ifrs_notes::NoteRun&) override { return {}; }
    bool writeOutput(const ifrs_notes::NoteRun& run) override;
    QString errorTitle() const override { return {}; }
    bool exportDetail(TDateTime, const QString&) override { return false; }
};
