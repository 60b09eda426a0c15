#pragma once
// The window both holding lists are kept in: the portfolio and closing date, five filters with
// their tick boxes, the list of committed positions with their marks, the totals of the marked
// present values, and "Aceptar" / "Cancelar". Idle: parameters editable, no list; loaded: the
// parameters locked, the marks editable; "Aceptar" writes, "Cancelar" discards.

#include <QWidget>

#include "circular1512/lists/HoldingLists.h"
#include "core/db/MemTable.h"

#include "core/QtForward.h"

namespace circular1512 {

class HoldingListModel;

class HoldingListWindow : public QWidget {
    Q_OBJECT
  public:
    ~HoldingListWindow() override;

    QComboBox* Cbo_Cartera = nullptr;
    QLineEdit* Ed_Fecha_Cierre = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "Marcar / Desmarcar todo"
    QLineEdit* edEmisor = nullptr;
    QComboBox* edInstrumento = nullptr;
    QLineEdit* edSerie = nullptr;
    QLineEdit* edNemotecnico = nullptr;
    QComboBox* edMoneda = nullptr;
    QCheckBox* edEmisorCHK = nullptr;
    QCheckBox* edInstrumentoCHK = nullptr;
    QCheckBox* edSerieCHK = nullptr;
    QCheckBox* edNemotecnicoCHK = nullptr;
    QCheckBox* edMonedaCHK = nullptr;
    QToolButton* BTN_BuscaEmisor = nullptr;
    QToolButton* BTN_BuscaNemotecnico = nullptr;
    QCheckBox* CheckBox_SoloMarcados = nullptr;
    QLineEdit* edFolio = nullptr;  // inclusion window only
    QPushButton* BTN_Seleccionar = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QTableView* wwDBGrid1 = nullptr;
    QLabel* Label16 = nullptr;
    QLineEdit* EdTotal = nullptr;   // "Valor Pte. Compra"
    QLineEdit* EdTotal2 = nullptr;  // "Valor Pte. Mercado"
    QPushButton* BTN_Marca = nullptr;    // "Aceptar"
    QPushButton* BTN_Cancela = nullptr;  // "Cancelar"
    QProgressBar* ProgressBar1 = nullptr;

    core::MemTable& workingTable() { return table_; }
    HoldingListModel& model() { return *model_; }
    double totalCompra() const { return totalCompra_; }
    double totalMercado() const { return totalMercado_; }
    TDateTime fechaCierre() const { return fechaCierre_; }
    bool listLoaded() const;

    void BTN_SeleccionarClick();
    void BTN_MarcaClick();
    void BTN_CancelaClick();
    void CheckBox1Click();
    void CheckBox_SoloMarcadosClick();

  protected:
    HoldingListWindow(HoldingListKind kind, const QString& caption, const QString& opening, TDateTime fechaCierre,
                      QWidget* parent);
    // Exclusion: asks about the previous month when nothing of the portfolio is listed yet.
    virtual void beforeSelection(HoldingListSelection& selection);
    virtual void status(const QString& /*text*/) {}
    bool bCarga_Mes_Anterior = false;

  private:
    void buildWidgets();
    void loadLookups(const QString& opening);
    HoldingListSelection gatherSelection() const;
    void runSelection();
    void setLoaded(bool loaded);
    void reset(bool keepPreviousMonth);
    void showTotals();
    void recomputeTotals();
    void searchIssuer();
    void searchTicker();

    HoldingList list_;
    QString caption_;
    TDateTime fechaCierre_ = 0;
    core::MemTable table_;
    HoldingListModel* model_ = nullptr;
    double totalCompra_ = 0;
    double totalMercado_ = 0;
    bool bulkMarking_ = false;
};

}  // namespace circular1512

// "Excluye OMD.": the holdings whose flows never count for matching at the closing date.
class TFrm_SeleccionExcluyePVctos : public circular1512::HoldingListWindow {
    Q_OBJECT
  public:
    // Opens on DM_Global_Var's sCarteraPYV and dFechaCierrePYV.
    explicit TFrm_SeleccionExcluyePVctos(QWidget* parent = nullptr);

  protected:
    void beforeSelection(circular1512::HoldingListSelection& selection) override;
};

// "Incluye OMD Proyección de Vencimientos.": the holdings a projection run is restricted to.
class TFrm_SeleccionIncluyePVctos : public circular1512::HoldingListWindow {
    Q_OBJECT
  public:
    // Opens on DM_Global_Var's sCarteraTSA and dFechaCierreTSA.
    explicit TFrm_SeleccionIncluyePVctos(QWidget* parent = nullptr);

  protected:
    void status(const QString& text) override;
};
