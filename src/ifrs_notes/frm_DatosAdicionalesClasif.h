#pragma once
// "Definicion de Flujos por Tramos": the flows by bracket of the portfolio and closing date shown on
// the risk classification window, added, modified and deleted through the entry dialog
// "Definición de Tramos".

#include <QDialog>
#include <functional>

#include "core/db/MemTable.h"
#include "ifrs_notes/RiskFlowsByBracket.h"

#include "core/QtForward.h"

namespace reports {
class MemTableModel;
}

class TfrmDatosAdicionalesClasifDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDatosAdicionalesClasifDlg(QWidget* parent = nullptr);

    QComboBox* edInstrumento = nullptr;
    QLineEdit* EdValor = nullptr;
    QPushButton* BTN_Confirmar = nullptr;
    QPushButton* BTN_Cancelar = nullptr;
    // The close box closes the dialog only once one of its buttons has closed it.
    bool SCerrarForm = false;

    bool validar_DatosAdicionalesdlg();
    void BTN_ConfirmarClick();
    void BTN_CancelarClick();

    void setEntry(const ifrs_notes::FlowEntry& entry);
    ifrs_notes::FlowEntry entry() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
};

class TfrmDatosAdicionalesClasif : public QDialog {
    Q_OBJECT
  public:
    // key: the user's company and the portfolio and date shown at that moment on the risk window.
    TfrmDatosAdicionalesClasif(std::function<ifrs_notes::FlowKey()> key,
                               TfrmDatosAdicionalesClasifDlg* dialog, QWidget* parent = nullptr);

    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QTableView* DBGrid_Adicionales = nullptr;
    core::MemTable QRY_DatosAdicClasif;

    void Traer_Datos();
    void BTN_InsertarClick();
    void BTN_ModificarClick();
    void BTN_EliminarClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    ifrs_notes::FlowEntry current() const;

    std::function<ifrs_notes::FlowKey()> key_;
    TfrmDatosAdicionalesClasifDlg* dialog_;
    reports::MemTableModel* model_ = nullptr;
};
