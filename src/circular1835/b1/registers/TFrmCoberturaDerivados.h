#pragma once
// "Mantenedor de Operaciones Cubiertas por Derivados": the company's hedged operation pairs, chosen
// by filters on either side, shown in a grid and entered, changed or deleted one pair at a time
// through the detail dialog. Every change ends with the selection run again.

#include <QWidget>
#include <optional>

#include "circular1835/b1/registers/HedgeRegister.h"
#include "core/db/MemTable.h"

#include "core/QtForward.h"

namespace circular1835 {

class HedgeGridModel;

class TFrmCoberturaDerivados : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmCoberturaDerivados(QWidget* parent = nullptr);

    // Hedged side filters.
    QComboBox* Cbo_Cartera_Ori = nullptr;
    QCheckBox* CheckBoxConsolida_Ori = nullptr;
    QLineEdit* edFolio_Ori = nullptr;
    QLineEdit* edItem_Ori = nullptr;
    QCheckBox* Chk_Folio_Ori = nullptr;
    QLineEdit* Cbo_Emisor_Ori = nullptr;
    QPushButton* Btn_Emisor_Ori = nullptr;
    QCheckBox* Chk_Emisor_Ori = nullptr;
    QLineEdit* edNemotecnico_Ori = nullptr;
    QPushButton* Btn_Nemotecnico_Ori = nullptr;
    QCheckBox* edNemotecnicoCHK_Ori = nullptr;
    QComboBox* Ed_Moneda_Ori = nullptr;
    QCheckBox* Chk_Moneda_Ori = nullptr;
    // Hedging side filters.
    QComboBox* Cbo_Cartera = nullptr;
    QCheckBox* CheckBoxConsolida = nullptr;  // hidden
    QLineEdit* edFolio = nullptr;
    QLineEdit* edItem = nullptr;
    QCheckBox* Chk_Folio = nullptr;
    QLineEdit* Cbo_Emisor = nullptr;
    QPushButton* Btn_Emisor = nullptr;
    QCheckBox* Chk_Emisor = nullptr;
    QLineEdit* edNemotecnico = nullptr;
    QPushButton* Btn_Nemotecnico = nullptr;
    QCheckBox* edNemotecnicoCHK = nullptr;
    QComboBox* Ed_Moneda = nullptr;
    QCheckBox* Chk_Moneda = nullptr;

    QPushButton* BTN_Seleccion = nullptr;
    QPushButton* BTN_Imprimir = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QTableView* Grid_Detalle = nullptr;
    QAction* Insertar1 = nullptr;
    QAction* Modificar1 = nullptr;
    QAction* Eliminar1 = nullptr;

    // The working copy: the pairs the last selection returned.
    core::MemTable T_Tmp_Cobertura;

    bool BTN_SeleccionClick();
    void Insertar1Click();
    void Modificar1Click();
    void Eliminar1Click();
    void BTN_ImprimirClick();

    // The grid's current pair; nothing without a current row.
    std::optional<HedgePair> currentPair() const;

  private:
    void buildLayout();
    QHBoxLayout* filtros();
    void conecta();
    void openLists();
    void consolidaClick(QCheckBox* box, QComboBox* cartera);
    void searchIssuer(QLineEdit* emisor);
    void searchTicker(QLineEdit* nemotecnico);
    std::optional<HedgeSideFilter> sideFilter(QComboBox* cartera, QCheckBox* consolida, QCheckBox* byFolio,
                                              QLineEdit* folio, QLineEdit* item, QCheckBox* byEmisor,
                                              QLineEdit* emisor, QCheckBox* byNemotecnico, QLineEdit* nemotecnico,
                                              QCheckBox* byMoneda, QComboBox* moneda);
    // The dialog shown filled with pair; on OK the entered pair replaces old (or is added).
    void editInDialog(const std::optional<HedgePair>& old);

    HedgeGridModel* model_ = nullptr;
};

}  // namespace circular1835
