#pragma once
// The entry of one subscribed figure: ticker (from the search only), validity date and amount.

#include "master_data/EntryDialog.h"
#include "master_data/SubscribedShares.h"

#include "core/QtForward.h"

namespace master_data {

class TFrmInputAccCuotas : public EntryDialog {
    Q_OBJECT
  public:
    explicit TFrmInputAccCuotas(QWidget* parent = nullptr);

    QLineEdit* edNemotecnico = nullptr;
    QPushButton* Boton_buscar = nullptr;
    QLineEdit* edMonto = nullptr;
    QLineEdit* Ed_FechaVigencia = nullptr;
    QPushButton* Btn_Aceptar = nullptr;
    QPushButton* Btn_Cancelar = nullptr;

    // Insert: the search enabled, no ticker, an empty date (the amount keeps its last value).
    void prepareInsert();
    // Modify: the row's values, ticker and date fixed.
    void prepareModify(const Suscrita& row);
    Suscrita row() const;

  protected:
    bool checkAccept() override;
};

}  // namespace master_data
