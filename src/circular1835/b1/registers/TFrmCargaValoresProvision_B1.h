#pragma once
// "Carga Valores desde Archivo": provision (impairment) values of holdings loaded from a separated
// file into YQ_RES_PROV_IMPAIRMENT, each line replacing the value of its holding, date and process
// code; refused lines are listed with their line and column.

#include "circular1835/b1/registers/ProvisionLoadWindow.h"

namespace circular1835 {

class TFrmCargaValoresProvision_B1 : public ProvisionLoadWindow {
    Q_OBJECT
  public:
    explicit TFrmCargaValoresProvision_B1(QWidget* parent = nullptr);

  protected:
    void loadLine(const Line& line) override;
};

}  // namespace circular1835
