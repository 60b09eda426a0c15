#pragma once
// The rate tables of the adequacy test kept as matrix versions: the average granting rate by term
// at origination with its rates by credit amount, the market rate of mortgage bonds by rating and
// years to maturity, and the reinvestment rate by years from the calculation date. Each also loads
// from a separated file.

#include "core/db/MemTable.h"
#include "tsa/params/MatrixWithDetail.h"
#include "tsa/params/SeparatedLoad.h"

class QPushButton;

namespace tsa::params {

class TFrm_TasaPromedioOtorgamiento : public TFrmMatrizConDetalle {
    Q_OBJECT
  public:
    explicit TFrm_TasaPromedioOtorgamiento(QWidget* parent = nullptr);

    LoadControls carga;
    core::MemTable T_Errores;
    bool BtnGeneraClick();
    void BtnTXTClick();
};

// "Matriz Deuda Garantia": opened from file B1's menu and from the adequacy test's; the process code
// is a process type in every context.
class TFrm_MatrizDeudaGarantia : public TFrmMatrizConDetalle {
    Q_OBJECT
  public:
    explicit TFrm_MatrizDeudaGarantia(QWidget* parent = nullptr);

    // The bands of the current range, saved at once when accepted.
    void Saldoporamortizardelcredito1Click() { editCurrentDetail(); }
};

class TFrm_TasaMercadoLetras : public TFrmMatrizVersion {
    Q_OBJECT
  public:
    explicit TFrm_TasaMercadoLetras(QWidget* parent = nullptr);

    LoadControls carga;
    core::MemTable T_Errores;
    bool BtnGeneraClick();
    void BtnTXTClick();
};

class TfrmTasa_Reinversion_Anos : public TFrmMatrizVersion {
    Q_OBJECT
  public:
    explicit TfrmTasa_Reinversion_Anos(QWidget* parent = nullptr);

    QPushButton* BTN_Cargar_Archivo = nullptr;
    // The whole file is checked first; the version it names is then replaced in one transaction.
    bool BTN_Cargar_ArchivoClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tsa::params
