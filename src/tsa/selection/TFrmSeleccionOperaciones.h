#pragma once
// "Incluye OMD." and "Excluye OMD.": the fixed-income operations of a portfolio at the closing
// date the calling window hands over, included in the adequacy-test process or kept out of the
// inclusion windows' candidates. Selecting: parameters and filters; loaded: the list with its
// marks and totals, stored by "Aceptar" or dropped by "Cancelar".

#include <QWidget>

#include "tsa/selection/OperationList.h"

#include "core/QtForward.h"

namespace tsa {
class MarkedListModel;
class SelectionParameters;
}  // namespace tsa

class TFrmSeleccionOperaciones : public QWidget {
    Q_OBJECT
  public:
    QComboBox* Cbo_Cartera = nullptr;
    QCheckBox* CheckBoxConsolida = nullptr;
    QLineEdit* Ed_Fecha_Cierre = nullptr;
    QCheckBox* CheckBox_SoloMarcados = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "Marcar / Desmarcar todo"
    QCheckBox* CheckBox2 = nullptr;  // "Marcar / Desmarcar incluye en detalle"; inclusions only
    QPushButton* BTN_Seleccionar = nullptr;
    QPushButton* BTN_Auto = nullptr;  // inclusions only
    QPushButton* BitBtn2 = nullptr;   // inclusions only
    QPushButton* BTN_Marca = nullptr;
    QPushButton* BTN_Cancela = nullptr;
    QPushButton* btnCC = nullptr;
    QLineEdit* EdTotal = nullptr;   // "Valor Pte. Compra"
    QLineEdit* EdTotal2 = nullptr;  // "Valor Pte. Mercado"
    QLabel* Label16 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTableView* wwDBGrid1 = nullptr;

    tsa::OperationList& lista() { return lista_; }
    void BTN_SeleccionarClick();
    void BTN_MarcaClick();
    void BTN_CancelaClick();
    void BTN_AutoClick();
    void CheckBox1Click();
    void CheckBox2Click();
    void FormActivate();

  protected:
    TFrmSeleccionOperaciones(tsa::OperationListKind kind, QWidget* parent);
    bool event(QEvent* event) override;

  private:
    void creaGrilla(bool incluye);
    void disponeVentana();
    void estado(bool cargada);
    void muestraTotales();
    void status(const QString& texto);

    tsa::OperationList lista_;
    tsa::SelectionParameters* parametros_ = nullptr;
    tsa::MarkedListModel* modelo_ = nullptr;
};

class TFrm_SeleccionIncluye : public TFrmSeleccionOperaciones {
    Q_OBJECT
  public:
    explicit TFrm_SeleccionIncluye(QWidget* parent = nullptr);
};

class TFrm_SeleccionExcluye : public TFrmSeleccionOperaciones {
    Q_OBJECT
  public:
    explicit TFrm_SeleccionExcluye(QWidget* parent = nullptr);
};
