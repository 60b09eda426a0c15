#pragma once
// The additional data of purchase items that are syndicated credits: the credit's identifier (its
// debtor, amount, currency and leader then come from the identifier register), the holder's share
// and the leader's classification flag. The older form, for companies without the register, has
// the user type the debtor, amount and currency instead.

#include <QWidget>

#include "core/db/MemTable.h"
#include "mortgage_loans/Controls.h"
#include "mortgage_loans/LoanStore.h"
#include "session/register/RegisterRecord.h"

#include "core/QtForward.h"

namespace mortgage_loans {

class TFrmCreditosSindicados : public QWidget, public session::reg::RegisterRecord, public EditCycleButtons {
    Q_OBJECT
  public:
    explicit TFrmCreditosSindicados(QWidget* parent = nullptr);

    QPushButton* BTN_Salir = nullptr;
    QPushButton* BTN_Buscar = nullptr;
    QPushButton* BTN_buscar_Transacciones = nullptr;
    QPushButton* BTN_buscar_Transacciones_item = nullptr;
    QPushButton* Btn_Lider = nullptr;
    QLineEdit* Ed_Folio_Interno = nullptr;
    QLineEdit* Ed_Item_Omd = nullptr;
    QComboBox* Ed_ID_Credito = nullptr;  // none in the older form
    QLineEdit* Ed_Deudor = nullptr;
    QLineEdit* Ed_Credencial = nullptr;
    QLineEdit* Ed_Porcentaje = nullptr;
    QLineEdit* Ed_Monto_Prestamo = nullptr;
    QComboBox* Combo_Moneda = nullptr;
    QLineEdit* Ed_Lider = nullptr;
    QComboBox* Combo_Clasif_Bco_Lider = nullptr;

    void insertRecord();
    void modifyRecord();
    bool save();
    bool remove();
    void search();
    bool showItem(const LoanKey& key);
    void choosePurchase();
    void chooseItem();
    void chooseLeader();
    // The identifier chosen fills the debtor, amount, currency and leader from the register.
    void identifierChanged();

  protected:
    // The older form: withRegister false.
    TFrmCreditosSindicados(bool withRegister, QWidget* parent);

  private:
    void build();
    void showState(State state);
    bool checkSave();
    QString caption() const { return windowTitle(); }

    const bool withRegister_;
    QString sTransaccion;
};

class TFrmCreditosSindicados_Anterior : public TFrmCreditosSindicados {
    Q_OBJECT
  public:
    explicit TFrmCreditosSindicados_Anterior(QWidget* parent = nullptr);
};

}  // namespace mortgage_loans
