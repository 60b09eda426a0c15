#pragma once
// The list of values of a limit's minimum (1) or maximum (2): percentages or amounts, each with
// the base it applies to and the currency of an amount. It works on the window's list table,
// filtered to the side that was opened; view only while the limit is not being edited.

#include <QDialog>

#include "core/QtForward.h"

namespace core {
class MemTable;
}
namespace reports {
class MemTableModel;
}

namespace master_data {

class TFrm_Lim_detPorcentajes : public QDialog {
    Q_OBJECT
  public:
    TFrm_Lim_detPorcentajes(core::MemTable& lista, double fOrigen_Aplica_Sobre, bool editable, QWidget* parent = nullptr);
    ~TFrm_Lim_detPorcentajes() override;

    QTableView* Grid = nullptr;
    QLineEdit* Ed_Porcentaje = nullptr;
    QComboBox* Cbo_Codigo_Aplica = nullptr;
    QComboBox* Cbo_Moneda_Monto = nullptr;
    QPushButton* Btn_Agregar = nullptr;
    QPushButton* Btn_Elimina = nullptr;
    QPushButton* Btn_Aceptar = nullptr;
    QPushButton* Btn_Cancelar = nullptr;

    // Appends the row typed in the entry fields; false after its message when it is refused.
    bool addRow();
    void deleteRow();

  private:
    core::MemTable& lista_;
    double origen_;
    reports::MemTableModel* model_ = nullptr;
};

}  // namespace master_data
