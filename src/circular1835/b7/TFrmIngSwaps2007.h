#pragma once
// "Mantenedor Swaps Archivo B7 2007": one swap contract of file B7, its two legs with their
// currencies, whose supervisor's codes the checks look up at the register's closing date.

#include "circular1835/b7/DerivativeEntryDialog.h"

namespace circular1835::b7 {

class TFrmIngSwaps2007 : public DerivativeEntryDialog {
    Q_OBJECT
  public:
    TFrmIngSwaps2007(TDateTime fechaCierre, QWidget* parent = nullptr);

    QLineEdit* Ed_Mon_Pos_Larga = nullptr;
    QLineEdit* Ed_Mon_Pos_Corta = nullptr;
    QComboBox* Ed_Moneda_Larga = nullptr;
    QComboBox* Ed_Moneda_Corta = nullptr;
    QLineEdit* Ed_Tasa_Futuro_Larga = nullptr;
    QLineEdit* Ed_Tasa_Futuro_Corta = nullptr;
    QLineEdit* Ed_TC_Futuro = nullptr;
    QLineEdit* Ed_Tasa_Mercado_Larga = nullptr;
    QLineEdit* Ed_Tasa_Mercado_Corta = nullptr;
    QLineEdit* Ed_TC_Mercado = nullptr;
    QLineEdit* Ed_Valor_Pte_Larga = nullptr;
    QLineEdit* Ed_Valor_Pte_Corta = nullptr;
    QLineEdit* Ed_Val_Razonable_Act = nullptr;
    QLineEdit* Ed_Val_Razonable_Contrato = nullptr;
    QComboBox* Ed_Tasa_Fut_Larga_EC = nullptr;
    QComboBox* Ed_Tasa_Fut_Corta_EC = nullptr;
    QLineEdit* Ed_Valor_Razon_EC = nullptr;

    QString sMonedaLarga_Equiv;
    QString sMonedaCorta_Equiv;

    void openLists() override;
    void storeCodes(core::MemTable& row) const override;

  protected:
    bool checks() override;
};

}  // namespace circular1835::b7
