#pragma once
// "Proyección de Vencimientos": the hand run of the maturity projection for the user's company at
// a cut-off date, with the portfolio and instrument choices, the position source, the exclusion
// and inclusion lists, and the printable report of the run's errors.

#include <QWidget>
#include <functional>
#include <memory>

#include "core/DateTime.h"
#include "records/ValuationRecords.h"

#include "core/QtForward.h"
class TReport_ErroresValStock;
class Tdm_Proyeccion_Vctos;

class TFrmGenProyVctos : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmGenProyVctos(QWidget* parent = nullptr);
    ~TFrmGenProyVctos() override;

    QLineEdit* edFecha_Proceso = nullptr;  // dd/mm/yyyy
    QLabel* Lbl_Directorio = nullptr;
    QLineEdit* DirectoryEdit1 = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QPushButton* SpeedButton1 = nullptr;  // "Carteras"
    QListWidget* DBGrid1 = nullptr;
    QPushButton* SpeedButton4 = nullptr;  // "Instrumentos"
    QListWidget* Grilla_Sel_Instrumentos = nullptr;
    QPushButton* SpeedButton2 = nullptr;  // "&Excluye Omd"
    QPushButton* BTN_Proceso = nullptr;
    QPushButton* Btn_Errores = nullptr;
    QPushButton* SpeedButton3 = nullptr;  // "&Incluye Omd."
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* rbRecalcula = nullptr;
    QRadioButton* rbValorizador = nullptr;
    QWidget* Panel_Botones = nullptr;  // 81 high hides "&Incluye Omd.", 109 shows it

    TParametros Reg_Parametros;
    bool bProcesaOpcionIncluye = false;
    bool bSeleccion_Cartera = false;
    TDateTime dFecha = 0;
    std::unique_ptr<TReport_ErroresValStock> Report_Errores;

    // The projection run itself; tests put a recorder here.
    std::function<void(Tdm_Proyeccion_Vctos&, TDateTime, const TParametros&)> runProjection;

    void FormShow();
    void SpeedButton1Click();
    void SpeedButton4Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void RadioGroup1Click();
    void BTN_ProcesoClick();
    void Btn_ErroresClick();
    bool FormCloseQuery();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void carga_array();
    void setIncluyeVisible(bool visible);
    void reloadCarteras();
    void reloadInstrumentos();
    void openList(QWidget* list);
    void bringProgressBack();
    TDateTime fechaDeCorte(bool& ok) const;
    bool shown_ = false;
};
