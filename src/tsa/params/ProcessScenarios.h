#pragma once
// Which scenario serves each family of the adequacy test's inputs for a risk-based capital process
// code over a validity period: one row edited at a time (found, inserted, modified, deleted) and
// the rows valid at a date listed.

#include <QWidget>

#include "core/DateTime.h"
#include "tsa/params/ProcessVersionWindow.h"

#include "core/QtForward.h"

namespace tsa::params {

// One row of YQ_SUP_ESCENARIOS_TSA.
struct ProcessScenario {
    QString proceso;
    TDateTime desde = 0;
    TDateTime hasta = 0;  // 0: open-ended
    QString activos, credito, prepago, pasivos, reinversion, clasificadora, origenTasa;
};

class TFrmEscenariosProcesosTSA : public QWidget, public ProcessVersionWindow {
    Q_OBJECT
  public:
    explicit TFrmEscenariosProcesosTSA(QWidget* parent = nullptr);

    QPushButton* BTN_Imprimir = nullptr;
    QToolButton* btnCC = nullptr;
    QComboBox* Ed_Activos = nullptr;
    QComboBox* Ed_Riesgo_Credito = nullptr;
    QComboBox* Ed_Riesgo_Prepago = nullptr;
    QComboBox* Ed_Pasivos = nullptr;
    QComboBox* Ed_Tasa_Reinversion = nullptr;
    QComboBox* Ed_Clasificadora = nullptr;
    QToolButton* Btn_Clasificadora = nullptr;
    QComboBox* Ed_Origen_Tasa_Mercado = nullptr;

    void BTN_BuscaClick();
    // Shows the stored row of the process and start date, as a confirmed search does.
    bool showRow(const QString& proceso, TDateTime desde);
    void BTN_InsertarClick();
    void BTN_ModificarClick();
    bool BTN_ConfirmaClick();
    bool BTN_EliminarClick();
    void BTN_ImprimirClick();

  private:
    ProcessScenario onScreen() const;
    bool validate();
    QList<QComboBox*> codeCombos() const;
    QHBoxLayout* buildTools();
    QGridLayout* buildFields();
    void fillCodes();
    void setUpEditor();
};

}  // namespace tsa::params
