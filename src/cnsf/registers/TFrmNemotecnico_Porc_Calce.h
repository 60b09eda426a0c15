#pragma once
// "Porcentaje para Calce": the asset-liability matching percentage of a ticker, valid from a date
// (YQ_MEXICO_NEMOTECNICO_PCALCE), which the RI file reads for each holding.

#include "cnsf/registers/DatedValueRegister.h"

namespace cnsf {

class TFrmNemotecnico_Porc_Calce : public DatedValueRegister {
    Q_OBJECT
  public:
    explicit TFrmNemotecnico_Porc_Calce(QWidget* parent = nullptr);

    QLineEdit* edNemotecnico = nullptr;
    QPushButton* BTN_Ayuda_Nemotecnico = nullptr;
    QLineEdit* edPorcen_Calce = nullptr;

    void BTN_Ayuda_NemotecnicoClick();

  protected:
    QLineEdit* mainKey() const override { return edNemotecnico; }
    QList<QWidget*> keyFields() const override;
    QWidget* valueField() const override;
    void clearOwnFields() override;
    bool valida_Datos() override;
    DatedValue rowOnScreen() const override;
    void showOwnFields(const DatedValue& row) override;
    QVariant searchValue(const DatedValue& row) const override;
};

}  // namespace cnsf
