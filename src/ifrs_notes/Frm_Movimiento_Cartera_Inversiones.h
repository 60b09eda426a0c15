#pragma once
// "Nota 13.1 Movimiento de la Cartera de Inversiones": the note frame without a classification tree
// or error list; the note's lines go to the shared query export, and "&Detalle" exports the
// positions behind one of its columns.

#include "ifrs_notes/NoteForm.h"

class TFrmMovCartera_Inversiones : public ifrs_notes::TNoteForm {
    Q_OBJECT
  public:
    explicit TFrmMovCartera_Inversiones(QWidget* parent = nullptr);

    QComboBox* Ed_Motivo_Sorteo = nullptr;
    QComboBox* Ed_Motivo_Prepago = nullptr;
    QComboBox* Ed_Clasif = nullptr;
    QComboBox* edCod_Clasif_Filial = nullptr;
    QComboBox* edCod_Clasif_CUI = nullptr;
    QGroupBox* RG_Detalle = nullptr;
    QList<QRadioButton*> detailButtons;

  protected:
    QList<Parameter> parameters() override;
    void deleteOldRows(const ifrs_notes::NoteRun& run) override;
    void compute(const ifrs_notes::NoteRun& run) override;
    bool writeOutput(const ifrs_notes::NoteRun& run) override;
    bool exportDetail(TDateTime closing, const QString& classification) override;
};
