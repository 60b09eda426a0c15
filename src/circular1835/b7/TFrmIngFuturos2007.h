#pragma once
// "Mantenedor Futuros Archivo B7 2007": one futures contract of file B7, its positions, prices and
// currency, whose supervisor's code the checks look up at the register's closing date.

#include "circular1835/b7/DerivativeEntryDialog.h"

namespace circular1835::b7 {

class TFrmIngFuturos2007 : public DerivativeEntryDialog {
    Q_OBJECT
  public:
    TFrmIngFuturos2007(TDateTime fechaCierre, QWidget* parent = nullptr);

    QLineEdit* Ed_Nom_Pos_Larga = nullptr;
    QLineEdit* Ed_Nom_Pos_Corta = nullptr;
    QLineEdit* Ed_Mon_Pos_Larga = nullptr;
    QLineEdit* Ed_Mon_Pos_Corta = nullptr;
    QLineEdit* Ed_Valor_Mercado = nullptr;
    QLineEdit* Ed_Precio_Spot = nullptr;
    QLineEdit* Ed_Precio_Futuro_Ope = nullptr;
    QLineEdit* Ed_Precio_Futuro_Inf = nullptr;
    QComboBox* Ed_Moneda = nullptr;
    QLineEdit* Ed_Numero_Contrato = nullptr;

    QString sMoneda_Equiv;

    void openLists() override;
    void storeCodes(core::MemTable& row) const override;

  protected:
    bool checks() override;
};

}  // namespace circular1835::b7
