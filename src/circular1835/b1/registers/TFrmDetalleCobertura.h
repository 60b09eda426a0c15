#pragma once
// "Detalle Operaciones Cubiertas por Derivados": one pair of the hedged operations register,
// entered or changed. Each side's folio and item are looked up among the operation items of its
// portfolio; the issuer, ticker and currency come from there and cannot be typed.

#include <QDialog>

#include "circular1835/b1/registers/HedgeRegister.h"

#include "core/QtForward.h"

namespace circular1835 {

class TFrmDetalleCobertura : public QDialog {
    Q_OBJECT
  public:
    explicit TFrmDetalleCobertura(QWidget* parent = nullptr);

    QLineEdit* Cbo_Cartera_Ori = nullptr;  // typed, no list
    QLineEdit* Ed_Folio_Interno_ori = nullptr;
    QPushButton* BTN_buscar_Transacciones = nullptr;
    QLineEdit* Ed_Item_Omd_ori = nullptr;
    QLineEdit* Ed_Emisor_ori = nullptr;
    QLineEdit* Ed_Nemotecnico_Ori = nullptr;
    QLineEdit* Ed_Moneda_Instrum_Ori = nullptr;
    QComboBox* Cbo_Cartera_Cob = nullptr;
    QLineEdit* Ed_Folio_Interno_cob = nullptr;
    QPushButton* OvcAttachedButton1 = nullptr;
    QLineEdit* Ed_Item_Omd_cob = nullptr;
    QLineEdit* Ed_Emisor_Cob = nullptr;
    QLineEdit* Ed_Nemotecnico_Cob = nullptr;
    QLineEdit* Ed_Moneda_Instrum_Cob = nullptr;
    QComboBox* Cbo_Activo_Calce = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "&Grabar"
    QPushButton* BitBtn2 = nullptr;  // "&Cancelar"

    // The portfolio and matched-asset lists. Throws core::DbError.
    void openLists();
    void clearFields();
    // Every field from a stored pair (items as text).
    void showPair(const HedgePair& pair);
    // The entered pair, folios in number form, for the company; nothing (after the conversion
    // error) when a folio or an item is no number.
    std::optional<HedgePair> enteredPair(const QString& empresa);

    // The checks of "&Grabar" in their order; the first empty field is told and focused.
    bool checkSave();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    struct Side {
        QWidget* cartera;
        QLineEdit* folio;
        QLineEdit* item;
        QLineEdit* emisor;
        QLineEdit* nemotecnico;
        QLineEdit* moneda;
    };
    Side hedged() const;
    Side hedging() const;
    static QString carteraText(QWidget* cartera);
    void searchOperation(const Side& side);
    void lookUpItem(const Side& side);
    void BitBtn1Click();
};

}  // namespace circular1835
