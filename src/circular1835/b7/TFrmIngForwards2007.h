#pragma once
// "Mantenedor Forwards Archivo B7 2007": one forward contract of file B7, with its positions, prices
// and currency, whose supervisor's code the checks look up at the register's closing date.

#include "circular1835/b7/DerivativeEntryDialog.h"

namespace circular1835::b7 {

class TFrmIngForwards2007 : public DerivativeEntryDialog {
    Q_OBJECT
  public:
    TFrmIngForwards2007(TDateTime fechaCierre, QWidget* parent = nullptr);

    QLineEdit* Ed_Nom_Pos_Larga = nullptr;
    QLineEdit* Ed_Nom_Pos_Corta = nullptr;
    QLineEdit* Ed_Mon_Pos_Larga = nullptr;
    QLineEdit* Ed_Mon_Pos_Corta = nullptr;
    QLineEdit* Ed_Precio_Forward = nullptr;
    QLineEdit* Ed_Valor_Mercado = nullptr;
    QLineEdit* Ed_Precio_Spot = nullptr;
    QLineEdit* Ed_Precio_Forward_Mer = nullptr;
    QLineEdit* Ed_Tasa_Descuento = nullptr;
    QLineEdit* Ed_Valor_Razonable = nullptr;
    QLineEdit* Ed_Valor_Razon_EC = nullptr;
    QComboBox* Ed_Moneda = nullptr;

    QString sMonedaDest_Equiv;

    void openLists() override;
    void storeCodes(core::MemTable& row) const override;

  protected:
    bool checks() override;
};

}  // namespace circular1835::b7
