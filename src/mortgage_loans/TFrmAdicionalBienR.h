#pragma once
// The additional data of the loan shown in the annex window (the debtor's finances, the property's
// surfaces and registration) and the custody periods of its deed, kept in a list until the page is
// saved; read under the loan's company, saved under the user's, all or nothing.

#include <QDialog>

#include "core/db/MemTable.h"
#include "mortgage_loans/AdditionalDataStore.h"

#include "core/QtForward.h"

namespace mortgage_loans {

// "Ingreso Custodia": one custody period.
class TfrmDatadiIngCustodia : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDatadiIngCustodia(QWidget* parent = nullptr);

    QLineEdit* edfecha_Ingreso = nullptr;
    QLineEdit* edFecha_Retiro = nullptr;
    QLineEdit* Combo_Custodia = nullptr;
    QLineEdit* edQuien_Retira = nullptr;
    QLineEdit* edObservacion = nullptr;
    QLineEdit* Combo_Notaria = nullptr;
    QPushButton* BTN_Grabar = nullptr;
    QPushButton* BTN_Cancelar = nullptr;

    void setPeriod(const CustodyPeriod& period);
    CustodyPeriod period() const;
};

class TFrmAdicionalBienR : public QDialog {
    Q_OBJECT
  public:
    explicit TFrmAdicionalBienR(QWidget* parent = nullptr);

    QString sEmpresa;
    QString sTransaccion;
    QLineEdit* Ed_Folio_Interno = nullptr;
    QLineEdit* Ed_Item_Omd = nullptr;
    QLineEdit* Ed_Edad = nullptr;
    QLineEdit* Ed_Profesion = nullptr;
    QLineEdit* Ed_Actividad = nullptr;
    QComboBox* Ed_Estado_Civil = nullptr;
    QLineEdit* Ed_Codeudor = nullptr;
    QLineEdit* Ed_Renta_Liquida = nullptr;
    QLineEdit* Ed_Activos = nullptr;
    QLineEdit* Ed_Pasivos = nullptr;
    QLineEdit* Ed_Patrimonio = nullptr;
    QLineEdit* Ed_Mts_Construccion = nullptr;
    QLineEdit* Ed_Mts_Terreno = nullptr;
    QLineEdit* Ed_Valor_Construccion = nullptr;
    QLineEdit* Ed_Valor_Terreno = nullptr;
    QLineEdit* Ed_CRB = nullptr;
    QLineEdit* Ed_Folio = nullptr;
    QLineEdit* Ed_Folja = nullptr;
    QLineEdit* Ed_Fecha_Inscripcion = nullptr;
    QLineEdit* Ed_Fecha_Dominio = nullptr;
    QTableWidget* Grid_Custodia = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Confirma = nullptr;
    QPushButton* BTN_InsertDet = nullptr;
    QPushButton* BTN_DeleteDet = nullptr;
    QPushButton* BTN_EditDet = nullptr;
    core::MemTable T_Custodia;

    // The loan whose data the page shows; both tables are read again for it.
    void setLoan(const LoanKey& loan);
    void modify();
    bool save();
    void addCustody();
    void editCustody();
    void removeCustody();

  private:
    LoanKey readKey() const;
    LoanKey writeKey() const;
    void setFieldsEnabled(bool enabled);
    void showCustody();
    bool dataOnScreen(AdditionalData& data);
    QList<QWidget*> fields_;
};

}  // namespace mortgage_loans
