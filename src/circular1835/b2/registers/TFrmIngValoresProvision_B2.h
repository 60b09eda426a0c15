#pragma once
// The entry dialog of one provision value of file B2: portfolio, ticker, validity, process code,
// currency, amount, load type and own-model mark. Its checks only ask for what must be filled.

#include "circular1835/b2/registers/RegisterEntryDialog.h"

#include "core/QtForward.h"

namespace circular1835 {

class TFrmIngValoresProvision_B2 : public RegisterEntryDialog {
    Q_OBJECT
  public:
    explicit TFrmIngValoresProvision_B2(QWidget* parent = nullptr);

    QLineEdit* ed_Empresa = nullptr;  // not editable
    QComboBox* Ed_Cartera = nullptr;
    QLineEdit* ed_Nemotecnico = nullptr;
    QPushButton* BTN_buscar_Transacciones = nullptr;
    QLineEdit* Ed_FechaDesde = nullptr;
    QLineEdit* Ed_FechaHasta = nullptr;
    QComboBox* ed_CodigoProceso = nullptr;
    QComboBox* Ed_Moneda = nullptr;
    QLineEdit* Ed_Valor = nullptr;
    QLineEdit* Ed_TipoCarga = nullptr;
    QComboBox* ed_ModeloPropio = nullptr;

    // Fills the look-ups; throws core::DbError.
    void openLists();
    void BTN_buscar_TransaccionesClick();

  protected:
    bool checks() override;
};

}  // namespace circular1835
