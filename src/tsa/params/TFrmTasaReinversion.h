#pragma once
// "Tasa de Reinversión": the reinvestment rate of the risk-based capital runs per scenario and
// validity, one row at a time: its value in percent, the base rate it applies to and whether the
// local risk-rating equivalence is used.

#include <QWidget>

#include "core/DateTime.h"
#include "reports/export/ExportDataSet.h"
#include "session/register/RecordEditor.h"

#include "core/QtForward.h"

namespace tsa::params {

class TFrmTasaReinversion : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmTasaReinversion(QWidget* parent = nullptr);

    using State = session::reg::RecordEditor::State;

    QComboBox* ed_Cod_proceso = nullptr;  // "Escenario :"
    QPushButton* BTN_Busca = nullptr;
    QLineEdit* edFechaDesde = nullptr;
    QLineEdit* edFechaHasta = nullptr;
    QLineEdit* EdPorcentaje = nullptr;  // "Valor Tasa :"
    QComboBox* EdTasaBase = nullptr;
    QCheckBox* Chk_EquivRiesgo = nullptr;
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Confirma = nullptr;
    QPushButton* BTN_Cancela = nullptr;
    QPushButton* BTN_Imprimir = nullptr;  // "Impresión"
    QPushButton* btnCC = nullptr;

    State state() const { return editor_.state(); }
    void BTN_BuscaClick();
    // The row of the scenario and start date, shown and locked; false when there is none.
    bool muestra(const QString& proceso, TDateTime desde);
    void BTN_InsertarClick();
    void BTN_ModificarClick();
    bool BTN_ConfirmaClick();
    void BTN_CancelaClick();
    bool BTN_EliminarClick();
    void BTN_ImprimirClick();
    // The rows of the latest start among those valid at the date, by scenario.
    static reports::ExportQuery vigentes(TDateTime fecha);

  private:
    bool checks();
    void showState(State state);
    void clearFields();

    session::reg::RecordEditor editor_;
};

}  // namespace tsa::params
