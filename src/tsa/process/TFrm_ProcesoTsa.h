#pragma once
// "Proceso TSA.": the older process window. It runs the adequacy test once for a portfolio (or the
// consolidated ones), a date and a process code with the steps ticked, after checking that
// operations were included, and shows the run's errors. It also opens the inclusion and exclusion
// selections and the test's parameters. "Asignacion de Activos  Proceso TSA" opens the selection
// of included operations for a scenario.

#include <QWidget>
#include <functional>
#include <memory>

#include "core/DateTime.h"

#include "core/QtForward.h"
class TReport_ErroresValStock;

namespace tsa {

struct ArgumentosTSA;
struct PortfolioDateFields;

class TFrm_ProcesoTsa : public QWidget {
    Q_OBJECT
  public:
    explicit TFrm_ProcesoTsa(QWidget* parent = nullptr);
    ~TFrm_ProcesoTsa() override;

    QComboBox* Combo_Cartera = nullptr;
    QCheckBox* CheckBoxConsolida = nullptr;
    QLineEdit* Fecha_Proceso = nullptr;
    QLabel* Label_Proceso = nullptr;
    QComboBox* ed_Cod_proceso = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "Proceso Completo"
    QCheckBox* Chk_Aplica_Ajustes_Default = nullptr;
    QCheckBox* Chk_Aplica_Ajustes_Prepago = nullptr;
    QCheckBox* CheckBox5 = nullptr;  // external flows
    QCheckBox* CheckBox6 = nullptr;  // equities
    QCheckBox* CheckBox7 = nullptr;  // sufficiency
    QCheckBox* Chk_Detalle_Flujos = nullptr;
    QGroupBox* BG_Parametros = nullptr;
    QPushButton* Button3 = nullptr;  // "Incluye OMD."
    QPushButton* Button4 = nullptr;  // "Excluye OMD."
    QPushButton* Button5 = nullptr;  // "Parametros"
    QPushButton* BTN_Proceso = nullptr;
    QPushButton* Btn_Errores = nullptr;
    QPushButton* Button2 = nullptr;  // "Salir"

    std::unique_ptr<TReport_ErroresValStock> Report_Errores;  // its T_Errores: the runs' error rows
    // The engine's entry; tests replace it.
    std::function<void(const ArgumentosTSA&)> runEngine;
    bool cerrarAlMostrar = false;  // no default process: the window closes once shown

    void CheckBox1Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void BTN_ProcesoClick();
    void Btn_ErroresClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool esCbr() const;
    QList<QCheckBox*> pasos() const;
    bool fechaValida(TDateTime& fecha);
    void abreSeleccion(QWidget* ventana, QSize size, TDateTime fecha);
    std::unique_ptr<PortfolioDateFields> campos_;
    bool shown_ = false;
};

class TFrm_Asigna_Activos_TSA : public QWidget {
    Q_OBJECT
  public:
    explicit TFrm_Asigna_Activos_TSA(QWidget* parent = nullptr);
    ~TFrm_Asigna_Activos_TSA() override;

    QComboBox* Combo_Cartera = nullptr;
    QCheckBox* CheckBoxConsolida = nullptr;
    QLineEdit* Fecha_Proceso = nullptr;
    QComboBox* ed_Cod_proceso = nullptr;  // "Escenario :"
    QPushButton* Button1 = nullptr;       // "Incluye OMD."
    QPushButton* btnCC = nullptr;

    void Button1Click();

  private:
    std::unique_ptr<PortfolioDateFields> campos_;
};

}  // namespace tsa
