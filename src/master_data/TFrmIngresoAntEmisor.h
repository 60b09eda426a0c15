#pragma once
// The entry of one issuer's financial data for a validity period.

#include "master_data/EntryDialog.h"
#include "master_data/IssuerFinancialData.h"

#include "core/QtForward.h"

namespace master_data {

class TFrmIngresoAntEmisor : public EntryDialog {
    Q_OBJECT
  public:
    explicit TFrmIngresoAntEmisor(QWidget* parent = nullptr);

    QLineEdit* Ed_Emisor = nullptr;
    QPushButton* Btn_Busqueda = nullptr;
    QLineEdit* Ed_FechaDesde = nullptr;
    QLineEdit* Ed_FechaHasta = nullptr;
    QComboBox* Ed_Grupo = nullptr;
    QComboBox* Ed_Matriz = nullptr;
    QLineEdit* Ed_Patrimonio = nullptr;
    QLineEdit* Ed_PatrimonioConsolidado = nullptr;
    QLineEdit* Ed_AcionesSuscritas = nullptr;
    QLineEdit* Ed_DepositoCaptacion = nullptr;
    QLineEdit* Ed_LetrasCredito = nullptr;
    QLineEdit* Ed_Cuotas = nullptr;
    QComboBox* Ed_Moneda = nullptr;
    QLineEdit* Ed_MontoCredito = nullptr;
    QLineEdit* Ed_NumeroCredito = nullptr;
    QLineEdit* Ed_MontoPromedioCredito = nullptr;
    QPushButton* Btn_Aceptar = nullptr;
    QPushButton* Btn_Cancelar = nullptr;

    QString sMatriz;
    QString sModeda_Instrum;

    // Insert: empty fields, the key enabled. Modify: the row's fields, the key disabled.
    void prepareInsert();
    void prepareModify(const EstadoEmisor& row);
    EstadoEmisor row() const;

  protected:
    bool checkAccept() override;

  private:
    void openLookups();
    // The checks on leaving a field that is not blank; false after the message.
    bool checkGroup();
    bool checkMatriz();
    bool checkMoneda();
};

}  // namespace master_data
