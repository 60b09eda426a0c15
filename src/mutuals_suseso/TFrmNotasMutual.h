#pragma once
// "Nota 8 Activos Financieros a Costo Amortizado" and "Nota 9 Activos Financieros a Valor
// Razonable" of the mutual: a portfolio or the consolidated pairs, the closing date and the
// previous closing typed by the user; every button reads the database again. No run, no error list.

#include "mutual_runs/MutualForm.h"
#include "mutuals_suseso/MutualNotes.h"

namespace mutuals_suseso {

class MutualNoteForm : public mutual_runs::MutualForm {
    Q_OBJECT
  public:
    QLineEdit* EdFecha_Cierre = nullptr;
    QLineEdit* EdFecha_Cierre_Ant = nullptr;
    QPushButton* BTN_Informe = nullptr;
    QPushButton* BTN_Detalle = nullptr;
    QPushButton* BTN_Excel = nullptr;  // note 8 only

    void BTN_InformeClick();
    void BTN_DetalleClick();
    void BTN_ExcelClick();

  protected:
    MutualNoteForm(NotaMutual nota, QWidget* parent);
    bool runProcess() override { return false; }

  private:
    mutual_runs::ConsolidatedLists listas() const;
    NotaMutual nota_;
};

class TFrmNota8CostoAmorizado : public MutualNoteForm {
    Q_OBJECT
  public:
    explicit TFrmNota8CostoAmorizado(QWidget* parent = nullptr) : MutualNoteForm(NotaMutual::Nota8, parent) {}
};

class TFrmNota9ValorRazonable : public MutualNoteForm {
    Q_OBJECT
  public:
    explicit TFrmNota9ValorRazonable(QWidget* parent = nullptr) : MutualNoteForm(NotaMutual::Nota9, parent) {}
};

}  // namespace mutuals_suseso
