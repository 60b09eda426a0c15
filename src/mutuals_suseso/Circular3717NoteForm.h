#pragma once
// The two note windows of Circular 3717 (note 7 at amortised cost, note 8 at fair value) on the
// mutual frame: the portfolio or the consolidated pairs, the closing date and the previous closing
// (31 December of the year before, derived), the run of the notes engine with its own error list,
// and the summary, detail and Excel outputs each note gives.

#include "mutual_runs/ConsolidatedLists.h"
#include "mutual_runs/MutualForm.h"
#include "mutuals_suseso/TDM_Circular3717.h"

namespace mutuals_suseso {

class Circular3717NoteForm : public mutual_runs::MutualForm {
    Q_OBJECT
  public:
    QLineEdit* EdFecha_Cierre = nullptr;      // the frame's closing date
    QLineEdit* EdFecha_Cierre_Ant = nullptr;  // derived, not typed
    QPushButton* BTN_Informe = nullptr;
    QPushButton* BTN_Detalle = nullptr;
    QPushButton* BTN_Excel = nullptr;

    TDM_Circular3717 DM_Circular3717;
    core::MemTable T_Errores;  // the last run's errors

    void BTN_ErroresClick() override;
    bool hayErrores() const override { return !T_Errores.isEmpty(); }
    void EdFecha_CierreExit();

  protected:
    Circular3717NoteForm(const QString& nota, const mutual_runs::MutualFormValues& values,
                         const QString& tituloExcel, QWidget* parent);
    bool runProcess() override;
    // Checks 1 and 2: the portfolio and the two dates; 'guarda' also keeps the dates.
    bool checks(bool guarda);
    mutual_runs::ConsolidatedLists listas() const;
    TDateTime fechaAnterior() const;
    virtual void BTN_InformeClick() = 0;
    virtual void BTN_DetalleClick() = 0;
    virtual void afterRun() {}

  private:
    void BTN_ExcelClick();
    QString nota_;
    QString tituloExcel_;
};

mutual_runs::MutualFormValues nota3717FormValues(const QString& objectName, const QString& caption,
                                                 const QString& proceso);

class TFrmNota73137CostoAmorizado : public Circular3717NoteForm {
    Q_OBJECT
  public:
    explicit TFrmNota73137CostoAmorizado(QWidget* parent = nullptr);

  protected:
    void BTN_InformeClick() override;
    void BTN_DetalleClick() override;
};

class TFrmNota83137ValorRazonable : public Circular3717NoteForm {
    Q_OBJECT
  public:
    explicit TFrmNota83137ValorRazonable(QWidget* parent = nullptr);

    core::MemTable T_InformeNota9Det;  // kept from one output to the next until filled again
    bool llenar_tabla();

  protected:
    void BTN_InformeClick() override;
    void BTN_DetalleClick() override;
    void afterRun() override;
};

}  // namespace mutuals_suseso
