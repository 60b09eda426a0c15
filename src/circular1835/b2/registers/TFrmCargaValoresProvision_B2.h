#pragma once
// "Carga Valores desde Archivo": provision and impairment values of equity holdings for file B2
// loaded from a separated file into YQ_RES_PROV_IMPAIRMENT_B2, each line replacing the value of its
// company, date, portfolio, ticker and currency; refused lines are listed with their line and column.

#include "circular1835/b1/registers/ProvisionLoadWindow.h"

namespace circular1835 {

class TFrmCargaValoresProvision_B2 : public ProvisionLoadWindow {
    Q_OBJECT
  public:
    explicit TFrmCargaValoresProvision_B2(QWidget* parent = nullptr);

  protected:
    void loadLine(const Line& line) override;
};

}  // namespace circular1835
