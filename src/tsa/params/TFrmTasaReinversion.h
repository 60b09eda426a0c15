#pragma once
// "Tasa de Reinversión": the reinvestment rate of the risk-based capital runs per scenario and
// validity, one row at a time: its value in percent, the base rate it applies to and whether the
// local risk-rating equivalence is used.

#include <QWidget>

#include "core/DateTime.h"
#include "reports/export/ExportDataSet.h"
#include "tsa/params/ProcessVersionWindow.h"

#include "core/QtForward.h"

namespace tsa::params {

class TFrmTasaReinversion : public QWidget, public ProcessVersionWindow {
    Q_OBJECT
  public:
    explicit TFrmTasaReinversion(QWidget* parent = nullptr);

    QLineEdit* EdPorcentaje = nullptr;  // "Valor Tasa :"
    QComboBox* EdTasaBase = nullptr;
    QCheckBox* Chk_EquivRiesgo = nullptr;
    QPushButton* BTN_Imprimir = nullptr;  // "Impresión"
    QPushButton* btnCC = nullptr;

    void BTN_BuscaClick();
    // The row of the scenario and start date, shown and locked; false when there is none.
    bool muestra(const QString& proceso, TDateTime desde);
    void BTN_InsertarClick();
    void BTN_ModificarClick();
    bool BTN_ConfirmaClick();
    bool BTN_EliminarClick();
    void BTN_ImprimirClick();
    // The rows of the latest start among those valid at the date, by scenario.
    static reports::ExportQuery vigentes(TDateTime fecha);

  private:
    bool checks();
    void showState(State state);
    void clearFields();
};

}  // namespace tsa::params
