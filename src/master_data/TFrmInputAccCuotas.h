#pragma once
// The entry of one subscribed figure: ticker (from the search only), validity date and amount.

#include <QDialog>

#include "master_data/SubscribedShares.h"

class QLineEdit;
class QPushButton;

namespace master_data {

class TFrmInputAccCuotas : public QDialog {
    Q_OBJECT
  public:
    explicit TFrmInputAccCuotas(QWidget* parent = nullptr);

    QLineEdit* edNemotecnico = nullptr;
    QPushButton* Boton_buscar = nullptr;
    QLineEdit* edMonto = nullptr;
    QLineEdit* Ed_FechaVigencia = nullptr;
    QPushButton* Btn_Aceptar = nullptr;
    QPushButton* Btn_Cancelar = nullptr;

    bool bCerrar = true;

    // Insert: the search enabled, no ticker, an empty date (the amount keeps its last value).
    void prepareInsert();
    // Modify: the row's values, ticker and date fixed.
    void prepareModify(const Suscrita& row);
    Suscrita row() const;
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool checkAccept();
};

}  // namespace master_data
