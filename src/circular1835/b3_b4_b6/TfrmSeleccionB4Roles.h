#pragma once
// "Seleccion B4 VAR" and "Seleccion B4 TSA": the choice, for one closing date, of the real-estate
// rolls of a portfolio that take part in the VaR variant of file B4, or in the asset adequacy test.
// One window, two tables: selecting mode gathers the portfolio, date and filters; a non-empty
// "&Seleccionar" passes to marking mode, where the rows are ticked and OK stores the marks.

#include <QWidget>

#include "circular1835/b3_b4_b6/B4RollSelection.h"

#include "core/QtForward.h"

class TfrmSeleccionB4Roles : public QWidget {
    Q_OBJECT
  public:
    TfrmSeleccionB4Roles(circular1835::RollTable table, QWidget* parent);

    QComboBox* Cbo_Cartera = nullptr;
    QCheckBox* CheckBoxConsolida = nullptr;
    QLineEdit* Ed_Fecha_Cierre = nullptr;  // dd/mm/yyyy
    QLineEdit* edRol = nullptr;
    QCheckBox* edRolCHK = nullptr;
    QLineEdit* edFolio = nullptr;
    QLineEdit* edItem = nullptr;
    QCheckBox* edFolioCHK = nullptr;
    QLineEdit* edNemotecnico = nullptr;
    QPushButton* edNemotecnicoBtn = nullptr;
    QCheckBox* edNemotecnicoCHK = nullptr;
    QPushButton* BTN_Seleccionar = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "Chk"
    QPushButton* BTN_Marca = nullptr;
    QPushButton* BTN_Cancela = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QTableWidget* wwDBGrid1 = nullptr;

    void BTN_SeleccionarClick();
    void BTN_MarcaClick();
    void BTN_CancelaClick();
    void CheckBox1Click();
    void CheckBoxConsolidaClick();
    void Cbo_CarteraNotInList();
    void edNemotecnicoBtnClick();

    circular1835::B4RollSelection& seleccion() { return seleccion_; }
    const circular1835::B4RollSelection& seleccion() const { return seleccion_; }
    circular1835::RollFilters filtros() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void cargaCarteras();
    void cargaLista();
    void modoMarcado(bool marking);
    void cambioMarca(int row, int column);

    circular1835::B4RollSelection seleccion_;
    bool loading_ = false;
};

class TfrmSeleccionB4VAR : public TfrmSeleccionB4Roles {
    Q_OBJECT
  public:
    explicit TfrmSeleccionB4VAR(QWidget* parent = nullptr);
};

class TfrmSeleccionB4TSA : public TfrmSeleccionB4Roles {
    Q_OBJECT
  public:
    explicit TfrmSeleccionB4TSA(QWidget* parent = nullptr);
};
