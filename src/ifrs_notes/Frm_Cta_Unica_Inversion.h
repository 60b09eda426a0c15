#pragma once
// "Nota 11 Inversión Seguros con Cuenta Única de Inversión (CUI)": the note frame with the three
// price-level codes and the fund-type classification, whose nodes the grid marks as the company's
// or the insured's.

#include "ifrs_notes/NoteForm.h"

class QTableWidget;

class TFrmCta_Unica_Inversion : public ifrs_notes::TNoteForm {
    Q_OBJECT
  public:
    explicit TFrmCta_Unica_Inversion(QWidget* parent = nullptr);

    QComboBox* Cbo_Nivel1 = nullptr;
    QComboBox* Cbo_Nivel2 = nullptr;
    QComboBox* Cbo_Nivel3 = nullptr;
    QComboBox* ed_CodigoClasif = nullptr;
    // Columns: Clasificacion, COMPANIA, ASEGURADO, and the node hidden.
    QTableWidget* Grilla_Clasif = nullptr;

    void ed_CodigoClasifCloseUp();
    void Graba_Grilla();
    void Llena_Grilla();

  protected:
    QList<Parameter> parameters() override;
    void beforeChecks() override { Graba_Grilla(); }
    bool checkInputs() override;
    void deleteOldRows(const ifrs_notes::NoteRun& run) override;
    void compute(const ifrs_notes::NoteRun& run) override;
    ifrs_notes::NoteWorkbook workbook(const ifrs_notes::NoteRun& run) override;
    bool exportDetail(TDateTime closing, const QString& classification) override;

  private:
    void appendGridRow(double nodo, const QString& clasificacion, bool asegurado);
    void flagChanged(int row, int column);
};
