#pragma once
// "Mantención Equivalencia Emisores": the CNSF key of an issuer for one instrument, valid from a
// date (YQ_MEXICO_EMISOR_CNSF).

#include "cnsf/registers/DatedValueRegister.h"

class QComboBox;

namespace cnsf {

class TFrmEquiv_Emisor_CNSF : public DatedValueRegister {
    Q_OBJECT
  public:
    explicit TFrmEquiv_Emisor_CNSF(QWidget* parent = nullptr);

    QLineEdit* ed_Emisor = nullptr;
    QPushButton* BTN_Ayuda_Emisor = nullptr;
    QComboBox* edInstrumento = nullptr;
    QLineEdit* Cod_Equivalencia = nullptr;

    void BTN_Ayuda_EmisorClick();

  protected:
    QLineEdit* mainKey() const override { return ed_Emisor; }
    QList<QWidget*> keyFields() const override;
    QWidget* valueField() const override;
    void clearOwnFields() override;
    bool valida_Datos() override;
    DatedValue rowOnScreen() const override;
    void showOwnFields(const DatedValue& row) override;
    QVariant searchValue(const DatedValue& row) const override;
};

}  // namespace cnsf
