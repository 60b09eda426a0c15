#pragma once
// The entry dialog of one provision value of the register: the operation item, the process, the
// currency and amount, and the optional stage, price and unit impairment.

#include <QDialog>

#include "circular1835/b1/registers/ProvisionRegister.h"

#include "core/QtForward.h"

namespace circular1835 {

class TFrmIngValoresProvision_B1 : public QDialog {
    Q_OBJECT
  public:
    explicit TFrmIngValoresProvision_B1(QWidget* parent = nullptr);

    QLineEdit* Ed_Empresa = nullptr;      // disabled
    QLineEdit* Ed_Transaccion = nullptr;  // disabled
    QLineEdit* Ed_Folio_Interno = nullptr;
    QPushButton* BTN_Buscar_Transacciones = nullptr;
    QLineEdit* Ed_Item_Omd = nullptr;
    QLineEdit* Ed_Fecha_Desde = nullptr;
    QLineEdit* Ed_Fecha_Hasta = nullptr;
    QComboBox* Cbo_Codigo_Proceso = nullptr;
    QComboBox* Cbo_Moneda = nullptr;
    QLineEdit* Ed_Valor = nullptr;
    QLineEdit* Ed_Tipo_Carga = nullptr;
    QComboBox* Cbo_Modelo_Propio = nullptr;
    QLineEdit* Ed_Stage = nullptr;
    QLineEdit* Ed_Precio = nullptr;
    QLineEdit* Ed_Deterioro_Unitario = nullptr;
    QPushButton* BTN_Aceptar = nullptr;
    QPushButton* BTN_Cancelar = nullptr;

    // Fills the drop-downs; throws core::DbError.
    void openLists();
    void showValue(const ProvisionValue& value);
    ProvisionValue enteredValue() const;

    void BTN_AceptarClick();

  private:
    bool checkFields();
    // The folio and item name a purchase or derivative item of the company's operation.
    bool checkOperation();
    void searchOperation();
};

}  // namespace circular1835
