#pragma once
// The entry dialog of one provision value of file B2: portfolio, ticker, validity, process code,
// currency, amount, load type and own-model mark. Its checks only ask for what must be filled.

#include <QDialog>

#include "session/register/FieldBinding.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace circular1835 {

class TFrmIngValoresProvision_B2 : public QDialog {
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
    QPushButton* BitBtn1 = nullptr;  // "&Aceptar"
    QPushButton* BitBtn2 = nullptr;  // "&Cancelar"

    bool bCerrar = true;

    // Fills the look-ups; throws core::DbError.
    void openLists();
    // The boxes of the working copy's fields.
    const session::reg::FieldBinding& campos() const { return campos_; }

    void BitBtn1Click();
    void BitBtn2Click();
    void BTN_buscar_TransaccionesClick();

  protected:
    void showEvent(QShowEvent* event) override;
    // The window's frame closes it only while bCerrar: after a failed check, "&Cancelar" does.
    void closeEvent(QCloseEvent* event) override;

  private:
    bool checks();
    session::reg::FieldBinding campos_;
};

}  // namespace circular1835
