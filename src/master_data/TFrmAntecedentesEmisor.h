#pragma once
// The issuers' financial data per validity period: a filtered list, entered, changed and deleted
// one row at a time through the entry dialog, printed by business group, exported, and the load
// file's template.

#include <QWidget>

#include "core/db/MemTable.h"
#include "master_data/IssuerFinancialData.h"

#include "core/QtForward.h"

namespace reports {
class MemTableModel;
}

namespace master_data {

class TFrmIngresoAntEmisor;

class TFrmAntecedentesEmisor : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmAntecedentesEmisor(QWidget* parent = nullptr);
    ~TFrmAntecedentesEmisor() override;

    QLineEdit* Ed_FechaDesde = nullptr;
    QLineEdit* Ed_FechaHAsta = nullptr;
    QComboBox* Ed_Grupo = nullptr;
    QCheckBox* edGrupoCHK = nullptr;
    QLineEdit* ed_Emisor = nullptr;
    QPushButton* Btn_Emisor = nullptr;
    QCheckBox* edEmisorCHK = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Imprimir = nullptr;
    QPushButton* BtnExcel = nullptr;
    QPushButton* BtnTXT = nullptr;
    QPushButton* Btn_Carga = nullptr;
    QTableView* Grid = nullptr;
    TFrmIngresoAntEmisor* FrmIngresoAntEmisor = nullptr;

    core::MemTable Qry_Emisores;

    void refresh();
    void insertRow();
    void modifyRow();
    void deleteRow();
    void print();
    void exportList();
    // The load file's template in the temporary folder; its path, empty when not written.
    QString writeTemplate();

  private:
    EstadoEmisorFilter filter() const;
    std::optional<EstadoEmisor> currentRow() const;
    reports::MemTableModel* model_ = nullptr;
};

}  // namespace master_data
