#pragma once
// "Detalle  RV": the SVCI equity operations of a month, their Excel copy and their documents sent
// to the supervisor's equity transactions service.

#include "mutual_runs/MutualForm.h"

namespace svci {

class TFrmSusesoSVCIOperRv : public mutual_runs::MutualForm {
    Q_OBJECT
  public:
    explicit TFrmSusesoSVCIOperRv(QWidget* parent = nullptr);

    QLineEdit* EdFecha_Inicio = nullptr;  // follows the end date
    QLineEdit* EdFecha_Termino = nullptr;
    QPushButton* BtnExcel = nullptr;
    QPushButton* BtnGenera = nullptr;

    void EdFecha_TerminoExit();
    void BtnExcelClick();
    void BtnGeneraClick();

  protected:
    bool runProcess() override;
    QList<QWidget*> inputs() const override;
};

}  // namespace svci
