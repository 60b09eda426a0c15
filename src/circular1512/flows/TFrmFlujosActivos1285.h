#pragma once
// "Informe Flujos de Activos": the projected asset flows of a closing date by tranche of a bracket
// set, in a result currency, printed in total or by instrument, or written to the period file.

#include <QWidget>

#include "circular1512/flows/AssetFlows.h"

#include "core/QtForward.h"

class TFrmFlujosActivos1285 : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmFlujosActivos1285(QWidget* parent = nullptr);

    QLineEdit* edFecha_Cierre = nullptr;  // dd/mm/yyyy
    QComboBox* Combo_Cartera = nullptr;
    QCheckBox* CheckBoxConsolida = nullptr;
    QComboBox* Ed_Tramos = nullptr;
    QComboBox* edInstrumento = nullptr;
    QCheckBox* edInstrumentoCHK = nullptr;
    QComboBox* edMoneda = nullptr;
    QGroupBox* RG_Calce = nullptr;
    QRadioButton* RG_Calce_Items[3] = {};
    QGroupBox* RG_TipoInforme = nullptr;
    QRadioButton* RG_TipoInforme_Items[4] = {};
    QPushButton* BtnInforme = nullptr;
    QLabel* Lbl_Directorio = nullptr;
    QLineEdit* DirectoryEdit1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* BTN_Salir = nullptr;

    TDateTime dFecha_Cierre = 0;

    void FormShow();
    void CheckBoxConsolidaClick();
    void RG_TipoInformeClick();
    void RG_CalceClick();
    void BtnInformeClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    asset_flows::TipoInforme tipoInforme() const;
    asset_flows::TipoCalce tipoCalce() const;
    void informe(const asset_flows::Parametros& p);
    void archivo(const asset_flows::Parametros& p);
    bool shown_ = false;
};
