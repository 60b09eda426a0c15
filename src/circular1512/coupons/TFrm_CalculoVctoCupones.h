#pragma once
// "Cálculo Cupones y Vencimientos": runs the coupon and maturity calculation for a cut-off date
// and prints the errors of every run made since the window opened.

#include <QWidget>
#include <functional>
#include <memory>

#include "core/DateTime.h"
#include "records/ValuationRecords.h"

#include "core/QtForward.h"
class TReport_ErroresValStock;
class Tdm_Calculo_Vctos_Cupones;

class TFrm_CalculoVctoCupones : public QWidget {
    Q_OBJECT
  public:
    explicit TFrm_CalculoVctoCupones(QWidget* parent = nullptr);
    ~TFrm_CalculoVctoCupones() override;

    QLineEdit* edFecha_Proceso = nullptr;  // dd/mm/yyyy
    QPushButton* BTN_Proceso = nullptr;
    QPushButton* Btn_Errores = nullptr;
    QPushButton* BTN_Salir = nullptr;

    TParametros Reg_Parametros;
    // The errors of every run since the window opened (its T_Errores), and their report.
    std::unique_ptr<TReport_ErroresValStock> Report_Errores;

    void BTN_ProcesoClick();
    void Btn_ErroresClick();

  protected:
    void closeEvent(QCloseEvent* event) override;
};
