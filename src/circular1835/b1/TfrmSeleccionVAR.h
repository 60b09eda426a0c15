#pragma once
// "Seleccion VAR": the choice, for one closing date, of the holdings that enter the VaR variant of
// file B1. Filter mode gathers the parameters; a non-empty "&Seleccionar" passes to marking mode,
// where the rows are ticked and OK stores the marks.

#include <QWidget>

#include "circular1835/b1/B1VarSelection.h"
#include "session/dialogs/HoldingFilters.h"

#include "core/QtForward.h"

class TfrmSeleccionVAR : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmSeleccionVAR(QWidget* parent = nullptr);
    // Another file's selection: its caption and marks; "&Excel" only for file B1's.
    TfrmSeleccionVAR(const circular1835::VarSelectionKind& kind, QWidget* parent = nullptr);

    QComboBox* Combo_Cartera = nullptr;
    QCheckBox* CheckBoxConsolida = nullptr;
    QLineEdit* Fecha_Cierre = nullptr;  // dd/mm/yyyy
    session::HoldingFilters* Filtros = nullptr;  // issuer, instrument, series, ticker, currency
    // "Mayor que" / "Menor que" of "Plazo al Vencimiento", "Tasa Emisión", "Tasa Compra"
    QLineEdit* PlazoMayor = nullptr;
    QCheckBox* ChkPlazoMayor = nullptr;
    QLineEdit* PlazoMenor = nullptr;
    QCheckBox* ChkPlazoMenor = nullptr;
    QLineEdit* TasaEmiMayor = nullptr;
    QCheckBox* ChkTasaEmiMayor = nullptr;
    QLineEdit* TasaEmiMenor = nullptr;
    QCheckBox* ChkTasaEmiMenor = nullptr;
    QLineEdit* TasaCpaMayor = nullptr;
    QCheckBox* ChkTasaCpaMayor = nullptr;
    QLineEdit* TasaCpaMenor = nullptr;
    QCheckBox* ChkTasaCpaMenor = nullptr;

    QPushButton* BTN_Seleccionar = nullptr;
    QPushButton* BTN_Auto = nullptr;
    QPushButton* BTN_Excel = nullptr;
    QPushButton* BTN_Marca = nullptr;
    QPushButton* BTN_Cancela = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "Marcar Todo"
    QTableWidget* Grilla = nullptr;
    QLineEdit* TotalCompra = nullptr;
    QLineEdit* TotalMercado = nullptr;

    void BTN_SeleccionarClick();
    void BTN_AutoClick();
    void BTN_ExcelClick();
    void BTN_MarcaClick();
    void BTN_CancelaClick();
    void CheckBox1Click();
    void CheckBoxConsolidaClick();

    circular1835::B1VarSelection& seleccion() { return seleccion_; }
    circular1835::VarSelectionFilters filtros() const;
    // The lines of the last automatic marking that stored nothing.
    const std::vector<circular1835::VarMarkingError>& erroresMarca() const { return erroresMarca_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QGroupBox* parametros();
    void grilla();
    QHBoxLayout* botones(bool conExcel);
    QHBoxLayout* totales();
    void cargaCarteras();
    void cargaLista();
    void muestraTotales();
    void modoMarcado(bool marking);
    void cambioMarca(int row, int column);
    void muestraErroresMarca();

    circular1835::B1VarSelection seleccion_;
    std::vector<circular1835::VarMarkingError> erroresMarca_;
    bool loading_ = false;
};
