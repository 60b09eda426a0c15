#pragma once
// "Mantenedor Opciones Archivo B7 2007": one option contract of file B7, its underlying, strike and
// premium, whose two currencies' supervisor's codes the checks look up at the register's closing.

#include "circular1835/b7/DerivativeEntryDialog.h"

namespace circular1835::b7 {

class TFrmIngOpciones2007 : public DerivativeEntryDialog {
    Q_OBJECT
  public:
    TFrmIngOpciones2007(TDateTime fechaCierre, QWidget* parent = nullptr);

    QLineEdit* Ed_Nom_Pos_Larga = nullptr;
    QLineEdit* Ed_Nom_Pos_Corta = nullptr;
    QLineEdit* Ed_Activo_Objeto = nullptr;
    QLineEdit* Ed_Precio_Ejercicio = nullptr;
    QLineEdit* Ed_Prima = nullptr;
    QLineEdit* Ed_Valor_Razonable = nullptr;
    QLineEdit* Ed_Precio_Spot = nullptr;
    QLineEdit* Ed_Valor_Opcion = nullptr;
    QComboBox* Ed_Moneda = nullptr;
    QComboBox* Ed_Moneda_Prima = nullptr;
    QLineEdit* Ed_Numero_Contrato = nullptr;

    QString sMoneda_Equiv;
    QString sMonedaPrima_Equiv;

    void openLists() override;
    void storeCodes(core::MemTable& row) const override;

  protected:
    bool checks() override;
};

}  // namespace circular1835::b7
