#pragma once
// The appraisals of the loan shown in the annex window, one dated row at a time: found, entered,
// changed (not its start) and deleted, always under the user's company.

#include <QDialog>

#include "mortgage_loans/LoanStore.h"
#include "session/register/RecordEditor.h"

#include "core/QtForward.h"

namespace mortgage_loans {

class TFrmTasacionBienR : public QDialog {
    Q_OBJECT
  public:
    explicit TFrmTasacionBienR(QWidget* parent = nullptr);

    using State = session::reg::RecordEditor::State;

    QString sEmpresa;
    QString sTransaccion;
    QLineEdit* Ed_Folio_Interno = nullptr;
    QLineEdit* Ed_Item_Omd = nullptr;
    QLineEdit* edFecha_Desde = nullptr;
    QLineEdit* EdFecha_Hasta = nullptr;
    QLineEdit* Ed_Tasacion1 = nullptr;
    QLineEdit* Ed_Observacion1 = nullptr;
    QLineEdit* Ed_Tasacion2 = nullptr;
    QLineEdit* Ed_Observacion2 = nullptr;
    QComboBox* Cbo_Moneda = nullptr;
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Confirma = nullptr;
    QPushButton* BTN_Cancela = nullptr;
    QPushButton* Btn_Tasacion = nullptr;

    // The loan whose appraisals the page shows: its company and transaction, folio and item.
    void setLoan(const LoanKey& loan);
    State state() const { return editor_.state(); }
    void search();
    bool showAppraisal(TDateTime desde);
    void insertRecord();
    void modifyRecord();
    void reset();
    bool save();
    bool remove();

  private:
    LoanKey key() const;
    bool checkSave();
    void showState(State state);
    void clearFields();
    QString caption() const { return windowTitle(); }

    session::reg::RecordEditor editor_;
};

}  // namespace mortgage_loans
