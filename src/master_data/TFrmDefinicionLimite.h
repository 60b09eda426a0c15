#pragma once
// The definitions of investment limits: a version of a limit (process, code, start) with its
// header, instrument groups, tickers, portfolios and lists of values, looked up, created, changed
// and deleted one at a time.

#include <QWidget>

#include "master_data/LimitStore.h"
#include "master_data/WindowControls.h"
#include "session/register/RecordEditor.h"

#include "core/QtForward.h"

namespace session::reg {
class TreeLookup;
}

namespace master_data {

class TFrmDefinicionLimite : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmDefinicionLimite(QWidget* parent = nullptr);
    ~TFrmDefinicionLimite() override;

    using State = session::reg::RecordEditor::State;

    QPushButton* InsertCia = nullptr;
    QPushButton* Deletecia = nullptr;
    QPushButton* EditarCia = nullptr;
    QPushButton* SpeedButton12 = nullptr;  // save
    QPushButton* BTN_Cancelar = nullptr;
    QPushButton* BTN_Excel = nullptr;
    QPushButton* BTN_Buscar = nullptr;
    QComboBox* Cbo_Proceso = nullptr;
    QLineEdit* Ed_Codigo_Limite = nullptr;
    QLineEdit* Ed_Descripcion = nullptr;
    QComboBox* Cbo_Tipo_Limite = nullptr;
    QLineEdit* Ed_Fecha_Desde = nullptr;
    QLineEdit* Ed_Fecha_Hasta = nullptr;
    QGroupBox* RG_Cartera = nullptr;
    QRadioButton* Rb_Grupo_Cartera = nullptr;
    QRadioButton* Rb_Carteras = nullptr;
    session::reg::TreeLookup* Tree_Cartera = nullptr;
    QPushButton* BTN_Cartera = nullptr;
    QComboBox* Cbo_Tipo_Def_Limite = nullptr;
    QLineEdit* Ed_Minimo = nullptr;
    QComboBox* Cbo_Aplica_Min = nullptr;
    QPushButton* Btn_Min = nullptr;
    QLineEdit* Ed_Maximo = nullptr;
    QComboBox* Cbo_Aplica_Max = nullptr;
    QPushButton* Btn_Max = nullptr;
    QLabel* Lbl_Valor_Comparacion = nullptr;
    QComboBox* Cbo_Valor_Comparacion = nullptr;
    QLabel* Lbl_Moneda = nullptr;
    QComboBox* Cbo_Moneda = nullptr;
    QLabel* Lbl_Tipo_Reserva = nullptr;
    QComboBox* Cbo_Tipo_Reserva = nullptr;
    QComboBox* Cbo_Relacion_Cia = nullptr;
    QLineEdit* Ed_Porcentaje_Cia = nullptr;
    QComboBox* Cbo_Suma_Inversion = nullptr;
    QLabel* Lbl_TipoClasif_Emisor = nullptr;
    QComboBox* Cbo_TipoClasif_Emisor = nullptr;
    QTableView* Grid = nullptr;
    QPushButton* BTN_InsertDet = nullptr;
    QPushButton* BTN_EditDet = nullptr;
    QPushButton* BTN_DeleteDet = nullptr;

    LimitTables tables;
    bool bComparacion = true;
    bool bAyuda = true;

    State state() const { return editor_.state(); }
    void search();
    // Shows the stored version (what choosing it in the search does); false when there is none.
    bool loadLimit(const LimitKey& key);
    void newLimit();
    void editLimit();
    void cancel();
    bool save();
    bool removeLimit();
    void addDetail();
    void editDetail();
    void deleteDetail();
    void openList(double origen);
    void choosePortfolios();
    void leaveStartDate();
    void exportLimits();

  protected:
    // A limit being entered or changed is not dropped without asking (the main window's "Salir" too).
    void closeEvent(QCloseEvent* event) override;

  private:
    QHBoxLayout* buildToolbar();
    QFormLayout* buildHead();
    QFormLayout* buildPercentagePanel();
    QFormLayout* buildRelationPanel();
    QHBoxLayout* buildDetail();
    void fillLists();
    void connectActions();
    void connectRules();
    void applyDefinitionType();
    void applyListRule(bool minimo);
    void applyReserveRule(bool clearFields);
    void applySumKind();
    void applyProcessRule();
    void applyPortfolioChoice();
    void writeHeader();
    void showHeader();
    void refreshGrid();
    void setDetailButtons(bool enabled);
    LimitKey shownKey() const;

    session::reg::RecordEditor editor_;
    reports::MemTableModel* model_ = nullptr;
};

}  // namespace master_data
