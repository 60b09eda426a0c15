#pragma once
// The annex data of mortgage loans held as purchase items: a loan is found by its purchase folio and
// item, or among the saved ones, its debtor, property, deed and lender data entered, saved (with the
// classification of its ticker) and deleted. Its buttons open the loan's appraisals and additional
// data.

#include <QWidget>

#include "core/db/MemTable.h"
#include "mortgage_loans/Controls.h"
#include "mortgage_loans/LoanStore.h"
#include "session/register/RegisterRecord.h"

#include "core/QtForward.h"

namespace session::reg {
class TreeLookup;
}

namespace mortgage_loans {

class TFrmTasacionBienR;
class TFrmAdicionalBienR;

class TFrmBienRaiz : public QWidget, public session::reg::RegisterRecord, public EditCycleButtons {
    Q_OBJECT
  public:
    explicit TFrmBienRaiz(QWidget* parent = nullptr);

    QPushButton* BTN_Excel = nullptr;
    QPushButton* BTN_Buscar = nullptr;
    QPushButton* BTN_buscar_Transacciones = nullptr;
    QPushButton* BTN_buscar_Transacciones_item = nullptr;
    QPushButton* BTN_Tasacion = nullptr;
    QPushButton* BTN_Adicionales = nullptr;
    QPushButton* BtnInforme = nullptr;
    QPushButton* Btn_Carga = nullptr;
    QPushButton* Btn_Administradora = nullptr;
    QLineEdit* Ed_Folio_Interno = nullptr;
    QLineEdit* Ed_Item_Omd = nullptr;
    QCheckBox* Chk_Valida_Digito = nullptr;
    QCheckBox* Chk_Comercial = nullptr;
    QLineEdit* Ed_Deudor = nullptr;
    QLineEdit* Ed_Credencial = nullptr;
    QComboBox* Ed_Tipo_Deudor = nullptr;
    QLineEdit* Ed_Ubicacion = nullptr;
    session::reg::TreeLookup* Tree_Ubicacion = nullptr;
    QLineEdit* Ed_Direccion = nullptr;
    QComboBox* Ed_Tipo_Vivienda = nullptr;
    QComboBox* Ed_Finalidad = nullptr;
    QLineEdit* Ed_Rol = nullptr;
    QLineEdit* Ed_Codigo_Externo = nullptr;
    QComboBox* Cbo_Tipo_Credito = nullptr;
    QLineEdit* Ed_Fecha_Escritura = nullptr;
    QLineEdit* Ed_Correlativo_Anual = nullptr;
    QLineEdit* Combo_Administradora = nullptr;
    QComboBox* ed_Endoso = nullptr;
    QComboBox* Ed_Grupo = nullptr;

    TFrmTasacionBienR* FrmTasacionBienR = nullptr;
    TFrmAdicionalBienR* FrmAdicionalBienR = nullptr;

    void insertRecord();
    void modifyRecord();
    bool save();
    bool remove();
    // The search of saved loans; loadLoan shows the one chosen.
    void searchLoans();
    bool loadLoan(const LoanKey& key);
    // The purchase of a new loan: its folio (item 1 of each "MH" purchase), then an item of it.
    void chooseFolio();
    void chooseItem();
    void chooseAdministrator();
    // The pages of the shown loan, modally; nothing unless a saved loan is shown.
    void printCover();
    void openAppraisals();
    void openAdditionalData();
    // The loan shown (its own company's key).
    LoanKey shownKey() const;

  protected:
    // A loan being entered or changed is not dropped without asking.
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildLayout();
    void bindFields();
    void showState(State state);
    void clearRecord();
    bool checkSave();
    void markCommercial();
    void markCommercialShown();  // the same, a database error shown
    const core::MemTable& recordOnScreen();
    QString caption() const { return windowTitle(); }

    QList<QWidget*> dataFields_;
    ClassificationSwitches switches_;
    QString transaccion_;   // the purchase's transaction of the loan on screen
    QString empresaShown_;  // the company the loan shown was found under
};

}  // namespace mortgage_loans
