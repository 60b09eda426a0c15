#pragma once
// The entry of one instrument group of a limit with its filters (rating, stock-market presence,
// nation, issuer, motive, duration, term, ticker classification) and, where the installation uses
// them, its tickers. It edits the current row of the window's detail table and the window's ticker
// table; the window posts or discards the row after it closes.

#include <QDialog>

#include "session/register/FieldBinding.h"
#include "master_data/LimitStore.h"

#include "core/QtForward.h"

namespace session::reg {
class TreeLookup;
}

namespace master_data {

class TFrmIngresoDefLimite : public QDialog {
    Q_OBJECT
  public:
    TFrmIngresoDefLimite(LimitTables& tables, const LimitKey& key, bool codeEnabled, QWidget* parent = nullptr);

    QComboBox* Cbo_Codigo_RTPR = nullptr;
    QCheckBox* Chk_Incluye_Sin_Clasif = nullptr;
    QCheckBox* Chk_Sin_Pres_Bursatil = nullptr;
    QComboBox* Cbo_Clasificadora_Riesgo = nullptr;
    QComboBox* Cbo_Clasif_Riesgo = nullptr;
    QComboBox* Cbo_Operacion = nullptr;
    QCheckBox* Chk_Aplica_Equiv = nullptr;
    QLineEdit* Ed_Presencia_Bursatil = nullptr;
    QComboBox* Cbo_Nacion = nullptr;
    QLineEdit* Ed_Emisor = nullptr;
    QPushButton* Btn_Emisor = nullptr;
    QLabel* Lbl_Estrategia = nullptr;
    QComboBox* Cbo_Estrategia = nullptr;
    QComboBox* Cbo_Operador_Motivo = nullptr;
    QComboBox* Cbo_Motivo = nullptr;
    QComboBox* Cbo_Operador_Duration = nullptr;
    QLineEdit* Ed_Duration = nullptr;
    QLineEdit* Ed_Anos_Vcto = nullptr;
    QComboBox* Cbo_Operador_Plazo = nullptr;
    QComboBox* Cbo_Fecha_Ref_Vcto = nullptr;
    QComboBox* Cbo_Clasif_251 = nullptr;
    session::reg::TreeLookup* Tree_Nodo = nullptr;
    QPushButton* Btn_Nemotecnicos = nullptr;
    QPushButton* Btn_Aceptar = nullptr;
    QPushButton* Btn_Cancelar = nullptr;

    bool bCerrar = true;

    void done(int result) override;
    // "Nemotécnicos": the row's tickers through the shared multiple selection.
    void chooseTickers();

  private:
    bool checkAccept();
    void agencyChanged();
    // The run's ticker choice (process parameters "NEMOTEC" under the run id).
    static void clearTickerChoice();

    LimitTables& tables_;
    LimitKey key_;
    session::reg::FieldBinding binding_;
};

// Replaces the tickers of (version, group) in the ticker table by the run's choice and clears it.
void takeTickerChoice(LimitTables& tables, const LimitKey& key, const QString& rtpr);

}  // namespace master_data
