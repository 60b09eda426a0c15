#pragma once
// The default write-off matrices of the adequacy test: the instruments under the general default,
// the percentage per risk classification and the write-off by months in arrears.

#include "tsa/params/MatrixWithDetail.h"
#include "tsa/params/SeparatedLoad.h"
#include "tsa/params/TFrmMatrizVersion.h"

namespace tsa::params {

class TFrm_DefaultInstrumento : public TFrmMatrizVersion {
    Q_OBJECT
  public:
    explicit TFrm_DefaultInstrumento(QWidget* parent = nullptr);
};

class TFrm_CastigoDefault : public TFrmMatrizVersion {
    Q_OBJECT
  public:
    explicit TFrm_CastigoDefault(QWidget* parent = nullptr);

  protected:
    // One row per classification of the list "SERIES", at 0.
    void fillNewVersion() override;
};

// The capital factors of the risk-based capital runs: debt/guarantee ranges per scenario, instrument
// and validity, each with its write-off by months remaining to delinquency.
class TFrm_FactorCapitalMorosidadDeudaGarantia : public TFrmMatrizConDetalle {
    Q_OBJECT
  public:
    explicit TFrm_FactorCapitalMorosidadDeudaGarantia(QWidget* parent = nullptr);

    // The month bands of the current range, saved at once when accepted.
    void MesesrestantesafechaMorosidado1Click() { editCurrentDetail(); }
};

// "Matriz Morosidad Créditos Letra F 251", from file B1's menu; no other part reads it.
class TFrm_MatrizMorosidadcreditosF251 : public TFrmMatrizVersion {
    Q_OBJECT
  public:
    explicit TFrm_MatrizMorosidadcreditosF251(QWidget* parent = nullptr);
};

// The default write-off by classification type, rating and duration: duration ranges per process,
// start and type, each with the percentage of every rating; kept by hand, loaded from a separated
// file and exported.
class TFrm_Castigo_Duration_New : public TFrmMatrizConDetalle {
    Q_OBJECT
  public:
    explicit TFrm_Castigo_Duration_New(QWidget* parent = nullptr);

    QPushButton* BTN_Excel = nullptr;
    QPushButton* Btn_Estructura = nullptr;    // "Estructura Archivo"
    QPushButton* Btn_MuestraCarga = nullptr;  // "Cargar Archivo": shows or hides the load panel
    LoadControls carga;
    core::MemTable T_Errores;

    void DetalleCastigoDurationClick() { editCurrentDetail(); }
    void BTN_ExcelClick();
    void Btn_EstructuraClick() { BtnTXTClick(); }
    void BtnTXTClick();
    bool BtnGeneraClick();
};

class TFrm_CastigoMorosidad : public TFrmMatrizVersion {
    Q_OBJECT
  public:
    explicit TFrm_CastigoMorosidad(QWidget* parent = nullptr);
};

}  // namespace tsa::params
