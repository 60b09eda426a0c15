#pragma once
// "Tabla de Desarrollo SVCI ": the coupon tables of the series held, reported once per series, their
// Excel copy and their document sent to the supervisor's development-table service.

#include "mutual_runs/MutualForm.h"

namespace svci {

class TFrmSusesoSVCITablaDesarrollo : public mutual_runs::MutualForm {
    Q_OBJECT
  public:
    explicit TFrmSusesoSVCITablaDesarrollo(QWidget* parent = nullptr);

    QPushButton* BtnExcel = nullptr;
    QPushButton* BtnGenera = nullptr;

    void BtnExcelClick();
    void BtnGeneraClick();

  protected:
    bool runProcess() override;
};

}  // namespace svci
